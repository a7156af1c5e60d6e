#pragma once
// The operations of BattleModePhase and BattlePhaseTakesEnemies. Included by a mode's phase source, where
// the mode and its enemy manager are complete, which instantiates its bases after it.
#include "game/battle/BattleModePhase.h"
#include "game/enemy/IBattleEnemyManager.h"

namespace game {

template <class ModeBase, class Mode, class EnemyManager>
void BattleModePhase<ModeBase, Mode, EnemyManager>::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    m_BattleMode = dynamic_cast<Mode*>(&fsm.Owner());
    // The mode publishes its enemy manager as the base's too: the same object.
    m_BattleEnemyManager =
        m_BattleMode != nullptr ? dynamic_cast<EnemyManager*>(m_BattleMode->BattleEnemyManager()) : nullptr;
    ModeBase::OnEnter(fsm);
}

template <class Phase> void BattlePhaseTakesEnemies<Phase>::OnShowEnemySuccess(Enemy& enemy) {
    if (this->m_BattleEnemyManager != nullptr) this->m_BattleEnemyManager->AddEnemy(&enemy);
}

} // namespace game
