/*
 * Opens a sliding popup in two steps, Show and then SlideIn, and closes it with SlideOut, which
 * hides the popup after the slide.
 */
#include "SlidingPanel.h"

#include "GameController.h"

namespace {
constexpr float kSlideSeconds = 0.2f;
constexpr int kBackdropAlpha = 180;
} // namespace

void SlidingPanel::Show() const
{
    // In a const method the member is const, so SetActive is called on a copy.
    View(popup).SetActive(true);
    *showStatus = true;
}

void SlidingPanel::SlideIn() const
{
    GameController& game = *GameController::gameController;
    if (horizontal)
        game.AnimationObjectMoveX(owner, panel, 0.0f, kSlideSeconds);
    else
        game.AnimationObjectMoveY(owner, panel, 0.0f, kSlideSeconds);
    game.DelaySetBackgroundTransfarentShow(owner, backdrop, kBackdropAlpha);
}

void SlidingPanel::SlideOut() const
{
    GameController& game = *GameController::gameController;
    if (horizontal)
        game.AnimationObjectMoveX(owner, panel, hiddenAt, kSlideSeconds);
    else
        game.AnimationObjectMoveY(owner, panel, hiddenAt, kSlideSeconds);
    game.DelaySetBackgroundTransfarentHide(owner, backdrop, kBackdropAlpha);
    // Captures copies, so this struct may be gone by then; the flag must still exist.
    game.StartDelayed(
        owner, kSlideSeconds,
        [popup = popup, status = showStatus]() mutable {
            *status = false;
            popup.SetActive(false);
        },
        closingName);
}
