#pragma once

#include "FrameLoop.h"
#include "View.h"

#include <functional>

class RoutineOwner;

// Tweens are routines on the frame loop: start them through an owner and stop them by their
// handle like any other timed step. Each frame advances by the loop's frame time; the
// last frame lands exactly on the target.
namespace Tween {
// Cubic ease-out: fast start, gentle arrival.
float EaseOut(float t);
Routine Float(FrameLoop& loop, float from, float to, float duration,
              std::function<void(float)> setter);
Routine MoveLocalX(FrameLoop& loop, View view, float to, float duration);
Routine MoveLocalY(FrameLoop& loop, View view, float to, float duration);
// The moves above started on `owner`, which alone stops them (named "MoveX" and "MoveY").
void StartMoveX(RoutineOwner& owner, View view, float to, float duration);
void StartMoveY(RoutineOwner& owner, View view, float to, float duration);
} // namespace Tween
