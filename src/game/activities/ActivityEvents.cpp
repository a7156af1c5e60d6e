/*
 * Puts a null check on the event component and an IsSubscribed check before each subscribe or
 * unsubscribe, and leaves firing to FireGameEvent. The component is fetched anew on each call, so
 * none is held here.
 */
#include "game/activities/ActivityEvents.h"

#include "framework/EventComponent.h"
#include "game/entry/GameEventFire.h"

namespace game {

void ActivityEvents::Subscribe(int id, const fw::EventHandler& handler) {
    fw::EventComponent* events = GameEntry::Event();
    if (events != nullptr && !events->IsSubscribed(id, handler)) events->Subscribe(id, handler);
}

void ActivityEvents::Unsubscribe(int id, const fw::EventHandler& handler) {
    fw::EventComponent* events = GameEntry::Event();
    if (events != nullptr && events->IsSubscribed(id, handler)) events->Unsubscribe(id, handler);
}

void ActivityEvents::Fire(void* sender, fw::GameEventArgs* args) {
    FireGameEvent(sender, args);
}

} // namespace game
