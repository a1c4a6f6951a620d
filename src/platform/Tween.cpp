/*
 * Moves a value towards a target frame by frame; the view moves wrap the same routine with a
 * position setter.
 */
#include "Tween.h"

#include "RoutineOwner.h"

#include <algorithm>

float Tween::EaseOut(float t)
{
    const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
    // Halfway through, u is 0.5 and the result 0.875.
    return 1.0f - u * u * u;
}

Routine Tween::Float(FrameLoop& loop, float from, float to, float duration,
                     std::function<void(float)> setter)
{
    float elapsed = 0.0f;
    // With a duration of zero or less the loop is skipped and the target is set without waiting a
    // frame.
    while (elapsed < duration) {
        co_await FrameLoop::NextFrame();
        elapsed += float(loop.DeltaTime());
        setter(from + (to - from) * EaseOut(duration > 0.0f ? elapsed / duration : 1.0f));
    }
    setter(to);
}

Routine Tween::MoveLocalX(FrameLoop& loop, View view, float to, float duration)
{
    // The start position is read here, when the routine is created, not at its first frame.
    return Float(loop, view.X(), to, duration, [view](float x) mutable { view.SetX(x); });
}

Routine Tween::MoveLocalY(FrameLoop& loop, View view, float to, float duration)
{
    return Float(loop, view.Y(), to, duration, [view](float y) mutable { view.SetY(y); });
}

void Tween::StartMoveX(RoutineOwner& owner, View view, float to, float duration)
{
    owner.StartManaged(MoveLocalX(owner.Loop(), view, to, duration), QStringLiteral("MoveX"));
}

void Tween::StartMoveY(RoutineOwner& owner, View view, float to, float duration)
{
    owner.StartManaged(MoveLocalY(owner.Loop(), view, to, duration), QStringLiteral("MoveY"));
}
