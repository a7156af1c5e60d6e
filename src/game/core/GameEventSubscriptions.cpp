#include "game/core/GameEventSubscriptions.h"

#include "framework/EventComponent.h"
#include "game/core/GameEntry.h"

namespace game {

void SubscribeGameEvent(int id, const fw::EventHandler& handler) {
    fw::EventComponent* events = GameEntry::Event();
    if (events != nullptr && !events->IsSubscribed(id, handler)) events->Subscribe(id, handler);
}

void UnsubscribeGameEvent(int id, const fw::EventHandler& handler) {
    fw::EventComponent* events = GameEntry::Event();
    if (events != nullptr && events->IsSubscribed(id, handler)) events->Unsubscribe(id, handler);
}

void GameEventSubscriptions::SubscribeAll() {
    if (m_Subscribed || GameEntry::Event() == nullptr) return;
    for (const auto& [id, handler] : m_Handlers)
        SubscribeGameEvent(id, handler);
    m_Subscribed = true;
}

void GameEventSubscriptions::UnsubscribeAll() {
    for (const auto& [id, handler] : m_Handlers)
        UnsubscribeGameEvent(id, handler);
    m_Subscribed = false;
}

} // namespace game
