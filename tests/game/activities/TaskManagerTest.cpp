// Tasks and achievements on a fake clock: the first start, the refreshes, progress from the game's events,
// the claims of tasks, achievement stages and activity boxes, and the red-dot queries.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/activities/TaskManager.h"
#include "game/battle/events/BattleRoleComposeActivatedResponseEventArgs.h"
#include "game/battle/events/StatisticsEnemyEvent.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/StagePassEvent.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRDailyMissionStage.h"
#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/data/meta/DRTaskDaily.h"
#include "game/data/meta/DRTaskLib.h"
#include "game/database/PlayerService.h"
#include "game/database/TaskService.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/database/events/DBDailyMissionSwipeEvent.h"
#include "game/database/events/DBItemUpdateEvent.h"
#include "game/database/events/DBOffLineRewardHangupEvent.h"
#include "game/database/events/DBOffLineRewardReceiveEvent.h"
#include "game/database/events/DBPlayerLevelUpEvent.h"
#include "game/database/events/DBRecruitEvent.h"
#include "game/database/events/DBRelicAddEvent.h"
#include "game/database/events/DBRelicBoxOpenEvent.h"
#include "game/database/events/DBRoleBreakThroughEvent.h"
#include "game/database/events/DBRoleLevelUpEvent.h"
#include "game/database/events/DBRoleSkillLevelUpEvent.h"
#include "game/database/events/DBRoleSkillUnlockEvent.h"
#include "game/database/events/DBRoleStarUpEvent.h"
#include "game/database/events/DBRoleUnlockEvent.h"
#include "game/database/events/DBRoleWeaponLevelUpEvent.h"
#include "game/database/events/DBRoleWeaponStarUpEvent.h"
#include "game/database/events/DBSingninReceiveRewardEvent.h"
#include "game/database/events/DBSkillChipRelatedEvent.h"
#include "game/database/events/DBTaskAchieveRewardReceiveEvent.h"
#include "game/database/events/DBTaskActivityRewardReceiveEvent.h"
#include "game/database/events/DBTaskDailyRefreshEvent.h"
#include "game/database/events/DBTaskDailyRewardReceiveEvent.h"
#include "game/heroes/IVipRewards.h"
#include "game/heroes/RewardUtility.h"
#include "game/relics/AddRelicData.h"
#include "game/relics/RelicViews.h"
#include "game/shop/VOMallBaseInfo.h"
#include "game/shop/VipPrevilegeEnum.h"
#include "support/HeroesHarness.h"

namespace game::tasktest {
namespace {

using fw::DateTime;
using heroestest::HeroesTest;

// The VIP bonus as the rewards ask for it: one diamond per claim, for the privilege asked.
struct FakeVip : IVipRewards {
    // Hands out the empty `vip` member, which nothing in these tests fills, so the fake supports
    // reward claims but holds no VIP record to read levels or experience from.
    const DBRef<DBVipInfo>& GetDBData() const override { return vip; }
    void CollectExp(int) override {}
    // Notes the privilege before testing it, so `asked` also shows a request with type 0, which
    // adds no diamond. The method is const, which is why `asked` is mutable. A test can thus check
    // both that the bonus was paid and how often and for what it was requested.
    void VipBonus_Reward(std::vector<VORewardInfo>& rewards, int type) const override {
        asked.push_back(type);
        if (type != 0) rewards.emplace_back(VOItemInfo(1002, 1));
    }
    DBRef<DBVipInfo> vip;
    mutable std::vector<int> asked;
};

// One claim response copied out of its event, so the test can read it after the event is gone.
// `granted` stays empty when the response carries no reward data.
struct Claim {
    int result = -1;
    std::string message;
    std::vector<VOUIItemInfo> granted;
};

// Fixture for the task manager singleton: it swaps in a small task table and a movable clock, and
// records claim responses and refresh notices in arrival order. A test changes `m_Now` to move
// time and calls `Init` itself, after placing any heroes or extra rows the first start should see.
class TaskTest : public HeroesTest {
protected:
    // The order matters: the harness comes first, then the clock and the tables, and
    // `InitManagers` only after both, so managers start with the test's time and rows.
    // `TaskManager::Init` is left to each test, because a first start is itself under test.
    void SetUp() override {
        HeroesTest::SetUp();
        m_Now = DateTime(2027, 3, 1, 10, 0, 0);
        // Both sources capture the fixture and read `m_Now` at each call, so assigning `m_Now` in
        // a test moves the current time and the next refresh together.
        DBRecordClock::SetSources([this] { return m_Now; }, [this] { return NextRefresh(); });
        // Drops both task tables first, so the ids and kinds added below are not mixed with rows
        // that were there before.
        m_Tables.component.DestroyTable<DRTaskDaily>();
        m_Tables.component.DestroyTable<DRTaskLib>();
        AddTasks();
        // One handler takes the three claim events, so `m_Claims` keeps the order of responses
        // across daily, weekly and achievement tasks and activity boxes.
        for (int id : {DBTaskDailyRewardReceiveEvent::EventId(), DBTaskAchieveRewardReceiveEvent::EventId(),
                       DBTaskActivityRewardReceiveEvent::EventId()})
            m_Events->Subscribe(id, fw::EventHandler::Of(this, &TaskTest::OnClaim));
        m_Events->Subscribe(DBTaskDailyRefreshEvent::EventId(),
                            fw::EventHandler::Of(this, &TaskTest::OnRefresh));
        InitManagers();
        // The task feature is open: a restart reads the saved module.
        FunctionUnlockManager::Instance().SetIsTaskUnlock(true);
    }
    // The managers are singletons that outlive a fixture, so the unlock flag and the task state
    // must be reset for the next test. `Clear` also stops the event handling, and it runs before
    // the harness is torn down beneath it.
    void TearDown() override {
        FunctionUnlockManager::Instance().SetIsTaskUnlock(false);
        TaskManager::Instance().Clear();
        HeroesTest::TearDown();
    }

    // The next 05:00 after now.
    DateTime NextRefresh() const {
        // Today's 05:00 counts only when it is still ahead. At 10:00 on 1 March it has passed, so
        // the result is 2 March 05:00; at 03:00 it would be the same day's. At exactly 05:00 the
        // strict comparison gives the next day.
        DateTime at(m_Now.Year(), m_Now.Month(), m_Now.Day(), 5, 0, 0);
        return at > m_Now ? at : at.AddDays(1);
    }

    // Category 1 is daily, 2 weekly and 3 achievement. In `TaskValues` and `TaskReward` the stages
    // stand in parallel: 302 pays 7 at 10 and 9 at 20. `TaskRoleId` "0,0" means no target,
    // "2,1001" means hero 1001. Activity 20 for task 1 and 85 for task 3 are chosen so that the
    // two together open all the boxes, and 303 names an item whose grant fails. Changing a number
    // here moves expectations in several tests.
    void AddTasks() {
        m_Tables
            .Add<DRTaskLib>(1, {{"TaskCategory", "1"},
                                {"TaskType", "21"},
                                {"TaskRoleId", "0,0"},
                                {"TaskValues", "1"},
                                {"TaskReward", "[1,1001,200]"},
                                {"TaskActivity", "20"}})
            .Add<DRTaskLib>(2, {{"TaskCategory", "1"},
                                {"TaskType", "16"},
                                {"TaskRoleId", "0,0"},
                                {"TaskValues", "1"},
                                {"TaskReward", "[1,1002,10]"},
                                {"TaskActivity", "20"}})
            .Add<DRTaskLib>(3, {{"TaskCategory", "1"},
                                {"TaskType", "7"},
                                {"TaskRoleId", "0,0"},
                                {"TaskValues", "10"},
                                {"TaskReward", "[1,1001,50]"},
                                {"TaskActivity", "85"}})
            .Add<DRTaskLib>(101, {{"TaskCategory", "2"},
                                  {"TaskType", "21"},
                                  {"TaskRoleId", "0,0"},
                                  {"TaskValues", "5"},
                                  {"TaskReward", "[1,1002,100]"},
                                  {"TaskActivity", "20"}})
            .Add<DRTaskLib>(301, {{"TaskCategory", "3"},
                                  {"TaskType", "23"},
                                  {"TaskRoleId", "2,1001"},
                                  {"TaskValues", "10,20"},
                                  {"TaskReward", "[1,1002,50]*[1,1002,100]"}})
            .Add<DRTaskLib>(302, {{"TaskCategory", "3"},
                                  {"TaskType", "44"},
                                  {"TaskRoleId", "0,0"},
                                  {"TaskValues", "10,20"},
                                  {"TaskReward", "[1,1002,7]*[1,1002,9]"}})
            .Add<DRTaskLib>(303, {{"TaskCategory", "3"},
                                  {"TaskType", "43"},
                                  {"TaskRoleId", "0,0"},
                                  {"TaskValues", "1"},
                                  {"TaskReward", "[1,999999,1]"}});
        // The two lists have the same counts, 1 to 5, but different items: 1001 for task level 1
        // and 1002 for level 2. The item received therefore tells which level's list a box paid
        // from.
        const std::string boxes1 = "[1001,1]*[1001,2]*[1001,3]*[1001,4]*[1001,5]";
        const std::string boxes2 = "[1002,1]*[1002,2]*[1002,3]*[1002,4]*[1002,5]";
        // The lists are chosen by `Tasktype` (1 daily, 2 weekly) and `DailyTaskLevel`. Each type
        // needs a row for level 1, the level of a first start; the level 2 rows ask for player
        // level 10.
        m_Tables
            .Add<DRTaskDaily>(1, {{"Tasktype", "1"},
                                  {"DailyTaskLevel", "1"},
                                  {"TaskLibIds", "1,2,3"},
                                  {"UnlockPlayerLevel", "1"},
                                  {"DailyActivityRewards", boxes1}})
            .Add<DRTaskDaily>(2, {{"Tasktype", "2"},
                                  {"DailyTaskLevel", "1"},
                                  {"TaskLibIds", "101"},
                                  {"UnlockPlayerLevel", "1"},
                                  {"DailyActivityRewards", boxes1}})
            .Add<DRTaskDaily>(3, {{"Tasktype", "1"},
                                  {"DailyTaskLevel", "2"},
                                  {"TaskLibIds", "2"},
                                  {"UnlockPlayerLevel", "10"},
                                  {"DailyActivityRewards", boxes2}})
            .Add<DRTaskDaily>(4, {{"Tasktype", "2"},
                                  {"DailyTaskLevel", "2"},
                                  {"TaskLibIds", "101"},
                                  {"UnlockPlayerLevel", "10"},
                                  {"DailyActivityRewards", boxes2}});
    }

    // All three events share the response base, so result and message are read through it. The
    // reward data sits in each concrete type, and the event id decides which cast is valid; a
    // fourth subscribed event would fall into the activity box branch and be miscast.
    void OnClaim(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const DBResponseEvent&>(args);
        Claim claim{static_cast<int>(e.ResponseResult), e.Message, {}};
        std::shared_ptr<CommonGetRewardFormData> data;
        if (args.Id() == DBTaskDailyRewardReceiveEvent::EventId())
            data = static_cast<const DBTaskDailyRewardReceiveEvent&>(args).GetRewardFormData;
        else if (args.Id() == DBTaskAchieveRewardReceiveEvent::EventId())
            data = static_cast<const DBTaskAchieveRewardReceiveEvent&>(args).GetRewardFormData;
        else
            data = static_cast<const DBTaskActivityRewardReceiveEvent&>(args).GetRewardFormData;
        // Refused claims may carry no reward data, so the pointer is tested before its items are
        // copied.
        if (data) claim.granted = data->NewUIItemInfos;
        m_Claims.push_back(claim);
    }
    // Keeps the list type of each refresh, 1 for the day and 2 for the week, so a test can check
    // both how many came and in what order.
    void OnRefresh(void*, const fw::GameEventArgs& args) {
        m_Refreshes.push_back(static_cast<const DBTaskDailyRefreshEvent&>(args).TaskType);
    }

    // Returns a reference to the manager's own record, not a snapshot: a test can write through it
    // to set up a state. An unknown id gives an empty reference, which the tests dereference
    // without a check, so ask only for ids in the current list.
    static DBRef<DBTaskProgress> Record(const std::vector<DBRef<DBTaskProgress>>& list, int id) {
        for (const auto& r : list)
            if (r->taskId == id) return r;
        return {};
    }
    // Fetches the list anew at each call, so it still finds the right record after `Init` or
    // `LoadData` has replaced the records. A reference kept from before such a call could be
    // stale.
    static DBRef<DBTaskProgress> Daily(int id) {
        return Record(TaskManager::Instance().DailyTaskProgressList(), id);
    }
    static DBRef<DBTaskProgress> Achievement(int id) {
        return Record(TaskManager::Instance().TaskAchieveProgressList(), id);
    }
    static int Count(const std::vector<VOUIItemInfo>& items, int itemId) {
        int n = 0;
        for (const auto& item : items)
            if (item.ID == itemId) n += item.Number();
        return n;
    }

    // Grants the hero through the normal reward path (type 2, id 1001, count 1), then writes the
    // level straight into the record. That write raises no level-up event, so any hero-level
    // progress seen afterwards comes from the seeding in `Init`. Call it before `Init`.
    void UnlockHero1001AtLevel(int level) {
        RewardUtility::ReceiveReward(RewardUtility::Entries{{2, 1001, 1}}, "测试");
        NewRoleManager::Instance().GetDBRoleInfo(1001)->roleLevel = level;
    }

    // The fake clock, read by both time sources; changing it runs nothing until the manager next
    // looks at the time.
    DateTime m_Now;
    std::vector<Claim> m_Claims;
    std::vector<int> m_Refreshes;
};

TEST_F(TaskTest, AFirstStartBuildsLevelOneListsCountsOneSignInAndSeedsAchievementsQuietly) {
    // Must precede `Init`, since the achievements are seeded from the heroes held at that moment.
    UnlockHero1001AtLevel(10);
    TaskManager& tasks = TaskManager::Instance();
    tasks.Init();
    std::vector<int> daily;
    for (const auto& r : tasks.DailyTaskProgressList())
        daily.push_back(r->taskId);
    EXPECT_EQ(daily, (std::vector<int>{1, 2, 3}));
    // Asserted rather than expected, because the lines below index the first weekly record.
    ASSERT_EQ(tasks.TaskWeekProgressList().size(), 1u);
    // The first start counts one sign-in in both lists. Daily task 1 needs 1, so it is claimable
    // at once (state 1), while weekly task 101 has 1 of its 5.
    EXPECT_EQ(Daily(1)->taskCurrentProgress, 1.f);
    EXPECT_EQ(Daily(1)->taskState, 1);
    EXPECT_EQ(tasks.TaskWeekProgressList()[0]->taskCurrentProgress, 1.f);
    // Hero 1001 at its top level reaches the level-10 stage before anything happened this session.
    EXPECT_EQ(Achievement(301)->taskCurrentProgress, 10.f);
    EXPECT_EQ(Achievement(301)->taskState, 1);
    // 1 March 2027 is a Monday and its 05:00 has passed, so the daily refresh falls on the next
    // morning and the weekly one on the following Monday, 8 March.
    EXPECT_EQ(tasks.DailyRefreshTime(), DateTime(2027, 3, 2, 5, 0, 0));
    EXPECT_EQ(tasks.WeekRefreshTime(), DateTime(2027, 3, 8, 5, 0, 0));
    EXPECT_TRUE(DBService::Instance().HasModule("Task"));
    // Delivers any waiting events before the check, so a refresh notice that was merely queued
    // would be caught: a first start announces none.
    Deliver();
    EXPECT_TRUE(m_Refreshes.empty());

    // A restart three days on refreshes once: the day, then the week.
    m_Now = m_Now.AddDays(9);
    tasks.Init();
    Deliver();
    EXPECT_EQ(m_Refreshes, (std::vector<int>{1, 2}));
    EXPECT_EQ(Daily(1)->taskState, 1) << "the refresh counts the day's sign-in";
    EXPECT_EQ(tasks.DailyRefreshTime(), DateTime(2027, 3, 11, 5, 0, 0));
}

TEST_F(TaskTest, DailyClaimsAnswerWithTheirMessagesAndGrantTheRowWithTheVipBonus) {
    // Constructing the fake is enough for the claims to ask it for the bonus; no test hands it to
    // the manager. It has to stay alive until the last claim.
    FakeVip vip;
    TaskManager& tasks = TaskManager::Instance();
    tasks.Init();
    // The balances are taken after `Init`, so the differences below come from the claims alone.
    const long long money = Held(1001);
    const long long diamonds = Held(1002);
    struct Case {
        int type;
        int id;
        int result;
        std::string message;
    };
    // The cases run in order on the same state. Task 2 has no progress yet, task 1 is claimable
    // and then already claimed, 101 exists but is a weekly id asked of the daily list, and type 4
    // has no list at all.
    const Case cases[] = {
        {1, 2, 1, "任务未完成！"},   {1, 1, 0, "领取每日任务奖励成功！"}, {1, 1, 1, "任务奖励已领取！"},
        {1, 101, 1, "任务不存在！"}, {4, 1, 1, "任务不存在！"},
    };
    // Clearing the claims in each round makes the size check prove one response per request,
    // refused ones included.
    for (const Case& c : cases) {
        m_Claims.clear();
        tasks.ReceiveTaskReward(c.type, c.id, false);
        Deliver();
        ASSERT_EQ(m_Claims.size(), 1u) << c.id;
        EXPECT_EQ(m_Claims[0].result, c.result) << c.id;
        EXPECT_EQ(m_Claims[0].message, c.message) << c.id;
    }
    // One claim out of five succeeded, so money rises by that row's 200 once, and the VIP bonus
    // was requested once. A refusal must neither grant nor ask.
    EXPECT_EQ(Held(1001), money + 200);
    EXPECT_EQ(Held(1002), diamonds + 1) << "the VIP bonus";
    EXPECT_EQ(vip.asked, (std::vector<int>{static_cast<int>(VipPrevilegeEnum::dailyMissionReward)}));
    // Claiming task 1 brings its 20 activity points, which open the first box but not the second.
    // Achievements have no points, and their type answers -1.
    EXPECT_EQ(tasks.GetCurrentTaskActivity(1), 20);
    EXPECT_EQ(tasks.GetCurrentTaskActivity(3), -1);
    EXPECT_EQ(tasks.DailyTaskActivityProgressList()[0]->state, 1);
    EXPECT_EQ(tasks.DailyTaskActivityProgressList()[1]->state, 0);
}

TEST_F(TaskTest, AnAchievementAdvancesThroughItsStagesAndStaysClaimedAfterARestart) {
    FakeVip vip;
    TaskManager& tasks = TaskManager::Instance();
    tasks.Init();
    // A layer of 25 lies beyond both targets of 302, 10 and 20, yet the record stays on its first
    // stage until that stage is claimed; stages are not skipped.
    tasks.GetTrialRoadLayer(25);
    EXPECT_EQ(Achievement(302)->taskState, 1);
    EXPECT_EQ(Achievement(302)->taskTotalProgress, 10.f);
    const long long diamonds = Held(1002);

    // The grant happens inside the call, so the balance can be checked before `Deliver`; only the
    // response event has to wait for it. The 7 is the first stage's reward and the 1 the VIP
    // bonus.
    tasks.ReceiveTaskReward(3, 302, false);
    EXPECT_EQ(Held(1002), diamonds + 7 + 1);
    EXPECT_EQ(Achievement(302)->taskTotalProgress, 20.f);
    EXPECT_EQ(Achievement(302)->taskState, 1) << "25 already passes the next stage";

    // The video claim grants five times the stage's counts and no VIP bonus; the row keeps its own.
    tasks.ReceiveTaskReward(3, 302, true);
    Deliver();
    // The second stage pays 9, times five for the video, which makes 45 on top of the earlier 8. A
    // VIP bonus here would make it 54.
    EXPECT_EQ(Held(1002), diamonds + 8 + 45);
    ASSERT_EQ(m_Claims.back().result, 0);
    EXPECT_EQ(m_Claims.back().message, "领取成就任务奖励成功!");
    // Items of a video claim are marked with situation 3 in the form data.
    for (const auto& item : m_Claims.back().granted)
        EXPECT_EQ(item.PropSituation, 3);
    // Indexed by stage, then entry, then field: second stage, first entry, count. The table row is
    // shared by all later claims, so a multiplied count left in it would pay out again.
    EXPECT_EQ(DataTableUtility::GetDRTaskLib(302)->TaskReward()[1][0][2], 9);
    // After the last stage the record is marked claimed (2) and keeps 20 as its total, since there
    // is no further target to move to.
    EXPECT_EQ(Achievement(302)->taskState, 2);
    EXPECT_EQ(Achievement(302)->taskTotalProgress, 20.f);

    // The restart must not reopen the record, although its progress of 25 is still at or above the
    // total of 20.
    tasks.Init();
    EXPECT_EQ(Achievement(302)->taskState, 2);
    EXPECT_EQ(Achievement(302)->taskTotalProgress, 20.f);
    tasks.ReceiveTaskReward(3, 302, false);
    Deliver();
    EXPECT_EQ(m_Claims.back().message, "任务奖励已领取！");
}

TEST_F(TaskTest, AVideoClaimWhoseGrantFailsLeavesTheRowAndTheRecordAsTheyWere) {
    TaskManager& tasks = TaskManager::Instance();
    tasks.Init();
    // One challenge meets the target of 303, so the claim passes the state check and gets as far
    // as the grant, which throws for item 999999.
    tasks.GetTrialRoadChallengeCount(1);
    ASSERT_EQ(Achievement(303)->taskState, 1);
    EXPECT_ANY_THROW(tasks.ReceiveTaskReward(3, 303, true));
    // The record must still be claimable: marking it before the grant succeeds would cost the
    // player the reward. The row must read 1 again and not 5, even though the call left by an
    // exception.
    EXPECT_EQ(Achievement(303)->taskState, 1);
    EXPECT_EQ(DataTableUtility::GetDRTaskLib(303)->TaskReward()[0][0][2], 1);
}

TEST_F(TaskTest, PointsOpenTheBoxesAndABoxGrantsTheListOfTheLevelAtTheClaim) {
    TaskManager& tasks = TaskManager::Instance();
    tasks.Init();
    KillEnemyCounts kills;
    // Ten normal kills complete task 3, whose target is 10. Task 1 is already claimable from the
    // sign-in counted by `Init`.
    kills[EnemyType::NORMAL] = 10;
    m_Events->FireNow(nullptr, StatisticsEnemyEvent::Create(kills, {}));
    tasks.ReceiveTaskReward(1, 1, false);
    tasks.ReceiveTaskReward(1, 3, false);
    Deliver();
    // 20 points from task 1 and 85 from task 3 give 105, which is enough for the fifth box.
    EXPECT_EQ(tasks.GetCurrentTaskActivity(1), 105);
    for (const auto& box : tasks.DailyTaskActivityProgressList())
        EXPECT_EQ(box->state, 1) << box->index;
    EXPECT_TRUE(tasks.HasDailyTaskReward());
    // The daily list has something to claim, so its type is the one to show.
    EXPECT_EQ(tasks.GetShowTask(), 1);

    // The player reaches task level 2 after the refresh: the box pays the level-2 list.
    PlayerService::Instance().Record.PlayerInfo->taskLevel = 2;
    const long long diamonds = Held(1002);
    m_Claims.clear();
    // Box indexes start at 0, so 4 is the fifth box. Level 2 pays five of item 1002; the level 1
    // list would pay five of 1001 and leave the diamonds unchanged.
    tasks.ReceiveTaskActivityReward(1, 4);
    EXPECT_EQ(Held(1002), diamonds + 5);
    // Three refusals with different causes: the same box again, an index past the five boxes, and
    // a type without boxes. The first has its own message, the other two share one.
    tasks.ReceiveTaskActivityReward(1, 4);
    tasks.ReceiveTaskActivityReward(1, 7);
    tasks.ReceiveTaskActivityReward(3, 0);
    Deliver();
    ASSERT_EQ(m_Claims.size(), 4u);
    EXPECT_EQ(m_Claims[0].message, "领取奖励成功！");
    EXPECT_EQ(m_Claims[1].message, "当前奖励不可领取！");
    EXPECT_EQ(m_Claims[2].message, "奖励不存在！");
    EXPECT_EQ(m_Claims[3].message, "奖励不存在！");
}

TEST_F(TaskTest, AnOnlineMinuteCountsOnlySixtyTicksAfterTheLastSave) {
    // Kind 6 is advanced by `Update`. The target of 9 keeps the task unfinished, so only its
    // progress is under test.
    m_Tables.Add<DRTaskLib>(
        4, {{"TaskCategory", "1"}, {"TaskType", "6"}, {"TaskRoleId", "0,0"}, {"TaskValues", "9"}});
    // The daily table is rebuilt so that the daily list holds nothing but task 4. Both types still
    // get a level 1 row with five boxes.
    m_Tables.component.DestroyTable<DRTaskDaily>();
    m_Tables
        .Add<DRTaskDaily>(1, {{"Tasktype", "1"},
                              {"DailyTaskLevel", "1"},
                              {"TaskLibIds", "4"},
                              {"DailyActivityRewards", "[1001,1]*[1001,1]*[1001,1]*[1001,1]*[1001,1]"}})
        .Add<DRTaskDaily>(2, {{"Tasktype", "2"},
                              {"DailyTaskLevel", "1"},
                              {"TaskLibIds", "101"},
                              {"DailyActivityRewards", "[1001,1]*[1001,1]*[1001,1]*[1001,1]*[1001,1]"}});
    TaskManager& tasks = TaskManager::Instance();
    tasks.Init();
    // The save at tick 30 restarts the count of ticks, so the minute completes at 30 + 60 = 90.
    // Without the restart it would already count at tick 60, and the check at tick 89 would fail.
    for (int tick = 1; tick <= 90; ++tick) {
        tasks.Update();
        if (tick == 30) tasks.SaveData(false);
        if (tick == 89) {
            EXPECT_EQ(Daily(4)->taskCurrentProgress, 0.f);
        }
    }
    EXPECT_EQ(Daily(4)->taskCurrentProgress, 1.f);
}

TEST_F(TaskTest, TheRedDotQueriesFollowTheClaimableRecords) {
    TaskManager& tasks = TaskManager::Instance();
    tasks.Init();
    // The sign-in counted by `Init` makes daily task 1 claimable; the weekly one stands at 1 of 5
    // and no achievement has reached a target.
    EXPECT_TRUE(tasks.HasDailyTaskReward());
    EXPECT_FALSE(tasks.HasWeekTaskReward());
    EXPECT_FALSE(tasks.HasAchieveTaskReward());
    tasks.ReceiveTaskReward(1, 1, false);
    // The daily query covers boxes as well as tasks: the claimed task is gone, but its 20 points
    // opened box 0. Only claiming that box turns the query off.
    EXPECT_TRUE(tasks.HasDailyTaskReward()) << "the first box opened";
    tasks.ReceiveTaskActivityReward(1, 0);
    EXPECT_FALSE(tasks.HasDailyTaskReward());
    // Exactly 10 is enough for the first stage of 302. With nothing left to claim among daily and
    // weekly tasks, the type to show becomes 3.
    tasks.GetTrialRoadLayer(10);
    EXPECT_TRUE(tasks.HasAchieveTaskReward());
    EXPECT_EQ(tasks.GetShowTask(), 3);
}

// A report per event, as the handlers make them.
TEST_F(TaskTest, EventsAdvanceTheirKindsAndNothingCountsAfterClear) {
    // One achievement per kind, added before `Init` so that a record is built for each. The target
    // of 99 is out of reach here, so no record changes state and the progress shows plain counts.
    m_Tables
        .Add<DRTaskLib>(
            401, {{"TaskCategory", "3"}, {"TaskType", "11"}, {"TaskRoleId", "1,10005"}, {"TaskValues", "99"}})
        .Add<DRTaskLib>(
            402, {{"TaskCategory", "3"}, {"TaskType", "40"}, {"TaskRoleId", "0,0"}, {"TaskValues", "99"}})
        .Add<DRTaskLib>(
            403, {{"TaskCategory", "3"}, {"TaskType", "36"}, {"TaskRoleId", "0,0"}, {"TaskValues", "99"}})
        .Add<DRTaskLib>(
            404, {{"TaskCategory", "3"}, {"TaskType", "32"}, {"TaskRoleId", "0,0"}, {"TaskValues", "99"}})
        .Add<DRTaskLib>(
            405, {{"TaskCategory", "3"}, {"TaskType", "0"}, {"TaskRoleId", "0,0"}, {"TaskValues", "99"}})
        .Add<DRTaskLib>(
            406, {{"TaskCategory", "3"}, {"TaskType", "53"}, {"TaskRoleId", "0,0"}, {"TaskValues", "99"}})
        .Add<DRTaskLib>(
            407, {{"TaskCategory", "3"}, {"TaskType", "4"}, {"TaskRoleId", "0,0"}, {"TaskValues", "99"}})
        .Add<DRTaskLib>(
            408, {{"TaskCategory", "3"}, {"TaskType", "9"}, {"TaskRoleId", "0,0"}, {"TaskValues", "99"}});
    // The two stages belong to daily mission 10005, the target of 401, and differ in their order,
    // 5 and 7.
    m_Tables.Add<DRDailyMissionStage>(500005, {{"DailyMissionId", "10005"}, {"Order", "5"}})
        .Add<DRDailyMissionStage>(500007, {{"DailyMissionId", "10005"}, {"Order", "7"}});
    TaskManager& tasks = TaskManager::Instance();
    tasks.Init();
    auto progress = [](int id) { return Achievement(id)->taskCurrentProgress; };

    m_Events->FireNow(
        nullptr, DBDailyMissionSwipeEvent::Create(10005, 500005, nullptr, DBResponseResultEnum::SUCCESS, ""));
    // One successful swipe reaches three kinds, 11, 40 and 36, each by one. Kind 11 counts because
    // its target is the swiped mission.
    EXPECT_EQ(progress(401), 1.f);
    EXPECT_EQ(progress(402), 1.f);
    EXPECT_EQ(progress(403), 1.f);
    // A pass of a daily stage of order 7: the daily kind and the no-kind report, which advances kind 0.
    m_Events->FireNow(nullptr,
                      StagePassEvent::Create(2, 10005, 500007, BattleFinishResultEnum::MISSION_SUCESS));
    EXPECT_EQ(progress(401), 2.f);
    EXPECT_EQ(progress(405), 1.f);
    EXPECT_EQ(progress(404), 0.f);
    m_Events->FireNow(nullptr, StagePassEvent::Create(2, 10005, 500005, BattleFinishResultEnum::GIVE_UP));
    EXPECT_EQ(progress(401), 2.f) << "a lost battle counts nothing";

    // A failed star-up counts nothing; a step without IsUp counts only the star phase.
    m_Events->FireNow(nullptr, DBRoleStarUpEvent::Create(nullptr, false, nullptr, nullptr,
                                                         DBResponseResultEnum::FAILURE, ""));
    m_Events->FireNow(nullptr, DBRoleStarUpEvent::Create(nullptr, false, nullptr, nullptr,
                                                         DBResponseResultEnum::SUCCESS, ""));
    // The successful step without `IsUp` advances kind 53 but not kind 4, and the failed one
    // before it advanced neither, or 406 would read 2.
    EXPECT_EQ(progress(406), 1.f);
    EXPECT_EQ(progress(407), 0.f);

    // Kill statistics: elites as their own kind, others and elite-plus for nothing, one save after all.
    KillEnemyCounts kills;
    kills[EnemyType::NORMAL] = 2;
    kills[EnemyType::SPECIAL] = 3;
    kills[EnemyType::ELITE] = 4;
    kills[EnemyType::OTHER] = 9;
    m_Events->FireNow(nullptr, StatisticsEnemyEvent::Create(kills, {}));
    // Normal and special kills add up for daily task 3, 2 + 3 = 5. The 4 elites go to kind 9
    // alone, and the 9 others appear in neither count.
    EXPECT_EQ(Daily(3)->taskCurrentProgress, 5.f);
    EXPECT_EQ(progress(408), 4.f);

    // A refused sign-in claim is no sign-in.
    m_Events->FireNow(nullptr, DBSingninReceiveRewardEvent::Create(1, nullptr, DBResponseResultEnum::FAILURE,
                                                                   "当前签到奖励不可领取"));
    EXPECT_EQ(Daily(2)->taskCurrentProgress, 0.f);
    m_Events->FireNow(nullptr,
                      DBSingninReceiveRewardEvent::Create(1, nullptr, DBResponseResultEnum::SUCCESS, ""));
    EXPECT_EQ(Daily(2)->taskCurrentProgress, 1.f);

    // `Clear` ends the counting but leaves the records readable, which is why the last two checks
    // can still look them up and find the values from before.
    tasks.Clear();
    m_Events->FireNow(
        nullptr, DBDailyMissionSwipeEvent::Create(10005, 500005, nullptr, DBResponseResultEnum::SUCCESS, ""));
    m_Events->FireNow(nullptr,
                      DBSingninReceiveRewardEvent::Create(1, nullptr, DBResponseResultEnum::SUCCESS, ""));
    EXPECT_EQ(progress(401), 2.f);
    EXPECT_EQ(Daily(2)->taskCurrentProgress, 1.f);
}

// Every handled event with the payload it carries, in turn: the kinds it advances (an achievement a
// kind, 500 + the kind, targeted at hero 1001, chapter 1, relic quality 6, relic hero 1001 or key 77 where
// the kind has a target) and by how much; every other kind stays where it was.
TEST_F(TaskTest, EachHandledEventAdvancesItsKindsByItsPayloadAndOnlyThose) {
    // The first number says what is aimed at: 2 a hero, 3 a chapter, 1 another id such as a relic
    // quality or box key. Kinds missing from this map get "0,0" and match without a target.
    const std::map<int, std::string> targets = {
        {2, "2,1001"},  {3, "2,1001"},  {5, "2,1001"},  {19, "2,1001"}, {24, "2,1001"}, {25, "2,1001"},
        {26, "2,1001"}, {27, "2,1001"}, {45, "2,1001"}, {12, "3,1"},    {29, "3,1"},    {30, "3,1"},
        {46, "1,6"},    {48, "2,1001"}, {52, "1,77"},   {28, "2,1001"}};
    // Kind 23 is left out because row 301 already covers it. Kinds 29, 47 and 49 to 51 appear in
    // no row's `after`, so the final loop proves that none of the events moves them.
    const int kinds[] = {1,  2,  3,  4,  5,  8,  10, 12, 13, 14, 17, 18, 19, 20, 22, 24, 25, 26,
                         27, 28, 29, 30, 37, 38, 39, 41, 42, 45, 46, 47, 48, 49, 50, 51, 52, 53};
    for (int kind : kinds) {
        const auto target = targets.find(kind);
        // A target of 999 lies above every value reached below, so no achievement completes on the
        // way.
        m_Tables.Add<DRTaskLib>(500 + kind, {{"TaskCategory", "3"},
                                             {"TaskType", std::to_string(kind)},
                                             {"TaskRoleId", target != targets.end() ? target->second : "0,0"},
                                             {"TaskValues", "999"}});
    }
    // Difficulty 2 makes 1021 a hard stage, which the stage row needs for its hard-stage kinds.
    // The two relics share hero 1001 and differ in quality, so only 9006 fits the quality target
    // of 6.
    m_Tables.Add<DRChapterStage>(1021, {{"StageDifficulty", "2"}});
    m_Tables.Add<DRRelicStarLevelLib>(9002, {{"RelicQuality", "2"}, {"RelicRole", "1001"}})
        .Add<DRRelicStarLevelLib>(9006, {{"RelicQuality", "6"}, {"RelicRole", "1001"}});
    UnlockHero1001AtLevel(10);
    const DBRef<DBNewRoleInfo> hero = NewRoleManager::Instance().GetDBRoleInfo(1001);
    // These values are read from the records when the events fire: star 3 gives kind 24 its
    // progress, weapon level 7 kind 25 and weapon star 2 kind 26.
    hero->roleStar = 3;
    // Kind 28 counts a hard stage for a hero in the squad that fought it, so hero 1001 has to be
    // placed before the stage is passed.
    ASSERT_TRUE(NewRoleManager::Instance().AddToTeam(1001, 3)) << "the squad of the hard stages";
    auto weapon = std::make_shared<DBNewWeaponInfo>();
    weapon->weaponLevel = 7;
    weapon->weaponStar = 2;
    TaskManager& tasks = TaskManager::Instance();
    tasks.Init();
    // The achievement of a kind: 301 holds hero 1001's level.
    auto progress = [](int kind) { return Achievement(kind == 23 ? 301 : 500 + kind)->taskCurrentProgress; };
    // Builds a successful purchase of the given mall type with one reward entry per count. Several
    // entries check that amounts are summed: 60 and 40 bring kind 18 to 100.
    auto mall = [](int type, std::vector<int> counts) {
        auto info = std::make_shared<VOMallBaseInfo>();
        info->Type = type;
        for (int n : counts)
            info->VORewardInfoList.emplace_back(VOItemInfo(1002, n));
        return DBCommodityBuyEvent::Create(info, nullptr, DBResponseResultEnum::SUCCESS, "");
    };
    using R = DBResponseResultEnum;
    // `after` holds the absolute progress once the event is handled, not the increase. An empty
    // map says that the event changes nothing. `make` builds the event only when its row is run.
    struct Row {
        const char* event;
        std::function<fw::GameEventArgs*()> make;
        std::map<int, float> after; // kind: its progress after the event
    };
    // The rows build on each other and cannot be reordered freely: kind 3 goes from 1 at the hero
    // level to 2 at the breakthrough. Some kinds count up while others are set to the payload's
    // value and may fall, as kind 27 does from 4 to 1.
    const Row rows[] = {
        {"recruit ten", [] { return DBRecruitEvent::Create(1, 10, nullptr, R::SUCCESS, ""); }, {{10, 10}}},
        {"a failed recruit", [] { return DBRecruitEvent::Create(1, 10, nullptr, R::FAILURE, ""); }, {}},
        {"a rewarded video",
         [] { return DBAdVideoPlaySuccessEvent::Create(R::SUCCESS, AdType::RewardedAd, 5, ""); },
         {{1, 1}}},
        {"an interstitial",
         [] { return DBAdVideoPlaySuccessEvent::Create(R::SUCCESS, AdType::InterstitialAd, 5, ""); },
         {}},
        {"a weapon level",
         [&] { return DBRoleWeaponLevelUpEvent::Create(1, 1001, weapon, R::SUCCESS, ""); },
         {{2, 1}, {25, 7}}},
        {"a hero level",
         [&] { return DBRoleLevelUpEvent::Create(hero, R::SUCCESS, ""); },
         {{3, 1}, {23, 10}}},
        {"a breakthrough",
         [&] { return DBRoleBreakThroughEvent::Create(hero, 0, 0, nullptr, R::SUCCESS, ""); },
         {{3, 2}, {23, 10}}},
        {"a star",
         [&] { return DBRoleStarUpEvent::Create(hero, true, nullptr, nullptr, R::SUCCESS, ""); },
         {{4, 1}, {24, 3}, {53, 1}}},
        {"a weapon star",
         [&] { return DBRoleWeaponStarUpEvent::Create(weapon, nullptr, 1001, R::SUCCESS, ""); },
         {{5, 1}, {26, 2}}},
        {"a boss killed",
         [] {
             KillEnemyCounts kills;
             kills[EnemyType::BOSS] = 1;
             return StatisticsEnemyEvent::Create(kills, {});
         },
         {{8, 1}}},
        {"a hard stage of chapter 1",
         [] { return StagePassEvent::Create(1, 1, 1021, BattleFinishResultEnum::MISSION_SUCESS); },
         {{42, 1}, {12, 1}, {30, 1}, {28, 1}}},
        {"a player level", [] { return DBPlayerLevelUpEvent::Create(1, 7, {}, R::SUCCESS, ""); }, {{20, 7}}},
        {"a skill level",
         [] { return DBRoleSkillLevelUpEvent::Create(1001, 1, 4, R::SUCCESS, ""); },
         {{19, 1}, {27, 4}}},
        {"a refused skill unlock",
         [] { return DBRoleSkillUnlockEvent::Create(1001, 1, true, R::FAILURE, ""); },
         {{19, 2}}},
        {"a top skill unlocked",
         [] { return DBRoleSkillUnlockEvent::Create(1001, 1, true, R::SUCCESS, ""); },
         {{19, 3}, {27, 1}}},
        {"diamonds bought",
         [&] {
             return mall(1, {60, 40});
         },
         {{18, 100}}},
        {"a box gift", [&] { return mall(12, {1}); }, {{37, 1}}},
        {"a diamond exchange", [&] { return mall(5, {1}); }, {{38, 1}}},
        {"a hang-up exchange", [&] { return mall(6, {1}); }, {{39, 1}}},
        {"another commodity", [&] { return mall(2, {1}); }, {}},
        {"a hero unlocked", [] { return DBRoleUnlockEvent::Create(1002, R::SUCCESS, ""); }, {{22, 1}}},
        {"diamonds spent", [] { return DBItemUpdateEvent::Create(R::SUCCESS, 2, 1002, 30, ""); }, {{17, 30}}},
        {"diamonds gained", [] { return DBItemUpdateEvent::Create(R::SUCCESS, 1, 1002, 30, ""); }, {}},
        {"money spent", [] { return DBItemUpdateEvent::Create(R::SUCCESS, 2, 1001, 30, ""); }, {}},
        {"a hang-up", [] { return DBOffLineRewardHangupEvent::Create(nullptr, R::SUCCESS, ""); }, {{13, 1}}},
        {"offline rewards",
         [] { return DBOffLineRewardReceiveEvent::Create(nullptr, R::SUCCESS, ""); },
         {{14, 1}}},
        {"an air box",
         [] { return BattleRoleComposeActivatedResponseEventArgs::Create(1001, 1, engine::Vector3{}, 0); },
         {{41, 1}}},
        {"chips bought",
         [] { return DBSkillChipRelatedEvent::Create(ChipNotifyEnum::BUY, R::SUCCESS, 1001, 6); },
         {{45, 6}}},
        {"chips worn",
         [] { return DBSkillChipRelatedEvent::Create(ChipNotifyEnum::EQUIPMENT, R::SUCCESS, 1001, 9); },
         {}},
        {"relics added",
         [] {
             // Kind 46 takes only the 3 of relic 9006, which has the targeted quality 6; adding
             // the 2 of the quality 2 relic 9002 would give 5.
             return DBRelicAddEvent::Create(
                 std::vector<std::shared_ptr<AddRelicData>>{std::make_shared<AddRelicData>(9002, 2, false),
                                                            std::make_shared<AddRelicData>(9006, 3, false)});
         },
         {{46, 3}, {48, 2}}},
        {"a relic box",
         [] {
             // The box key 77 matches the target of kind 52, and the four items in the popup make
             // the progress 4, so items are counted rather than openings.
             return DBRelicBoxOpenEvent::Create(
                 std::make_shared<VORelicGetPopupInfo>(77, std::vector<VORelicItemInfo>(4), 0), R::SUCCESS);
         },
         {{52, 4}}},
    };
    // The expected progress of every watched kind, started from the actual values after `Init`
    // because seeding has already moved some: 301 begins at hero 1001's level 10.
    std::map<int, float> now;
    for (int kind : kinds)
        now[kind] = progress(kind);
    now[23] = progress(23);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        m_Events->FireNow(nullptr, row.make());
        // Only the listed kinds get a new expectation, then all are compared. An event that also
        // moves an unlisted kind therefore fails in its own row, which the trace names.
        for (const auto& [kind, value] : row.after)
            now[kind] = value;
        for (const auto& [kind, value] : now)
            EXPECT_EQ(progress(kind), value) << "kind " << kind;
    }
}

// What a changed table leaves behind: an achievement whose total is no target of its row any more and a
// box whose level lists fewer rewards are refused with their messages and change nothing; a stage task
// aimed at a chapter index is named by that chapter.
TEST_F(TaskTest, ClaimsThatTheTablesNoLongerCoverAreRefusedAndAStageTaskIsNamedByItsChapter) {
    // The target "3,2" means chapter index 2, which is the `Chapter` value of the row added below
    // and not its id 1002.
    m_Tables.Add<DRTaskLib>(320, {{"TaskCategory", "3"},
                                  {"TaskType", "12"},
                                  {"TaskRoleId", "3,2"},
                                  {"TaskValues", "1"},
                                  {"TaskReward", "[1,1002,1]"}});
    m_Tables.Add<DRChapterBase>(1002, {{"Chapter", "2"}});
    m_Tables.Add<DRChapterStage>(1011, {{"StageDifficulty", "1"}});
    // The name text belongs to kind 12, and its placeholder is filled with the chapter's number.
    m_Localization->AddRawString("text_Task_12", "通关第{0}章");
    m_Tables.component.DestroyTable<DRTaskDaily>();
    // Three rewards for five boxes: the boxes at indexes 3 and 4 still have records but nothing to
    // pay.
    const std::string three = "[1001,1]*[1001,2]*[1001,3]";
    m_Tables
        .Add<DRTaskDaily>(1, {{"Tasktype", "1"},
                              {"DailyTaskLevel", "1"},
                              {"TaskLibIds", "1"},
                              {"DailyActivityRewards", three}})
        .Add<DRTaskDaily>(2, {{"Tasktype", "2"},
                              {"DailyTaskLevel", "1"},
                              {"TaskLibIds", "101"},
                              {"DailyActivityRewards", three}});
    TaskManager& tasks = TaskManager::Instance();
    tasks.Init();
    const long long diamonds = Held(1002);
    const long long money = Held(1001);

    // 15 is not among the targets 10 and 20 of row 302. Progress and state are set to look
    // claimable, so the only ground left for a refusal is the total that matches no stage.
    Achievement(302)->taskCurrentProgress = 15;
    Achievement(302)->taskTotalProgress = 15;
    Achievement(302)->taskState = 1;
    // Opened by hand to get past the state check, so that the claim fails on the missing fifth
    // reward.
    tasks.DailyTaskActivityProgressList()[4]->state = 1;
    tasks.ReceiveTaskReward(3, 302, false);
    tasks.ReceiveTaskActivityReward(1, 4);
    Deliver();
    ASSERT_EQ(m_Claims.size(), 2u);
    EXPECT_EQ(m_Claims[0].message, "任务不存在！");
    EXPECT_EQ(m_Claims[1].message, "奖励不存在！");
    // Both records stay claimable and both balances unchanged: a refusal for lack of a table entry
    // must not use up the claim.
    EXPECT_EQ(Achievement(302)->taskState, 1);
    EXPECT_EQ(tasks.DailyTaskActivityProgressList()[4]->state, 1);
    EXPECT_EQ(Held(1002), diamonds);
    EXPECT_EQ(Held(1001), money);

    EXPECT_EQ(VOTaskProgressInfo(*Achievement(320), *DataTableUtility::GetDRTaskLib(320)).TaskName,
              "通关第2章");
    // The event carries chapter index 2 as its second argument, the same number the row aims at,
    // so one pass meets the target of 1.
    m_Events->FireNow(nullptr, StagePassEvent::Create(1, 2, 1011, BattleFinishResultEnum::MISSION_SUCESS));
    EXPECT_EQ(Achievement(320)->taskState, 1) << "a pass of chapter index 2";
}

// A setting is kept by the module's next save, a kill count at once: a reload from the module after a
// trial layer finds it gone, after a battle's kills (four normal, six special) finds them and the kill
// task claimable.
TEST_F(TaskTest, AKillCountIsSavedAtOnceWhileASettingWaitsForTheNextSave) {
    TaskManager& tasks = TaskManager::Instance();
    tasks.Init();
    // Layer 15 is past the first target, so the achievement is claimable in memory, but this call
    // writes nothing to the module.
    tasks.GetTrialRoadLayer(15);
    EXPECT_EQ(Achievement(302)->taskState, 1);
    // Replaces the records with the last saved ones. The progress falls back to the 0 that `Init`
    // stored, which shows that the layer was never saved.
    tasks.LoadData();
    EXPECT_EQ(Achievement(302)->taskCurrentProgress, 0.f);

    KillEnemyCounts kills;
    // 4 + 6 = 10 is exactly the target of daily task 3, so the reload has to bring back both the
    // progress and the claimable state.
    kills[EnemyType::NORMAL] = 4;
    kills[EnemyType::SPECIAL] = 6;
    m_Events->FireNow(nullptr, StatisticsEnemyEvent::Create(kills, {}));
    tasks.LoadData();
    EXPECT_EQ(Daily(3)->taskCurrentProgress, 10.f);
    EXPECT_EQ(Daily(3)->taskState, 1);
}

TEST_F(TaskTest, OnlyTheFirstMatchingRecordAdvancesAndATargetedTaskIgnoresOtherTargets) {
    // 411 has the same kind as 302 and also no target, but comes after it. 412 has the same kind
    // as 301 and aims at hero 1002 instead of 1001.
    m_Tables
        .Add<DRTaskLib>(
            411, {{"TaskCategory", "3"}, {"TaskType", "44"}, {"TaskRoleId", "0,0"}, {"TaskValues", "99"}})
        .Add<DRTaskLib>(
            412, {{"TaskCategory", "3"}, {"TaskType", "23"}, {"TaskRoleId", "2,1002"}, {"TaskValues", "99"}});
    TaskManager& tasks = TaskManager::Instance();
    tasks.Init();
    // A target of -1 stands for none. The walk stops at the first match in the achievement list,
    // so 302 takes the 4 and 411 gets nothing.
    tasks.UpdateTaskNormalProgress(TaskEnum::TrialRoadPassCount, 4.f, -1);
    EXPECT_EQ(Achievement(302)->taskCurrentProgress, 4.f);
    EXPECT_EQ(Achievement(411)->taskCurrentProgress, 0.f);
    // A setting may lower the progress.
    tasks.UpdateTaskNormalProgress(TaskEnum::TrialRoadPassCount, 2.f, -1);
    EXPECT_EQ(Achievement(302)->taskCurrentProgress, 2.f);
    // Without a target the level fits neither 301 nor 412, since both name a hero. With 1002 it
    // passes over 301, although that comes first, and reaches 412. Hero 1001 is not unlocked here,
    // so 301 was seeded with 0.
    tasks.UpdateTaskNormalProgress(TaskEnum::SpecificRoleLevel, 30.f, -1);
    tasks.UpdateTaskNormalProgress(TaskEnum::SpecificRoleLevel, 30.f, 1002);
    EXPECT_EQ(Achievement(301)->taskCurrentProgress, 0.f);
    EXPECT_EQ(Achievement(412)->taskCurrentProgress, 30.f);
}

TEST_F(TaskTest, TheViewListPutsClaimableTasksFirstAndClaimedOnesLast) {
    TaskManager& tasks = TaskManager::Instance();
    tasks.Init();
    // Sets up one task in each state: 1 claimed, 2 made claimable by the sign-in reward, 3
    // unfinished. The expected order 2, 3, 1 differs from the table's 1, 2, 3, so an unsorted list
    // would fail.
    tasks.ReceiveTaskReward(1, 1, false);
    m_Events->FireNow(nullptr,
                      DBSingninReceiveRewardEvent::Create(1, nullptr, DBResponseResultEnum::SUCCESS, ""));
    std::vector<int> order;
    for (const auto& view : tasks.GetTaskProgressInfoList(1))
        order.push_back(view.TaskId);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
    const auto views = tasks.GetTaskProgressInfoList(1);
    // These assertions guard the indexing and dereferencing below; a failed expectation would let
    // the test run on into an empty list.
    ASSERT_FALSE(views[0].TaskRewardInfoList.empty());
    ASSERT_TRUE(views[0].TaskRewardInfoList[0].ItemInfo);
    EXPECT_EQ(views[0].TaskRewardInfoList[0].ItemInfo->Id, 4002) << "the activity points in front";
    EXPECT_EQ(views[0].TaskRewardInfoList[0].ItemInfo->Num, 20);
    // Achievements have no activity boxes, so the answer is an empty optional rather than an empty
    // list.
    EXPECT_FALSE(tasks.GetTaskActivityProcessInfoList(3).has_value());
    ASSERT_EQ(tasks.GetTaskActivityProcessInfoList(2)->size(), 5u);
    // The fifth weekly box shows the 5 of the level 1 list.
    EXPECT_EQ((*tasks.GetTaskActivityProcessInfoList(2))[4].RewardItemInfoList[0].Num, 5);
}

// Uses tables of its own and no fixture, because the index depends on the row and the progress
// alone.
TEST(TaskAchieveView, TheRewardIndexIsTheHighestStageStrictlyBelowTheProgress) {
    tabletest::Tables tables;
    tables.Add<DRTaskLib>(1, {{"TaskValues", "5,10,20"}});
    const DRTaskLib& row = *tables.component.GetDataTable<DRTaskLib>()->Row(1);
    struct Case {
        float progress;
        int index;
    };
    // With targets 5, 10 and 20, a progress of 11 lies above 10 and gives index 1. 20 only equals
    // the last target and stays at 1, and 21 gives 2. Below or at the first target the index is 0,
    // the same as just above it.
    for (const Case c : {Case{0, 0}, Case{5, 0}, Case{6, 0}, Case{11, 1}, Case{20, 1}, Case{21, 2}})
        EXPECT_EQ(VOTaskAchieveProgressInfo::GetRewardIndex(row, c.progress), c.index) << c.progress;
}

} // namespace
} // namespace game::tasktest
