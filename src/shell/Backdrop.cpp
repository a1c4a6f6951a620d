#include "Backdrop.h"

#include "platform/FrameLoop.h"

namespace {
constexpr int kGrey = 56;
constexpr int kStep = 20;

Routine Fade(View backdrop, int alphaStart, int alphaEnd, int step)
{
    // Counts in int, not in a byte, so an unusual target cannot wrap around and never end.
    for (int alpha = alphaStart; step > 0 ? alpha <= alphaEnd : alpha > alphaEnd; alpha += step) {
        backdrop.SetColor(Rgba::FromBytes(kGrey, kGrey, kGrey, alpha));
        co_await FrameLoop::Wait(0.01);
    }
}
} // namespace

Routine Backdrop::FadeIn(View backdrop, int alpha)
{
    return Fade(backdrop, 0, alpha, kStep);
}

Routine Backdrop::FadeOut(View backdrop, int alpha)
{
    return Fade(backdrop, alpha, 0, -kStep);
}
