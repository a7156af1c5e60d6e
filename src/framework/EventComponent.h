#pragma once
// The event pool. Fire queues an event to the next framework update, where every event queued before
// that update began is delivered in order (events fired during the delivery wait for the next frame).
// FireNow delivers at once. After its last handler an event's args go back to the reference pool.
// Handlers run in subscription order; a handler added or removed during a delivery counts from the next
// event. Each handler call is its own unit of work: one that throws is logged and the next one runs.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/EventHandler.h"
#include "framework/FrameworkComponent.h"
#include "framework/GameEventArgs.h"

namespace fw {

class EventComponent : public FrameworkComponent {
public:
    EventComponent() = default;
    ~EventComponent() override;

    // A second subscription of the same handler to one id throws fw::FrameworkError
    // "Event '{id}' not allow duplicate handler.".
    void Subscribe(int id, const EventHandler& handler);
    // Removing a handler that is not subscribed throws fw::FrameworkError.
    void Unsubscribe(int id, const EventHandler& handler);
    bool IsSubscribed(int id, const EventHandler& handler) const;
    int HandlerCount(int id) const;
    int Count(int id) const { return HandlerCount(id); }

    // Queues the event; never delivers inside the call. Null args throw fw::FrameworkError.
    void Fire(void* sender, GameEventArgs* args);
    // Calls every handler now, then releases the args. May run inside another delivery.
    void FireNow(void* sender, GameEventArgs* args);

    // Sees every event as it is delivered, before its handlers (whether or not it has any): a run's
    // record of what happened. One at a time; an empty function removes it.
    using Observer = std::function<void(const GameEventArgs&)>;
    void SetObserver(Observer observer) { m_Observer = std::move(observer); }

    // Events waiting for the next update.
    size_t QueuedCount() const { return m_Queue.size(); }

    FrameworkStage Stage() const override { return FrameworkStage::Events; }
    void FrameworkUpdate(float elapse, float realElapse) override;
    // Drops the queued events (their args go back to the pool) and every subscription.
    void FrameworkShutdown() override;

    // Delivers the events queued so far (what the framework update does).
    void DeliverQueued();

private:
    struct Queued {
        void* sender;
        GameEventArgs* args;
    };
    using HandlerList = std::vector<std::shared_ptr<const EventHandler>>;

    void Deliver(void* sender, GameEventArgs& args);
    void DropQueued();

    std::map<int, HandlerList> m_Handlers;
    std::vector<Queued> m_Queue;
    Observer m_Observer;
};

} // namespace fw
