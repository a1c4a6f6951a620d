#pragma once

#include "Routine.h"

#include <QString>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

class RoutineOwner;

// What a key of a desktop keyboard asks for: choose option 1 to 4 (the keys 1-4 and A-D), go
// on to the next question (Enter, Space), open the search of the screen (Ctrl+F).
enum class KeyCommand
{
    Option1,
    Option2,
    Option3,
    Option4,
    Next,
    Find
};

// Owns time. The app ticks it once per drawn frame with the real elapsed time; tests tick it with
// fixed 1/60 s frames, so every timed behaviour is deterministic there. The clock is sampled
// once per frame: Now() and DeltaTime() are constant while a frame runs.
//
// Order inside one Tick: the clock advances, the per-frame callbacks run (the back-key check
// among them), then every routine whose wait is over resumes, in the order it was started.
//
// Routines are started through their owner (RoutineOwner.h), never on the loop alone:
//
//     RoutineHandle h = routines.Start(Spin(icon), "Spin");
//     routines.Stop(h);
class FrameLoop
{
public:
    struct WaitSeconds
    {
        double seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle h) const;
        void await_resume() const noexcept {}
    };
    struct WaitNextFrame
    {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle h) const;
        void await_resume() const noexcept {}
    };
    struct WaitCondition
    {
        std::function<bool()> condition;
        bool await_ready() const { return condition(); }
        void await_suspend(Routine::Handle h) const;
        void await_resume() const noexcept {}
    };

    // Resumes at the first frame at or after `seconds` from now, and never in the same frame.
    static WaitSeconds Wait(double seconds) { return {seconds}; }
    static WaitNextFrame NextFrame() { return {}; }
    // Checked once per frame. The condition may capture only references, pointers and plain
    // values: GCC 12 destroys the temporaries of a co_await expression twice, which is harmless
    // only for trivially destructible ones.
    template <class Condition>
    static WaitCondition WaitUntil(Condition condition)
    {
        static_assert(std::is_trivially_destructible_v<Condition>,
                      "capture the state of a wait condition by reference or pointer");
        return {std::function<bool()>(condition)};
    }

    FrameLoop() = default;
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    // Names of the running routines, for debug dumps.
    QStringList RunningNames() const;

    void Tick(double deltaSeconds);
    double Now() const { return now_; }
    double DeltaTime() const { return deltaTime_; }
    long long FrameCount() const { return frame_; }

    int AddFrameCallback(std::function<void()> callback);
    void RemoveFrameCallback(int id);

    // The back key (Escape) counts as down during the frame that follows the press.
    void PressBackKey() { backPending_ = true; }
    bool BackKeyDown() const { return backDown_; }

    // A command key of a desktop keyboard, down during the frame that follows the press like the
    // back key; a second press in the same frame takes the place of the first.
    void PressKey(KeyCommand key) { keyPending_ = key; }
    std::optional<KeyCommand> KeyDown() const { return keyDown_; }

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

private:
    friend class RoutineOwner;
    struct Entry
    {
        unsigned long long id;
        QString name;
        Routine::Handle handle;
        const RoutineOwner* owner;
        bool stopped = false;
    };
    RoutineHandle Start(const RoutineOwner& owner, Routine routine, QString name);
    void StopOwnedBy(const RoutineOwner& owner);
    bool IsDue(const Routine::promise_type& p) const;
    void Resume(Entry& entry);
    void Sweep();

    std::vector<Entry> routines_;
    std::vector<std::pair<int, std::function<void()>>> callbacks_;
    unsigned long long nextId_ = 1;
    int nextCallbackId_ = 1;
    double now_ = 0.0;
    double deltaTime_ = 0.0;
    long long frame_ = 0;
    bool backPending_ = false;
    bool backDown_ = false;
    std::optional<KeyCommand> keyPending_, keyDown_;
    bool quitRequested_ = false;
    int resumeDepth_ = 0;
};
