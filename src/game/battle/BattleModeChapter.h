#pragma once
// The battle of a chapter stage. It reads the stage, its battle and its scene configuration, makes the
// chapter enemy manager, the battle report and the role group, runs the chapter phases, drops the
// stage's timed battle items near the squad, runs the boss's entry and change of state with their
// timelines, and decides the result: all targets killed, or the boss killed, is a success; all heroes
// dead is a defeat. There is no time limit.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/entity/EntityHandle.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/BattleReportManager.h"
#include "game/campaign/VOStageInfo.h"
#include "game/heroes/VONewRoleInfo.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class ArtsTimelineBossSkinController;
class BattleEnemyManagerChapter;
class ClipPlay_BossChangeState;
class DRBattleBase;
class SkillEnemy;
class TimeLineClipPlay;

class BattleModeChapter : public BattleModeBase {
public:
    using RoleGroupMaker = std::function<std::unique_ptr<IBattleRoleGroup>()>;
    // The timed drops: an entry of the battle's item refresh, and whether it has fired.
    using DropEntry = std::vector<std::vector<int>>;

    // makeRoleGroup makes the hero side of each battle.
    explicit BattleModeChapter(RoleGroupMaker makeRoleGroup);
    ~BattleModeChapter() override;

    BattleModeEnum BattleMode() const override { return BattleModeEnum::CHAPTER; }
    void InitData() override;
    void InitManager() override;
    void InitLogic() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void Update(float deltaTime, float realDeltaTime) override;
    void ClearData() override;
    void ClearManager() override;
    void ClearLogic() override;
    // Nothing for the test stage (it never ends); else finished with the result, kills announced.
    void BattleFinish(BattleFinishResultEnum finishResult) override;
    const SaveBaseConfigInfo* GetSceneCommonConfig() const override;

    // The heroes the battle starts with, from the data preload.
    std::vector<VONewRoleInfo> InitRoleList;

    // ---- Read by the phases and the enemy manager ----
    const DRBattleBase* BattleConfig() const { return m_BattleConfig; }
    const VOStageInfo& StageConfig() const { return m_StageConfig; }
    BattleEnemyManagerChapter* ChapterEnemyManager() const { return m_BattleEnemyManager; }
    BattleReportManager* ReportManager() const { return m_BattleReportManager.get(); }
    bool IsShowBossEnd() const { return m_IsShowBossEnd; }
    bool IsShowBoss() const { return m_IsShowBoss; }
    bool IsHaveBoss() const { return m_IsHaveBoss; }
    // Monster id to the boss entries this battle was asked for, and to the bosses it brought on stage
    // after one.
    const std::map<int, int>& BossRequests() const { return m_BossRequests; }
    const std::map<int, int>& BossEntries() const { return m_BossEntries; }
    // The boss-entry and change-of-state timelines played, in order: the timeline's asset and the boss
    // model it showed (-1: none).
    struct PlayedTimeline {
        std::string name;
        int skin = -1;
    };
    const std::vector<PlayedTimeline>& TimelinesPlayed() const { return m_TimelinesPlayed; }
    const std::vector<std::pair<DropEntry, bool>>& DropItemRefreshData() const {
        return m_DropItemRefreshData;
    }
    TimeLineClipPlay* SceneBossShow() const;
    ClipPlay_BossChangeState* BossChangeState() const;

    // ---- Handlers ----
    void OnTargetEnemyUpdate(int targetEnemy);
    void OnTimerIntervalUpdate();
    void OnBossShow(void* sender, const fw::GameEventArgs& e);
    void OnRoleChangeMainComplete(void* sender, const fw::GameEventArgs& e);
    void OnRoleAllDead(void* sender, const fw::GameEventArgs& e);

    // The weighted draw of a drop: a draw in [1, sum of weights]; the first index at which the draw,
    // less the weights so far, falls below 1 (0 when none does).
    static int GetWeightIndex(const std::vector<int>& weights);
    // A free spot on the navigation mesh near the main hero, or none after 20 tries.
    static std::optional<engine::Vector3> GetPos();

protected:
    // Where the battle's stage and scene configuration come from: the chapter manager's current stage
    // and the scene configuration component's cached copy.
    virtual VOStageInfo ReadStage() const;
    virtual SaveBaseConfigInfo ReadSceneConfig(int sceneConfigId) const;

private:
    void DropItemRefreshs();
    void BossEnter();
    void BossEnter_NoTimeLine(SkillEnemy* boss);
    // Shows the boss and lets it be born, counted as brought on stage.
    void BringBossOn(SkillEnemy* boss);
    void NoteTimeline(const TimeLineClipPlay& clip, const ArtsTimelineBossSkinController* skin);
    void OnBossChangeState();
    void OnBossChangeStateEnd();
    void MoveRolesToRandomPoint(const std::vector<std::string>& names);

    void StartBossRoutine();

    RoleGroupMaker m_MakeRoleGroup;
    BattleEnemyManagerChapter* m_BattleEnemyManager = nullptr;
    std::unique_ptr<BattleReportManager> m_BattleReportManager;
    engine::Ref<engine::Object> m_SceneBossShow;
    engine::Ref<engine::Object> m_BossChangeState;
    bool m_IsHaveBoss = false;
    bool m_IsShowBoss = false;
    bool m_IsShowBossEnd = false;
    std::map<int, int> m_BossRequests;
    std::map<int, int> m_BossEntries;
    std::vector<PlayedTimeline> m_TimelinesPlayed;
    std::vector<std::pair<DropEntry, bool>> m_DropItemRefreshData;
    const DRBattleBase* m_BattleConfig = nullptr;
    std::optional<SaveBaseConfigInfo> m_SceneConfig;
    VOStageInfo m_StageConfig;
};

} // namespace game
