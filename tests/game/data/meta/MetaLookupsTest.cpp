// The chapter, guide, task, activity, recruitment, relic, shop and VIP lookups over small in-memory
// tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MetaTableFixture.h"
#include "engine/core/Log.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/data/meta/DataTableUtilityShop.h"

namespace game {
namespace {

namespace dtu = DataTableUtility;

// Adds nothing to the shared fixture and only gives this suite its name. The m_Tables member used
// in the tests is inherited. The lookups are free functions that take no table argument, so they
// see only what a test has added through m_Tables.
class MetaLookups : public tabletest::LookupTest {};

using tabletest::MissMessage;

// The messages are compared as whole texts, and their spelling is not uniform: full-width and
// half-width exclamation marks, blanks around the number and the closing words differ from table
// to table. A change to a message in a lookup needs the same change here, character for character.
TEST_F(MetaLookups, StrictLookupsRaiseTheirExactMissMessages) {
    // One row in each table, never the one asked for.
    m_Tables.Add<DRChapterBase>(1).Add<DRChapterStage>(1).Add<DRPlot>(1).Add<DRNewGuide>(1);
    m_Tables.Add<DRDailyMissionBase>(1).Add<DRDailyMissionStage>(1).Add<DRTaskLib>(1).Add<DRTaskDaily>(1);
    // The sign-in row has id 1 while the case below asks for day 3. That lookup turns the day into
    // an id first, so its message names 1003 and not 3.
    m_Tables.Add<DRSurviveWayPage>(1).Add<DRSurviveWayTask>(1).Add<DRSignin>(1).Add<DROffLineReward>(1);
    m_Tables.Add<DRBattleBaseRoadOfTrial>(1).Add<DRTrialLandRewardLib>(1).Add<DRRoadOfTrialTalentStrategy>(1);
    m_Tables.Add<DRRoadOfTrialTalentLib>(1).Add<DRMonsterManual>(1);
    m_Tables.Add<DRRecruitCard>(1).Add<DRRecruitLib>(1).Add<DRCardPool>(1).Add<DRRelicBoxLevelLib>(1);
    m_Tables.Add<DRRelicGridLib>(1).Add<DRRelicStarLevelLib>(1).Add<DRRelicTalentLib>(1).Add<DRRechargeLib>(
        1);
    m_Tables.Add<DRAdsReward>(1).Add<DRGiftReward>(1).Add<DRSuperCardGiftBagLib>(1).Add<DRVaultLib>(1);
    // Each case pairs a lookup with the text it must raise. The lookups are wrapped in lambdas so
    // that they run inside the checking helper; called directly, the first one would throw while
    // the list was still being built. The two composite stage forms take their arguments in
    // different orders: the three-value form is chapter, stage number, difficulty, and its message
    // leaves the difficulty out, while the four-value form is chapter, route, difficulty, number.
    const std::vector<tabletest::MissCase> cases = {
        {[] { dtu::GetDRChapterBaseById(7); }, "章节基础表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRChapterStage(7); }, "章节关卡表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRChapterStage(2, 5, 1); }, "章节关卡表.xlsx 中没找到章节=2关卡编号=5的数据！请检查！"},
        {[] { dtu::GetDRChapterStage(1, 2, 3, 4); },
         "章节关卡表.xlsx中找不到chapter=1,stageRoute=2,stageDifficulty=3,stageNumber=4的数据！"},
        {[] { dtu::GetDRPlot(7); }, "剧情表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRNewGuide(7); }, "New新手引导表.xlsx找不到对应id=7的数据！"},
        {[] { dtu::GetDRDailyMissionBase(7); }, "日常本基础表.xlsx 中找不到id=7的数据！"},
        {[] { dtu::GetDRDailyMissionBaseByID(7); }, "日常本基础表.xlsx 中找不到类型=7的数据！"},
        {[] { dtu::GetDRDailyMissionStage(7); }, "日常本关卡表.xlsx中找不到id=7的数据！"},
        {[] { dtu::GetDRDailyMissionStagesByID(7); }, "日常本关卡表.xlsx 中找不到DailyMissionId=7的数据！"},
        {[] { dtu::GetDRTaskLibListByCategory(7); }, "任务库表.xlsx 中找不到category=7的配置数据!"},
        {[] { dtu::GetDRTaskDaily(7); }, "任务库表.xlsx 中找不到id=7的配置数据!"},
        {[] { dtu::GetDRTaskDailyByLevel(1, 7); }, "任务库表.xlsx 中找不到DailyTaskLevel=7的配置数据!"},
        {[] { dtu::GetDRSurviveWayPage(7); }, "求生之路篇章表.xlsx 中找不到id=7的配置数据！"},
        // This message ends in a blank.
        {[] { dtu::GetDRSurviveWayTask(7); }, "求生之路任务表.xlsx 中找不到id=7的配置数据! "},
        {[] { dtu::GetDRSigninByDayIndex(3); }, "签到配置表.xlsx 中找不到id=1003的配置！"},
        {[] { dtu::GetDrOffLineRewardData(7); }, "离线收益表.xlsx找不到对应Offlinelevel=7的数据！"},
        {[] { dtu::GetTrialLandLibById(7); }, "战斗配置表-试炼之路.xlsx 中没找到 id=7的数据！请检查！"},
        {[] { dtu::GetRoadOfTrialLib(7); }, "战斗配置表-试炼之路.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRTrialLandRewardLib(7); }, "爬塔奖励表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRTrialLandRewardLibByType(7); }, "爬塔奖励表.xlsx 中没找到类型=7的数据！请检查！"},
        {[] { dtu::GetRoadOfTrialTalentGroupLib(7); },
         "试炼之路天赋策略表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetRoadOfTrialTalentLib(7); }, "试炼之路天赋库表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRMonsterManual(7); }, "怪物图鉴表.xlsx 中没找到id=7的数据！请检查！"},
        // The by-id banner message names no id.
        {[] { dtu::GetDRRecruitCard(7); }, "招募卡池表.xlsx中找不到对应id的数据！"},
        {[] { dtu::GetDRRecruitCard(7, 8); }, "招募卡池表.xlsx中找不到recruitGroup=7,recruitLevel=8的数据！"},
        {[] { dtu::GetDRRecruitCardByGroup(7); }, "招募卡池表.xlsx中找不到RecruitGroup=7的数据！"},
        {[] { dtu::GetDRRecruitLib(7); }, "招募库.xlsx中找不到id=7的数据！"},
        {[] { dtu::GetDrCardPool(7, 8); }, "卡池表.xlsx中7组卡池找不到玩家等级为8级的数据！"},
        {[] { dtu::GetRelicBoxLevelLibById(7); }, "遗物抽取等级奖励表.xlsx 中没有找到 ID= 7 的数据! 请检查"},
        {[] { dtu::GetRelicGridLibById(7); }, "遗物格子表.xlsx 中没有找到 ID= 7的数据! 请检查"},
        {[] { dtu::GetDRRelicStarLevelLibById(7); }, "遗物星级表.xlsx 中没有找到 ID= 7的数据! 请检查"},
        {[] { dtu::GetRelicTalentLibById(7); }, "遗物天赋库表.xlsx 中没有找到 ID= 7的数据! 请检查"},
        {[] { dtu::GetRelicTalentLibByType(7); }, "遗物天赋库表.xlsx 中没有找到 type= 7的数据! 请检查"},
        {[] { dtu::GetHighestRelicTalentLibByType(7); },
         "遗物天赋库表.xlsx 中没有找到 type= 7的数据! 请检查"},
        {[] { dtu::GetDRRechargeLib(7); }, "充值表中没有商品：7"},
        {[] { dtu::GetDRAdsReward(7); }, "随机宝箱表.xlsx中找不到id=7的数据！"},
        {[] { dtu::GetDRGiftReward(7); }, "礼包表.xlsx中找不到id=7的数据！"},
        {[] { dtu::GetSuperCardGiftBagLibById(7); }, "周卡月卡表.xlsx 中没有找到 ID= 7 的数据! 请检查"},
        {[] { dtu::GetSuperCardGiftBagLibByGoodsId(7); },
         "周卡月卡表.xlsx 中没有找到 RechargeId= 7 的数据! 请检查"},
        {[] { dtu::GetVaultLibById(7); }, "保险箱表.xlsx 中没有找到 ID= 7 的数据! 请检查"},
        {[] { dtu::GetVaultLibByGoodsId(7); }, "保险箱表.xlsx 中没有找到 RechargeId= 7 的数据! 请检查"},
    };
    tabletest::ExpectMissMessages(cases);
}

// Two lookups report a miss softly, with an error line and a null pointer, while close relatives
// such as GetDRTaskDaily throw. Callers of the soft ones must test the pointer, so moving a lookup
// from one group to the other changes what its callers have to handle.
TEST_F(MetaLookups, LoggedLookupsWriteAnErrorAndGiveNullWhereTheirNeighboursRaise) {
    // The chapter row has id 1001 but Chapter 1, which shows that the index lookup compares the
    // Chapter column and not the row id.
    m_Tables.Add<DRChapterBase>(1001, {{"Chapter", "1"}}).Add<DRTaskLib>(1).Add<DRTaskDaily>(1);
    // The sink is declared before the scope object that refers to it, so it is destroyed after it
    // and outlives the redirection.
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    EXPECT_EQ(dtu::GetDRChapterBaseByIndex(1)->Id(), 1001);
    EXPECT_EQ(dtu::GetDRChapterBaseByIndex(4), nullptr);
    EXPECT_EQ(dtu::GetDRTaskLib(9), nullptr);
    // Both misses appear in call order, and the successful lookup of chapter 1 before them has
    // left no error line.
    EXPECT_EQ(sink.TextsAt(engine::LogLevel::Error),
              (std::vector<std::string>{"章节基础表.xlsx 中没找到chapterIndex=4的数据！请检查！",
                                        "任务库表.xlsx 中找不到id=9的配置数据!"}));
    // A hit and a throwing miss follow the two logged misses. The line count must stay at 2, so a
    // lookup that throws does not write a log line as well.
    EXPECT_EQ(dtu::GetDRTaskLib(1)->Id(), 1);
    EXPECT_THROW(dtu::GetDRTaskDaily(9), DataTableException);
    EXPECT_EQ(sink.Lines().size(), 2u);
}

// The four rows differ from each other in as few columns as possible, so a lookup that ignored one
// part of its key would stop at an earlier row and give the wrong id.
TEST_F(MetaLookups, StageKeysMatchEveryColumnAndKeepFileOrder) {
    m_Tables.Add<DRChapterStage>(1, {{"Chapter", "2"}, {"StageNumber", "5"}, {"StageDifficulty", "0"}})
        .Add<DRChapterStage>(2, {{"Chapter", "2"}, {"StageNumber", "5"}, {"StageDifficulty", "1"}})
        .Add<DRChapterStage>(3, {{"Chapter", "2"},
                                 {"StageNumber", "6"},
                                 {"StageDifficulty", "1"},
                                 {"StageRoute", "2"},
                                 {"UnLockSkills", "[1,2]"}})
        .Add<DRChapterStage>(
            4, {{"Chapter", "2"}, {"StageNumber", "6"}, {"StageDifficulty", "1"}, {"StageRoute", "3"}});
    // Row 1 has the same chapter and stage number but difficulty 0, so only a comparison that
    // includes the difficulty passes over it and reaches row 2.
    EXPECT_EQ(dtu::GetDRChapterStage(2, 5, 1).Id(), 2);
    // The arguments are chapter 2, route 3, difficulty 1 and number 6. Row 3 agrees in all but the
    // route, which is 2 there, so row 4 is the answer.
    EXPECT_EQ(dtu::GetDRChapterStage(2, 3, 1, 6).Id(), 4);
    // Chapter 2 with difficulty 1 leaves out row 1, whose difficulty is 0, and gives the others in
    // the order they were added.
    EXPECT_EQ(Ids(dtu::GetDRChapterStageList(2, 1)), (std::vector<int>{2, 3, 4}));
    // Row 3 is the one row given an UnLockSkills list, and that is what selects it.
    EXPECT_EQ(Ids(dtu::GetUnLockSkillStage()), (std::vector<int>{3}));
    EXPECT_EQ(Ids(dtu::GetDRChapterStageList()).size(), 4u);
}

TEST_F(MetaLookups, GuideFirstStepIsTheFirstRowInFileOrder) {
    // At this point the guide table has not been added at all. The next step adds it without rows,
    // and both states must give the same message, so a caller cannot tell an absent table from an
    // empty one.
    EXPECT_EQ(MissMessage([] { dtu::GetDRNewGuideFirst(); }), "New新手引导表.xlsx找不到首步引导的数据！");
    m_Tables.Empty<DRNewGuide>();
    EXPECT_EQ(MissMessage([] { dtu::GetDRNewGuideFirst(); }), "New新手引导表.xlsx找不到首步引导的数据！");
    // The larger id is added first on purpose: the first step is 8005 by position, where a search
    // for the smallest id would give 8000.
    m_Tables.Add<DRNewGuide>(8005).Add<DRNewGuide>(8000);
    EXPECT_EQ(dtu::GetDRNewGuideFirst().Id(), 8005);
    EXPECT_TRUE(dtu::IsExistGuideId(8000));
    EXPECT_FALSE(dtu::IsExistGuideId(8001));
}

// The day number is added to 1000 to form the row id, so day 3 reads row 1003. Row 3 is present as
// a decoy and would be returned if the day were used as an id directly.
TEST_F(MetaLookups, SigninDayIsKeyedFromOneThousand) {
    m_Tables.Add<DRSignin>(3).Add<DRSignin>(1003, {{"SigninWeek", "1,1002,50"}});
    EXPECT_EQ(dtu::GetDRSigninByDayIndex(3).Id(), 1003);
    EXPECT_EQ(dtu::GetDRSigninByDayIndex(3).SigninWeek(), (ListInt{1, 1002, 50}));
}

// The way a miss is reported depends on the lookup: by difficulty it is an empty list, by layer a
// null pointer, and for the stages of a daily mission an exception. Each caller has to handle the
// form its lookup uses.
TEST_F(MetaLookups, FilteredLookupsGiveEmptyListsWhereStrictOnesRaise) {
    m_Tables.Add<DRBattleBaseRoadOfTrial>(1, {{"PushTowerdifficulty", "1"}, {"PushTowerlayers", "1"}})
        .Add<DRBattleBaseRoadOfTrial>(2, {{"PushTowerdifficulty", "1"}, {"PushTowerlayers", "2"}})
        .Add<DRDailyMissionStage>(500001, {{"DailyMissionId", "10005"}});
    // Rows 1 and 2 share difficulty 1 and differ in their layer, so the filter by difficulty gives
    // both and the lookup by layer gives one.
    EXPECT_EQ(Ids(dtu::GetTrialLandLibByDiff(1)), (std::vector<int>{1, 2}));
    EXPECT_TRUE(dtu::GetTrialLandLibByDiff(2).empty());
    EXPECT_EQ(dtu::GetTrialLandLibByLayer(2)->Id(), 2);
    EXPECT_EQ(dtu::GetTrialLandLibByLayer(3), nullptr);
    EXPECT_EQ(Ids(dtu::GetDRDailyMissionStagesByID(10005)), (std::vector<int>{500001}));
    EXPECT_THROW(dtu::GetDRDailyMissionStagesByID(10006), DataTableException);
    // Tables that never loaded read as empty.
    EXPECT_TRUE(dtu::GetAllDRRechargeLib().empty());
    // Neither the recharge table nor the seven-day table is added in this test. The filter gives
    // an empty list and the by-id lookup gives null, without an exception for the absent table.
    EXPECT_TRUE(dtu::GetDRRechargeLibByType(1).empty());
    EXPECT_EQ(dtu::GetSevenDayConfigById(1), nullptr);
}

TEST_F(MetaLookups, DerivedTaskAndSevenDayValues) {
    // A maximum over no rows has no value, so with the daily task table not yet added the call
    // raises instead of giving a number such as 0.
    EXPECT_THROW(dtu::GetMaxTaskDailyLevel(), DataTableException);
    m_Tables.Add<DRTaskDaily>(1, {{"Tasktype", "1"}, {"DailyTaskLevel", "1"}})
        .Add<DRTaskDaily>(2, {{"Tasktype", "2"}, {"DailyTaskLevel", "1"}})
        .Add<DRTaskDaily>(3, {{"Tasktype", "2"}, {"DailyTaskLevel", "3"}});
    // The levels in the table are 1, 1 and 3. The result is the largest value of the column, taken
    // across both task types.
    EXPECT_EQ(dtu::GetMaxTaskDailyLevel(), 3);
    // The arguments are task type 2 and level 1. Row 1 has that level but type 1, and row 3 has
    // that type but level 3, so only row 2 meets both.
    EXPECT_EQ(dtu::GetDRTaskDailyByLevel(2, 1).Id(), 2);

    m_Tables.Add<DRSevenDayConfigLib>(1001, {{"SigninFollowup", "[1,1002,10][1,1002,20]"}})
        .Add<DRSevenDayConfigLib>(1002, {{"SigninFollowup", "[1,1001,5][1,1001,6]"}});
    // The week number is a zero-based index into each row's SigninFollowup. Week 1 takes the
    // second entry of row 1001, {1, 1002, 20}, and then the second entry of row 1002, {1, 1001,
    // 6}, with one result per row in file order.
    EXPECT_EQ(dtu::GetSevenDayConfigByWeekNum(1), (std::vector<ListInt>{{1, 1002, 20}, {1, 1001, 6}}));
    // The new row has a single entry, so index 1 is past its end. The whole call fails and names
    // id 1003; the row is not skipped, because a shorter result would no longer line up with the
    // rows.
    m_Tables.Add<DRSevenDayConfigLib>(1003, {{"SigninFollowup", "[1,1001,5]"}});
    EXPECT_EQ(MissMessage([] { dtu::GetSevenDayConfigByWeekNum(1); }),
              "七日奖励表.xlsx 中id=1003的SigninFollowup没有第1周的数据！");
    // A negative week is refused with the same exception type, before it could be used as an
    // index.
    EXPECT_THROW(dtu::GetSevenDayConfigByWeekNum(-1), DataTableException);
}

// The same table is read by two keys with different outcomes on a miss: the level lookup raises,
// as the list of miss messages shows, while the lookup by unlocking stage gives null.
TEST_F(MetaLookups, OfflineRewardsByLevelAndByUnlockingStage) {
    m_Tables.Add<DROffLineReward>(1, {{"Offlinelevel", "1"}, {"Unlocklevel", "0"}})
        .Add<DROffLineReward>(2, {{"Offlinelevel", "2"}, {"Unlocklevel", "1011"}})
        .Add<DROffLineReward>(3, {{"Offlinelevel", "3"}, {"Unlocklevel", "1011"}});
    EXPECT_EQ(dtu::GetDrOffLineRewardData(3).Id(), 3);
    // Rows 2 and 3 both unlock at stage 1011, and the earlier one is returned.
    EXPECT_EQ(dtu::GetDrOffLineRewardDataByChapterId(1011)->Id(), 2);
    EXPECT_EQ(dtu::GetDrOffLineRewardDataByChapterId(1021), nullptr);
}

// A row counts as reached when its CardRewardUnlock is not above the player level. Among the
// reached rows of the group the last in file order wins, whatever its unlock value, so the order
// of rows in the table is part of its meaning.
TEST_F(MetaLookups, CardPoolTakesTheLastReachedRowOfTheGroupInFileOrder) {
    m_Tables.Add<DRCardPool>(1, {{"CardRewardGroup", "5"}, {"CardRewardUnlock", "1"}})
        .Add<DRCardPool>(2, {{"CardRewardGroup", "6"}, {"CardRewardUnlock", "1"}})
        .Add<DRCardPool>(3, {{"CardRewardGroup", "5"}, {"CardRewardUnlock", "10"}})
        .Add<DRCardPool>(4, {{"CardRewardGroup", "5"}, {"CardRewardUnlock", "30"}})
        .Add<DRCardPool>(5, {{"CardRewardGroup", "7"}, {"CardRewardUnlock", "10"}})
        .Add<DRCardPool>(6, {{"CardRewardGroup", "7"}, {"CardRewardUnlock", "1"}});
    struct Case {
        int group, level, id;
    };
    // For group 5 at level 20, unlocks 1 and 10 are reached and 30 is not, so row 3 wins; level 30
    // reaches row 4 because the bound is inclusive. Group 7 lists unlock 10 before unlock 1: at
    // level 20 both are reached and row 6 wins by position, although row 5 has the higher unlock.
    for (const Case& c :
         {Case{5, 20, 3}, Case{5, 30, 4}, Case{5, 1, 1}, Case{6, 99, 2}, Case{7, 20, 6}, Case{7, 5, 6}}) {
        EXPECT_EQ(dtu::GetDrCardPool(c.group, c.level).Id(), c.id) << c.group << " at " << c.level;
    }
    // Level 0 lies below the lowest unlock of group 5, which is 1, so no row is reached. The
    // lookup raises instead of falling back to the first row.
    EXPECT_EQ(MissMessage([] { dtu::GetDrCardPool(5, 0); }),
              "卡池表.xlsx中5组卡池找不到玩家等级为0级的数据！");
}

TEST_F(MetaLookups, RecruitmentAndRelicKeys) {
    m_Tables.Add<DRRecruitCard>(101, {{"RecruitGroup", "1"}, {"RecruitLevel", "1"}})
        .Add<DRRecruitCard>(201, {{"RecruitGroup", "2"}, {"RecruitLevel", "1"}})
        .Add<DRRecruitCard>(102, {{"RecruitGroup", "1"}, {"RecruitLevel", "2"}});
    EXPECT_EQ(dtu::GetDRRecruitCard(1, 2).Id(), 102);
    // Row 201 of group 2 stands between the two rows of group 1, so the filter has to go on past a
    // row that does not match.
    EXPECT_EQ(Ids(dtu::GetDRRecruitCardByGroup(1)), (std::vector<int>{101, 102}));
    m_Tables.Add<DRRelicTalentLib>(1, {{"Talenttype", "40002"}, {"Talentunlocked", "1"}})
        .Add<DRRelicTalentLib>(2, {{"Talenttype", "40001"}, {"Talentunlocked", "1"}})
        .Add<DRRelicTalentLib>(3, {{"Talenttype", "40002"}, {"Talentunlocked", "3"}});
    EXPECT_EQ(Ids(dtu::GetRelicTalentLibByType(40002)), (std::vector<int>{1, 3}));
    // Rows 1 and 3 have type 40002, with Talentunlocked values 1 and 3, and the row with the
    // larger value is returned.
    EXPECT_EQ(dtu::GetHighestRelicTalentLibByType(40002).Id(), 3);
    m_Tables.Add<DRRelicBoxLevelLib>(11, {{"RelicChestlevel", "2"}});
    // The key is RelicChestlevel and not the id, so level 2 finds row 11. A level without a row
    // gives null, whereas the by-id lookup of this table raises.
    EXPECT_EQ(dtu::GetRelicBoxLevelLibByLevel(2)->Id(), 11);
    EXPECT_EQ(dtu::GetRelicBoxLevelLibByLevel(3), nullptr);
}

TEST_F(MetaLookups, GiftConditionsMatchAnyEntryByItsLeadingValues) {
    m_Tables.Add<DRGiftReward>(1, {{"Condition", "[1001,10]"}})
        .Add<DRGiftReward>(2, {{"Condition", "[1011,2,1][1001,10,3]"}})
        .Add<DRGiftReward>(3, {{"Condition", "[1001][1011]"}})
        .Add<DRGiftReward>(4, {{"Condition", "[1011,2,3]"}});
    // Row 2 matches through its second entry, [1001,10,3]. The two-value form compares just the
    // first two values and ignores the 3 behind them.
    EXPECT_EQ(Ids(dtu::GetDRGiftRewardForCondition(1001, 10)), (std::vector<int>{1, 2}));
    // Row 2 has [1011,2,1], which agrees in two values and differs in the third, so only row 4
    // remains.
    EXPECT_EQ(Ids(dtu::GetDRGiftRewardForCondition(1011, 2, 3)), (std::vector<int>{4}));
    EXPECT_EQ(Ids(dtu::GetDRGiftRewardForCondition(1001, 10, 3)), (std::vector<int>{2}));
    // Entries too short for the comparison (row 3, and row 1 for the three-value form) do not match.
    EXPECT_TRUE(dtu::GetDRGiftRewardForCondition(1001, 10, 0).empty());
    // Rows 2 and 4 have 2 in second place. Row 3 has [1011] alone, and its absent second value
    // must not be taken for the requested 0.
    EXPECT_TRUE(dtu::GetDRGiftRewardForCondition(1011, 0).empty());
}

TEST_F(MetaLookups, ShopCardsVaultsAndProducts) {
    m_Tables.Add<DRRechargeLib>(5001, {{"RechargeType", "14"}})
        .Add<DRRechargeLib>(19001, {{"RechargeType", "19"}})
        .Add<DRRechargeLib>(5002, {{"RechargeType", "14"}});
    // The product of type 19 is added between the two of type 14, so the result shows both the
    // filter and the kept order.
    EXPECT_EQ(Ids(dtu::GetDRRechargeLibByType(14)), (std::vector<int>{5001, 5002}));
    EXPECT_EQ(dtu::GetDRRechargeLib(19001).RechargeType(), 19);
    m_Tables.Add<DRSuperCardGiftBagLib>(1001, {{"MonthlyType", "0"}, {"RechargeId", "19001"}})
        .Add<DRSuperCardGiftBagLib>(1002, {{"MonthlyType", "1"}, {"RechargeId", "20001"}})
        .Add<DRSuperCardGiftBagLib>(1003, {{"MonthlyType", "2"}, {"RechargeId", "19001"}});
    // The argument is a set of wanted types. Types 2 and 0 are asked for in that order, yet row
    // 1001 of type 0 comes first, because the result follows the table.
    EXPECT_EQ(Ids(dtu::GetSuperCardGiftBagLibs({2, 0})), (std::vector<int>{1001, 1003}));
    // Rows 1001 and 1003 sell under the same RechargeId, and the earlier row is returned.
    EXPECT_EQ(dtu::GetSuperCardGiftBagLibByGoodsId(19001).Id(), 1001);
    m_Tables.Add<DRVaultLib>(5201, {{"RechargeId", "21001"}})
        .Add<DRVaultLib>(5202, {{"RechargeId", "22001"}});
    EXPECT_EQ(dtu::GetVaultLibByGoodsId(22001).Id(), 5202);
}

// Codes are matched byte for byte, so upper and lower case differ. An unmatched code gives an
// empty text and no exception, unlike the strict lookups. When two rows share the currency USD,
// the symbol of the earlier one is given.
TEST_F(MetaLookups, CurrencyCodesCompareExactly) {
    m_Tables
        .Add<DRCurrencySymbolLib>(1,
                                  {{"CurrencyCode", "USD"}, {"CountryCode", "US"}, {"CurrencySymbol", "$"}})
        .Add<DRCurrencySymbolLib>(
            2, {{"CurrencyCode", "USD"}, {"CountryCode", "EC"}, {"CurrencySymbol", "US$"}});
    EXPECT_EQ(dtu::GetSymbolByCurrencyCode("USD"), "$");
    EXPECT_EQ(dtu::GetSymbolByCurrencyCode("usd"), "");
    EXPECT_EQ(dtu::GetSymbolByCountryCode("EC"), "US$");
    EXPECT_EQ(dtu::GetSymbolByCountryCode("ec"), "");
    EXPECT_EQ(dtu::GetSymbolByCountryCode(""), "");
}

// Three styles meet here: by-id lookups that give null on a miss, Try forms that give a bool and
// fill a pointer, and a privilege filter that gives ids instead of rows.
TEST_F(MetaLookups, VipTryFormsAndPrivilegesByType) {
    m_Tables.Add<DRVip>(1, {{"VIPgrade", "0"}}).Add<DRVip>(2, {{"VIPgrade", "1"}});
    m_Tables.Add<DRVipDaliy>(1);
    m_Tables.Add<DRVipPrivilegeLib>(3, {{"PrivilegeType", "5"}})
        .Add<DRVipPrivilegeLib>(1, {{"PrivilegeType", "11"}})
        .Add<DRVipPrivilegeLib>(2, {{"PrivilegeType", "5"}});
    EXPECT_EQ(dtu::GetDrVipById(2)->VIPgrade(), 1);
    EXPECT_EQ(dtu::GetDrVipById(3), nullptr);
    EXPECT_EQ(Ids(dtu::GetAllVip()), (std::vector<int>{1, 2}));

    const DRVipDaliy* daily = nullptr;
    EXPECT_TRUE(dtu::TryGetVipDaliyById(1, daily));
    ASSERT_NE(daily, nullptr);
    // The pointer still holds the row found just before. The failed call must overwrite it with
    // null, so that a caller who ignores the result cannot go on with the earlier row.
    EXPECT_FALSE(dtu::TryGetVipDaliyById(2, daily));
    EXPECT_EQ(daily, nullptr);
    const DRVipPrivilegeLib* privilege = nullptr;
    EXPECT_TRUE(dtu::TryGetVipPrevilegeById(2, privilege));
    EXPECT_EQ(privilege->PrivilegeType(), 5);
    EXPECT_FALSE(dtu::TryGetVipPrevilegeById(9, privilege));
    EXPECT_EQ(privilege, nullptr);

    // The ids come in file order, 3 before 2, and are not sorted.
    EXPECT_EQ(dtu::GetVipPrevilegeByType(5), (std::vector<int>{3, 2}));
    EXPECT_TRUE(dtu::GetVipPrevilegeByType(21).empty());
}

} // namespace
} // namespace game
