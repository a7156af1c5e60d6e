#pragma once
// Lookups over the chapter, plot, guide, daily-mission, task, survive-way, sign-in, offline-reward,
// trial-land, monster-manual, seven-day and advertisement-point tables. They follow the rules of
// DataTableUtility.h: strict lookups throw DataTableException with their message, logged ones write their
// message to the log as an error and give null, lenient ones give null, filtered and whole-table ones
// give a new list in file order (empty on no match).
#include <vector>

#include "game/data/DRNewGuide.h"
#include "game/data/DRPlot.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/data/battle/DRDailyMissionStage.h"
#include "game/data/battle/DRMonsterManual.h"
#include "game/data/battle/DRRoadOfTrialTalentLib.h"
#include "game/data/battle/DRRoadOfTrialTalentStrategy.h"
#include "game/data/battle/DRTrialLandRewardLib.h"
#include "game/data/meta/DRAdsPointConfigLib.h"
#include "game/data/meta/DROffLineReward.h"
#include "game/data/meta/DRSevenDayConfigLib.h"
#include "game/data/meta/DRSignin.h"
#include "game/data/meta/DRSurviveWayPage.h"
#include "game/data/meta/DRSurviveWayTask.h"
#include "game/data/meta/DRTaskDaily.h"
#include "game/data/meta/DRTaskLib.h"

namespace game::DataTableUtility {

// Sign-in rows are keyed by this base plus the day index.
inline constexpr int SigninRowIdBase = 1000;

// ---- Chapters and stages ----
const DRChapterBase& GetDRChapterBaseById(int id);
// The first chapter whose Chapter is chapterIndex; a miss is logged and gives null.
const DRChapterBase* GetDRChapterBaseByIndex(int chapterIndex);
std::vector<const DRChapterBase*> GetDRChapterBaseAll();
const DRChapterStage& GetDRChapterStage(int id);
// The first stage of that chapter and stage number with that difficulty; the message names chapter and
// stage number only.
const DRChapterStage& GetDRChapterStage(int chapterIndex, int index, int difficulty);
const DRChapterStage& GetDRChapterStage(int chapterIndex, int stageRoute, int stageDifficulty,
                                        int stageNumber);
std::vector<const DRChapterStage*> GetDRChapterStageList(int chapterIndex, int stageDifficulty);
std::vector<const DRChapterStage*> GetDRChapterStageList();
// The stages whose UnLockSkills list is not empty.
std::vector<const DRChapterStage*> GetUnLockSkillStage();

// ---- Plot and guide ----
const DRPlot& GetDRPlot(int id);
// The lines of one plot dialogue, in file order.
std::vector<const DRPlot*> GetDRPlotByGroup(int groupId);
const DRNewGuide& GetDRNewGuide(int id);
bool IsExistGuideId(int id);
// The first guide step in file order; an empty table throws.
const DRNewGuide& GetDRNewGuideFirst();
std::vector<const DRNewGuide*> GetDRNewGuides();

// ---- Daily missions ----
const DRDailyMissionBase& GetDRDailyMissionBase(int id);
// By the daily-mission type, which is the row's Id.
const DRDailyMissionBase& GetDRDailyMissionBaseByID(int id);
std::vector<const DRDailyMissionBase*> GetDRDailyMissionBaseAll();
const DRDailyMissionStage& GetDRDailyMissionStage(int stageId);
// The stages of one daily mission; none throws.
std::vector<const DRDailyMissionStage*> GetDRDailyMissionStagesByID(int id);

// ---- Tasks ----
// A miss is logged and gives null.
const DRTaskLib* GetDRTaskLib(int id);
// The tasks of a category; none throws.
std::vector<const DRTaskLib*> GetDRTaskLibListByCategory(int category);
const DRTaskDaily& GetDRTaskDaily(int id);
// The first row with that task level and type (1 daily, 2 weekly); the message names the level only.
const DRTaskDaily& GetDRTaskDailyByLevel(int type, int level);
std::vector<const DRTaskDaily*> GetDRTaskDailyAll();
// The DailyTaskLevel of the last row in file order (rows stand in rising level order); an empty table
// throws.
int GetMaxTaskDailyLevel();

// ---- Survive way and sign-in ----
std::vector<const DRSurviveWayPage*> GetAllDRSurviveWayPage();
const DRSurviveWayPage& GetDRSurviveWayPage(int id);
const DRSurviveWayTask& GetDRSurviveWayTask(int id);
// The row SigninRowIdBase + dayIndex; the message shows that sum.
const DRSignin& GetDRSigninByDayIndex(int dayIndex);

// ---- Offline rewards ----
// The first row whose Offlinelevel is level.
const DROffLineReward& GetDrOffLineRewardData(int level);
// The first row whose Unlocklevel (a stage id) is id, or null.
const DROffLineReward* GetDrOffLineRewardDataByChapterId(int id);

// ---- Trial land ----
std::vector<const DRBattleBaseRoadOfTrial*> GetAllTrialLandLib();
const DRBattleBaseRoadOfTrial& GetTrialLandLibById(int id);
const DRBattleBaseRoadOfTrial& GetRoadOfTrialLib(int id);
// The first layer row whose PushTowerlayers is layer, or null.
const DRBattleBaseRoadOfTrial* GetTrialLandLibByLayer(int layer);
std::vector<const DRBattleBaseRoadOfTrial*> GetTrialLandLibByDiff(int diff);
const DRTrialLandRewardLib& GetDRTrialLandRewardLib(int id);
// The reward rows of an activity type; none throws.
std::vector<const DRTrialLandRewardLib*> GetDRTrialLandRewardLibByType(int type);
const DRRoadOfTrialTalentStrategy& GetRoadOfTrialTalentGroupLib(int id);
const DRRoadOfTrialTalentLib& GetRoadOfTrialTalentLib(int id);

// ---- Monster manual ----
const DRMonsterManual& GetDRMonsterManual(int id);
std::vector<const DRMonsterManual*> GetDRMonsterManuals();

// ---- Seven-day rewards and advertisement points ----
const DRSevenDayConfigLib* GetSevenDayConfigById(int id);
std::vector<const DRSevenDayConfigLib*> GetAllSevenDayConfig();
// For each seven-day row in file order, the entry at weekNum of its SigninFollowup. A row without that
// entry throws, naming the row and the week.
std::vector<ListInt> GetSevenDayConfigByWeekNum(int weekNum);
std::vector<const DRAdsPointConfigLib*> GetAllAdsPointConfig();
const DRAdsPointConfigLib* GetAdsPointConfigById(int id);

} // namespace game::DataTableUtility
