#pragma once

// The learner's favorites as the screens outside the favorites see them; the favorites feature
// implements it.
class FavoritesState
{
public:
    // Whether the list must be read again before it is shown.
    virtual bool NeedsReload() const = 0;
    virtual void MarkForReload() = 0;
    virtual int Count() const = 0;
    // A change of a favorite's bookmark was stored: the list and the rows showing it follow.
    virtual void MarkBookmarked(int exerciseID, bool bookmarked) = 0;

protected:
    ~FavoritesState() = default;
};
