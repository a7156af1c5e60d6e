#pragma once
// The queries the enemy side asks of monster rows and of the steering pace.
#include <vector>

#include "game/enemy/EnemyType.h"

namespace game {

class MonsterUtility {
public:
    // A missing monster row throws the tables' missing-row error.
    static bool IsBoss(int monsterId);
    static bool IsElite(int monsterId);
    // The first boss of the list in list order: true with its id, or false with 0.
    static bool TryGetBoss(const std::vector<int>& monsterIdList, int& bossId);
};

class AIUtility {
public:
    // Whether a monster of that type steers on this count of its frames: normal, special and other
    // monsters every ENEMY_SPECIAL_SEEK_INTERVAL_FRAME frames, elites and bosses every
    // ELITE_BOSS_SEEk_INTERVAL_FRAME frames, every other type always. An interval of 1, 0 or -1 steers
    // every frame (0 would divide by zero; the configuration load names it).
    static bool IsEnemyCanSeek(int frameCount, EnemyType enemyType);
    // The same with the intervals given.
    static bool IsEnemyCanSeek(int frameCount, EnemyType enemyType, int normalInterval, int eliteInterval);
};

} // namespace game
