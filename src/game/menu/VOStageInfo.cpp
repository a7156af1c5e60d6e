#include "game/menu/VOStageInfo.h"

#include "game/data/meta/DataTableUtilityActivities.h"

namespace game {

VOStageInfo::VOStageInfo(int stageId, int stageState, int failCount)
    : StageId(stageId), StageState(stageState), FailCount(failCount) {
    InitData();
}

void VOStageInfo::InitData() {
    const DRChapterStage& row = DataTableUtility::GetDRChapterStage(StageId);
    ChapterIndex = row.Chapter();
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
    StageTitle = std::to_string(ChapterIndex) + "-" + std::to_string(StageNumber);
    StartPlotGroupID = row.StartPlotGroupID();
    EndPlotGroupID = row.EndPlotGroupID();
    SdkReportIndex = row.SdkReportIndex();
    EndAdSwitch = row.EndAdSwitch();
    MonsterTipId = row.BattleReadyPopup();
}

} // namespace game
