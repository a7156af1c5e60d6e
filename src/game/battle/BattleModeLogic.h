#pragma once
// The logic of one running battle of one mode: its enemy manager and its per-frame step.
// Shell: counts its updates; the phase chain of each mode comes with the battle.
#include <memory>

#include "game/battle/BattleEnemyManagerBase.h"
#include "game/data/BattleModeEnum.h"

namespace game {

class BattleModeLogic {
public:
    explicit BattleModeLogic(BattleModeEnum mode);

    BattleModeEnum Mode() const { return m_Mode; }
    void Update(float deltaTime, float realDeltaTime);
    int UpdateCount() const { return m_UpdateCount; }
    BattleEnemyManagerBase& EnemyManager() { return *m_EnemyManager; }

private:
    BattleModeEnum m_Mode;
    std::unique_ptr<BattleEnemyManagerBase> m_EnemyManager;
    int m_UpdateCount = 0;
};

} // namespace game
