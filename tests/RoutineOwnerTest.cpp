/*
 * Checks that destroying a RoutineOwner takes the routines started through it off the FrameLoop,
 * while those of other owners run on. The tests tick the loop by hand, end an owner partway
 * through, then compare the names still running and the values the routines write.
 */
#include "platform/RoutineOwner.h"

#include "favorites/FavoritesList.h"
#include "platform/PackageAppFiles.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "shell/Backdrop.h"
#include "shell/GameController.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {
constexpr double kFrame = 1.0 / 60.0;

// Never ends by itself, so it leaves the loop only when something stops it.
Routine Count(int& steps)
{
    for (;;) {
        ++steps;
        co_await FrameLoop::NextFrame();
    }
}

void Advance(FrameLoop& loop, double seconds)
{
    // Whole frames are ticked, so the time is rounded up: 0.04 s would take three ticks, or 0.05
    // s.
    for (double t = 0.0; t < seconds; t += kFrame)
        loop.Tick(kFrame);
}
} // namespace

TEST(RoutineOwner, GoingStopsWhatItStartedAndNothingElse)
{
    FrameLoop loop;
    RoutineOwner stays(loop);
    auto goes = std::make_unique<RoutineOwner>(loop);
    int kept = 0;
    int stopped = 0;
    float moved = 0.0f;
    stays.StartManaged(Count(kept), "Kept");
    goes->StartManaged(Count(stopped), "Stopped");
    goes->StartManaged(Tween::Float(loop, 0.0f, 1.0f, 1.0f, [&moved](float v) { moved = v; }),
                       "Fade");
    Advance(loop, 0.1);
    EXPECT_EQ(loop.RunningNames(), QStringList({"Kept", "Stopped", "Fade"}));

    goes.reset();
    // Taken after the owner is gone. The two seconds that follow would carry the one-second fade
    // to its end if it were still running.
    const int stoppedAt = stopped;
    const float movedAt = moved;
    Advance(loop, 2.0);
    EXPECT_EQ(loop.RunningNames(), QStringList({"Kept"}));
    EXPECT_EQ(stopped, stoppedAt);
    EXPECT_EQ(moved, movedAt);
    EXPECT_GT(kept, stoppedAt);
}

TEST(RoutineOwner, ARoutineThatEndsItsOwnerFinishesItsStepAndNeverResumes)
{
    FrameLoop loop;
    auto owner = std::make_unique<RoutineOwner>(loop);
    int steps = 0;
    // The lambda takes references as parameters instead of capturing them: the closure is gone
    // after this statement, but the coroutine runs on and would read dead captures.
    owner->StartManaged(
        [](std::unique_ptr<RoutineOwner>& self, int& count) -> Routine {
            co_await FrameLoop::NextFrame();
            // Destroys the owner from inside its own routine. The step still runs on to the next
            // co_await, so count reaches 1 and the second increment is never reached.
            self.reset();
            ++count;
            co_await FrameLoop::NextFrame();
            ++count;
        }(owner, steps),
        "EndsItsOwner");
    Advance(loop, 0.5);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(loop.RunningNames().isEmpty());
}

// Moves, fades and delays belong to whoever asked for them; the application controller's loading
// spin belongs to it. A screen or the controller going mid-animation leaves nothing of it on the
// loop.
TEST(RoutineOwner, AControllerOrScreenGoingMidAnimationLeavesNothingOfItRunning)
{
    FrameLoop loop;
    QTemporaryDir data;
    PackageAppFiles files(data.path());
    Services services;
    services.loop = &loop;
    services.files = &files;
    FavoritesList favorites(files);
    auto game = std::make_unique<GameController>(services, favorites);
    auto screen = std::make_unique<RoutineOwner>(loop);
    bool delayedRan = false;
    game->ShowLoadingIcon(View(), View());
    Tween::StartMoveY(*screen, View(), 100.0f, 1.0f);
    screen->StartManaged(Backdrop::FadeIn(View(), 180), "FadeInBackdrop");
    screen->StartManaged(AfterDelay(1.0, [&delayedRan] { delayedRan = true; }), "Later");
    // Short enough that the one-second move and delay are still pending when their owner goes.
    Advance(loop, 0.05);
    EXPECT_EQ(loop.RunningNames(),
              QStringList({"RotateLoadingIcon", "MoveY", "FadeInBackdrop", "Later"}));

    screen.reset();
    EXPECT_EQ(loop.RunningNames(), QStringList({"RotateLoadingIcon"}));
    game.reset();
    EXPECT_TRUE(loop.RunningNames().isEmpty());
    // Runs well past the one-second delay, so a callback left on the loop would have fired by now.
    Advance(loop, 2.0);
    EXPECT_FALSE(delayedRan);
    EXPECT_EQ(GameController::gameController, nullptr);
}
