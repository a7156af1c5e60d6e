/*
 * Turns changes of the enabled flag into lifecycle hooks, and forwards routines and delayed calls
 * to the scheduler of the behaviour's world. Without a world, starting a routine logs an error and
 * requests for delayed calls are dropped.
 */
#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"
#include "engine/World.h"
#include "engine/core/Log.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == m_Enabled) return;
    m_Enabled = enabled;
    // The flag is already stored here, so a change made while the object is inactive is kept even
    // though no hook runs.
    if (IsDestroyed() || !GetWorld() || !GetGameObject().ActiveInTree()) return;
    if (enabled) {
        if (!m_Created) {
            // Set before the hook, so that OnCreate toggling the flag cannot run itself again.
            m_Created = true;
            World::CallHook(*this, "OnCreate", [&] { OnCreate(); });
        }
        // OnCreate may have disabled or destroyed this behaviour, or already caused OnEnable
        // through a nested SetEnabled, so all three are checked afresh.
        if (m_Enabled && !m_EnableCalled && !IsDestroyed()) {
            m_EnableCalled = true;
            World::CallHook(*this, "OnEnable", [&] { OnEnable(); });
        }
    } else if (m_EnableCalled) {
        m_EnableCalled = false;
        World::CallHook(*this, "OnDisable", [&] { OnDisable(); });
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!GetWorld()) {
        Logger::Write(LogLevel::Error, "StartRoutine: " + ClassName() + " is not on a game object");
        return {};
    }
    return GetWorld()->Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (GetWorld()) GetWorld()->Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (GetWorld() && m_RoutineCount > 0) GetWorld()->Routines().StopAll(*this);
}

void Behaviour::CallLater(std::string method, float seconds) {
    if (GetWorld()) GetWorld()->Routines().AddCall(*this, std::move(method), seconds, -1.f);
}

void Behaviour::CallRepeating(std::string method, float seconds, float rate) {
    // A negative rate becomes 0, because CallLater passes -1 for a call that does not repeat.
    if (GetWorld())
        GetWorld()->Routines().AddCall(*this, std::move(method), seconds, rate < 0.f ? 0.f : rate);
}

void Behaviour::CancelCalls() {
    if (GetWorld() && m_CallCount > 0) GetWorld()->Routines().CancelCalls(*this);
}

void Behaviour::CancelCalls(std::string_view method) {
    if (GetWorld() && m_CallCount > 0) GetWorld()->Routines().CancelCalls(*this, method);
}

bool Behaviour::IsCallPending(std::string_view method) const {
    return GetWorld() && m_CallCount > 0 && GetWorld()->Routines().IsCallPending(*this, method);
}

bool Behaviour::IsCallPending() const {
    return m_CallCount > 0;
}

void Behaviour::SetFrameworkPriority(int priority) {
    if (GetWorld()) {
        GetWorld()->SetPriority(*this, priority);
    } else {
        // Without a world to tell, the priority is just kept in the fields.
        m_HasPriority = true;
        m_Priority = priority;
    }
}

} // namespace engine
