#pragma once
// The enemies of one battle: the list every mode's enemy manager keeps of its active enemies.
// Shell: holds the enemy entities handed to it; the modes' spawning rules come with the battle.
#include <vector>

#include "framework/entity/EntityHandle.h"
#include "game/battle/IBattleEnemyManager.h"
#include "game/enemy/Enemy.h"

namespace game {

class BattleEnemyManagerBase : public IBattleEnemyManager {
public:
    // Hides every active enemy and forgets them.
    void ClearAllActiveEnemy() override;
    std::vector<Enemy*> GetEnemyBySight(const engine::Vector3& position, float range) override;

    // Takes a shown enemy into the active list.
    void AddActiveEnemy(Enemy& enemy);
    // The enemies still shown.
    std::vector<Enemy*> ActiveEnemies() const;
    size_t ActiveEnemyCount() const { return ActiveEnemies().size(); }

private:
    std::vector<fw::EntityHandle<Enemy>> m_ActiveEnemies;
};

} // namespace game
