/*
 * Hands an awaited DelayMs to the current world's routine scheduler and reports exceptions that
 * leave a Task's body.
 */
#include "engine/Task.h"

#include "engine/Engine.h"
#include "engine/RoutineScheduler.h"
#include "engine/World.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

void Task::promise_type::unhandled_exception() {
    ReportUnitException("Task", std::current_exception());
}

bool DelayMs::await_ready() const noexcept {
    if (ms <= 0) return true;
    if (!Engine::Current()) {
        Logger::Write(LogLevel::Error, "DelayMs: no engine is running; the delay is skipped");
        return true;
    }
    return false;
}

void DelayMs::await_suspend(std::coroutine_handle<> h) const {
    // Milliseconds become seconds: 500 gives 0.5. await_ready has just found an engine, or the
    // coroutine would not suspend.
    Engine::Current()->GetWorld().Routines().AddDelay(h, ms / 1000.0);
}

} // namespace engine
