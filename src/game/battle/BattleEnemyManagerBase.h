#pragma once
// The enemies of one battle: the list every mode's enemy manager keeps of its active enemies.
// Shell: holds enemies added to it; the modes' spawning rules come with the battle.
#include <memory>
#include <vector>

#include "game/battle/Enemy.h"
#include "game/battle/IBattleEnemyManager.h"

namespace game {

class BattleEnemyManagerBase : public IBattleEnemyManager {
public:
    void ClearAllActiveEnemy() override { m_ActiveEnemies.clear(); }
    std::vector<Enemy*> GetEnemyBySight(const engine::Vector3& position, float range) override;

    // Takes the enemy into the active list and answers it.
    Enemy& AddActiveEnemy(std::unique_ptr<Enemy> enemy);
    size_t ActiveEnemyCount() const { return m_ActiveEnemies.size(); }

private:
    std::vector<std::unique_ptr<Enemy>> m_ActiveEnemies;
};

} // namespace game
