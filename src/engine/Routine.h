#pragma once
// Routines: C++20 coroutines hosted by a Behaviour and resumed by the frame driver.
//
//   Routine Blink(Behaviour& self) { for (;;) { ...; co_await WaitSeconds{0.5f}; } }
//   host.StartRoutine(Blink(host));
//
// The body runs at once, up to its first co_await, inside StartRoutine. Stopping a routine
// destroys its coroutine frame (locals are destroyed, nothing after the wait runs).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;
class RoutineScheduler;
struct RoutineEntry;

// Names a started routine. Awaiting a handle waits for that routine to end.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;

    bool await_ready() const noexcept { return id == 0; }
    template <class P> bool await_suspend(std::coroutine_handle<P> parent) const {
        return AwaitChild(parent.promise().entry, id);
    }
    void await_resume() const noexcept {}

    // True when the awaiting routine must suspend (the child is still running).
    static bool AwaitChild(RoutineEntry* parent, uint64_t childId);
};

class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr; // set when the routine is started
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (m_Handle) m_Handle.destroy();
            m_Handle = std::exchange(o.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    Handle Release() { return std::exchange(m_Handle, {}); }
    bool Valid() const { return static_cast<bool>(m_Handle); }

    // `co_await Child()` starts the child on the same host and waits for it to end; if the child
    // ends without waiting, the parent continues at once.
    bool await_ready() const noexcept { return !m_Handle; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle m_Handle;
};

// ---- Awaitables (usable only inside a Routine). Constant instances may be shared. ----

namespace detail {
enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Until, While, Child };
void BeginWait(RoutineEntry* entry, WaitKind kind, float seconds, std::function<bool()> pred = {});
} // namespace detail

// Resumes in the routine pass of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise().entry, detail::WaitKind::NextFrame, 0);
    }
    void await_resume() const noexcept {}
};

// Adds up the scaled steps of the frames after the one it began in; resumes once the sum reaches
// seconds (so WaitSeconds{0} resumes next frame). Stops while the time scale is 0.
struct WaitSeconds {
    float seconds = 0.f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise().entry, detail::WaitKind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

// As WaitSeconds, in unscaled time.
struct WaitRealSeconds {
    float seconds = 0.f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise().entry, detail::WaitKind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Resumes in the render phase, after the renderer (this frame's when begun before it).
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise().entry, detail::WaitKind::EndOfFrame, 0);
    }
    void await_resume() const noexcept {}
};

// Resumes after the next fixed physics step (none run while the time scale is 0).
struct WaitPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise().entry, detail::WaitKind::PhysicsStep, 0);
    }
    void await_resume() const noexcept {}
};

// Checked in the routine pass from the next frame on; resumes once pred() is true.
struct WaitUntil {
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise().entry, detail::WaitKind::Until, 0, pred);
    }
    void await_resume() const noexcept {}
};

// Checked in the routine pass from the next frame on; resumes once pred() is false.
struct WaitWhile {
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise().entry, detail::WaitKind::While, 0, pred);
    }
    void await_resume() const noexcept {}
};

} // namespace engine
