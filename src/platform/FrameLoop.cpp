/*
 * Runs coroutines against a clock that only Tick moves. A co_await on one of the wait types notes
 * in the routine's promise what it waits for and the earliest frame it may wake; Tick resumes the
 * routines that IsDue finds ready. Stopping only marks an entry, and Sweep destroys marked and
 * finished ones once no routine is being resumed.
 */
#include "FrameLoop.h"

#include <QStringList>
#include <algorithm>

namespace {
// Frame times accumulate rounding error; a wait of exactly one second must end on frame 60.
constexpr double kTimeEpsilon = 1e-9;
} // namespace

void FrameLoop::WaitSeconds::await_suspend(Routine::Handle h) const
{
    auto& p = h.promise();
    p.waiting = Routine::promise_type::Waiting::Time;
    // At time 2.0 in frame 10, a wait of 0.5 gives wakeAt 2.5 and wakeFrame 11; a wait of 0 still
    // sleeps until frame 11.
    p.wakeAt = p.loop->Now() + seconds;
    p.wakeFrame = p.loop->FrameCount() + 1;
}

void FrameLoop::WaitNextFrame::await_suspend(Routine::Handle h) const
{
    auto& p = h.promise();
    p.waiting = Routine::promise_type::Waiting::Frame;
    p.wakeFrame = p.loop->FrameCount() + 1;
}

void FrameLoop::WaitCondition::await_suspend(Routine::Handle h) const
{
    auto& p = h.promise();
    p.waiting = Routine::promise_type::Waiting::Condition;
    p.condition = condition;
    p.wakeFrame = p.loop->FrameCount() + 1;
}

FrameLoop::~FrameLoop()
{
    for (auto& entry : routines_)
        entry.handle.destroy();
}

RoutineHandle FrameLoop::Start(const RoutineOwner& owner, Routine routine, QString name)
{
    Routine::Handle handle = routine.Release();
    handle.promise().loop = this;
    routines_.push_back({nextId_, std::move(name), handle, &owner});
    RoutineHandle result{nextId_++};
    // The routine runs at once up to its first wait, so it may already be finished, and swept,
    // when the handle is returned.
    Resume(routines_.back());
    Sweep();
    return result;
}

void FrameLoop::Stop(RoutineHandle handle)
{
    for (auto& entry : routines_) {
        if (entry.id == handle.id)
            entry.stopped = true;
    }
    Sweep();
}

bool FrameLoop::IsRunning(RoutineHandle handle) const
{
    return std::any_of(routines_.begin(), routines_.end(), [&](const Entry& e) {
        return e.id == handle.id && !e.stopped && !e.handle.done();
    });
}

void FrameLoop::StopOwnedBy(const RoutineOwner& owner)
{
    for (auto& entry : routines_) {
        if (entry.owner == &owner)
            entry.stopped = true;
    }
    Sweep();
}

QStringList FrameLoop::RunningNames() const
{
    QStringList names;
    for (const auto& entry : routines_) {
        if (!entry.stopped && !entry.handle.done())
            names << entry.name;
    }
    return names;
}

void FrameLoop::Tick(double deltaSeconds)
{
    deltaTime_ = deltaSeconds;
    now_ += deltaSeconds;
    ++frame_;
    // A press is moved from pending to down here and lasts one frame: the next Tick clears it
    // unless the key was pressed again.
    backDown_ = std::exchange(backPending_, false);
    keyDown_ = std::exchange(keyPending_, std::nullopt);

    // Iterates a copy, since a callback may add or remove others: added ones first run in the next
    // Tick, removed ones are skipped by the check below.
    auto callbacks = callbacks_;
    for (auto& [id, callback] : callbacks) {
        const bool stillRegistered =
            std::any_of(callbacks_.begin(), callbacks_.end(),
                        [id = id](const auto& c) { return c.first == id; });
        if (stillRegistered)
            callback();
    }

    // Routines started during this pass wait for a later frame by construction (wakeFrame).
    std::vector<unsigned long long> ids;
    ids.reserve(routines_.size());
    for (const auto& entry : routines_)
        ids.push_back(entry.id);
    // Looks each routine up again by id, because resuming one may grow the vector and leave
    // iterators dangling.
    for (auto id : ids) {
        auto it = std::find_if(routines_.begin(), routines_.end(),
                               [id](const Entry& e) { return e.id == id; });
        if (it != routines_.end() && !it->stopped && !it->handle.done() &&
            IsDue(it->handle.promise()))
            Resume(*it);
    }
    Sweep();
}

int FrameLoop::AddFrameCallback(std::function<void()> callback)
{
    callbacks_.emplace_back(nextCallbackId_, std::move(callback));
    return nextCallbackId_++;
}

void FrameLoop::RemoveFrameCallback(int id)
{
    std::erase_if(callbacks_, [id](const auto& c) { return c.first == id; });
}

bool FrameLoop::IsDue(const Routine::promise_type& p) const
{
    using Waiting = Routine::promise_type::Waiting;
    if (frame_ < p.wakeFrame)
        return false;
    switch (p.waiting) {
    case Waiting::Time:
        return now_ + kTimeEpsilon >= p.wakeAt;
    case Waiting::Condition:
        // The condition is asked only from the wake frame on, and once per Tick.
        return p.condition();
    case Waiting::Frame:
    case Waiting::Nothing:
        return true;
    }
    return true;
}

void FrameLoop::Resume(Entry& entry)
{
    // A routine may start or stop others while it runs; the entry vector can grow under us, so
    // resume through a copy of the handle and leave destruction to Sweep.
    Routine::Handle handle = entry.handle;
    ++resumeDepth_;
    try {
        handle.resume();
    } catch (...) {
        --resumeDepth_;
        // Searches by handle because the entry reference may be stale by now. The mark leaves the
        // frame to a later Sweep, while the exception goes on to the caller.
        for (auto& e : routines_) {
            if (e.handle == handle)
                e.stopped = true;
        }
        throw;
    }
    --resumeDepth_;
}

void FrameLoop::Sweep()
{
    // Routines can start or stop others, so this can be reached from inside a resume; destroying a
    // coroutine that is still running would be undefined behaviour.
    if (resumeDepth_ > 0)
        return;
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (it->stopped || it->handle.done()) {
            it->handle.destroy();
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}
