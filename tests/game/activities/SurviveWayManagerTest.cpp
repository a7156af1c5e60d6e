// The survive-way pages over the shipped hero tables: progress from the game's events, the set-up
// counts, the button's title and bar, the red dot, and the task and page claims.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/activities/SurviveWayManager.h"
#include "game/campaign/StagePassEvent.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/data/meta/DRSurviveWayPage.h"
#include "game/data/meta/DRSurviveWayTask.h"
#include "game/database/DBNewRoleInfo.h"
#include "game/database/SurviveWayService.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/database/events/DBRelicAddEvent.h"
#include "game/database/events/DBRelicBoxOpenEvent.h"
#include "game/database/events/DBRoleBreakThroughEvent.h"
#include "game/database/events/DBRoleLevelUpEvent.h"
#include "game/database/events/DBRoleStarUpEvent.h"
#include "game/database/events/DBRoleUnlockEvent.h"
#include "game/database/events/DBRoleWeaponLevelUpEvent.h"
#include "game/database/events/DBSkillChipRelatedEvent.h"
#include "game/database/events/DBSurviveWayReceiveEvent.h"
#include "game/heroes/RewardUtility.h"
#include "game/relics/AddRelicData.h"
#include "game/relics/RelicViews.h"
#include "game/shop/VOMallBaseInfo.h"
#include "support/FormsHarness.h"
#include "support/HeroesHarness.h"

namespace game::survivewaytest {
namespace {

using heroestest::HeroesTest;
using R = DBResponseResultEnum;

// The tests write their own task and page rows and then call Init, which builds the first page
// from them; rows must therefore be in place before Init. Progress is driven by events or by
// direct calls, claims go through the manager with a view it returned, and the claim events end up
// in m_Receives. The hero granted in the set-up is the target of the hero tasks.
class SurviveWayTest : public HeroesTest {
protected:
    void SetUp() override {
        HeroesTest::SetUp();
        // Subscribed after the base set-up, which provides the event component.
        m_Events->Subscribe(DBSurviveWayReceiveEvent::EventId(),
                            fw::EventHandler::Of(this, &SurviveWayTest::OnReceive));
        // Two stages that differ in difficulty only: 1011 is normal and 1021 is hard.
        m_Tables.Add<DRChapterStage>(1011, {{"StageDifficulty", "1"}})
            .Add<DRChapterStage>(1021, {{"StageDifficulty", "2"}});
        // Both relics belong to hero 1001 and differ in quality, so a task that counts by quality
        // can be told from one that also counts by hero.
        m_Tables.Add<DRRelicStarLevelLib>(9003, {{"RelicQuality", "3"}, {"RelicRole", "1001"}})
            .Add<DRRelicStarLevelLib>(9004, {{"RelicQuality", "4"}, {"RelicRole", "1001"}});
        InitManagers();
        // Grants hero 1001; the 2 in front is the entry kind used for heroes. Hero() and the
        // starting counts of the tests rely on this hero being owned.
        RewardUtility::ReceiveReward(RewardUtility::Entries{{2, 1001, 1}}, "测试");
    }
    void TearDown() override {
        // Cleared before the base tear-down so that the manager gives up its subscriptions while
        // the event component is still there.
        SurviveWayManager::Instance().Clear();
        HeroesTest::TearDown();
    }

    // Adds one task row. The kind chooses what is counted, the target narrows it to a hero,
    // quality or key, and the total is the progress needed. Each reward group reads kind, item and
    // count, so the default pays 10 of item 1002 and 100 of item 1001.
    void Task(int id, int kind, int target, int total, int targetType = 0,
              const char* reward = "[1,1002,10][1,1001,100]") {
        m_Tables.Add<DRSurviveWayTask>(id, {{"SurvivalTasktype", std::to_string(kind)},
                                            {"SurvivalTaskRoleId", std::to_string(target)},
                                            {"SurvivalTaskValues", std::to_string(total)},
                                            {"SurvivalTaskreward", reward},
                                            {"TargetType", std::to_string(targetType)}});
    }
    // Adds one page row with its number taken from the id, so 100001 becomes page 1. Unlike a
    // task's reward, a page's groups hold only item and count.
    void Page(int id, const char* tasks, const char* reward = "[1002,100][1001,1000]") {
        m_Tables.Add<DRSurviveWayPage>(id, {{"Survivalchapter", std::to_string(id - 100000)},
                                            {"Survivaltask", tasks},
                                            {"Survivalreward", reward}});
    }
    // Gives -1 for a task that is not on the current page, which keeps it apart from a task with
    // no progress.
    static int Progress(int taskId) {
        for (const auto& task : SurviveWayManager::Instance().GetDBData()->Task)
            if (task->TaskId == taskId) return task->CurrentProgress;
        return -1;
    }
    // Refers to the live hero record: the tests change levels through it and the manager sees
    // them.
    static DBRef<DBNewRoleInfo> Hero() { return NewRoleManager::Instance().GetDBRoleInfo(1001); }
    // Records an empty list when the event carries no reward, so the size of m_Receives is the
    // number of claim events and not just of paid ones.
    void OnReceive(void*, const fw::GameEventArgs& e) {
        const auto& receive = static_cast<const DBSurviveWayReceiveEvent&>(e);
        m_Receives.push_back(receive.Reward ? receive.Reward->OriginUIItemInfos
                                            : std::vector<VOUIItemInfo>{});
    }

    std::vector<std::vector<VOUIItemInfo>> m_Receives;
};

// Every event the pages count, fired one after another: each row lists the tasks it moves and their
// progress afterwards; every other task keeps its progress.
TEST_F(SurviveWayTest, EachProgressEventMovesOnlyTheTasksOfItsKindAndTarget) {
    // One task for each kind and target under test. The totals are larger than anything the rows
    // below reach, 40 for the level task and 4 for the rest, so no expected value is hidden by the
    // cap.
    Task(1, 1, 1001, 50);  // hero 1001's level
    Task(2, 13, 4, 9);     // quality-4 relics
    Task(3, 13, 3, 9);     // quality-3 relics
    Task(4, 9, 0, 9);      // hard stages
    Task(5, 8, 0, 9);      // star-ups
    Task(6, 2, 0, 9);      // the advertisement diamonds
    Task(7, 4, 0, 9);      // the surprise prop
    Task(8, 5, 0, 9);      // hang-up shop goods
    Task(9, 17, 1001, 9);  // quality-4 relics of hero 1001
    Task(10, 19, 6001, 9); // relics from copper-key boxes
    Task(11, 12, 1001, 9); // hero 1001's skill chips
    Task(12, 3, 0, 9);     // heroes owned
    Task(13, 6, 0, 9);     // heroes above level 39
    Task(14, 7, 0, 9);     // weapons above level 39
    Page(100001, "1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    SurviveWayManager& way = SurviveWayManager::Instance();
    way.Init();
    // A successful purchase of the given commodity and shop type; the refused one is built
    // separately below.
    auto mall = [](int id, int type) {
        auto info = std::make_shared<VOMallBaseInfo>();
        info->Id = id;
        info->Type = type;
        return DBCommodityBuyEvent::Create(info, nullptr, R::SUCCESS, "");
    };
    auto relics = [](int relicId, int count) {
        return DBRelicAddEvent::Create(std::vector<std::shared_ptr<AddRelicData>>{
            std::make_shared<AddRelicData>(relicId, count, false)});
    };
    // Sets the level on the hero before building the event, so that the record and the event agree
    // when the manager counts.
    auto level = [](int lv) {
        Hero()->roleLevel = lv;
        return DBRoleLevelUpEvent::Create(Hero(), R::SUCCESS, "");
    };
    // The event is made by a function and not stored ready-made, because several of them change
    // the hero first. Built all at once, the last level written would stand for every row.
    struct Row {
        const char* event;
        std::function<fw::GameEventArgs*()> make;
        std::map<int, int> after;
    };
    // The rows run in this order on the same data, so each expectation includes what came before.
    // For example, level 40 puts task 13 at 1 and the next row, level 8, takes it back to 0. An
    // empty map means that no task may move.
    const Row rows[] = {
        {"two quality-4 relics", [&] { return relics(9004, 2); }, {{2, 2}, {9, 2}}},
        {"a quality-3 relic", [&] { return relics(9003, 1); }, {{3, 1}}},
        {"a hard chapter win",
         [] { return StagePassEvent::Create(1, 1, 1021, BattleFinishResultEnum::MISSION_SUCESS); },
         {{4, 1}}},
        {"a normal chapter win",
         [] { return StagePassEvent::Create(1, 1, 1011, BattleFinishResultEnum::MISSION_SUCESS); },
         {}},
        {"a hard stage of a daily dungeon",
         [] { return StagePassEvent::Create(2, 1, 1021, BattleFinishResultEnum::MISSION_SUCESS); },
         {}},
        {"a hard chapter loss",
         [] { return StagePassEvent::Create(1, 1, 1021, BattleFinishResultEnum::MISSION_FAILURE); },
         {}},
        {"a star up",
         [] { return DBRoleStarUpEvent::Create(Hero(), true, nullptr, nullptr, R::SUCCESS, ""); },
         {{5, 1}}},
        {"a star phase only",
         [] { return DBRoleStarUpEvent::Create(Hero(), false, nullptr, nullptr, R::SUCCESS, ""); },
         {}},
        {"a refused star up",
         [] { return DBRoleStarUpEvent::Create(Hero(), true, nullptr, nullptr, R::FAILURE, ""); },
         {}},
        {"commodity 8001", [&] { return mall(8001, 2); }, {{6, 1}}},
        {"commodity 10302", [&] { return mall(10302, 2); }, {{7, 1}}},
        {"a hang-up shop commodity", [&] { return mall(10601, 6); }, {{8, 1}}},
        {"a refused purchase",
         [] {
             auto info = std::make_shared<VOMallBaseInfo>();
             // The same commodity that counted above, now with a failed result, so the result
             // alone must keep task 6 at 1.
             info->Id = 8001;
             return DBCommodityBuyEvent::Create(info, nullptr, R::FAILURE, "");
         },
         {}},
        {"a copper-key box of three",
         [] {
             // The three relics carry no data; their number is what counts, and it moves task 10
             // from 0 to 3.
             return DBRelicBoxOpenEvent::Create(
                 std::make_shared<VORelicGetPopupInfo>(6001, std::vector<VORelicItemInfo>(3), 0), R::SUCCESS);
         },
         {{10, 3}}},
        {"a silver-key box",
         [] {
             // Differs from the row above in the key only. Task 10 targets key 6001, so key 6002
             // leaves it at 3.
             return DBRelicBoxOpenEvent::Create(
                 std::make_shared<VORelicGetPopupInfo>(6002, std::vector<VORelicItemInfo>(3), 0), R::SUCCESS);
         },
         {}},
        {"chips bought",
         [] { return DBSkillChipRelatedEvent::Create(ChipNotifyEnum::BUY, R::SUCCESS, 1001, 4); },
         {{11, 4}}},
        {"chips worn",
         [] { return DBSkillChipRelatedEvent::Create(ChipNotifyEnum::EQUIPMENT, R::SUCCESS, 1001, 7); },
         {}},
        {"level 12", [&] { return level(12); }, {{1, 12}}},
        {"a refused level up",
         [] {
             // The hero really stands at level 30 here while the event reports a failure. Task 1
             // must stay at 12, so a handler that reads the level without looking at the result is
             // caught.
             Hero()->roleLevel = 30;
             return DBRoleLevelUpEvent::Create(Hero(), R::FAILURE, "");
         },
         {}},
        {"level 40", [&] { return level(40); }, {{1, 40}, {13, 1}}},
        {"a lower level sets, not adds", [&] { return level(8); }, {{1, 8}, {13, 0}}},
        {"a breakthrough",
         [] {
             // The breakthrough event is given no level of its own to expect; task 1 takes 20 from
             // the hero, up from the 8 set before.
             Hero()->roleLevel = 20;
             return DBRoleBreakThroughEvent::Create(Hero(), 0, 0, nullptr, R::SUCCESS, "");
         },
         {{1, 20}}},
        {"a weapon past level 39",
         [] {
             // Level 45 is above 39, so the weapon task goes to one weapon, not to 45.
             Hero()->weaponInfo->weaponLevel = 45;
             return DBRoleWeaponLevelUpEvent::Create(1, 1001, Hero()->weaponInfo, R::SUCCESS, "");
         },
         {{14, 1}}},
        {"a hero unlocked",
         [] {
             // The hero is granted before the event is built, so the owned count is already two,
             // heroes 1001 and 1002, when task 12 is updated.
             RewardUtility::ReceiveReward(RewardUtility::Entries{{2, 1002, 1}}, "测试");
             return DBRoleUnlockEvent::Create(1002, R::SUCCESS, "");
         },
         {{12, 2}}},
    };
    // The expected progress of all fourteen tasks, carried along from row to row.
    std::map<int, int> now;
    for (int id = 1; id <= 14; ++id)
        now[id] = Progress(id);
    EXPECT_EQ(now[1], 1) << "set up at hero 1001's level";
    EXPECT_EQ(now[12], 1) << "set up at the heroes owned";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        // FireNow runs the handlers before it returns, so the progress can be compared on the next
        // lines without delivering a queue.
        m_Events->FireNow(nullptr, row.make());
        for (const auto& [id, value] : row.after)
            now[id] = value;
        // Every task is compared after every event, not just those the row lists; this is what
        // catches an event that moves a task of another kind.
        for (const auto& [id, value] : now)
            EXPECT_EQ(Progress(id), value) << "task " << id;
    }

    // Released subscriptions count nothing.
    way.Clear();
    // Were the manager still listening, these two events would take task 2 from 2 to 4 and task 1
    // from 20 to 30.
    m_Events->FireNow(nullptr, relics(9004, 2));
    m_Events->FireNow(nullptr, level(30));
    EXPECT_EQ(Progress(2), now[2]);
    EXPECT_EQ(Progress(1), now[1]);
}

TEST_F(SurviveWayTest, OnlyTheFirstOfTwoAlikeTasksAdvancesAndNeitherPassesItsTotal) {
    Task(1, 2, 0, 2);
    Task(2, 2, 0, 2);
    Page(100001, "1,2");
    SurviveWayManager& way = SurviveWayManager::Instance();
    way.Init();
    // Five is more than the first task needs. It stops at its total of 2, and the remaining 3 are
    // dropped, not passed to the second task.
    way.AddTaskNormalProgress(SurviveWayTaskEnum::AdVideoDiamond, 0, 5);
    EXPECT_EQ(Progress(1), 2);
    EXPECT_EQ(Progress(2), 0);
    // The claimable task is sorted to the front of the view, so index 0 is task 1. Once it is
    // claimed, the next point goes to task 2.
    way.ReceiveTaskReward(way.GetSurviveWayVOData().Tasks[0]);
    way.AddTaskNormalProgress(SurviveWayTaskEnum::AdVideoDiamond, 0, 1);
    EXPECT_EQ(Progress(2), 1) << "a claimed task is passed over";
}

TEST_F(SurviveWayTest, SetUpCountsHeroesAndWeaponsAboveLevelThirtyNine) {
    Task(1, 6, 0, 3);
    Task(2, 7, 0, 3);
    Page(100001, "1,2");
    // Set before Init, since this test is about the counts taken at set-up and no event follows.
    // Level 40 counts, while the weapon's 39 lies just on the limit and does not.
    Hero()->roleLevel = 40;
    Hero()->weaponInfo->weaponLevel = 39;
    SurviveWayManager::Instance().Init();
    EXPECT_EQ(Progress(1), 1);
    EXPECT_EQ(Progress(2), 0);
}

TEST_F(SurviveWayTest, TheTitleFollowsTheTaskToClaimFirstAndTheBarCountsClaims) {
    // The key ends in the task's kind. Placeholder 0 takes the task's total and placeholder 1 the
    // hero's name, so kind 1 with total 3 reads as the named hero reaching level 3.
    m_Localization->AddRawString("text_survival_1", "{1}升到{0}级");
    m_Localization->AddRawString("text_survival_2", "看广告{0}次");
    m_Localization->AddRawString("text_name_role_1001", "突击手");
    m_Localization->AddRawString("text_survival_completed", "已完成");
    Task(1, 2, 0, 3);
    Task(2, 1, 1001, 3, 1);
    // Target type 7 lies outside the known range, so this task has no text of its own; the last
    // title check relies on that.
    Task(3, 2, 0, 3, 7);
    Page(100001, "1,2,3");
    SurviveWayManager& way = SurviveWayManager::Instance();
    way.Init();
    // Tasks 1 and 3 are of the same kind, and the point goes to task 1 as the first of them,
    // giving one of three.
    way.AddTaskNormalProgress(SurviveWayTaskEnum::AdVideoDiamond, 0, 1);
    EXPECT_EQ(way.GetButtonTitle(), "看广告3次[color=#da4a4a] (1/3)[/color]");
    EXPECT_FALSE(way.HasRedTag());

    way.UpdateTaskNormalProgress(SurviveWayTaskEnum::SpecificRoleLevel, 1001, 3);
    EXPECT_EQ(way.GetButtonTitle(), "突击手升到3级[color=#3C7154] (已完成)[/color]")
        << "the claimable task first";
    EXPECT_TRUE(way.HasRedTag());
    const VOSurviveWayInfo view = way.GetSurviveWayVOData();
    ASSERT_EQ(view.Tasks.size(), 3u);
    EXPECT_EQ(view.Tasks[0].TaskId, 2) << "claimable first";
    EXPECT_EQ(view.Tasks[0].TaskStatus, 1);
    EXPECT_EQ(view.Tasks[1].TaskId, 1);
    EXPECT_EQ(view.Tasks[2].TaskId, 3);
    EXPECT_EQ(view.Tasks[2].TaskTip, "") << "an unknown target type has no tip";
    ASSERT_EQ(view.Tasks[0].TaskReward.size(), 2u);
    EXPECT_EQ(view.Tasks[0].TaskReward[0].ID, 1002);
    EXPECT_EQ(view.PageIndex, 1);
    ASSERT_EQ(view.PageReward.size(), 2u);
    EXPECT_EQ(view.PageReward[1].Number(), 1000);

    way.ReceiveTaskReward(view.Tasks[0]);
    // The bar counts claimed tasks, one of three here. The partial progress of task 1 adds nothing
    // to it.
    EXPECT_FLOAT_EQ(way.GetProgress(), 1.0f / 3.0f);
    EXPECT_FALSE(way.HasRedTag());
    EXPECT_EQ(way.GetButtonTitle(), "看广告3次[color=#da4a4a] (1/3)[/color]")
        << "then the first unclaimed one";
    // Completes and claims task 1, so that the next update of the same kind falls to task 3 and
    // the title follows it.
    way.UpdateTaskNormalProgress(SurviveWayTaskEnum::AdVideoDiamond, 0, 3);
    way.ReceiveTaskReward(way.GetSurviveWayVOData().Tasks[0]);
    way.UpdateTaskNormalProgress(SurviveWayTaskEnum::AdVideoDiamond, 0, 1);
    EXPECT_EQ(way.GetButtonTitle(), "[color=#da4a4a] (1/3)[/color]")
        << "a target type outside 0 to 3 leaves the progress alone";
}

TEST_F(SurviveWayTest, ClaimsGrantOnceOnlyWhenCompleteAndThePageRewardOpensTheNextPage) {
    Task(1, 2, 0, 1, 0, "[1,1002,7][1,1001,70]");
    Task(2, 2, 0, 1);
    Task(3, 4, 0, 1);
    Page(100001, "1,2", "[1002,100][1001,1000]");
    Page(100002, "3");
    SurviveWayManager& way = SurviveWayManager::Instance();
    way.Init();
    // Taken before any claim, so the checks below can add up exact amounts whatever was held at
    // the start.
    const long long diamonds = Held(1002);
    VOSurviveWayTaskInfo first = way.GetSurviveWayVOData().Tasks[0];
    way.ReceiveTaskReward(first);
    EXPECT_TRUE(m_Receives.empty()) << "a task in progress is not claimed";

    way.AddTaskNormalProgress(SurviveWayTaskEnum::AdVideoDiamond, 0, 1);
    first = way.GetSurviveWayVOData().Tasks[0];
    // Task 1 is complete but not claimed, and task 2 is still open; complete tasks alone do not
    // make the page reward due.
    way.ReceiveTotalReward(way.GetSurviveWayVOData(), false);
    EXPECT_TRUE(m_Receives.empty()) << "no page reward while a task is unclaimed";
    way.ReceiveTaskReward(first);
    // The view passed again still says claimable, so the second claim can only be refused by the
    // state stored after the first.
    way.ReceiveTaskReward(first);
    Deliver();
    ASSERT_EQ(m_Receives.size(), 1u) << "claimed once";
    EXPECT_EQ(Held(1002), diamonds + 7);
    EXPECT_TRUE(SurviveWayService::Instance().SurviveWayInfo->Task[0]->Receive) << "saved";

    way.AddTaskNormalProgress(SurviveWayTaskEnum::AdVideoDiamond, 0, 1);
    way.ReceiveTaskReward(way.GetSurviveWayVOData().Tasks[0]);
    // True once both tasks are claimed: the page reward may now be taken.
    EXPECT_TRUE(way.GetSurviveWayVOData().IsReceive);
    way.ReceiveTotalReward(way.GetSurviveWayVOData(), false);
    Deliver();
    // Two task claims and one page claim.
    ASSERT_EQ(m_Receives.size(), 3u);
    // Task 1 pays 7, task 2 the default 10 and the page 100, so 117 more than at the start.
    EXPECT_EQ(Held(1002), diamonds + 7 + 10 + 100);
    EXPECT_EQ(way.GetDBData()->PageId, 100002);
    // Another page follows, so taking this reward moves on to it and the way is not finished.
    EXPECT_FALSE(way.ReceivePageReward());

    way.AddTaskNormalProgress(SurviveWayTaskEnum::SurpriseProp, 0, 1);
    way.ReceiveTaskReward(way.GetSurviveWayVOData().Tasks[0]);
    way.ReceiveTotalReward(way.GetSurviveWayVOData(), false);
    EXPECT_TRUE(way.ReceivePageReward()) << "the last page finishes the way";
    // With no page after it, the id stays on the last page and only the flag tells that its reward
    // is gone.
    EXPECT_EQ(way.GetDBData()->PageId, 100002);
    Deliver();
    // Counted after delivery, so that a later increase can only come from the claim that follows.
    const size_t receives = m_Receives.size();
    way.ReceiveTotalReward(way.GetSurviveWayVOData(), false);
    Deliver();
    EXPECT_EQ(m_Receives.size(), receives) << "a finished way pays nothing more";

    // A page added to the table later is reached at the next start.
    Task(4, 5, 0, 1);
    Page(100003, "4");
    // The second Init starts from the stored finished state, finds the page that now follows,
    // moves to it and clears the flag.
    way.Init();
    EXPECT_EQ(way.GetDBData()->PageId, 100003);
    EXPECT_FALSE(way.ReceivePageReward());
}

TEST_F(SurviveWayTest, ARewardThatCannotBeGrantedLeavesTheTaskAndThePageAsTheyWere) {
    // Item 987654 is in none of the rows this test adds, and both the task and the page try to pay
    // with it.
    Task(1, 2, 0, 1, 0, "[1,987654,1]");
    Page(100001, "1", "[987654,1]");
    // A next page exists, so staying on the first one below is due to the failed reward and not to
    // a lack of pages.
    Page(100002, "1");
    SurviveWayManager& way = SurviveWayManager::Instance();
    way.Init();
    way.AddTaskNormalProgress(SurviveWayTaskEnum::AdVideoDiamond, 0, 1);
    // Built by hand with only the id and the claimable status, so the claim gets as far as the
    // reward.
    VOSurviveWayTaskInfo task;
    task.TaskId = 1;
    task.TaskStatus = VOSurviveWayTaskInfo::Claimable;
    way.ReceiveTaskReward(task);
    Deliver();
    EXPECT_TRUE(m_Receives.empty());
    EXPECT_FALSE(way.GetDBData()->Task[0]->Receive);

    // Marked as claimed directly, since the claim above was refused, to let the page claim go on
    // to its own reward.
    way.GetDBData()->Task[0]->Receive = true;
    way.ReceiveTotalReward(VOSurviveWayInfo{}, false);
    Deliver();
    EXPECT_TRUE(m_Receives.empty());
    EXPECT_EQ(way.GetDBData()->PageId, 100001) << "the page stays to claim";
    EXPECT_FALSE(way.ReceivePageReward());
}

// The page reward by advertisement over the shipped pages: with the SDK a video plays (and succeeds at
// once here) and the reward is five times its counts; without one no video plays and nothing is paid.
TEST(SurviveWayVideoClaim, AWatchedVideoPaysFiveTimesThePageRewardAndNoVideoPaysNothing) {
    for (const bool withSdk : {true, false}) {
        SCOPED_TRACE(withSdk ? "a video" : "no video");
        // Built anew for each run, because whether there is an SDK is decided when the harness is
        // made.
        uitest::FormsHarness f(withSdk);
        f.LoadShippedHeroTables();
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRSurviveWayPage>("SurviveWayPage");
        f.LoadShippedTable<DRSurviveWayTask>("SurviveWayTask");
        SurviveWayManager& way = SurviveWayManager::Instance();
        way.Init();
        // Setting the claimed flags is enough to make the page reward due; the progress is left as
        // it is.
        for (const auto& task : way.GetDBData()->Task)
            task->Receive = true;
        const long long diamonds = ItemManager::Instance().GetItemNum(1002);
        const long long gold = ItemManager::Instance().GetItemNum(1001);
        // The second argument asks for the claim by video.
        way.ReceiveTotalReward(way.GetSurviveWayVOData(), true);
        f.h.Step(2);
        if (withSdk) {
            // The page pays 100 of item 1002 and 1000 of item 1001, so five times that is 500 and
            // 5000.
            EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), diamonds + 500);
            EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), gold + 5000);
            EXPECT_EQ(way.GetDBData()->PageId, 100002);
        } else {
            EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), diamonds);
            EXPECT_EQ(way.GetDBData()->PageId, 100001) << "the page stays as it was";
            EXPECT_FALSE(way.ReceivePageReward());
        }
        // Clears the manager while this run's harness still exists, before the next run starts it
        // again.
        way.Clear();
    }
}

} // namespace
} // namespace game::survivewaytest
