/*
 * Fills the stage record from a stage id, a saved progress record or a daily-mission view. The
 * campaign constructors set the progress values and let InitData read the rest from the stage row.
 * The daily-mission constructor copies from its view and never calls InitData, so fields it does
 * not set keep their defaults. Rewards from either source pass through SortedRewards.
 */
#include "game/campaign/VOStageInfo.h"

#include <algorithm>

#include "framework/LocalizationComponent.h"
#include "game/campaign/DailyMissionType.h"
#include "game/campaign/VODailyMissionStageInfo.h"
#include "game/core/GameEntry.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/DBChapterInfo.h"
#include "game/heroes/RewardUtility.h"

namespace game {

namespace {

// Without a localization component the key itself is returned, so the text is never missing.
std::string Localized(const std::string& key) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    return localization != nullptr ? localization->GetString(key) : key;
}

// "{key}{chapter}_{number}", localized.
std::string StageText(const char* key, int chapterIndex, int stageNumber) {
    // "text_name_stage_" with chapter 3 and stage 5 gives the key "text_name_stage_3_5".
    return Localized(key + std::to_string(chapterIndex) + "_" + std::to_string(stageNumber));
}

} // namespace

VOStageInfo::VOStageInfo(int stageId, int stageState, int failCount)
    : StageId(stageId), StageState(stageState), FailCount(failCount) {
    InitData();
}

VOStageInfo::VOStageInfo(const DBStageInfo& stageInfo)
    : VOStageInfo(stageInfo.stageId, stageInfo.stageState, stageInfo.failCount) {}

// Mission 4 with order 7 gets ChapterIndex 4 and StageNumber 7, but its title is the mission's
// text and not "4-7".
VOStageInfo::VOStageInfo(const VODailyMissionStageInfo& stage) {
    const std::string mission = std::to_string(stage.DailyMissionId);
    StageId = stage.StageId;
    StageMode = static_cast<int>(stage.StageMode);
    ChapterName = Localized("text_dailymission_title_" + mission);
    ChapterIndex = stage.DailyMissionId;
    StageDifficulty = stage.Order;
    StageNumber = stage.Order;
    // front() on an empty vector is undefined, so an empty list is turned into 0 here and for the
    // battle below.
    SceneConfigId = stage.SceneConfigIdList.empty() ? 0 : stage.SceneConfigIdList.front();
    BattleId = stage.BattleIdList.empty() ? 0 : stage.BattleIdList.front();
    MonsterInfo = stage.MonsterInfo;
    RecommendBattle = stage.RecommendBattle;
    RecommendRole = stage.RecommendRole;
    RewardCommon = SortedRewards(stage.StageRewards);
    StageState = stage.State;
    EndAdSwitch = stage.EndAdSwitch;
    StageName = Localized("text_Dailycopy_title_" + mission);
    StageTitle = StageName;
    StageDesc = Localized("text_Dailycopy_des_" + mission);
}

// Leaves StageMode, StageState and FailCount alone. Running it again undoes a ChangeReward,
// because RewardCommon is rebuilt from the row.
void VOStageInfo::InitData() {
    const DRChapterStage& row = DataTableUtility::GetDRChapterStage(StageId);
    ChapterIndex = row.Chapter();
    // A missing chapter row is tolerated and leaves ChapterName unchanged, unlike a missing stage
    // row.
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
    RewardFail = SortedRewards(row.RewardBattleFail());
    // A lost battle's rewards are shown as they are: never as a doubled share.
    for (VOUIItemInfo& reward : RewardFail)
        reward.PropSituation = 0;
    RewardCommon = SortedRewards(row.RewardCommon());
    StageName = StageText("text_name_stage_", ChapterIndex, StageNumber);
    StageTitle = std::to_string(ChapterIndex) + "-" + std::to_string(StageNumber);
    StageDesc = StageText("text_des_stage_", ChapterIndex, StageNumber);
    StartPlotGroupID = row.StartPlotGroupID();
    EndPlotGroupID = row.EndPlotGroupID();
    SdkReportIndex = row.SdkReportIndex();
    EndAdSwitch = row.EndAdSwitch();
    MonsterTipId = row.BattleReadyPopup();
}

DailyMissionType VOStageInfo::GetDailyMissionType(int dailyMissionId) {
    // Types from 0 up are cast as they are, so the table's numbers must match the enum's values.
    const int type = DataTableUtility::GetDRDailyMissionBase(dailyMissionId).Type_();
    return type < 0 ? DailyMissionType::NONE : static_cast<DailyMissionType>(type);
}

std::vector<VOUIItemInfo> VOStageInfo::RewardCells(const std::vector<std::vector<int>>& entries) {
    std::vector<VORewardInfo> rewards;
    // Entries that gave no reward are dropped, so the result can be shorter than the input. The
    // reference is not const so that each reward can be moved out.
    for (std::optional<VORewardInfo>& reward : RewardUtility::ParseRewardInfo(entries))
        if (reward) rewards.push_back(std::move(*reward));
    return RewardUtility::VORewardInfoListToVOUIItemInfoList(rewards);
}

std::vector<VOUIItemInfo> VOStageInfo::SortedRewards(const std::vector<std::vector<int>>& entries) {
    return SortedRewards(RewardCells(entries));
}

// The list is taken by value, so sorting leaves the caller's own rewards in their order.
std::vector<VOUIItemInfo> VOStageInfo::SortedRewards(std::vector<VOUIItemInfo> cells) {
    // Qualities 2, 5, 2 become 5, 2, 2, with the two 2s in their first order. The comparison must
    // stay strict: with >= equal cells would each come before the other, which the sort does not
    // allow.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const VOUIItemInfo& a, const VOUIItemInfo& b) { return a.Quality > b.Quality; });
    return cells;
}

} // namespace game
