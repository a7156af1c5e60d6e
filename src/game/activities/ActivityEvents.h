#pragma once
// Subscribing the activity managers' handlers to the game's event component. Subscribing is idempotent
// and unsubscribing a handler that is not there does nothing, so a manager's Init can run twice and its
// Clear can run before its Init. Without an event component (a tool or a test without a running game)
// nothing is subscribed.
#include "framework/EventHandler.h"
#include "framework/GameEventArgs.h"

namespace game {

class ActivityEvents {
public:
    ActivityEvents() = delete;

    static void Subscribe(int id, const fw::EventHandler& handler);
    static void Unsubscribe(int id, const fw::EventHandler& handler);
    // Queues the event through the event component; without one the arguments go back to their pool.
    static void Fire(void* sender, fw::GameEventArgs* args);
};

} // namespace game
