#pragma once
// Awaited delays: a fire-and-forget coroutine on the main thread, and a millisecond delay
// counted in unscaled frame time.
//
//   Task ShowLater() { co_await DelayMs(500); ... }
//
// The body runs at once up to its first co_await. DelayMs resumes in the routine pass of the
// first frame by which that much unscaled time has passed (frames after the one it began in).
// An exception leaving the body is logged as the unit "Task" and ends only that task.
#include <coroutine>

namespace engine {

class Task {
public:
    struct promise_type {
        Task get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();
    };
};

struct DelayMs {
    int ms = 0;
    explicit DelayMs(int milliseconds) : ms(milliseconds) {}
    // A delay of 0 or less (or no engine) does not suspend.
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

} // namespace engine
