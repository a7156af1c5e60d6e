/*
 * Holds one battle's state: the constructor picks the enemy manager by mode, chapter or base, and
 * Update counts its calls without using the times.
 */
#include "game/battle/BattleModeLogic.h"

#include "game/battle/BattleEnemyManagerChapter.h"

namespace game {

BattleModeLogic::BattleModeLogic(BattleModeEnum mode) : m_Mode(mode) {
    if (mode == BattleModeEnum::CHAPTER)
        m_EnemyManager = std::make_unique<BattleEnemyManagerChapter>();
    else
        m_EnemyManager = std::make_unique<BattleEnemyManagerBase>();
}

void BattleModeLogic::Update(float deltaTime, float realDeltaTime) {
    (void)deltaTime;
    (void)realDeltaTime;
    ++m_UpdateCount;
}

} // namespace game
