#include "game/core/ScreenClickEffectComponent.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "game/core/CustomComponentOrder.h"

namespace game {

ScreenClickEffectComponent::ScreenClickEffectComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("ScreenClickEffectComponent"));
}

void ScreenClickEffectComponent::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto it = fields.find("effectCount"); it != fields.end() && it->is_number_integer()) {
        auto count = engine::JsonText::Integer(*it, INT32_MIN, INT32_MAX);
        if (!count) throw std::runtime_error("effectCount must be a 32-bit whole number");
        m_EffectCount = *count < 0 ? 0 : static_cast<int>(*count);
    }
}

void ScreenClickEffectComponent::CreatePool() {
    if (m_PoolComplete) return;
    m_Pooled = m_EffectCount;
    m_PoolComplete = true;
    m_Enable = true;
}

} // namespace game
