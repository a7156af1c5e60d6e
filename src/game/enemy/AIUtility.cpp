/*
 * Answers whether a monster's table row marks it as a boss or an elite, and whether an enemy may
 * steer on a given frame. The shorter IsEnemyCanSeek takes its intervals from the game
 * configuration and hands over to the longer one.
 */
#include "game/enemy/AIUtility.h"

#include "game/core/GameEntry.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/battle/DRMonsterBase.h"

namespace game {

bool MonsterUtility::IsBoss(int monsterId) {
    return DataTableUtility::GetDRMonsterBase(monsterId).MonsterType() == static_cast<int>(EnemyType::BOSS);
}

bool MonsterUtility::IsElite(int monsterId) {
    return DataTableUtility::GetDRMonsterBase(monsterId).MonsterType() == static_cast<int>(EnemyType::ELITE);
}

bool MonsterUtility::TryGetBoss(const std::vector<int>& monsterIdList, int& bossId) {
    for (int id : monsterIdList) {
        if (IsBoss(id)) {
            bossId = id;
            return true;
        }
    }
    // Overwrites whatever the caller passed in, so no old id survives a failed search.
    bossId = 0;
    return false;
}

bool AIUtility::IsEnemyCanSeek(int frameCount, EnemyType enemyType) {
    const GameConfigInfo* config = nullptr;
    if (GameConfigComponent* component = GameEntry::GameConfig()) config = component->GameConfigInfo();
    // Without a configuration there is no interval to apply, so the enemy steers on every frame.
    if (config == nullptr) return true;
    return IsEnemyCanSeek(frameCount, enemyType, config->ENEMY_SPECIAL_SEEK_INTERVAL_FRAME,
                          config->ELITE_BOSS_SEEk_INTERVAL_FRAME);
}

bool AIUtility::IsEnemyCanSeek(int frameCount, EnemyType enemyType, int normalInterval, int eliteInterval) {
    int interval = 0;
    switch (enemyType) {
    case EnemyType::NORMAL:
    case EnemyType::SPECIAL:
    case EnemyType::OTHER:
        interval = normalInterval;
        break;
    case EnemyType::ELITE:
    case EnemyType::BOSS:
        interval = eliteInterval;
        break;
    default:
        return true;
    }
    if (interval >= -1 && interval <= 1) return true;
    // With interval 3, counts 0, 3 and 6 steer. An interval of -3 picks the same counts.
    return frameCount % interval == 0;
}

} // namespace game
