#pragma once
// One deferred death presentation: the monster, what kind of death it shows, and the lethal hit. The
// death-effect manager runs it at its next update (only a test switch defers deaths).
#include <memory>

#include "framework/entity/EntityHandle.h"
#include "game/enemy/Enemy.h"

namespace game {

class Enemy;
class DamageInfo;

struct EnemyDeathData {
    EnemyDeathData(Enemy* enemy, EnemyDeadType enemyDeadType, std::shared_ptr<DamageInfo> damageInfo)
        : enemy(enemy), enemyDeadType(enemyDeadType), damageInfo(std::move(damageInfo)) {}

    fw::EntityHandle<Enemy> enemy;
    EnemyDeadType enemyDeadType = EnemyDeadType::Zombies;
    std::shared_ptr<DamageInfo> damageInfo;
};

} // namespace game
