#include "game/core/ScreenClickEffectComponent.h"

#include <nlohmann/json.hpp>

#include "game/core/CustomComponentOrder.h"

namespace game {

ScreenClickEffectComponent::ScreenClickEffectComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("ScreenClickEffectComponent"));
}

void ScreenClickEffectComponent::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto it = fields.find("effectCount"); it != fields.end() && it->is_number_integer())
        m_EffectCount = it->get<int>() < 0 ? 0 : it->get<int>();
}

void ScreenClickEffectComponent::CreatePool() {
    if (m_PoolComplete) return;
    m_Pooled = m_EffectCount;
    m_PoolComplete = true;
    m_Enable = true;
}

} // namespace game
