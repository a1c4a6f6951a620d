#pragma once

#include "platform/View.h"

class RoutineOwner;

// A popup whose panel slides into view over a dimming backdrop and slides away before the popup
// is hidden. `showStatus` stays true from opening until the popup has finished closing. The
// slides and the closing delay belong to `owner`, the popup's routines.
struct SlidingPanel
{
    RoutineOwner& owner;
    View popup;
    View panel;
    View backdrop;
    bool horizontal = false;
    float hiddenAt = 0.0f;
    bool* showStatus = nullptr;
    const char* closingName = "";

    // Shows the popup and marks it open.
    void Show() const;
    // The panel slides to its place (0) and the backdrop darkens.
    void SlideIn() const;
    // The panel slides away, the backdrop clears, and 0.2 s later the popup is hidden.
    void SlideOut() const;

private:
    void Slide(float to) const;
};
