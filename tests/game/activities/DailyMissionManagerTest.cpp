// Daily missions: the stage chosen for a battle, the missing-mission message, the daily reset, the
// challenges a win and a sweep take with the VIP raise, the sweep's reward and the red dot.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "ActivityTestSupport.h"
#include "framework/LocalizationComponent.h"
#include "game/activities/DailyMissionManager.h"
#include "game/activities/TaskManager.h"
#include "game/campaign/StagePassEvent.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/database/DailyMissionService.h"
#include "game/database/PlayerService.h"
#include "game/database/events/DBDailyMissionRefreshEvent.h"
#include "game/database/events/DBDailyMissionSwipeEvent.h"
#include "game/heroes/PlayerManager.h"
#include "game/shop/VipManager.h"

namespace game {
namespace {

// The mini-gun (10001), spider (10002), runaway (10003) and story (10004) dungeons beside the trial
// land's 10005, each of 3 free and 1 advertisement challenge; VIP 1 holds every daily-dungeon privilege:
// two more free challenges of each count privilege, and half again of each reward.
class DailyMissionTest : public activitytest::ActivityTest {
protected:
    // The tables must be filled before the two Init calls at the end, because the managers build
    // their state from these rows: straight after daily.Init the tests find a record for each
    // dungeon with its 3 free challenges and 1 advertisement challenge.
    void SetUp() override {
        ActivityTest::SetUp();
        AddDungeons(1);
        // Stage ids are the dungeon id times 100 plus the order, so dungeon 10003 has stages
        // 1000301 and 1000302. Order 1 opens at player level 1 and order 2 at level 5. Item 1001
        // stands twice in the reward on purpose: the views keep three cells, while a sweep merges
        // the two into 160.
        for (const auto& d : Dungeons)
            for (int order = 1; order <= 2; ++order)
                m_Tables.Add<DRDailyMissionStage>(d.id * 100 + order,
                                                  {{"DailyMissionId", std::to_string(d.id)},
                                                   {"Order", std::to_string(order)},
                                                   {"UnlockPlayerLevel", std::to_string(order == 1 ? 1 : 5)},
                                                   {"StageRewards", "[1,1001,100][1,1002,10][1,1001,60]"}});
        m_Tables.Add<DRItem>(1001);
        for (int level = 1; level <= 10; ++level)
            m_Tables.Add<DRPlayerLevel>(level,
                                        {{"PlayerGrade", std::to_string(level)}, {"PlayerEXP", "100"}});
        int id = 101;
        std::string held;
        // Types 1 to 4 are the reward privileges, under ids 101 to 104. The value 500 works out as
        // half again: a stage reward of 160 brings a VIP share of 80.
        for (int type : {1, 2, 3, 4}) {
            m_Tables.Add<DRVipPrivilegeLib>(id, {{"PrivilegeType", std::to_string(type)},
                                                 {"RewardType", "1"},
                                                 {"Numerictype", "1"},
                                                 {"Numericalvalue", "500"}});
            // The id goes up only here, after the row was added under it, so the list names
            // exactly the rows made. After both loops it reads 101 to 108, with no leading comma.
            held += (held.empty() ? "" : ",") + std::to_string(id++);
        }
        // Types 7 to 10 are the count privileges, under ids 105 to 108. Their value is a plain
        // number added to the free challenges, so 3 becomes 5.
        for (int type : {7, 8, 9, 10}) {
            m_Tables.Add<DRVipPrivilegeLib>(id, {{"PrivilegeType", std::to_string(type)},
                                                 {"RewardType", "1"},
                                                 {"Numerictype", "2"},
                                                 {"Numericalvalue", "2"}});
            held += "," + std::to_string(id++);
        }
        // VIP 1 asks for 100 experience, the amount ToVip1 collects, and holds all eight
        // privileges. VIP 0 holds none, so a test that never calls ToVip1 sees the bare row
        // values.
        m_Tables.Add<DRVip>(10001, {{"VIPgrade", "0"}})
            .Add<DRVip>(10002, {{"VIPgrade", "1"}, {"Levelupexperience", "100"}, {"VIPprivilege", held}});
        auto& go = m_Engine.GetWorld().CreateObject("Localization");
        m_Localization = &go.AddComponent<fw::LocalizationComponent>();
        // The trial land's title is the only one given here, and the view's Name is checked
        // against it.
        m_Localization->AddRawString("text_dailymission_title_10005", "试炼之路");
        GameEntry::SetLocalization(m_Localization);
        // The handler is bound to this fixture object, so TearDown has to unsubscribe the same
        // object and method pair before the fixture is destroyed.
        m_Events->Subscribe(DBDailyMissionSwipeEvent::EventId(),
                            fw::EventHandler::Of(this, &DailyMissionTest::OnSwipe));
        VipManager::Instance().Init();
        daily.Init();
    }
    // The singletons outlive the fixture, so what points into it is undone first: the manager's
    // state, the event handler and the localization pointer. The base teardown comes last because
    // the event component is still needed for the unsubscribe.
    void TearDown() override {
        daily.Clear();
        m_Events->Unsubscribe(DBDailyMissionSwipeEvent::EventId(),
                              fw::EventHandler::Of(this, &DailyMissionTest::OnSwipe));
        GameEntry::SetLocalization(nullptr);
        ActivityTest::TearDown();
    }

    // The types do not follow the order of the ids: 10001 is type 3 and 10002 is type 1. Type 5
    // belongs to the trial land, which is not in this list.
    static constexpr struct { int id, type; } Dungeons[] = {{10001, 3}, {10002, 1}, {10003, 4}, {10004, 2}};
    // The four dungeons' rows, the first one opening at the level given.
    void AddDungeons(int firstUnlock) {
        // Only the row of 10001 takes the given unlock level; the others open at level 1. The
        // red-dot test calls this again for each case after destroying the table, so the function
        // adds rows and touches no records.
        for (const auto& d : Dungeons)
            m_Tables.Add<DRDailyMissionBase>(
                d.id, {{"Type_", std::to_string(d.type)},
                       {"DailyChallengeTimes", "3"},
                       {"AdsDailyChallengeTimes", "1"},
                       {"BuyTimesLimit", "2"},
                       {"BuyPriceList", "50,100,200"},
                       {"Reward", "[1,1001,500]"},
                       {"UnlockPlayerLevel", std::to_string(d.id == 10001 ? firstUnlock : 1)}});
    }

    void OnSwipe(void*, const fw::GameEventArgs& e) {
        // The fields are copied out because the tests look at them after delivery. The reward is
        // held by a shared pointer, so it stays alive as long as the entry in swipes.
        const auto& swipe = static_cast<const DBDailyMissionSwipeEvent&>(e);
        swipes.push_back({static_cast<int>(swipe.ResponseResult), swipe.Message, swipe.GetRewardFormData});
    }

    // The player at the level, as the saved module holds it.
    void AtLevel(int level) {
        PlayerService& service = PlayerService::Instance();
        // A new player record replaces the old one, so other player fields return to their
        // defaults. It is saved before PlayerManager is initialised again, so that the manager
        // starts from the new level; a test may call this more than once to move between levels.
        service.Record.PlayerInfo = MakeDB<DBPlayer>();
        service.Record.PlayerInfo->playerLevel = level;
        service.SaveData();
        PlayerManager::Instance().Init();
    }
    // VIP 1 by a purchase's experience, which fires the level-up.
    void ToVip1() {
        // The 100 experience just meets the VIP 1 row. The level-up travels as a queued event, so
        // the queue is delivered here and the raised counts can be read as soon as this returns.
        VipManager::Instance().CollectExp(100);
        m_Events->DeliverQueued();
    }
    // This is the manager's live record, so writing through it changes the state under test
    // without saving. The lookup gives null for an unknown id, so pass only ids that have a
    // record.
    DBDailyMissionInfo& Record(int id) { return *daily.GetDBDailyMissionInfo(id); }
    void Counts(int id, int free, int ads) {
        // Only the live counts change. The maximum stays as it was, and the saved module keeps its
        // old numbers until the manager itself saves, which is how the tests tell a saving call
        // from one that does not save.
        Record(id).sweepTimes = free;
        Record(id).adsSweepTimes = ads;
    }
    // The record as the module saved it.
    static DBRef<DBDailyMissionInfo> Saved(int id) {
        DailyMissionService& service = DailyMissionService::Instance();
        // Loading again makes the service's record come from the saved data, so a change made only
        // in memory does not show. The callers use the result without a null check, so the id must
        // be one that has been saved.
        service.LoadData(std::nullopt);
        for (const auto& info : service.Record.DailyMissionInfoList)
            if (info->id == id) return info;
        return nullptr;
    }

    // One sweep answer as it was delivered: result 0 is a success and 1 a refusal, and a refusal
    // has a null reward.
    struct Swipe {
        int result;
        std::string message;
        std::shared_ptr<CommonGetRewardFormData> reward;
    };
    // Filled in order of delivery, so it stays empty until DeliverQueued runs, even when the sweep
    // has already returned.
    std::vector<Swipe> swipes;
    fw::LocalizationComponent* m_Localization = nullptr;
    // The same instance serves every test, which is why SetUp initialises it and TearDown clears
    // it.
    DailyMissionManager& daily = DailyMissionManager::Instance();
};

TEST_F(DailyMissionTest, EnteringABattleLogsTheStageAndMakesItCurrent) {
    daily.EnterDailyMissionBattle(10005, 500002);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Warning, "进入日常本关卡500002"));
    const VODailyMissionStageInfo& stage = daily.m_CurDailyMissionStageInfo;
    EXPECT_EQ(stage.StageId, 500002);
    EXPECT_EQ(stage.DailyMissionId, 10005);
    EXPECT_EQ(stage.StageMode, DailyMissionType::ROADOFTRIAL);
    EXPECT_EQ(stage.Order, 2);
    // The trial land's stages are never shown as open on the daily-mission screens.
    EXPECT_EQ(stage.State, 0);

    // A stage the mission does not have keeps the stage chosen before.
    daily.EnterDailyMissionBattle(10005, 777);
    EXPECT_EQ(daily.m_CurDailyMissionStageInfo.StageId, 500002);
}

TEST_F(DailyMissionTest, AMissionWithoutARecordIsNamedInTheError) {
    try {
        daily.GetDailyMissionInfo(10009);
        // FAIL leaves the test when nothing was thrown; without it a missing exception would skip
        // the check in the catch block and pass unnoticed.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "10009在日常本表中不存在！");
    }
    EXPECT_THROW(daily.EnterDailyMissionBattle(10009, 500001), std::runtime_error);
    // The two lookups treat a missing mission differently: the view lookup throws, while the
    // record lookup logs an error and returns null.
    EXPECT_EQ(daily.GetDBDailyMissionInfo(10009), nullptr);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "日常本10009不存在!"));
}

TEST_F(DailyMissionTest, TheViewCarriesTheRowAndTheDaysCounts) {
    const VODailyMissionInfo info = daily.GetDailyMissionInfo(10005);
    EXPECT_EQ(info.ID, 10005);
    EXPECT_EQ(info.Type, 5);
    EXPECT_EQ(info.Name, "试炼之路");
    EXPECT_EQ(info.SweepTimes, 3);
    EXPECT_EQ(info.AdsSweepTimes, 1);
    // The player has no level yet (below the unlock level 1).
    EXPECT_EQ(info.State, 0);
    ASSERT_EQ(info.DailyMissionStageInfoList.size(), 2u);
    EXPECT_EQ(info.DailyMissionStageInfoList[0].StageId, 500001);
}

TEST_F(DailyMissionTest, TheCountsResetOncePerRefreshMomentAndOnlyAfterInit) {
    // Index 0 is the trial land, whose row comes first in the table. Both counts are emptied so
    // that a reset can be told from counts that were never used.
    daily.DailyMissionInfoList()[0]->sweepTimes = 0;
    daily.DailyMissionInfoList()[0]->adsSweepTimes = 0;
    int refreshes = 0;
    struct Counter {
        int* count;
        void On(void*, const fw::GameEventArgs&) { ++*count; }
    } counter{&refreshes};
    // The handler points at a local object, so it must be unsubscribed before the test returns.
    // The checks in between are all EXPECT, which go on after a failure and so let the last line
    // run.
    const auto handler = fw::EventHandler::Of(&counter, &Counter::On);
    m_Events->Subscribe(DBDailyMissionRefreshEvent::EventId(), handler);

    daily.Update();
    EXPECT_EQ(daily.DailyMissionInfoList()[0]->sweepTimes, 0) << "before the refresh moment";

    // Five days pass at once, yet one reset is expected rather than five. The refresh moment moves
    // from 2 March 05:00 straight to 7 March 05:00, the next one still ahead, so the second Update
    // finds nothing to do.
    Advance(fw::TimeSpan::FromDays(5));
    daily.Update();
    daily.Update();
    m_Events->DeliverQueued();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(daily.DailyMissionInfoList()[0]->sweepTimes, 3);
    EXPECT_EQ(daily.DailyMissionInfoList()[0]->adsSweepTimes, 1);
    EXPECT_EQ(daily.RefreshDateTime(), fw::DateTime(2026, 3, 7, 5, 0, 0));
    m_Events->Unsubscribe(DBDailyMissionRefreshEvent::EventId(), handler);
}

TEST_F(DailyMissionTest, AFreshPlayerHasEachDungeonsFreeCountRaisedByTheVipItsTypeTakes) {
    EXPECT_EQ(daily.RefreshDateTime(), fw::DateTime(2026, 3, 2, 5, 0, 0));
    const struct {
        int id;
        int free0, free1; // at VIP 0 and after reaching VIP 1
    } cases[] = {
        {10001, 3, 5}, // mini-gun: its count privilege
        {10002, 3, 5}, // spider
        {10003, 3, 5}, // runaway
        {10004, 3, 3}, // the story dungeon takes no privilege
        {10005, 3, 5}, // the trial land
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Record(c.id).sweepTimes, c.free0) << c.id;
        EXPECT_EQ(Record(c.id).maxSweepTimes, c.free0) << c.id;
        EXPECT_EQ(Record(c.id).adsSweepTimes, 1) << c.id;
    }
    // One level-up raises all the dungeons together. Four of them gain 2 on both the count and the
    // maximum, and the story dungeon keeps 3.
    ToVip1();
    for (const auto& c : cases) {
        EXPECT_EQ(Record(c.id).sweepTimes, c.free1) << c.id;
        EXPECT_EQ(Record(c.id).maxSweepTimes, c.free1) << c.id;
        EXPECT_EQ(Saved(c.id)->sweepTimes, c.free1) << c.id << ": the level-up saves";
    }
    // The next day starts at the raised count.
    Counts(10001, 0, 0);
    Advance(fw::TimeSpan::FromDays(1));
    daily.Update();
    EXPECT_EQ(Record(10001).sweepTimes, 5);
    EXPECT_EQ(Record(10001).adsSweepTimes, 1);
}

TEST_F(DailyMissionTest, AVipRaiseAfterTwoChallengesUsedKeepsThemUsed) {
    // Two of the three free challenges are used. The raise adds the difference between the new and
    // the old maximum instead of refilling, so two of five are used afterwards.
    Counts(10001, 1, 1);
    ToVip1();
    EXPECT_EQ(Record(10001).sweepTimes, 3) << "1 + 5 - 3";
    EXPECT_EQ(Record(10001).maxSweepTimes, 5);
    // The maximum is already 5, so the difference is 0 and the count stays 3. Without this rule
    // each repeated call would hand out two more challenges.
    daily.RefreshTimes();
    EXPECT_EQ(Record(10001).sweepTimes, 3) << "a second raise to the same maximum changes nothing";
}

TEST_F(DailyMissionTest, TheFirstWinIsFreeAndLaterWinsTakeAFreeThenAnAdvertisementChallenge) {
    const struct {
        const char* what;
        int free, ads; // before the win
        int wantFree, wantAds;
    } cases[] = {
        {"a replay with free challenges left", 2, 1, 1, 1},
        {"a replay with only an advertisement challenge left", 0, 1, 0, 0},
        {"a replay with none left is still accepted", 0, 0, 0, 0},
    };
    // The stage is not in the list yet, so this win adds it and takes nothing. The loop below then
    // replays the same stage, and each of those wins is charged.
    daily.StagePass(10001, 1000101);
    EXPECT_EQ(Record(10001).stageList, std::vector<int>{1000101});
    EXPECT_EQ(Record(10001).sweepTimes, 3) << "the first win costs nothing";
    EXPECT_EQ(Saved(10001)->stageList, std::vector<int>{1000101});
    for (const auto& c : cases) {
        Counts(10001, c.free, c.ads);
        // Free challenges go before advertisement ones: 2 and 1 become 1 and 1, while 0 and 1
        // become 0 and 0. With 0 and 0 the win goes through without a charge and neither count
        // drops below zero.
        daily.StagePass(10001, 1000101);
        EXPECT_EQ(Record(10001).sweepTimes, c.wantFree) << c.what;
        EXPECT_EQ(Record(10001).adsSweepTimes, c.wantAds) << c.what;
        EXPECT_EQ(Saved(10001)->sweepTimes, c.wantFree) << c.what << ": saved";
        // The stage stays in the list once, however often it is won.
        EXPECT_EQ(Record(10001).stageList, std::vector<int>{1000101}) << c.what;
    }
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Warning, "不需要重复通关日常本关卡：1000101"));
    EXPECT_TRUE(daily.IsStagePass(10001, 1000101));
    EXPECT_FALSE(daily.IsStagePass(10001, 1000102));
}

TEST_F(DailyMissionTest, ABattlesEndRecordsThePassOfADailyStageOnlyWhenWon) {
    // The order of the cases matters: they share one stage and a pass is never taken back, so the
    // win has to come last for the first two to see the stage as not passed.
    const struct {
        const char* what;
        int stageType, mission, stage;
        BattleFinishResultEnum result;
        bool passed;
    } cases[] = {
        {"a chapter stage", StagePassEvent::ChapterStage, 10003, 1000301,
         BattleFinishResultEnum::MISSION_SUCESS, false},
        {"a defeat", StagePassEvent::DailyMissionStage, 10003, 1000301, BattleFinishResultEnum::ROLE_ALL_DEAD,
         false},
        {"a win", StagePassEvent::DailyMissionStage, 10003, 1000301, BattleFinishResultEnum::MISSION_SUCESS,
         true},
    };
    for (const auto& c : cases) {
        m_Events->Fire(nullptr, StagePassEvent::Create(c.stageType, c.mission, c.stage, c.result));
        m_Events->DeliverQueued();
        EXPECT_EQ(daily.IsStagePass(c.mission, c.stage), c.passed) << c.what;
    }
    EXPECT_EQ(Saved(10003)->stageList, std::vector<int>{1000301});
    // A win of a dungeon without a record is logged, and the battle's end goes on.
    m_Events->Fire(nullptr, StagePassEvent::Create(StagePassEvent::DailyMissionStage, 999, 1000301,
                                                   BattleFinishResultEnum::MISSION_SUCESS));
    m_Events->DeliverQueued();
    // The handler logs the same message that a direct StagePass call throws, so the error does not
    // escape into the event delivery.
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "日常本999不存在，通关关卡数据异常！"));
}

TEST_F(DailyMissionTest, APassOfAnUnknownDungeonAndAChallengeWithNoneLeftThrowTheirMessages) {
    try {
        daily.StagePass(99, 1000101);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "日常本99不存在，通关关卡数据异常！");
    }
    // Stage 1000101 belongs to dungeon 10001, and the failed call under the wrong dungeon id must
    // not record it there.
    EXPECT_TRUE(Record(10001).stageList.empty());
    Counts(10001, 0, 0);
    try {
        // Taking a challenge directly is stricter than winning a replay: with 0 and 0 this throws
        // a logic_error, where StagePass accepts the win.
        daily.UpdateDailyMissionChallengeTimes(10001);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "逻辑错误，无扫荡次数，却尝试减少扫荡次数！");
    }
    // Free challenges go first, and the count alone is changed: nothing is saved.
    Counts(10001, 1, 1);
    daily.UpdateDailyMissionChallengeTimes(10001);
    EXPECT_EQ(Record(10001).sweepTimes, 0);
    EXPECT_EQ(Record(10001).adsSweepTimes, 1);
    EXPECT_EQ(Saved(10001)->sweepTimes, 3);
}

TEST_F(DailyMissionTest, ASweepIsRefusedForAStageNotWonOrWithNoChallengeLeft) {
    // This dungeon still has its 3 free challenges, so only the missing win can refuse the sweep.
    // The second attempt turns this round: the stage is won, but both counts are 0.
    EXPECT_FALSE(daily.SwipeDailyMissionStage(1000301));
    daily.StagePass(10003, 1000301);
    Counts(10003, 0, 0);
    EXPECT_FALSE(daily.SwipeDailyMissionStage(1000301));
    m_Events->DeliverQueued();
    ASSERT_EQ(swipes.size(), 2u);
    EXPECT_EQ(swipes[0].result, 1);
    EXPECT_EQ(swipes[0].message, "关卡未通关，不可扫荡！");
    EXPECT_EQ(swipes[1].result, 1);
    EXPECT_EQ(swipes[1].message, "挑战次数不足！");
    for (const Swipe& swipe : swipes)
        EXPECT_EQ(swipe.reward, nullptr);
    // No refusal may have a side effect: no gold is granted and no count falls below 0.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), 0);
    EXPECT_EQ(Record(10003).sweepTimes, 0);
}

// The runaway dungeon at VIP 1: the stage's two gold entries are one, and its reward privilege adds half
// of each item as a VIP share; the sweep counts as a daily-dungeon challenge, a sweep and an order-1
// challenge of the tasks.
TEST_F(DailyMissionTest, ASweepGrantsTheStageRewardWithTheVipBonusMergedPerItemAndCountsTheTasks) {
    // A goal of 9 keeps each task unfinished after one step, so the progress can be read as a
    // plain count. The rows must be in place before the task manager is initialised.
    m_Tables
        .Add<DRTaskLib>(
            401, {{"TaskCategory", "3"}, {"TaskType", "11"}, {"TaskRoleId", "1,10003"}, {"TaskValues", "9"}})
        .Add<DRTaskLib>(
            402, {{"TaskCategory", "3"}, {"TaskType", "40"}, {"TaskRoleId", "0,0"}, {"TaskValues", "9"}})
        .Add<DRTaskLib>(
            403, {{"TaskCategory", "3"}, {"TaskType", "32"}, {"TaskRoleId", "0,0"}, {"TaskValues", "9"}})
        .Add<DRTaskLib>(
            404, {{"TaskCategory", "3"}, {"TaskType", "33"}, {"TaskRoleId", "0,0"}, {"TaskValues", "9"}});
    TaskManager& tasks = TaskManager::Instance();
    tasks.Init();
    ToVip1();
    // A stage must be won before it can be swept. This first win is free and does not move the
    // tasks, since each total below is 1 and not 2.
    daily.StagePass(10003, 1000301);
    // One challenge of each kind shows which goes first: the sweep takes the free one and leaves
    // the advertisement one.
    Counts(10003, 1, 1);

    EXPECT_TRUE(daily.SwipeDailyMissionStage(1000301));
    m_Events->DeliverQueued();
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].result, 0);
    EXPECT_EQ(swipes[0].message, "扫荡成功！");
    ASSERT_NE(swipes[0].reward, nullptr);
    EXPECT_EQ(swipes[0].reward->PanelStatu, 0);
    EXPECT_EQ(swipes[0].reward->RewardSource, "日常本1000301扫荡奖励双倍");
    std::vector<std::tuple<int, int, bool>> granted;
    for (const VOUIItemInfo& item : swipes[0].reward->NewUIItemInfos)
        granted.emplace_back(item.ID, item.Number(), item.IsVip);
    // The entries of 100 and 60 merge into 160, and 1002 stays at 10. The VIP shares follow as
    // separate entries of half each, 80 and 5, so the bag ends with 240 and 15.
    EXPECT_EQ(granted, (std::vector<std::tuple<int, int, bool>>{
                           {1001, 160, false}, {1002, 10, false}, {1001, 80, true}, {1002, 5, true}}));
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), 240);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 15);
    EXPECT_EQ(Record(10003).sweepTimes, 0);
    EXPECT_EQ(Record(10003).adsSweepTimes, 1);
    EXPECT_EQ(Saved(10003)->sweepTimes, 0);

    // A task without a progress entry gives -1, so the 0 expected for task 404 means that the task
    // is there and was not counted.
    auto progress = [&](int id) {
        for (const auto& task : tasks.TaskAchieveProgressList())
            if (task->taskId == id) return task->taskCurrentProgress;
        return -1.f;
    };
    EXPECT_EQ(progress(401), 1.f);
    EXPECT_EQ(progress(402), 1.f);
    EXPECT_EQ(progress(403), 1.f);
    EXPECT_EQ(progress(404), 0.f);
    tasks.Clear();
}

TEST_F(DailyMissionTest, TheRedDotLightsForAnOpenDungeonWithAChallengeOrAnUnwonStageOpen) {
    // Level 5 opens both stages of each dungeon, so a stage left out of the won list counts as
    // open and not won.
    AtLevel(5);
    // Every dungeon but one leaves the dot dark: no challenge left and every stage won.
    auto darkenAllBut = [&](int keep) {
        for (int id : {10001, 10002, 10003, 10004}) {
            if (id == keep) continue;
            // One advertisement challenge is left on purpose: the dot looks at free challenges
            // only, so it must stay dark with this one remaining.
            Counts(id, 0, 1);
            Record(id).stageList = {id * 100 + 1, id * 100 + 2};
        }
    };
    const struct {
        const char* what;
        int unlock, free;
        std::vector<int> won;
        bool lit;
    } cases[] = {
        {"a free challenge left", 1, 1, {1000101, 1000102}, true},
        {"a stage open and not won", 1, 0, {1000101}, true},
        {"everything won and no free challenge", 1, 0, {1000101, 1000102}, false},
        {"a dungeon above the player's level", 6, 3, {}, false},
        {"a dungeon that never opens", -1, 3, {}, false},
        {"a dungeon open to every player", 0, 3, {}, false},
    };
    for (const auto& c : cases) {
        // The unlock level is read from the row, so the table is rebuilt for each case, the trial
        // land's row included, because destroying the table removes it too. The manager is not
        // initialised again, so the records live on and are set by hand below.
        m_Tables.component.DestroyTable<DRDailyMissionBase>();
        m_Tables.Add<DRDailyMissionBase>(10005, {{"Type_", "5"},
                                                 {"DailyChallengeTimes", "3"},
                                                 {"AdsDailyChallengeTimes", "1"},
                                                 {"UnlockPlayerLevel", "1"}});
        AddDungeons(c.unlock);
        darkenAllBut(10001);
        Counts(10001, c.free, 1);
        Record(10001).stageList = c.won;
        // In the first two cases only one reason holds: a free challenge with everything won, then
        // stage 1000102 open with no challenge left. The last three have both reasons but fail on
        // the unlock level: 6 is above the player's 5, and -1 and 0 never light the dot.
        EXPECT_EQ(daily.CheckDailyMissionRedTag(), c.lit) << c.what;
    }
    // The trial land never lights it, whatever it has left.
    Counts(10001, 0, 0);
    Record(10001).stageList = {1000101, 1000102};
    Counts(10005, 3, 1);
    EXPECT_FALSE(daily.CheckDailyMissionRedTag());
}

TEST_F(DailyMissionTest, TheViewsShowStatesByLevelAndTheRewardsAsItemCells) {
    AtLevel(1);
    daily.StagePass(10001, 1000101);
    const VODailyMissionInfo info = daily.GetDailyMissionInfo(10001);
    EXPECT_EQ(info.State, 1);
    ASSERT_EQ(info.RewardList.size(), 1u);
    EXPECT_EQ(info.RewardList[0].ID, 1001);
    EXPECT_EQ(info.RewardList[0].Number(), 500);
    ASSERT_EQ(info.DailyMissionStageInfoList.size(), 2u);
    // Stage states are 0 for closed, 1 for open and 2 for won. The second stage goes from 0 to 1
    // below when the player rises from level 1 to its unlock level 5.
    EXPECT_EQ(info.DailyMissionStageInfoList[0].State, 2) << "won";
    EXPECT_EQ(info.DailyMissionStageInfoList[1].State, 0) << "above the player's level";
    // The view lists the reward entries as the row has them, with 1001 twice; merging happens only
    // in a sweep.
    EXPECT_EQ(info.DailyMissionStageInfoList[0].StageRewards.size(), 3u);
    EXPECT_EQ(info.DailyMissionStageInfoList[0].StageRewards[1].ID, 1002);
    AtLevel(5);
    EXPECT_EQ(daily.GetDailyMissionInfo(10001).DailyMissionStageInfoList[1].State, 1) << "open, not won";
    // Every dungeon with a record, in table order.
    std::vector<int> ids;
    for (const VODailyMissionInfo& view : daily.GetDailyMissionInfoList())
        ids.push_back(view.ID);
    // The trial land comes first because its row was in the table before SetUp added the other
    // four.
    EXPECT_EQ(ids, (std::vector<int>{10005, 10001, 10002, 10003, 10004}));
}

TEST_F(DailyMissionTest, TheRowQueriesAndTheSelectionAnswerFromTheTableAndTheModule) {
    EXPECT_EQ(daily.GetMaxChallengeTimes(10001), 3);
    EXPECT_EQ(daily.GetMaxBuyTimes(10001), 2);
    // The arguments are the purchases already made and the number wanted, and the prices of those
    // steps are summed. After one purchase, two more cost 100 + 200 = 300. This reaches a third
    // purchase although the limit is 2, so the price query does not apply the limit.
    EXPECT_EQ(daily.GetBuyPrice(10001, 0, 1), 50);
    EXPECT_EQ(daily.GetBuyPrice(10001, 1, 2), 300);
    // Two more after two purchases would need a fourth price, but the list has three.
    EXPECT_THROW(daily.GetBuyPrice(10001, 2, 2), std::out_of_range);
    const DBRef<DBDailyMissionInfo> fresh = DailyMissionManager::NewDBDailyMissionInfo(10002);
    EXPECT_EQ(fresh->id, 10002);
    EXPECT_EQ(fresh->sweepTimes, 3);
    EXPECT_EQ(fresh->adsSweepTimes, 1);
    EXPECT_TRUE(fresh->stageList.empty());

    EXPECT_EQ(daily.CurSelect(), 10005) << "the first row's id";
    daily.SetCurSelect(10003);
    EXPECT_EQ(daily.CurSelect(), 10003);
    // The reload shows that SetCurSelect saved the choice itself; a value held only in memory
    // would be lost here.
    DailyMissionService::Instance().LoadData(std::nullopt);
    EXPECT_EQ(DailyMissionService::Instance().Record.CurSelect, 10003);
}

} // namespace
} // namespace game
