#pragma once

#include "data/FavoriteEntity.h"
#include "shell/FavoritesState.h"

#include <QList>

class AppFiles;

// The learner's favorites as last read from the user database, and whether they must be read
// again before the list is shown.
class FavoritesList final : public FavoritesState
{
public:
    explicit FavoritesList(AppFiles& files);

    // Reads every favorite; an unreadable table leaves the list empty.
    void Load();

    bool NeedsReload() const override { return needsReload; }
    void MarkForReload() override { needsReload = true; }
    int Count() const override { return int(entries.size()); }
    void MarkBookmarked(int exerciseID, bool bookmarked) override;

    QList<FavoriteEntity> entries;
    bool needsReload = true;

private:
    AppFiles& files_;
};
