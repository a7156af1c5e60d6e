#pragma once
// The enemies of the current battle, as each battle mode's enemy manager offers them.
#include <vector>

#include "engine/math/Vector3.h"

namespace game {

class Enemy;

class IBattleEnemyManager {
public:
    virtual ~IBattleEnemyManager() = default;
    // Removes every active enemy of the battle.
    virtual void ClearAllActiveEnemy() = 0;
    // The active enemies within `range` of `position`.
    virtual std::vector<Enemy*> GetEnemyBySight(const engine::Vector3& position, float range) = 0;
};

} // namespace game
