/*
 * Opens and closes a sliding popup by starting timed routines on its owner. Show() comes before
 * SlideIn(), so the popup is active while it moves; SlideOut() lets the slide run before hiding
 * it.
 */
#include "SlidingPanel.h"

#include "Backdrop.h"
#include "platform/RoutineOwner.h"
#include "platform/Tween.h"

namespace {
constexpr float kSlideSeconds = 0.2f;
constexpr int kBackdropAlpha = 180;
} // namespace

void SlidingPanel::Show() const
{
    View(popup).SetActive(true);
    *showStatus = true;
}

void SlidingPanel::Slide(float to) const
{
    if (horizontal)
        Tween::StartMoveX(owner, panel, to, kSlideSeconds);
    else
        Tween::StartMoveY(owner, panel, to, kSlideSeconds);
}

void SlidingPanel::SlideIn() const
{
    Slide(0.0f);
    owner.StartManaged(Backdrop::FadeIn(backdrop, kBackdropAlpha), "FadeInBackdrop");
}

void SlidingPanel::SlideOut() const
{
    Slide(hiddenAt);
    owner.StartManaged(Backdrop::FadeOut(backdrop, kBackdropAlpha), "FadeOutBackdrop");
    // The delay matches the slide's length. The popup and the flag's address are copied into the
    // routine, so this struct may be gone by then, but the flag itself must still exist.
    owner.StartManaged(AfterDelay(kSlideSeconds,
                                  [popup = popup, status = showStatus]() mutable {
                                      *status = false;
                                      popup.SetActive(false);
                                  }),
                       closingName);
}
