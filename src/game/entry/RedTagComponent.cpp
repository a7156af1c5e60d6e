#include "game/entry/RedTagComponent.h"

#include "engine/Time.h"
#include "game/core/CustomComponentOrder.h"
#include "game/database/DBRedTagRefresh.h"

namespace game {
namespace {

// The component whose refresh the saves call, or null.
RedTagComponent*& SaveHandlerOwner() {
    static RedTagComponent* owner = nullptr;
    return owner;
}

} // namespace

RedTagComponent::RedTagComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("RedTagComponent"));
}

void RedTagComponent::Init() {
    // One handler at a time: a second Init (after a restart the new component's) replaces the first.
    DBRedTagRefresh::SetHandler([this] { RefreshRedTag(); });
    SaveHandlerOwner() = this;
    m_IsInit = true;
    RefreshRedTag();
}

void RedTagComponent::RefreshRedTag() {
    m_Refresh = true;
    ++m_RequestCount;
}

void RedTagComponent::UpdateRefresh(float deltaTime) {
    if (!m_IsCheck) return;
    if (m_Refresh && m_RefreshTime >= RefreshInterval) Refresh();
    m_RefreshTime += deltaTime;
}

void RedTagComponent::Refresh() {
    if (m_IsInit) ++m_RefreshCount;
    m_Refresh = false;
    m_RefreshTime = 0.f;
}

void RedTagComponent::OnFrameUpdate() {
    UpdateRefresh(engine::Time::DeltaTime());
}

RedTagComponent::~RedTagComponent() {
    ReleaseSaveHandler();
}

void RedTagComponent::OnDestroy() {
    ReleaseSaveHandler();
    fw::FrameworkComponent::OnDestroy();
}

void RedTagComponent::ReleaseSaveHandler() {
    // The saves must not call into a component that is gone (a restart makes a new one).
    if (SaveHandlerOwner() != this) return;
    DBRedTagRefresh::SetHandler(nullptr);
    SaveHandlerOwner() = nullptr;
}

} // namespace game
