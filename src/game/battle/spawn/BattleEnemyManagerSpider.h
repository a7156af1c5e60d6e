#pragma once
// The spider battle's enemies: a timed battle with a kill target. The timed waves of the battle row come
// in placed automatically; every removal the base counts lowers the number still to kill, announced at
// each change (the mode finishes the battle when it falls below 1, or by time when the waves ran out
// first). Every death asks for a battle-item drop and a reward drop and drops pickups.
#include <vector>

#include "game/battle/spawn/BattleEnemyManagerTimedWaves.h"
#include "game/data/battle/DRBattleBaseSpider.h"

namespace game {

class BattleEnemyManagerSpider : public BattleEnemyManagerTimedWaves {
public:
    // The battle row whose waves the manager runs (null: none). Runs Init, as the mode's managers do.
    explicit BattleEnemyManagerSpider(const DRBattleBaseSpider* battleConfig = nullptr);

    void SetBattleConfig(const DRBattleBaseSpider* battleConfig) { m_BattleConfig = battleConfig; }

    void OnEnemyDead(void* sender, const fw::GameEventArgs& e);

    static const TimedWaveMember Member;

protected:
    WaveTable Waves() const override;
    engine::Routine CreateWaveGroup(int count, std::vector<std::vector<int>> lib, float wait,
                                    std::vector<int> row) override;
    GameEventSubscriptions::HandlerList EventHandlers() override;

private:
    const DRBattleBaseSpider* m_BattleConfig;
};

} // namespace game
