/*
 * Answers queries on the configuration tables for stages, guides, missions, tasks, rewards and
 * trials. Lookups by id go through StrictRow or LenientRow, and lookups by column pass a predicate
 * to FirstRow or Rows. The return type tells callers what to expect: a reference leaves no null to
 * check, a pointer may need that check, and a plain Rows result may be empty. Found, Logged and
 * NotEmpty wrap a query together with a message that names the table. The functions keep no state
 * of their own and hand out rows they do not own.
 */
#include "game/data/meta/DataTableUtilityActivities.h"

#include <string>

#include "engine/core/Log.h"

namespace game::DataTableUtility {

// ---- Chapters and stages ----

const DRChapterBase& GetDRChapterBaseById(int id) {
    return StrictRow<DRChapterBase>(id, "章节基础表.xlsx 中没找到id={0}的数据！请检查！");
}

// Searches the Chapter column, not the row id. The message is an ordinary argument, so it is
// formatted on each call, even when the row is found.
const DRChapterBase* GetDRChapterBaseByIndex(int chapterIndex) {
    return Logged(
        FirstRow<DRChapterBase>([&](const DRChapterBase& r) { return r.Chapter() == chapterIndex; }),
        fw::Text::Format("章节基础表.xlsx 中没找到chapterIndex={0}的数据！请检查！", chapterIndex));
}

std::vector<const DRChapterBase*> GetDRChapterBaseAll() {
    return Rows<DRChapterBase>();
}

const DRChapterStage& GetDRChapterStage(int id) {
    return StrictRow<DRChapterStage>(id, "章节关卡表.xlsx 中没找到id={0}的数据！请检查！");
}

// The second argument is the stage number here, but the route in the four-argument overload, so
// adding or dropping an argument changes what the others mean. Route is not compared: if two
// routes share chapter, number and difficulty, the first match is returned.
const DRChapterStage& GetDRChapterStage(int chapterIndex, int index, int difficulty) {
    return Found(FirstRow<DRChapterStage>([&](const DRChapterStage& r) {
                     return r.Chapter() == chapterIndex && r.StageNumber() == index &&
                            r.StageDifficulty() == difficulty;
                 }),
                 fw::Text::Format("章节关卡表.xlsx 中没找到章节={0}关卡编号={1}的数据！请检查！",
                                  chapterIndex, index));
}

// All four columns must match, which tells apart stages that differ only in their route.
const DRChapterStage& GetDRChapterStage(int chapterIndex, int stageRoute, int stageDifficulty,
                                        int stageNumber) {
    return Found(
        FirstRow<DRChapterStage>([&](const DRChapterStage& r) {
            return r.Chapter() == chapterIndex && r.StageRoute() == stageRoute &&
                   r.StageDifficulty() == stageDifficulty && r.StageNumber() == stageNumber;
        }),
        fw::Text::Format(
            "章节关卡表.xlsx中找不到chapter={0},stageRoute={1},stageDifficulty={2},stageNumber={3}的数据！",
            chapterIndex, stageRoute, stageDifficulty, stageNumber));
}

std::vector<const DRChapterStage*> GetDRChapterStageList(int chapterIndex, int stageDifficulty) {
    return Rows<DRChapterStage>([&](const DRChapterStage& r) {
        return r.Chapter() == chapterIndex && r.StageDifficulty() == stageDifficulty;
    });
}

std::vector<const DRChapterStage*> GetDRChapterStageList() {
    return Rows<DRChapterStage>();
}

// A stage is included when its UnLockSkills list has at least one entry.
std::vector<const DRChapterStage*> GetUnLockSkillStage() {
    return Rows<DRChapterStage>([](const DRChapterStage& r) { return !r.UnLockSkills().empty(); });
}

// ---- Plot and guide ----

const DRPlot& GetDRPlot(int id) {
    return StrictRow<DRPlot>(id, "剧情表.xlsx 中没找到id={0}的数据！请检查！");
}

// An unknown group gives an empty vector, without the NotEmpty wrapper that
// GetDRDailyMissionStagesByID uses.
std::vector<const DRPlot*> GetDRPlotByGroup(int groupId) {
    return Rows<DRPlot>([&](const DRPlot& r) { return r.PlotGroup() == groupId; });
}

const DRNewGuide& GetDRNewGuide(int id) {
    return StrictRow<DRNewGuide>(id, "New新手引导表.xlsx找不到对应id={0}的数据！");
}

// Uses the lenient lookup because an absent id is a normal answer here; GetDRNewGuide takes the
// strict path for the same table.
bool IsExistGuideId(int id) {
    return LenientRow<DRNewGuide>(id) != nullptr;
}

// The first guide is the first row in table order, not the one with the lowest id. The reference
// stays usable after the temporary vector is gone, because the vector holds only pointers to the
// rows.
const DRNewGuide& GetDRNewGuideFirst() {
    return *NotEmpty(Rows<DRNewGuide>(), "New新手引导表.xlsx找不到首步引导的数据！").front();
}

std::vector<const DRNewGuide*> GetDRNewGuides() {
    return Rows<DRNewGuide>();
}

// ---- Daily missions ----

const DRDailyMissionBase& GetDRDailyMissionBase(int id) {
    return StrictRow<DRDailyMissionBase>(id, "日常本基础表.xlsx 中找不到id={0}的数据！");
}

const DRDailyMissionBase& GetDRDailyMissionBaseByID(int id) {
    return StrictRow<DRDailyMissionBase>(id, "日常本基础表.xlsx 中找不到类型={0}的数据！");
}

std::vector<const DRDailyMissionBase*> GetDRDailyMissionBaseAll() {
    return Rows<DRDailyMissionBase>();
}

const DRDailyMissionStage& GetDRDailyMissionStage(int stageId) {
    return StrictRow<DRDailyMissionStage>(stageId, "日常本关卡表.xlsx中找不到id={0}的数据！");
}

// The id is compared with the DailyMissionId column, so it names the mission that owns the stages,
// whereas GetDRDailyMissionStage takes the id of a stage row.
std::vector<const DRDailyMissionStage*> GetDRDailyMissionStagesByID(int id) {
    return NotEmpty(
        Rows<DRDailyMissionStage>([&](const DRDailyMissionStage& r) { return r.DailyMissionId() == id; }),
        fw::Text::Format("日常本关卡表.xlsx 中找不到DailyMissionId={0}的数据！", id));
}

// ---- Tasks ----

const DRTaskLib* GetDRTaskLib(int id) {
    return Logged(LenientRow<DRTaskLib>(id), fw::Text::Format("任务库表.xlsx 中找不到id={0}的配置数据!", id));
}

std::vector<const DRTaskLib*> GetDRTaskLibListByCategory(int category) {
    return NotEmpty(Rows<DRTaskLib>([&](const DRTaskLib& r) { return r.TaskCategory() == category; }),
                    fw::Text::Format("任务库表.xlsx 中找不到category={0}的配置数据!", category));
}

const DRTaskDaily& GetDRTaskDaily(int id) {
    return StrictRow<DRTaskDaily>(id, "任务库表.xlsx 中找不到id={0}的配置数据!");
}

// Level alone is not enough, since daily and weekly rows share this table and can both have, say,
// a level 2.
const DRTaskDaily& GetDRTaskDailyByLevel(int type, int level) {
    return Found(FirstRow<DRTaskDaily>([&](const DRTaskDaily& r) {
                     return r.DailyTaskLevel() == level && r.Tasktype() == type;
                 }),
                 fw::Text::Format("任务库表.xlsx 中找不到DailyTaskLevel={0}的配置数据!", level));
}

std::vector<const DRTaskDaily*> GetDRTaskDailyAll() {
    return Rows<DRTaskDaily>();
}

// Reads the level of the last row instead of comparing rows, so it depends on the table staying in
// rising level order. Task type is not considered.
int GetMaxTaskDailyLevel() {
    return NotEmpty(Rows<DRTaskDaily>(), "任务库表.xlsx 中找不到每日任务等级的配置数据!")
        .back()
        ->DailyTaskLevel();
}

// ---- Survive way and sign-in ----

std::vector<const DRSurviveWayPage*> GetAllDRSurviveWayPage() {
    return Rows<DRSurviveWayPage>();
}

const DRSurviveWayPage& GetDRSurviveWayPage(int id) {
    return StrictRow<DRSurviveWayPage>(id, "求生之路篇章表.xlsx 中找不到id={0}的配置数据！");
}

const DRSurviveWayTask& GetDRSurviveWayTask(int id) {
    return StrictRow<DRSurviveWayTask>(id, "求生之路任务表.xlsx 中找不到id={0}的配置数据! ");
}

// The day is turned into a row id by adding the base. With rows numbered 1000 + day, day 3 looks
// up row 1003.
const DRSignin& GetDRSigninByDayIndex(int dayIndex) {
    return StrictRow<DRSignin>(SigninRowIdBase + dayIndex, "签到配置表.xlsx 中找不到id={0}的配置！");
}

// ---- Offline rewards ----

const DROffLineReward& GetDrOffLineRewardData(int level) {
    return Found(
        FirstRow<DROffLineReward>([&](const DROffLineReward& r) { return r.Offlinelevel() == level; }),
        fw::Text::Format("离线收益表.xlsx找不到对应Offlinelevel={0}的数据！", level));
}

// Matches the unlocking stage exactly and does not fall back to an earlier one. With Unlocklevel
// values 5 and 10, id 7 finds no row, so callers must handle null.
const DROffLineReward* GetDrOffLineRewardDataByChapterId(int id) {
    return FirstRow<DROffLineReward>([&](const DROffLineReward& r) { return r.Unlocklevel() == id; });
}

// ---- Trial land ----

std::vector<const DRBattleBaseRoadOfTrial*> GetAllTrialLandLib() {
    return Rows<DRBattleBaseRoadOfTrial>();
}

const DRBattleBaseRoadOfTrial& GetTrialLandLibById(int id) {
    return StrictRow<DRBattleBaseRoadOfTrial>(id, "战斗配置表-试炼之路.xlsx 中没找到 id={0}的数据！请检查！");
}

const DRBattleBaseRoadOfTrial& GetRoadOfTrialLib(int id) {
    return StrictRow<DRBattleBaseRoadOfTrial>(id, "战斗配置表-试炼之路.xlsx 中没找到id={0}的数据！请检查！");
}

// Yields null when no row has this layer, unlike the lookups by id above, which return references.
const DRBattleBaseRoadOfTrial* GetTrialLandLibByLayer(int layer) {
    return FirstRow<DRBattleBaseRoadOfTrial>(
        [&](const DRBattleBaseRoadOfTrial& r) { return r.PushTowerlayers() == layer; });
}

std::vector<const DRBattleBaseRoadOfTrial*> GetTrialLandLibByDiff(int diff) {
    return Rows<DRBattleBaseRoadOfTrial>(
        [&](const DRBattleBaseRoadOfTrial& r) { return r.PushTowerdifficulty() == diff; });
}

const DRTrialLandRewardLib& GetDRTrialLandRewardLib(int id) {
    return StrictRow<DRTrialLandRewardLib>(id, "爬塔奖励表.xlsx 中没找到id={0}的数据！请检查！");
}

std::vector<const DRTrialLandRewardLib*> GetDRTrialLandRewardLibByType(int type) {
    return NotEmpty(
        Rows<DRTrialLandRewardLib>([&](const DRTrialLandRewardLib& r) { return r.Typeofactivity() == type; }),
        fw::Text::Format("爬塔奖励表.xlsx 中没找到类型={0}的数据！请检查！", type));
}

const DRRoadOfTrialTalentStrategy& GetRoadOfTrialTalentGroupLib(int id) {
    return StrictRow<DRRoadOfTrialTalentStrategy>(id,
                                                  "试炼之路天赋策略表.xlsx 中没找到id={0}的数据！请检查！");
}

const DRRoadOfTrialTalentLib& GetRoadOfTrialTalentLib(int id) {
    return StrictRow<DRRoadOfTrialTalentLib>(id, "试炼之路天赋库表.xlsx 中没找到id={0}的数据！请检查！");
}

// ---- Monster manual ----

const DRMonsterManual& GetDRMonsterManual(int id) {
    return StrictRow<DRMonsterManual>(id, "怪物图鉴表.xlsx 中没找到id={0}的数据！请检查！");
}

std::vector<const DRMonsterManual*> GetDRMonsterManuals() {
    return Rows<DRMonsterManual>();
}

// ---- Seven-day rewards and advertisement points ----

const DRSevenDayConfigLib* GetSevenDayConfigById(int id) {
    return LenientRow<DRSevenDayConfigLib>(id);
}

std::vector<const DRSevenDayConfigLib*> GetAllSevenDayConfig() {
    return Rows<DRSevenDayConfigLib>();
}

// Collects one reward list per day row, in table order. weekNum counts from zero: with two weeks
// in a row, 0 and 1 are valid and 2 throws. A single short row fails the whole call, so callers
// never get a partial result.
std::vector<ListInt> GetSevenDayConfigByWeekNum(int weekNum) {
    std::vector<ListInt> rewards;
    for (const DRSevenDayConfigLib* row : Rows<DRSevenDayConfigLib>()) {
        const ListListInt& weeks = row->SigninFollowup();
        // A week past a row's list would read outside it; say which row is short instead.
        if (weekNum < 0 || static_cast<size_t>(weekNum) >= weeks.size()) {
            throw DataTableException(fw::Text::Format(
                "七日奖励表.xlsx 中id={0}的SigninFollowup没有第{1}周的数据！", row->Id(), weekNum));
        }
        // Copies the week's list, so the result does not depend on the table rows afterwards.
        rewards.push_back(weeks[static_cast<size_t>(weekNum)]);
    }
    return rewards;
}

std::vector<const DRAdsPointConfigLib*> GetAllAdsPointConfig() {
    return Rows<DRAdsPointConfigLib>();
}

// A missing point is left to the caller as null, with no message added here.
const DRAdsPointConfigLib* GetAdsPointConfigById(int id) {
    return LenientRow<DRAdsPointConfigLib>(id);
}

} // namespace game::DataTableUtility
