#pragma once
// The runaway battle's enemies: no timed waves. Besides the scripted enemies the battle flow places,
// scene triggers ask for trigger waves (the first row of the trigger's name; the k-th accepted wave
// draws from the k-th library; at most the scene's stageTriggerNum waves) and for stacks: clusters on
// fixed points of a born group, the elites on point 0 facing the hero, the normal enemies on points 1, 2,
// ... 0.1 s apart. The target number is a plain count (trigger enemies announced minus removals; it may
// go below zero) that is never announced. A boss's entrance request is answered.
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "game/battle/spawn/BattleEnemyManagerBase.h"
#include "game/battle/spawn/ModeWaveLog.h"
#include "game/data/battle/DRBattleBaseRunaway.h"
#include "game/data/sceneconfig/MonsterBornRelatedInfo.h"

namespace game {

class BattleEnemyManagerRunaway : public BattleEnemyManagerBase, public ModeWaveLog {
public:
    // The battle row and the scene's allowance of trigger waves. Runs Init, as the mode's managers do.
    explicit BattleEnemyManagerRunaway(const DRBattleBaseRunaway* battleConfig = nullptr,
                                       int stageTriggerNum = 0);

    void Init() override;
    void Clear() override;
    bool RemoveEnemy(Enemy* enemy) override;
    bool RemoveEnemy(int enemyEntityId) override;

    void SetBattleConfig(const DRBattleBaseRunaway* battleConfig) { m_BattleConfig = battleConfig; }
    void SetStageTriggerNum(int stageTriggerNum) { m_StageTriggerNum = stageTriggerNum; }
    int TriggerTime() const { return m_TriggerTime; }

    void CreateTriggerEnemy(const std::string& triggerPoint,
                            const std::vector<MonsterBornRelatedInfo>& bornInfoList);
    void CreateTriggerStackEnemyAll(const std::string& triggerPoint,
                                    const std::vector<MonsterBornRelatedInfo>& bornInfoList);
    // The point `index` of the group under "BornPosRoot"; a missing group, too few points or a missing
    // point is logged as an error and answers nothing.
    std::optional<engine::Vector3> GetStackBornPos(const std::string& bornGroupName, int index) const;
    static int GetRandomEnemyId(const std::vector<std::vector<int>>& enemyLib);

    void OnBossShow(void* sender, const fw::GameEventArgs& e);
    void OnEnemyDead(void* sender, const fw::GameEventArgs& e);
    void OnEnemyTriggerCreate(void* sender, const fw::GameEventArgs& e);
    void OnEnemyTriggerStackCreate(void* sender, const fw::GameEventArgs& e);

protected:
    bool IsFightTimesLessConfigTimes() override { return false; }
    bool IsEnemyNumMax() override;
    GameEventSubscriptions::HandlerList EventHandlers() override;

private:
    engine::Routine CreateTriggerEnemies(int count, float wait, int libIndex,
                                         std::vector<MonsterBornRelatedInfo> bornInfoList, size_t record);
    engine::Routine CreateTriggerStackEnemy(int count, std::vector<std::vector<int>> lib,
                                            MonsterBornRelatedInfo born);
    void StartOnTriggerHost(engine::Routine routine);

    const DRBattleBaseRunaway* m_BattleConfig;
    int m_StageTriggerNum;
    int m_TriggerTime = 0;
};

} // namespace game
