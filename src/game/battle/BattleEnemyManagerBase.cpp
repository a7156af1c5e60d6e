/*
 * Keeps the active enemies as entity handles and resolves them at each read, so the sight query
 * and the clearing skip handles that no longer give an enemy.
 */
#include "game/battle/BattleEnemyManagerBase.h"

#include "engine/Transform.h"
#include "game/entity/EntityExtension.h"

namespace game {

std::vector<Enemy*> BattleEnemyManagerBase::ActiveEnemies() const {
    std::vector<Enemy*> out;
    for (const auto& handle : m_ActiveEnemies)
        if (Enemy* enemy = handle.Get()) out.push_back(enemy);
    return out;
}

std::vector<Enemy*> BattleEnemyManagerBase::GetEnemyBySight(const engine::Vector3& position, float range) {
    std::vector<Enemy*> found;
    // The distance includes height, and an enemy exactly at the range counts.
    for (Enemy* enemy : ActiveEnemies())
        if (engine::Vector3::Distance(enemy->CachedTransform().Position(), position) <= range)
            found.push_back(enemy);
    return found;
}

void BattleEnemyManagerBase::AddActiveEnemy(Enemy& enemy) {
    m_ActiveEnemies.emplace_back(&enemy);
}

void BattleEnemyManagerBase::ClearAllActiveEnemy() {
    // Loops over a copy, so hiding an enemy cannot disturb the iteration even if the list changes.
    for (Enemy* enemy : ActiveEnemies())
        EntityExtension::HideEntity(enemy);
    m_ActiveEnemies.clear();
}

} // namespace game
