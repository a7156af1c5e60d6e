#pragma once
// The chapter mode's enemies. The stage's natural waves start at their battle seconds (RefreshTimeNode),
// at most one a frame in row order; each wave creates its elite, then its normal enemies (NaturalRefresh
// counts, drawn by weight from the wave's libraries) spread over its seconds, at the origin: they take
// their place when they are put into play (ahead of the squad on the view's ring, at the ring's four
// corners for show type 2, on the ellipse for show type 3; types 2 and 3 come into play all at once
// when the whole wave has been shown). A wave's code may first clear the previous wave (1: all of it, 2:
// its normal enemies off screen) or make it an enclosure fight, which holds until its elite-plus enemies
// are gone. Between waves the field is topped up when it falls more than 15 below the wave's cap, a
// scene trigger may start a trigger wave, and every death drops pickups and asks for its rewards. When
// the last wave has been created, the protection time is over and no enemy is left, the mode is told
// (0 targets) and brings the boss or ends the battle.
//
// The waves' progress (a wave starts, its cap, a wave shown whole, a clearing, a top-up, the protection
// time over) is logged at info level: a clean battle logs no error, and an error line means trouble (a
// boss without a born point, a show type without its points).
//
// While the test data is on, the battle form's test inputs override how many enemies a wave creates at
// once and how long it waits between creations (0: use the wave's own).
#include <map>
#include <string>
#include <vector>

#include "framework/entity/EntityHandle.h"
#include "framework/time/DateTime.h"
#include "game/battle/spawn/BattleEnemyManagerBase.h"
#include "game/data/sceneconfig/MonsterBornRelatedInfo.h"
#include "game/enemy/SkillEnemy.h"
#include "game/entity/BattleDelegates.h"

namespace game {

class BattleModeBase;
class DRBattleBase;

class BattleEnemyManagerChapter : public BattleEnemyManagerBase {
public:
    static inline int NumberOfIntervals = 0;
    static inline float WaitTime = 0.f;
    // The boss stands within this distance of the squad when the scene names no boss group.
    static constexpr float BossNearSquadDistance = 15.f;

    // The mode whose scene configuration and battle the manager reads (may be null in tests).
    explicit BattleEnemyManagerChapter(BattleModeBase* mode = nullptr) : m_Mode(mode) {}

    void Init() override;
    void Clear() override;
    void OnUpdate(float deltaTime, float realDeltaTime) override;
    bool AddEnemy(Enemy* enemy) override;
    bool RemoveEnemy(Enemy* enemy) override;
    bool RemoveEnemy(int enemyEntityId) override;
    void CheckCreateEnemy(int enemyEntityId) override;

    bool IsCanCreateEnemy = false;

    // The battle row whose waves and boss the manager runs (null: none); set before Init.
    void SetBattleConfig(const DRBattleBase* battleConfig) { m_BattleConfig = battleConfig; }
    // The boss of the stage's battle at the first boss group of the scene configuration. A scene that
    // names no boss group would leave the mode waiting for a boss that never comes: the error
    // "场景配置中未配置Boss的出生点！" is logged and the boss stands near the squad instead.
    void CreateBossEnemy();
    // The first boss among the active, then among the created enemies, or null.
    SkillEnemy* GetBossEnemy() const;
    // The boss once shown, or null.
    Enemy* Boss() const { return m_Boss.Get(); }

    // The last wave has started.
    bool IsAllRefreshComplete() const { return m_IsAllRefreshComplete; }
    // The current wave (or top-up) has created all its enemies.
    bool IsCurWaveRefreshComplete() const { return m_IsCurWaveRefreshComplete; }
    // The index of the last wave started (0 before any).
    int FightTime() const { return m_FightTime; }
    // The number of waves that have started.
    int StartedWaves() const;
    float NoCheckTime() const { return m_NoCheckTime; }
    int SpecialBatch() const { return m_SpecialBatch; }
    bool IsSpecialBatchWar() const { return m_IsSpecialBatchWar; }
    int BatchShowPosType() const { return m_BatchShowPosType; }
    int BattleBatchEnemyMaxLimit() const { return m_BattleBatchEnemyMaxLimit; }
    int TriggerTime() const { return m_TriggerTime; }
    // The enemies each trigger point's waves have started creating, by trigger point.
    const std::map<std::string, int>& TriggerWaveEnemies() const { return m_TriggerWaveEnemies; }
    // Wave number (from 1) to the enemies planned, and to those shown so far.
    const std::map<int, int>& EnemyCreateBatchs() const { return m_EnemyCreateBatchs; }
    const std::map<int, int>& EnemyBatchEntitys() const { return m_EnemyBatchEntitys; }

    void AddTargetEnemyUpdateListener(const BattleDelegates::OnEnemyNumberUpdate& listener);
    void RemoveTargetEnemyUpdateListener(const BattleDelegates::OnEnemyNumberUpdate& listener);

    void OnEnemyDead(void* sender, const fw::GameEventArgs& e);
    void OnTriggerCreateRequest(void* sender, const fw::GameEventArgs& e);
    void OnTargetNumUpdateRequest(void* sender, const fw::GameEventArgs& e);

    // The number of enemies a wave of `normal + elite` creates: the room left under the game's enemy
    // limit by the enemies waiting and alive (the whole limit for show types 2 and 3), 5 when there is
    // none.
    static int CreateNumber(int limit, int alive, int wanted, int batchShowPosType);

protected:
    bool IsFightTimesLessConfigTimes() override;
    bool IsLastEnemiesOut() const override;
    engine::Routine DoCreateEnemyByFightTime() override;
    bool IsEnemyNumMax() override;
    bool IsSCanActive(int& num) override;
    engine::Vector3 GetActivePos(int batchShowPosType) override;
    GameEventSubscriptions::HandlerList EventHandlers() override;
    engine::Routine CreateAutoEnemyList(int enemyNum, std::vector<std::vector<int>> natualRefreshLib,
                                        float waitTime, int bornPointNum, float difficultRota) override;

private:
    struct Batch {
        int startTime = 0;
        bool started = false;
    };

    void InitCreateBatch();
    // Starts the first wave due by the battle time; false when none is.
    bool StartDueBatch();
    void DealBattleBatch(int index);
    void DoReplenishEnemyCheck();
    engine::Routine ReplenishEnemy(int count, float duration);
    engine::Routine CreateTriggerEnemies(std::string triggerPoint, int count, float wait, int libIndex,
                                         std::vector<MonsterBornRelatedInfo> bornInfoList);
    const std::vector<int>* NaturalRefreshRow(int wave) const;
    std::vector<std::vector<int>> WaveLib(const std::vector<std::vector<std::vector<int>>>& libs,
                                          int wave) const;
    int NaturalWaves() const;
    void StartOnAutoCreate(engine::Routine routine);
    // The enclosure fight's count of elite-plus removals (see CheckCreateEnemy).
    void CountEnclosureRemoval(Enemy* removed);

    BattleModeBase* m_Mode;
    const DRBattleBase* m_BattleConfig = nullptr;
    std::vector<Batch> m_CreateEnemyBatchs;
    std::map<std::string, int> m_TriggerWaveEnemies;
    std::map<int, bool> ISShowTip;
    std::map<int, bool> ISShowTalk;
    std::map<int, bool> ISCloseUpView;
    int m_TriggerTime = 0;
    bool m_IsLastFightTime = false;
    float m_NoCheckTime = 3.f;
    int m_SpecialBatch = 0;
    bool m_IsSpecialBatchWar = false;
    int m_BatchShowPosType = 0;
    std::vector<fw::EntityHandle<Enemy>> m_ClearBatchList;
    int m_BattleBatchEnemyMaxLimit = 0;
    bool m_IsCanActiveEnemy = false;
    int m_NumberOfIntervals = 1;
    std::map<int, int> m_EnemyCreateBatchs;
    std::map<int, int> m_EnemyBatchEntitys;
    std::map<int, fw::DateTime> m_EnemyCreateTimes;
    std::vector<BattleDelegates::OnEnemyNumberUpdate> m_OnTargetEnemyUpdateEvent;
    fw::EntityHandle<Enemy> m_Boss;
    std::vector<engine::Vector3> bornPoints;
};

} // namespace game
