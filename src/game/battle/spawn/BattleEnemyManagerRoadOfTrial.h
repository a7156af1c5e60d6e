#pragma once
// The road-of-trial battle's enemies: a tower of layers. For each layer the manager loads the enemy
// library of the monster strategy the player chose, creates the layer's first group (row 0: its elites,
// then its normal enemies, 0.05 s apart) beside the timed waves of rows 1 and later, and announces the
// number of the layer's targets still to kill. Between layers the mode resets it (RestData): the
// enemies left vanish without a death, the waves start again from row 1, and the kill counts go on over
// the whole climb. Split and summoned enemies are not added to the layer's number; their deaths lower it
// like any other. A boss's entrance request is answered; every death drops pickups.
#include <vector>

#include "game/battle/spawn/BattleEnemyManagerTimedWaves.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"

namespace game {

class BattleEnemyManagerRoadOfTrial : public BattleEnemyManagerTimedWaves {
public:
    // What the manager reads of its mode: the layer's row, the chosen strategy's index and library.
    class Source {
    public:
        virtual ~Source() = default;
        virtual const DRBattleBaseRoadOfTrial* BattleConfig() const = 0;
        virtual int RoadOfTrialStrategy() const = 0;
        virtual int EnemyLibId() const = 0;
    };

    // Runs Init, as the mode's managers do.
    explicit BattleEnemyManagerRoadOfTrial(const Source* mode = nullptr);

    void Clear() override;

    // Loads the layer's library ("更新当前层的怪物信息"). A strategy index beyond the layer's list or a
    // missing strategy or library row is logged as an error and leaves no library.
    void UpdateCurEnemyLib();
    // Stops the timed waves and starts the first group on its own host.
    void CreateFirstGroupEnemy();
    // Between layers: wave state back to the start, every enemy hidden as a clear, the lists, born names
    // and caches emptied; point groups, view rings and kill counts kept.
    void RestData();
    const DRRoadOfTrialEnemyLib* CurrentEnemyLib() const { return m_CurrentEnemyLib; }

    // The layer's target: normal and elite enemies over the library's rows of exactly seven numbers.
    static int TargetOf(const DRRoadOfTrialEnemyLib& lib);

    void OnBossShow(void* sender, const fw::GameEventArgs& e);
    void OnEnemyDead(void* sender, const fw::GameEventArgs& e);

    static const TimedWaveMember Member;

protected:
    WaveTable Waves() const override;
    engine::Routine CreateWaveGroup(int count, std::vector<std::vector<int>> lib, float wait,
                                    std::vector<int> row) override;
    GameEventSubscriptions::HandlerList EventHandlers() override;

private:
    engine::Routine CreateFirstGroupEnemyEntity();

    const Source* m_Mode;
    const DRRoadOfTrialEnemyLib* m_CurrentEnemyLib = nullptr;
};

} // namespace game
