#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

class FrameLoop;

// A timed step written as a C++20 coroutine. A function returning Routine may co_await
// FrameLoop::Wait(seconds), FrameLoop::NextFrame() or FrameLoop::WaitUntil(condition); it does
// nothing until its owner (RoutineOwner) starts it on the loop, which runs it at once up to its
// first wait and resumes it on the frames that follow.
//
//     Routine GameController::DelayHideLoadingIcon(View icon)
//     {
//         co_await FrameLoop::Wait(0.001);   // the next frame
//         icon.SetActive(false);
//     }
//     routines.StartManaged(DelayHideLoadingIcon(loadingPopup), "DelayHideLoadingIcon");
class Routine
{
public:
    struct promise_type
    {
        enum class Waiting
        {
            Nothing,
            Time,
            Frame,
            Condition
        };

        FrameLoop* loop = nullptr;
        Waiting waiting = Waiting::Nothing;
        double wakeAt = 0.0;
        long long wakeFrame = 0;
        std::function<bool()> condition;

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine()
    {
        if (handle_)
            handle_.destroy();
    }

    // Hands the coroutine frame over; the loop owns it from then on.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Identifies a started routine; 0 is "none". Stopping a finished or unknown routine is harmless.
// A handle dropped on the floor does not compile: a routine nobody needs to stop early is
// started with RoutineOwner::StartManaged, which says so.
struct [[nodiscard]] RoutineHandle
{
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};
