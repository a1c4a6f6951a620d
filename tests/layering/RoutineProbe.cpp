// Compiled twice: a routine started through its owner compiles, one started on the loop alone
// must not.
#include "platform/RoutineOwner.h"

namespace {
Routine Step()
{
    co_await FrameLoop::NextFrame();
}
} // namespace

void StartProbe(FrameLoop& loop, RoutineOwner& owner)
{
#ifdef PRACTICE_PROBE_UNOWNED
    (void)owner;
    loop.Start(Step(), QStringLiteral("Unowned"));
#else
    (void)loop;
    owner.Start(Step(), QStringLiteral("Owned"));
#endif
}
