#pragma once
// Raising an event through the game's event component from a component that does not own it.
#include "framework/EventComponent.h"
#include "framework/ReferencePool.h"
#include "game/core/GameEntry.h"

namespace game {

// Fires the event through GameEntry's event component; with no event component (a tool or a test
// without a running game) nobody can receive it, so the arguments go back to their pool.
inline void FireGameEvent(void* sender, fw::GameEventArgs* args) {
    if (fw::EventComponent* events = GameEntry::Event())
        events->Fire(sender, args);
    else
        fw::ReferencePool::Release(args);
}

} // namespace game
