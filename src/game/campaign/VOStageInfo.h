#pragma once
// What the menu and the battle see of one stage: its place in the campaign, its scene and battle, its
// rewards and the player's progress on it. Rebuilt from the stage table and the progress records on
// every query, never stored. A daily-mission stage is played through the same record, made from its
// view record.
#include <string>
#include <vector>

#include "game/heroes/VOUIItemInfo.h"

namespace game {

struct VODailyMissionStageInfo;
class DBStageInfo;
enum class DailyMissionType;

struct VOStageInfo {
    int StageId = 0;
    // 0 for a campaign stage; the mission type of a daily-mission stage.
    int StageMode = 0;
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
    // The rewards of a lost battle (shown as plain cells, never doubled) and of a win after the first,
    // each by quality, highest first, the table's order kept among equals.
    std::vector<VOUIItemInfo> RewardFail;
    std::vector<VOUIItemInfo> RewardCommon;
    // 0 locked, 1 unlocked, 2 passed.
    int StageState = 0;
    int FailCount = 0;
    std::string StageName;
    // "{chapter index}-{stage number}", e.g. "3-5".
    std::string StageTitle;
    std::string StageDesc;
    int StartPlotGroupID = 0;
    int EndPlotGroupID = 0;
    int SdkReportIndex = 0;
    int EndAdSwitch = 0;
    int MonsterTipId = 0;

    VOStageInfo() = default;
    // A chapter stage filled from its stage row (a stage without a row throws the table's miss error).
    VOStageInfo(int stageId, int stageState, int failCount = 0);
    // A chapter stage with the progress of its record.
    explicit VOStageInfo(const DBStageInfo& stageInfo);
    // A daily-mission stage: the mission type as the stage mode, the mission id as the chapter index,
    // the order as difficulty and number, the first scene configuration and battle of its lists, no
    // plots; its name, title and description are the mission's texts.
    explicit VOStageInfo(const VODailyMissionStageInfo& stage);

    // Replaces the rewards of a win after the first (the road of trial shows the battle just played).
    void ChangeReward(std::vector<VOUIItemInfo> rewards) { RewardCommon = std::move(rewards); }

    // Fills the stage-row columns of StageId.
    void InitData();

    // The mode of a daily mission: its row's type, a negative one read as none.
    static DailyMissionType GetDailyMissionType(int dailyMissionId);
    // Reward triples as cells, in their order; entries of another length give nothing.
    static std::vector<VOUIItemInfo> RewardCells(const std::vector<std::vector<int>>& entries);
    // The same by quality, highest first, stable.
    static std::vector<VOUIItemInfo> SortedRewards(const std::vector<std::vector<int>>& entries);
    static std::vector<VOUIItemInfo> SortedRewards(std::vector<VOUIItemInfo> cells);
};

} // namespace game
