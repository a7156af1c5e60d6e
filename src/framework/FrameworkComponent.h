#pragma once
// The base of every framework module and of the game's own framework components. It sits on the
// framework root object of the start scene and registers itself, by its class, with the framework
// entry of the current engine when it is created.
#include <memory>

#include "engine/Behaviour.h"
#include "framework/FrameworkStage.h"

namespace fw {

class FrameworkEntry;
class GameEventArgs;

class FrameworkComponent : public engine::Behaviour {
public:
    FrameworkComponent() = default;
    // Framework modules are never cloned: each holds queued work and subscriptions of its own.
    FrameworkComponent(const FrameworkComponent&) = delete;
    FrameworkComponent& operator=(const FrameworkComponent&) = delete;
    ~FrameworkComponent() override;

    // The stage of the framework update this module runs in (when it has one).
    virtual FrameworkStage Stage() const { return FrameworkStage::Other; }
    // Called by the entry in the framework update, in Stage() order.
    virtual void FrameworkUpdate(float elapse, float realElapse) {
        (void)elapse;
        (void)realElapse;
    }
    // Called by the entry when the framework shuts down (also before a restart): drop queued work,
    // clear subscriptions and pools. The component itself stays usable.
    virtual void FrameworkShutdown() {}

    // The entry this component is registered with, or null.
    FrameworkEntry* Entry() const;

    // Subclasses that override these call the base versions first.
    void OnCreate() override;
    void OnDestroy() override;

protected:
    // Queues the event through the entry's event component; without one nobody can receive it, and the
    // arguments go back to their pool.
    void FireFrameworkEvent(GameEventArgs* args);

private:
    friend class FrameworkEntry;
    std::weak_ptr<FrameworkEntry> m_Entry;
};

} // namespace fw
