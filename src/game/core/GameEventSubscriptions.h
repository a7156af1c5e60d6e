#pragma once
// Subscribing handlers to the game's event component. Subscribing is idempotent and unsubscribing a
// handler that is not there does nothing, so a manager's Init can run twice and its Clear can run before
// its Init. Without an event component (a tool or a test without a running game) nothing is subscribed.
#include <utility>
#include <vector>

#include "framework/EventHandler.h"

namespace game {

// Subscribes the handler to the event id unless it already is.
void SubscribeGameEvent(int id, const fw::EventHandler& handler);
// Unsubscribes the handler from the event id if it is subscribed.
void UnsubscribeGameEvent(int id, const fw::EventHandler& handler);

// The handlers one owner (a procedure, a manager) subscribes and unsubscribes together, in list order.
class GameEventSubscriptions {
public:
    using HandlerList = std::vector<std::pair<int, fw::EventHandler>>;

    GameEventSubscriptions() = default;
    explicit GameEventSubscriptions(HandlerList handlers) : m_Handlers(std::move(handlers)) {}

    // Subscribes every handler once. Does nothing while the list is subscribed, or without an event
    // component (the list then stays unsubscribed).
    void SubscribeAll();
    // Unsubscribes every handler that is subscribed; the list counts as unsubscribed afterwards.
    void UnsubscribeAll();
    // Whether SubscribeAll has subscribed the list since the last UnsubscribeAll.
    bool IsSubscribed() const { return m_Subscribed; }

private:
    HandlerList m_Handlers;
    bool m_Subscribed = false;
};

} // namespace game
