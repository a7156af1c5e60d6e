#include "game/battle/BattleEnemyManagerBase.h"

namespace game {

std::vector<Enemy*> BattleEnemyManagerBase::GetEnemyBySight(const engine::Vector3& position, float range) {
    std::vector<Enemy*> found;
    for (auto& enemy : m_ActiveEnemies)
        if (engine::Vector3::Distance(enemy->Position(), position) <= range) found.push_back(enemy.get());
    return found;
}

Enemy& BattleEnemyManagerBase::AddActiveEnemy(std::unique_ptr<Enemy> enemy) {
    m_ActiveEnemies.push_back(std::move(enemy));
    return *m_ActiveEnemies.back();
}

} // namespace game
