#pragma once
// What the menu and the battle see of one stage: its place in the campaign, its scene and battle, and
// the player's progress on it. Rebuilt from the stage table and the progress records on every query,
// never stored. A daily-mission stage is played through the same record, made from its view record.
#include <string>
#include <vector>

namespace game {

struct VODailyMissionStageInfo;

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
    // The rewards of a win after the first.
    std::vector<std::vector<int>> RewardCommon;
    // 0 for a campaign stage; the mission type of a daily-mission stage.
    int StageMode = 0;
    // The description's text key (daily-mission stages).
    std::string StageDesc;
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
    // A daily-mission stage: the mission type as the stage mode, the mission id as the chapter index,
    // the order as difficulty and number, the first scene configuration and battle of its lists, no
    // plots, and the title and description keys "text_Dailycopy_title_" / "text_Dailycopy_des_" + id.
    explicit VOStageInfo(const VODailyMissionStageInfo& stage);

    // Replaces the rewards of a win after the first.
    void ChangeReward(std::vector<std::vector<int>> rewards) { RewardCommon = std::move(rewards); }

    // Fills the stage-row columns of StageId.
    void InitData();
};

} // namespace game
