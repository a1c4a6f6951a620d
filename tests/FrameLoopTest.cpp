/*
 * Drives the frame loop by hand with a fixed time step and checks on which tick suspended routines
 * wake. A started routine runs to its first wait, and the rest happens inside Tick, so the tests
 * count ticks instead of sleeping. Routines report through references to test locals, which
 * therefore have to outlive the ticks.
 */
#include "platform/FrameLoop.h"

#include "platform/RoutineOwner.h"
#include "platform/Tween.h"

#include <gtest/gtest.h>

namespace {
constexpr double kFrame = 1.0 / 60.0;

Routine Count(int& steps, double wait)
{
    for (;;) {
        ++steps;
        co_await FrameLoop::Wait(wait);
    }
}

Routine WaitThenMark(double seconds, long long& frameSeen, FrameLoop& loop)
{
    co_await FrameLoop::Wait(seconds);
    frameSeen = loop.FrameCount();
}
} // namespace

TEST(FrameLoop, WaitsResumeOnTheFirstFrameAtOrAfterTheirTime)
{
    struct Case
    {
        double seconds;
        long long frame;
    };
    // Routines resume only inside Tick, so even a zero wait ends on frame 1. A wait of 0.02 s
    // falls between frame 1 (0.0167 s) and frame 2 (0.0333 s) and ends on frame 2.
    for (const Case c : {Case{0.001, 1}, Case{0.0, 1}, Case{kFrame, 1}, Case{0.02, 2},
                         Case{1.0, 60}, Case{0.5, 30}}) {
        FrameLoop loop;
        RoutineOwner owner(loop);
        long long seen = -1;
        owner.StartManaged(WaitThenMark(c.seconds, seen, loop), "wait");
        for (int i = 0; i < 100 && seen < 0; ++i)
            loop.Tick(kFrame);
        EXPECT_EQ(seen, c.frame) << c.seconds;
    }
}

TEST(FrameLoop, StartRunsToTheFirstWaitAndStopEndsTheRoutine)
{
    FrameLoop loop;
    RoutineOwner owner(loop);
    int steps = 0;
    const RoutineHandle handle = owner.Start(Count(steps, 0.01), "count");
    EXPECT_EQ(steps, 1);
    loop.Tick(kFrame);
    loop.Tick(kFrame);
    // One step at the start and one per tick, as 0.01 s is shorter than a frame: 1 + 2 = 3.
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(owner.IsRunning(handle));
    owner.Stop(handle);
    loop.Tick(kFrame);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(owner.IsRunning(handle));
    owner.Stop(handle);
    owner.Stop({});
}

TEST(FrameLoop, WaitUntilChecksOncePerFrameAndBackKeyLastsOneFrame)
{
    FrameLoop loop;
    RoutineOwner owner(loop);
    bool flag = false;
    int resumed = 0;
    // The routine takes its references as parameters, not captures: the lambda object dies at the
    // end of this statement while the routine lives on.
    owner.StartManaged(
        [](bool& f, int& r) -> Routine {
            co_await FrameLoop::WaitUntil([&f] { return f; });
            ++r;
        }(flag, resumed),
        "until");
    loop.Tick(kFrame);
    EXPECT_EQ(resumed, 0);
    flag = true;
    loop.Tick(kFrame);
    EXPECT_EQ(resumed, 1);

    int downFrames = 0;
    loop.AddFrameCallback([&] { downFrames += loop.BackKeyDown(); });
    loop.PressBackKey();
    loop.Tick(kFrame);
    loop.Tick(kFrame);
    EXPECT_EQ(downFrames, 1);
}

TEST(Tween, EasesOutAndLandsOnTheTarget)
{
    FrameLoop loop;
    RoutineOwner owner(loop);
    QList<float> values;
    const RoutineHandle handle = owner.Start(
        Tween::Float(loop, 0.0f, 100.0f, 0.25f, [&](float v) { values << v; }), "tween");
    while (owner.IsRunning(handle))
        loop.Tick(kFrame);
    // 0.25 s at 60 frames a second is 15 frames, each giving a value.
    ASSERT_GE(values.size(), 15);
    EXPECT_FLOAT_EQ(values.last(), 100.0f);
    for (qsizetype i = 1; i < values.size(); ++i)
        EXPECT_GE(values[i], values[i - 1]);
    // Ease-out: the first step is the largest.
    EXPECT_GT(values[0], values[values.size() - 2] - values[values.size() - 3]);
}
