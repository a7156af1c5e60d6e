#pragma once
// The story battle's enemies, in its two sub-modes. Guard: the round's timed waves come in on the refresh
// circles of the guard scene (row position 6 names the circle), never early, with the mode counting the
// pause down; the guard count (the round's enemies still to kill) drops at every removal and is
// announced. Search: groups of patrolling enemies, at most the round's MonsterNumberLimit counted at
// once, each group on the next patrol entry of the search scene. In both, scene triggers ask for trigger
// waves (the last row of the trigger's name, the first library), and every death asks for a battle-item
// drop and a reward drop. The battle flow calls Init at the start of each sub-mode (not the constructor)
// and Clear when it leaves one.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/battle/spawn/BattleEnemyManagerTimedWaves.h"
#include "game/data/battle/DRBattleBaseStory.h"
#include "game/data/sceneconfig/MonsterBornRelatedInfo.h"
#include "game/data/sceneconfig/SaveGuardModeBaseInfo.h"
#include "game/data/sceneconfig/SaveSearchModeSceneConfigInfo.h"

namespace game {

class BattleEnemyManagerStory : public BattleEnemyManagerTimedWaves {
public:
    // What the manager reads of its mode.
    class Source {
    public:
        virtual ~Source() = default;
        // 1 guard, 2 search.
        virtual int StoryMode() const = 0;
        // The current round's row; null before the first round.
        virtual const DRBattleBaseStory* GetCurrentBattleConfig() const = 0;
        virtual const SaveGuardModeBaseInfo* GuardSceneConfig() const = 0;
        virtual const SaveSearchModeSceneConfigInfo* SearchSceneConfig() const = 0;
        // The countdown of the pause before the next guard wave, shown on the story form.
        virtual void UpdateGuardNextWaveEnemyTime(int seconds) = 0;
    };

    explicit BattleEnemyManagerStory(Source* mode = nullptr);

    void Init() override;
    void Clear() override;
    bool AddEnemy(Enemy* enemy) override;

    // The round's row, the search count 0 and the round's search limit.
    void InitData();
    // The guard count 0 (announced), the limit and count 0, no row.
    void ClearData();

    // Starts a search group of MonsterNumber[0] to MonsterNumber[1] enemies on the next patrol entry,
    // unless the search enemies counted are at the limit.
    void TryCreateSearchModeEnemy();
    bool IsSearchModeEnemyMax() const { return m_CurSearchModeEnemyNum >= m_SearchModeEnemyLimit; }
    int CurSearchModeEnemyNum() const { return m_CurSearchModeEnemyNum; }
    int SearchModeEnemyLimit() const { return m_SearchModeEnemyLimit; }
    int CurSearchModeRefreshIndex() const { return m_CurSearchModeRefreshIndex; }

    // The born group of the refresh circle; logs "获取刷新点组名称{id}失败！" and answers "" when the
    // guard scene has none.
    std::string GetRefreshGroupName(int refreshCircleId) const;
    // The next patrol entry (the index goes round from 0, so the first group takes entry 1); null
    // without entries (logged).
    const SavePatrolRefreshInfo* GetSearchPatrolRefreshGroupInfo();
    void CreateTriggerEnemy(const std::string& triggerPoint,
                            const std::vector<MonsterBornRelatedInfo>& bornInfoList);

    void OnEnemyDead(void* sender, const fw::GameEventArgs& e);
    void OnEnemyTriggerCreate(void* sender, const fw::GameEventArgs& e);

    static const TimedWaveMember Member;

protected:
    WaveTable Waves() const override;
    engine::Routine CreateWaveGroup(int count, std::vector<std::vector<int>> lib, float wait,
                                    std::vector<int> row) override;
    void StartWaveCountdown(int pauseSeconds) override;
    void AfterRemoval(bool removed) override;
    GameEventSubscriptions::HandlerList EventHandlers() override;

private:
    engine::Routine CreateAutoEnemyListByRefreshGroup(int count, std::vector<std::vector<int>> lib,
                                                      float wait, std::string groupName);
    engine::Routine CreateSearchModeEnemy(SavePatrolRefreshInfo patrol, int groupSize);
    void CreateSearchModeEnemy(int monsterId, const SavePatrolRefreshInfo& patrol);
    engine::Routine CreateTriggerEnemies(int count, float wait,
                                         std::vector<MonsterBornRelatedInfo> bornInfoList, size_t record);
    bool IsGuard() const { return m_BattleModeStory != nullptr && m_BattleModeStory->StoryMode() == 1; }
    bool IsSearch() const { return m_BattleModeStory != nullptr && m_BattleModeStory->StoryMode() == 2; }

    Source* m_BattleModeStory;
    const DRBattleBaseStory* m_BattleConfig = nullptr;
    int m_SearchModeEnemyLimit = 0;
    int m_CurSearchModeEnemyNum = 0;
    int m_CurSearchModeRefreshIndex = 0;
    // Trigger waves started in this battle.
    int m_TriggerWaves = 0;
    static constexpr float waitTime = 0.5f;
};

} // namespace game
