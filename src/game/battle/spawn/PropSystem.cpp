#include "game/battle/spawn/PropSystem.h"

namespace game {

PropSystem::PropSystem()
    : m_DropItemDict(std::make_shared<engine::OrderedMap<DropItemTypeEnum, std::vector<engine::Vector3>>>()) {
}

void PropSystem::RemoveAllProp() {
    m_DropItemDict->Clear();
}

void PropSystem::InitExp() {
    m_Exp = 0;
    m_BattleLevel = 1;
}

void PropSystem::ClearExp() {
    m_Exp = 0;
    m_BattleLevel = 1;
}

void PropSystem::DropPropById(DropItemTypeEnum type, const engine::Vector3& position) {
    (*m_DropItemDict)[type].push_back(position);
}

int PropSystem::PropCount() const {
    int n = 0;
    for (const auto& [type, points] : *m_DropItemDict)
        n += static_cast<int>(points.size());
    return n;
}

} // namespace game
