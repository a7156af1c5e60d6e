#pragma once
// The chapter mode's enemies. Besides the base's lists it knows the stage's goal (the number of target
// enemies), whether the battle allows creating enemies yet, the boss (created at the scene's first boss
// birth point), and tells the mode the number of targets left: 0 in every update once every wave has
// been created and no enemy is left. An activated boss asks once for its entrance, with the intro
// timeline when its monster row wants one.
//
// The natural waves start at their battle seconds (RefreshTimeNode), at most one a frame in row order;
// each creates its normal and elite enemies (NaturalRefresh counts, drawn by weight from the wave's
// libraries) spread over its seconds, each at a born group of the scene configuration. While the test
// data is on, the battle form's test inputs override how many enemies a wave creates at once and how
// long it waits between creations (0: use the wave's own). Trigger waves, enclosure fights, clearing an
// earlier wave, replenishment and the drops on a death come with the spawning.
#include <string>
#include <vector>

#include "framework/entity/EntityHandle.h"
#include "game/battle/BattleDelegates.h"
#include "game/battle/spawn/BattleEnemyManagerBase.h"

namespace game {

class BattleModeBase;
class DRBattleBase;

class BattleEnemyManagerChapter : public BattleEnemyManagerBase {
public:
    static inline int NumberOfIntervals = 0;
    static inline float WaitTime = 0.f;

    // The mode whose scene configuration and battle the manager reads (may be null in tests).
    explicit BattleEnemyManagerChapter(BattleModeBase* mode = nullptr) : m_Mode(mode) {}

    void Init() override;
    void Clear() override;
    void OnUpdate(float deltaTime, float realDeltaTime) override;

    bool IsCanCreateEnemy = false;

    // The battle row whose waves and boss the manager runs (null: none); set before Init.
    void SetBattleConfig(const DRBattleBase* battleConfig) { m_BattleConfig = battleConfig; }
    // The boss of the stage's battle at the first boss birth point of the scene configuration; without
    // one logs "场景配置中未配置Boss的出生点！" and creates nothing.
    void CreateBossEnemy();
    // The first boss among the active, then among the created enemies, or null.
    SkillEnemy* GetBossEnemy() const;
    // The boss created by CreateBossEnemy once it is shown, or null.
    Enemy* Boss() const { return m_Boss.Get(); }
    bool AddEnemy(Enemy* enemy) override;
    void CheckCreateEnemy(int enemyEntityId) override;

    // The last wave has started.
    bool IsAllRefreshComplete() const { return m_IsAllRefreshComplete; }
    // The current wave has created all its enemies and every one of them has been shown.
    bool IsCurWaveRefreshComplete() const { return m_IsCurWaveRefreshComplete && m_PendingShows == 0; }
    // The index of the last wave started (0 before any).
    int FightTime() const { return m_FightTime; }
    // The number of waves that have started.
    int StartedWaves() const;

    void AddTargetEnemyUpdateListener(const BattleDelegates::OnEnemyNumberUpdate& listener);
    void RemoveTargetEnemyUpdateListener(const BattleDelegates::OnEnemyNumberUpdate& listener);

    void OnEnemyDeadRemove(void* sender, const fw::GameEventArgs& e);

protected:
    bool IsFightTimesLessConfigTimes() override;
    engine::Routine DoCreateEnemyByFightTime() override;
    bool IsEnemyNumMax() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    struct Batch {
        int startTime = 0;
        int flag = 0;
        bool started = false;
    };

    void AnnounceActivatedBosses();
    void InitCreateBatch();
    // Starts the first wave due by the battle time; false when none is.
    bool StartDueBatch();
    void DealBattleBatch(int index);
    // Creates enemyNum enemies drawn by weight from lib, waiting waitTime after the first and after
    // every m_NumberOfIntervals-th one.
    engine::Routine CreateAutoEnemyList(int enemyNum, std::vector<std::vector<int>> lib, float waitTime);
    // A born group of the scene configuration, drawn evenly; empty when there is none.
    std::string DrawBornGroup() const;
    const std::vector<int>* NaturalRefreshRow(int wave) const;

    BattleModeBase* m_Mode;
    const DRBattleBase* m_BattleConfig = nullptr;
    std::vector<Batch> m_CreateEnemyBatchs;
    int m_NumberOfIntervals = 1;
    int m_BattleBatchEnemyMaxLimit = 0;
    // Enemies asked for by the waves that have not been shown yet.
    int m_PendingShows = 0;
    std::vector<BattleDelegates::OnEnemyNumberUpdate> m_OnTargetEnemyUpdateEvent;
    fw::EntityHandle<Enemy> m_Boss;
    bool m_IsBossRequested = false;
    std::vector<fw::EntityHandle<SkillEnemy>> m_AnnouncedBosses;
};

} // namespace game
