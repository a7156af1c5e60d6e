#pragma once
// The story battle of a daily-mission stage, played in rounds. Each round is a guard fight, in which the
// squad keeps a car with HP alive until every enemy of the round's waves is killed, and a search fight,
// in which it picks up collectibles against the round's time limit while patrols roam; each fight has a
// scene of its own, and the battle changes scene between them without leaving the battle. The car's HP
// and the collectibles got carry over from round to round (the first round's row sets the car's HP and
// the target); the squad's HP and strength level carry over through a memento of each sub-mode.
// The battle is won in a search fight with the target reached, and lost with the car destroyed, the
// last round's time out, or every hero dead.
//
// A stage, row, scene configuration or scene object the battle cannot run without is reported by the
// data preload (one error line naming it) and the battle goes back to the menu (see DataFault).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/spawn/BattleEnemyManagerStory.h"
#include "game/campaign/VODailyMissionStageInfo.h"
#include "game/data/sceneconfig/SceneConfigAssets.h"
#include "game/entity/BattleRoleMemento.h"
#include "game/heroes/VONewRoleInfo.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class BattleRoleGroupStory;
class BattleStoryForm;
class DRBattleBaseStory;
class GameTimer;

class BattleModeStory : public BattleModeBase, public BattleEnemyManagerStory::Source {
public:
    static constexpr int Guard = 1;
    static constexpr int Search = 2;

    // One round's record, as the battle report shows it: the guard fight's kills, the car's HP, the
    // collectibles got by the round's end (counted across rounds) and whether the search timed out.
    struct RoundRecord {
        int round = 0;
        int guardKilled = 0;
        int carHp = 0;
        int collected = 0;
        bool timedOut = false;
    };

    BattleModeStory();
    ~BattleModeStory() override;

    BattleModeEnum BattleMode() const override { return BattleModeEnum::STORY; }
    void InitData() override;
    void InitManager() override;
    void InitLogic() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void Update(float deltaTime, float realDeltaTime) override;
    void ClearData() override;
    void ClearManager() override;
    void ClearLogic() override;
    void BattleFinish(BattleFinishResultEnum finishResult) override;
    const SaveBaseConfigInfo* GetSceneCommonConfig() const override;

    // ---- Read by the enemy manager ----
    int StoryMode() const override { return m_StoryMode; }
    // Null in round 0 (logged "当前的轮数 = 0"); a round past the rows is a configuration fault, logged
    // "找不到对应的战斗配置!", and answers null too.
    const DRBattleBaseStory* GetCurrentBattleConfig() const override;
    const SaveGuardModeBaseInfo* GuardSceneConfig() const override;
    const SaveSearchModeSceneConfigInfo* SearchSceneConfig() const override;
    void UpdateGuardNextWaveEnemyTime(int seconds) override;

    // ---- Read by the phases ----
    void AddRoundIndex();
    bool IsLastRound() const { return m_RoundIndex >= static_cast<int>(m_StageConfig.BattleIdList.size()); }
    void AddPhaseIndex() { ++m_PhaseIndex; }
    // A change to search fills the collectible points once per battle.
    void ChangeStoryMode(int storyMode);
    int GetStartPlotId() const;
    int GetEndPlotId() const;
    // The first hero of team 1 and of team 2 (0 for an empty team).
    std::vector<int> GetPlotRoleIdList() const;
    void UpdateCollectCDTime(int passedTime);
    // Puts out the next collectible of the round's CollectSort.
    void CreateCollectionEntity();
    // Where the next collectible goes, and the position in CollectSort after it.
    int NextCollectPointIndex() const { return m_NowCollectPointIndex; }
    void SaveGuardModeRoleState();
    void SaveSearchModeRoleState();
    bool HasGuardModeRoleMemento() const { return !m_GuardRoleMementoList.empty(); }
    bool HasSearchModeRoleMemento() const { return !m_SearchRoleMementoList.empty(); }
    const std::vector<BattleRoleMemento>& GetGuardMementoList() const { return m_GuardRoleMementoList; }
    const std::vector<BattleRoleMemento>& GetSearchMementoList() const { return m_SearchRoleMementoList; }
    std::optional<engine::Vector3> GetRandomCollectionBornPos() const;
    // The heroes of a team (1 guard, 2 search), from the hero manager.
    std::vector<VONewRoleInfo> Team(int teamIndex) const { return ReadTeam(teamIndex); }
    // Asks the scene configuration component for the search configuration (sub type 2); the data
    // preload takes it from the load's success event.
    virtual void RequestSearchSceneConfig(int sceneConfigId);
    // Plays a plot group with its speakers through the battle UI; done runs when it is over.
    virtual void ShowPlotGroup(int groupId, const std::vector<int>& speakers, std::function<void()> done);
    // The plot groups played, in order.
    void CountPlot(int groupId) { m_Plots.push_back(groupId); }
    const std::vector<int>& Plots() const { return m_Plots; }
    // The search configuration arrived (the data preload).
    void SetSearchSceneConfig(const SearchModeSceneConfigInfo& config) { m_SearchSceneConfig = config; }

    // What the battle cannot run without, checked by the data preload once the search configuration is
    // in: the stage's rows, both scene configurations, and each CollectSort value against the number of
    // collectible points. The first miss, as the error line names it.
    std::optional<std::string> DataFault() const;
    // What InitData could not read (the stage's rows, the guard configuration), or empty.
    const std::string& ConfigFault() const { return m_ConfigFault; }

    // The managers a preload initialises: only when not initialised since the last change of scene.
    // Each initialisation of the battle timers adds the mode's refresh tick again.
    void InitSubModeManagers();
    // The change of scene's clear: battle timers, scene stuff, effects, role group, enemy manager.
    void ClearSubModeManagers();
    bool AreSubModeManagersInitialised() const { return m_SubModeManagersInitialised; }

    // The squad shown at a born point for the current sub-mode: its team (guard 1, search 2, an empty
    // team falls back to 1) through the role group, create type 1 on the sub-mode's first visit and 3
    // with its memento after.
    void ShowSquad(const engine::Vector3& bornPos);

    // ---- Properties ----
    int RoundIndex() const { return m_RoundIndex; }
    int PhaseIndex() const { return m_PhaseIndex; }
    int CurRoundTargetEnemyNumber = 0;
    int CurRoundKilledEnemyNumber = 0;
    int CurrentCarHp = 0;
    int CarMaxHp = 0;
    int GotCollectionNum = 0;
    int TargetCollectionNum = 0;
    int CurRoundCollectionCreateNum = 0;
    const VODailyMissionStageInfo& StageConfig() const { return m_StageConfig; }
    const std::vector<const DRBattleBaseStory*>& BattleConfigList() const { return m_BattleConfigList; }
    BattleEnemyManagerStory* StoryEnemyManager() const { return m_BattleEnemyManager; }
    BattleRoleGroupStory* StoryRoleGroup() const;
    BattleStoryForm* StoryForm() const { return m_BattleStoryForm; }
    const std::vector<engine::Vector3>& AllCollectionBornPos() const { return m_AllCollectionBornPosList; }
    int CurCollectionEntityId() const { return m_CurCollectionEntityId; }
    const engine::Vector3& CurCollectionBornPos() const { return m_CurCollectionBornPos; }
    // Where the guard fight's car stands (set by the guard preload).
    const engine::Vector3& CarPosition() const { return m_CarPosition; }
    void SetCarPosition(const engine::Vector3& position) { m_CarPosition = position; }
    // The rounds played so far and the changes of scene made, for the battle report.
    const std::vector<RoundRecord>& Rounds() const { return m_Rounds; }
    int SceneChanges() const { return m_SceneChanges; }
    void CountSceneChange() { ++m_SceneChanges; }
    void MarkRoundTimedOut();

    // ---- Handlers ----
    void OnTimerIntervalUpdate();
    void OnRoleChangeMainComplete(void* sender, const fw::GameEventArgs& e);
    void OnRoleAllDead(void* sender, const fw::GameEventArgs& e);
    void OnCarHpUpdate(void* sender, const fw::GameEventArgs& e);
    void OnCollectionGotRequest(void* sender, const fw::GameEventArgs& e);
    void OnOpenUIFormSuccess(void* sender, const fw::GameEventArgs& e);
    void OnEnemyDeadResponse(void* sender, const fw::GameEventArgs& e);
    void OnStoryFormClosed() { m_BattleStoryForm = nullptr; }

protected:
    // Where the stage and the guard configuration come from: the daily-mission manager's current stage
    // and the scene configuration component's cached copy (a miss throws).
    virtual VODailyMissionStageInfo ReadStage() const;
    virtual GuardModeSceneConfigInfo ReadGuardSceneConfig(int sceneConfigId) const;
    // The heroes of a team, from the hero manager.
    virtual std::vector<VONewRoleInfo> ReadTeam(int teamIndex) const;
    // The slots of a team (0 for an empty one), from the hero manager.
    virtual std::vector<int> TeamSlots(int teamIndex) const;

private:
    int FirstHeroOfTeam(int teamIndex) const;
    void InitAllCollectionBornPos();
    void SaveRoleState(std::vector<BattleRoleMemento>& list);
    RoundRecord& CurrentRound();

    int m_StoryMode = 0;
    int m_RoundIndex = 0;
    int m_PhaseIndex = 0;
    BattleEnemyManagerStory* m_BattleEnemyManager = nullptr;
    VODailyMissionStageInfo m_StageConfig;
    std::vector<const DRBattleBaseStory*> m_BattleConfigList;
    std::optional<GuardModeSceneConfigInfo> m_GuardSceneConfig;
    std::optional<SearchModeSceneConfigInfo> m_SearchSceneConfig;
    std::string m_ConfigFault;
    std::vector<engine::Vector3> m_AllCollectionBornPosList;
    std::vector<int> m_CollectSortList;
    int m_NowCollectPointIndex = 0;
    int m_CurCollectionEntityId = 0;
    engine::Vector3 m_CurCollectionBornPos;
    engine::Vector3 m_ExcludeCollectionBornPos;
    engine::Vector3 m_CarPosition;
    std::vector<BattleRoleMemento> m_GuardRoleMementoList;
    std::vector<BattleRoleMemento> m_SearchRoleMementoList;
    BattleStoryForm* m_BattleStoryForm = nullptr;
    std::shared_ptr<GameTimer> m_NextWaveTimer;
    bool m_SubModeManagersInitialised = false;
    bool m_GuardVisited = false;
    bool m_SearchVisited = false;
    std::vector<RoundRecord> m_Rounds;
    int m_SceneChanges = 0;
    std::vector<int> m_Plots;
};

} // namespace game
