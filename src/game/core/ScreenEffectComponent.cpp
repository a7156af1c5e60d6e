#include "game/core/ScreenEffectComponent.h"

#include <utility>

#include "game/core/CustomComponentOrder.h"

namespace game {

ScreenEffectComponent::ScreenEffectComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("ScreenEffectComponent"));
}

void ScreenEffectComponent::OnStart() {
    m_IsEnablePoison = true;
    ShowPoisonEffect(false);
}

void ScreenEffectComponent::SetPoisonEffectObject(engine::Ref<engine::GameObject> overlay) {
    m_PoisonEffectGo = std::move(overlay);
}

void ScreenEffectComponent::ShowPoisonEffect(bool show) {
    if (!m_IsEnablePoison) return;
    if (engine::GameObject* overlay = m_PoisonEffectGo.Get()) overlay->SetActive(show);
}

bool ScreenEffectComponent::IsPoisonShown() const {
    const engine::GameObject* overlay = m_PoisonEffectGo.Get();
    return overlay != nullptr && overlay->ActiveSelf();
}

} // namespace game
