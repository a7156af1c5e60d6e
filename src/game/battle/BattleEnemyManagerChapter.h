#pragma once
// The chapter mode's enemies. Besides the base's lists it knows the stage's goal (the number of target
// enemies), whether the battle allows creating enemies yet, the boss (created at the scene's first boss
// birth point), and tells the mode the number of targets left: 0 in every update once every wave has
// been created and no enemy is left. An activated boss asks once for its entrance, with the intro
// timeline when its monster row wants one.
//
// While the test data is on, the battle form's test inputs override how many enemies a wave creates at
// once and how long it waits between creations (0: use the wave's own). The natural and trigger waves
// come with the spawning.
#include <vector>

#include "framework/entity/EntityHandle.h"
#include "game/battle/BattleDelegates.h"
#include "game/battle/spawn/BattleEnemyManagerBase.h"

namespace game {

class BattleModeBase;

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

    // The monster the stage's boss is (0: none).
    void SetBossMonsterId(int monsterId) { m_BossMonsterId = monsterId; }
    // The boss of the stage's battle at the first boss birth point of the scene configuration; without
    // one logs "场景配置中未配置Boss的出生点！" and creates nothing.
    void CreateBossEnemy();
    // The first boss among the active, then among the created enemies, or null.
    SkillEnemy* GetBossEnemy() const;
    // The boss created by CreateBossEnemy once it is shown, or null.
    Enemy* Boss() const { return m_Boss.Get(); }
    bool AddEnemy(Enemy* enemy) override;

    // Every wave has been created (the spawning's waves report it).
    void SetAllRefreshComplete(bool complete) { m_IsAllRefreshComplete = complete; }
    bool IsAllRefreshComplete() const { return m_IsAllRefreshComplete; }

    void AddTargetEnemyUpdateListener(const BattleDelegates::OnEnemyNumberUpdate& listener);
    void RemoveTargetEnemyUpdateListener(const BattleDelegates::OnEnemyNumberUpdate& listener);

private:
    void AnnounceActivatedBosses();

    BattleModeBase* m_Mode;
    std::vector<BattleDelegates::OnEnemyNumberUpdate> m_OnTargetEnemyUpdateEvent;
    fw::EntityHandle<Enemy> m_Boss;
    bool m_IsBossRequested = false;
    int m_BossMonsterId = 0;
    std::vector<fw::EntityHandle<SkillEnemy>> m_AnnouncedBosses;
};

} // namespace game
