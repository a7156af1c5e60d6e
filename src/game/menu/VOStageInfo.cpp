/*
 * Fills a stage record from one of two sources: the chapter stage table, through InitData, or a
 * daily-mission record, copied field by field. The player's progress is handed in with the
 * constructor arguments and is not read from the table row. Fields that a source does not supply
 * keep the defaults of the header.
 */
#include "game/menu/VOStageInfo.h"

#include "game/activities/VODailyMissionStageInfo.h"
#include "game/data/meta/DataTableUtilityActivities.h"

namespace game {

VOStageInfo::VOStageInfo(int stageId, int stageState, int failCount)
    : StageId(stageId), StageState(stageState), FailCount(failCount) {
    // The row is looked up by StageId, so this can run only after the initializer list has set it.
    InitData();
}

// InitData is not called on this path, so MonsterExhibitID, RewardCommon and TryRole, for example,
// stay at their defaults.
VOStageInfo::VOStageInfo(const VODailyMissionStageInfo& stage) {
    StageId = stage.StageId;
    StageMode = static_cast<int>(stage.StageMode);
    ChapterIndex = stage.DailyMissionId;
    StageDifficulty = stage.Order;
    StageNumber = stage.Order;
    // Calling front() on an empty vector is undefined, so an empty list gives 0.
    SceneConfigId = stage.SceneConfigIdList.empty() ? 0 : stage.SceneConfigIdList.front();
    BattleId = stage.BattleIdList.empty() ? 0 : stage.BattleIdList.front();
    MonsterInfo = stage.MonsterInfo;
    RecommendBattle = stage.RecommendBattle;
    RecommendRole = stage.RecommendRole;
    StageState = stage.State;
    EndAdSwitch = stage.EndAdSwitch;
    StageTitle = "text_Dailycopy_title_" + std::to_string(stage.StageId);
    StageDesc = "text_Dailycopy_des_" + std::to_string(stage.StageId);
}

void VOStageInfo::InitData() {
    const DRChapterStage& row = DataTableUtility::GetDRChapterStage(StageId);
    ChapterIndex = row.Chapter();
    // A chapter index without a row leaves ChapterName as it was, which is empty on a new record.
    if (const DRChapterBase* chapter = DataTableUtility::GetDRChapterBaseByIndex(ChapterIndex))
        ChapterName = chapter->ChapterName();
    StageRoute = row.StageRoute();
    StageDifficulty = row.StageDifficulty();
    StageNumber = row.StageNumber();
    BranchStageUnlock = row.BranchStageUnlock();
    StageType = row.StageType();
    SceneConfigId = row.SceneConfigId();
    MonsterExhibitID = row.MonsterExhibit();
    BattleId = row.BattleId();
    MonsterInfo = row.MonsterInfo();
    RecommendBattle = row.RecommendBattle();
    RecommendRole = row.RecommendRole();
    TryRole = row.TryRole();
    RewardCommon = row.RewardCommon();
    // Reads two fields filled above, so it has to come after them.
    StageTitle = std::to_string(ChapterIndex) + "-" + std::to_string(StageNumber);
    StartPlotGroupID = row.StartPlotGroupID();
    EndPlotGroupID = row.EndPlotGroupID();
    SdkReportIndex = row.SdkReportIndex();
    EndAdSwitch = row.EndAdSwitch();
    MonsterTipId = row.BattleReadyPopup();
}

} // namespace game
