#pragma once
// What the menu and the battle see of one campaign stage: its place in the campaign, its scene and
// battle, and the player's progress on it. Rebuilt from the stage table and the progress records on
// every query, never stored.
#include <string>
#include <vector>

namespace game {

struct VOStageInfo {
    int StageId = 0;
    std::string ChapterName;
    int ChapterIndex = 0;
    int StageRoute = 0;
    // 1 normal, 2 difficult.
    int StageDifficulty = 0;
    int StageNumber = 0;
    int BranchStageUnlock = 0;
    // 2: a boss stage.
    int StageType = 0;
    int SceneConfigId = 0;
    int MonsterExhibitID = 0;
    int BattleId = 0;
    std::vector<int> MonsterInfo;
    int RecommendBattle = 0;
    std::vector<int> RecommendRole;
    std::vector<std::vector<int>> TryRole;
    // 0 locked, 1 unlocked, 2 passed.
    int StageState = 0;
    int FailCount = 0;
    // "{chapter index}-{stage number}", e.g. "3-5".
    std::string StageTitle;
    int StartPlotGroupID = 0;
    int EndPlotGroupID = 0;
    int SdkReportIndex = 0;
    int EndAdSwitch = 0;
    int MonsterTipId = 0;

    VOStageInfo() = default;
    // A chapter stage filled from its stage row (a stage without a row throws the table's miss error).
    VOStageInfo(int stageId, int stageState, int failCount = 0);

    // Fills the stage-row columns of StageId.
    void InitData();
};

} // namespace game
