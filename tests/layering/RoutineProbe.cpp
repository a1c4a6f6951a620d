// Compiled three times: a routine started through its owner compiles, one started on the loop
// alone must not, and neither must a start whose handle is dropped.
#include "platform/RoutineOwner.h"

namespace {
Routine Step()
{
    co_await FrameLoop::NextFrame();
}
} // namespace

void StartProbe(FrameLoop& loop, RoutineOwner& owner)
{
#if defined(PRACTICE_PROBE_UNOWNED)
    (void)owner;
    const RoutineHandle unowned = loop.Start(Step(), QStringLiteral("Unowned"));
    (void)unowned;
#elif defined(PRACTICE_PROBE_DISCARDED)
    (void)loop;
    owner.Start(Step(), QStringLiteral("Dropped"));
#else
    (void)loop;
    const RoutineHandle kept = owner.Start(Step(), QStringLiteral("Kept"));
    owner.Stop(kept);
    owner.StartManaged(Step(), QStringLiteral("Managed"));
#endif
}
