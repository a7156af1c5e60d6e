#include "game/core/FlyTextComponent.h"

#include "game/core/CustomComponentOrder.h"

namespace game {

FlyTextComponent::FlyTextComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("FlyTextComponent"));
}

void FlyTextComponent::CreateObjectPool(FlyTextTypeEnum type, int capacity) {
    if (m_Pools.count(type) != 0) return;
    m_Pools.emplace(type, Pool{std::string(engine::EnumName(type)), capacity, 0});
}

const FlyTextComponent::Pool* FlyTextComponent::GetPool(FlyTextTypeEnum type) const {
    auto it = m_Pools.find(type);
    return it == m_Pools.end() ? nullptr : &it->second;
}

void FlyTextComponent::HideAllFlyTextItems() {
    for (auto& [type, pool] : m_Pools)
        pool.inUse = 0;
}

} // namespace game
