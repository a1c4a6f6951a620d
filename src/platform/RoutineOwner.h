#pragma once

#include "FrameLoop.h"

#include <QString>
#include <functional>
#include <utility>

// Whoever starts a timed routine owns it: a routine starts only through an owner, and every
// routine an owner started is stopped when the owner goes, so a controller or a row destroyed
// mid-animation leaves nothing of itself running on the loop. Each controller holds one:
//
//     class RatePopup : public Controller
//     {
//         ...
//         RoutineOwner routines;
//     };
//     RatePopup::RatePopup(Services& services) : routines(*services.loop) {}
//     routines.StartManaged(MoveHandCursor(5), "MoveHandCursor");
//
// Start hands back the routine's handle, to stop it early or to ask whether it still runs; a
// routine that only its owner's going may stop is started with StartManaged.
//
// A stopped routine is never resumed again; its frame is destroyed. An owner must not outlive
// its loop.
class RoutineOwner
{
public:
    explicit RoutineOwner(FrameLoop& loop) : loop_(loop) {}
    ~RoutineOwner() { loop_.StopOwnedBy(*this); }
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;

    RoutineHandle Start(Routine routine, QString name)
    {
        return loop_.Start(*this, std::move(routine), std::move(name));
    }
    void StartManaged(Routine routine, QString name)
    {
        static_cast<void>(loop_.Start(*this, std::move(routine), std::move(name)));
    }
    void Stop(RoutineHandle handle) { loop_.Stop(handle); }
    bool IsRunning(RoutineHandle handle) const { return loop_.IsRunning(handle); }
    FrameLoop& Loop() const { return loop_; }

private:
    FrameLoop& loop_;
};

// Waits `seconds` on the loop, then runs `step` once.
inline Routine AfterDelay(double seconds, std::function<void()> step)
{
    co_await FrameLoop::Wait(seconds);
    step();
}
