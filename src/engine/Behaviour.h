#pragma once
// A component with hooks that the frame driver calls, routines and delayed calls.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/MessageArgs.h"
#include "engine/Routine.h"

namespace engine {

class Collider;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return m_Enabled; }
    // Disabling calls OnDisable at once (when the object is active); enabling calls OnEnable.
    void SetEnabled(bool enabled);
    // Enabled, on an active object, and not destroyed.
    bool IsActiveAndEnabled() const {
        return m_Enabled && !IsDestroyed() && GetWorld() && GetGameObject().ActiveInTree();
    }
    bool HasStarted() const { return m_Started; }

    // ---- Hooks ----
    // OnCreate: once, when first on an active object (at AddComponent when the object is active).
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // OnStart: once, in the per-frame phase of the first frame the behaviour takes part in.
    virtual void OnStart() {}
    virtual void OnFrameUpdate() {}
    virtual void OnPhysicsStep() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool paused) { (void)paused; }
    // Raised by physics and particles.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnParticleHit(GameObject& other) { (void)other; }

    // Messages by name: animation events, timeline signals, bridge messages, delayed calls.
    // Return true when the name was handled.
    virtual bool ReceiveMessage(std::string_view name, const MessageArgs& args) {
        (void)name;
        (void)args;
        return false;
    }

    // ---- Routines ----
    // Runs the body at once up to its first wait. On an inactive host (or a destroyed one) this
    // logs an error and starts nothing (the handle is empty).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // ---- Delayed calls (scaled time, delivered through ReceiveMessage(method, {})) ----
    void CallLater(std::string method, float seconds);
    // First call after `seconds`, then every `rate` seconds (at most one call per frame).
    void CallRepeating(std::string method, float seconds, float rate);
    void CancelCalls();
    void CancelCalls(std::string_view method);
    bool IsCallPending(std::string_view method) const;
    bool IsCallPending() const;

    // Behaviours with a framework priority take their per-frame turn before the scene's own
    // behaviours, in ascending priority (then in registration order).
    void SetFrameworkPriority(int priority);
    bool HasFrameworkPriority() const { return m_HasPriority; }
    int FrameworkPriority() const { return m_Priority; }

    bool IsBehaviour() const override { return true; }

    // ---- Frame hooks a class overrides ----
    // The world's per-frame passes visit only the behaviours whose class overrides the pass's hook (the
    // base hooks do nothing). A behaviour made by its type (AddComponent, the registries, a copy) knows
    // its class's hooks; one made any other way takes part in every pass.
    enum FrameHook : uint8_t {
        FrameUpdateHook = 1,
        PhysicsStepHook = 2,
        LateUpdateHook = 4,
        AllFrameHooks = 7
    };
    template <class T> static constexpr uint8_t FrameHooksOf() {
        // Naming the hook through T finds the base's own member unless T or a class between declares
        // it; an override that T hides from outside counts as one.
        uint8_t hooks = 0;
        if (!requires {
                { &T::OnFrameUpdate } -> std::same_as<void (Behaviour::*)()>;
            })
            hooks |= FrameUpdateHook;
        if (!requires {
                { &T::OnPhysicsStep } -> std::same_as<void (Behaviour::*)()>;
            })
            hooks |= PhysicsStepHook;
        if (!requires {
                { &T::OnLateUpdate } -> std::same_as<void (Behaviour::*)()>;
            })
            hooks |= LateUpdateHook;
        return hooks;
    }
    // Called by the makers of a component of exactly the class T, before it joins an object.
    template <class T> void NoteMadeAs() { m_FrameHooks = FrameHooksOf<T>(); }
    bool HasFrameHook(FrameHook hook) const { return (m_FrameHooks & hook) != 0; }

protected:
    Behaviour() = default;
    // A copy keeps the enabled flag (and its class's hooks) only: it has not been created or started and
    // runs nothing.
    Behaviour(const Behaviour& other)
        : Component(other), m_Enabled(other.m_Enabled), m_FrameHooks(other.m_FrameHooks) {}

private:
    friend class World;
    friend class GameObject;
    friend class RoutineScheduler;

    bool m_Enabled = true;
    bool m_Created = false;      // OnCreate ran
    bool m_EnableCalled = false; // OnEnable ran and OnDisable has not since
    bool m_Started = false;      // OnStart ran
    bool m_Registered = false;   // in the world's update lists
    bool m_HasPriority = false;
    uint8_t m_FrameHooks = AllFrameHooks;
    int m_Priority = 0;
    int m_RoutineCount = 0; // live routines hosted here
    int m_CallCount = 0;    // pending delayed calls
};

} // namespace engine
