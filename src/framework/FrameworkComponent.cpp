/*
 * Ties a module to the current engine's entry from creation to destruction. The link is weak, so a
 * module that outlives its entry finds null and skips unregistering.
 */
#include "framework/FrameworkComponent.h"

#include "engine/Engine.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/ReferencePool.h"

namespace fw {

// Covers a module destroyed without OnDestroy; after OnDestroy the link is already empty and
// nothing happens here.
FrameworkComponent::~FrameworkComponent() {
    if (auto entry = m_Entry.lock()) entry->Unregister(*this);
}

FrameworkEntry* FrameworkComponent::Entry() const {
    return m_Entry.lock().get();
}

void FrameworkComponent::FireFrameworkEvent(GameEventArgs* args) {
    FrameworkEntry* entry = Entry();
    EventComponent* events = entry != nullptr ? entry->Get<EventComponent>() : nullptr;
    if (events != nullptr)
        events->Fire(this, args);
    else
        ReferencePool::Release(args);
}

void FrameworkComponent::OnCreate() {
    if (engine::Engine* engine = engine::Engine::Current())
        FrameworkEntry::ForEngine(*engine)->Register(*this);
}

void FrameworkComponent::OnDestroy() {
    if (auto entry = m_Entry.lock()) entry->Unregister(*this);
}

} // namespace fw
