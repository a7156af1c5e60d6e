// Start-up of the activity managers on a fresh save folder: each builds and saves its module, the saved
// module reads back, a second Init leaves every handler subscribed once, Clear removes them, and the
// once-a-second updates do nothing before Init.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ActivityTestSupport.h"
#include "game/activities/DailyMissionManager.h"
#include "game/activities/MonsterManualManager.h"
#include "game/activities/OffLineRewardManager.h"
#include "game/activities/SevenDayAdRewardManager.h"
#include "game/activities/SigninManager.h"
#include "game/activities/SurviveWayManager.h"
#include "game/activities/TaskManager.h"
#include "game/activities/TrialLandManager.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/battle/RoleTalentManager.h"
#include "game/campaign/StagePassEvent.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/database/BattleEnergyService.h"
#include "game/database/DBService.h"
#include "game/database/DailyMissionService.h"
#include "game/database/MonsterManualService.h"
#include "game/database/OffLineRewardService.h"
#include "game/database/SevenDayAdRewardService.h"
#include "game/database/SigninService.h"
#include "game/database/SurviveWayService.h"
#include "game/database/TaskService.h"
#include "game/database/TrialLandService.h"
#include "game/database/VaultService.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/database/events/DBChapterStagePassEvent.h"
#include "game/database/events/DBPlayerLevelUpEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/shop/VaultManager.h"

namespace game {
namespace {

// The shared fixture with the stage its monster-manual row unlocks at, which the manual looks up.
class ActivityTest : public activitytest::ActivityTest {
protected:
    // The base class prepares the tables first, and the stage row has to be in place before
    // MonsterManualManager::Init looks it up.
    void SetUp() override {
        activitytest::ActivityTest::SetUp();
        m_Tables.Add<DRChapterStage>(1011, {{"Chapter", "1"}});
    }
};
using fw::DateTime;

// Starts eleven managers in one fixed order. Calling it twice in a test plays a restart: the
// singletons and the save folder stay, and each Init has to cope with what the first one left
// behind.
void InitAll() {
    SigninManager::Instance().Init();
    DailyMissionManager::Instance().Init();
    OffLineRewardManager::Instance().Init();
    MonsterManualManager::Instance().Init();
    TrialLandManager::Instance().Init();
    RoleTalentManager::Instance().Init();
    TaskManager::Instance().Init();
    SurviveWayManager::Instance().Init();
    VaultManager::Instance().Init();
    BattleEnergyManager::Instance().Init();
    SevenDayAdRewardManager::Instance().Init();
}

// Covers only some of the managers started by InitAll; the sign-in, monster manual, role talent,
// vault and battle energy managers are not cleared here. A test that calls InitAll ends with this,
// so that no handler of the six stays subscribed for the next test.
void ClearAll() {
    DailyMissionManager::Instance().Clear();
    OffLineRewardManager::Instance().Clear();
    TrialLandManager::Instance().Clear();
    TaskManager::Instance().Clear();
    SurviveWayManager::Instance().Clear();
    SevenDayAdRewardManager::Instance().Clear();
}

TEST_F(ActivityTest, AFreshFolderGetsEveryModuleBuiltSavedAndReadableAgain) {
    InitAll();
    const DateTime nextRefresh(2026, 3, 2, 5, 0, 0);

    // Each module is on disk; a load from the file gives back what the manager built.
    struct Check {
        const char* module;
        std::function<void()> readBack;
    };
    // Each module is checked in a function of its own. A failing ASSERT returns only from that
    // function, so the modules after it are still checked, which one long test body would not
    // allow.
    const std::vector<Check> checks = {
        {"Signin",
         [] {
             // Day 8 pays 8 x 10 = 80 in the first cycle. The refresh moment is still the default
             // DateTime because Init does not set it; the first Update does.
             auto& s = SigninService::Instance();
             s.LoadData(std::nullopt);
             ASSERT_EQ(s.Record.SigninInfoList.size(), 8u);
             EXPECT_EQ(s.Record.SigninInfoList[0]->signState, 1);
             EXPECT_EQ(s.Record.SigninInfoList[1]->signState, 0);
             EXPECT_EQ(s.Record.SigninInfoList[7]->RewardInfo->num, 80);
             EXPECT_EQ(s.Record.SigninRefreshTime, DateTime());
         }},
        {"DailyMission",
         [&] {
             // The one mission starts with its sweeps full, 3 of 3, and is selected from the
             // start.
             auto& s = DailyMissionService::Instance();
             s.LoadData(std::nullopt);
             ASSERT_EQ(s.Record.DailyMissionInfoList.size(), 1u);
             EXPECT_EQ(s.Record.DailyMissionInfoList[0]->id, 10005);
             EXPECT_EQ(s.Record.DailyMissionInfoList[0]->sweepTimes, 3);
             EXPECT_EQ(s.Record.DailyMissionInfoList[0]->maxSweepTimes, 3);
             EXPECT_EQ(s.Record.DailyMissionInfoList[0]->adsSweepTimes, 1);
             EXPECT_EQ(s.Record.RefreshDateTime, nextRefresh);
             EXPECT_EQ(s.Record.CurSelect, 10005);
         }},
        {"OffLineReward",
         [&] {
             auto& s = OffLineRewardService::Instance();
             s.LoadData(std::nullopt);
             EXPECT_EQ(s.Record.Level, 1);
             // The offline time is set one hour before the start of the clock, so a new player
             // already has an hour behind them when the first reward is worked out.
             EXPECT_EQ(s.Record.OffLineTime, activitytest::StartTime().AddHours(-1));
             EXPECT_EQ(s.Record.HangupRefreshTime, nextRefresh);
         }},
        {"MonsterManual",
         [] {
             auto& s = MonsterManualService::Instance();
             s.LoadData(std::nullopt);
             ASSERT_TRUE(s.monsterInfo);
             EXPECT_FALSE(s.monsterInfo->IsUnlock);
         }},
        {"TrialLand",
         [&] {
             auto& s = TrialLandService::Instance();
             s.LoadData(std::nullopt);
             ASSERT_TRUE(s.TrialLandInfo);
             EXPECT_EQ(s.TrialLandInfo->CurrentLayer, 1);
             EXPECT_EQ(s.TrialLandInfo->CurrentDiff, 1);
             EXPECT_EQ(s.TrialLandInfo->ChallengeNum, 0);
             EXPECT_EQ(s.TrialLandInfo->NextRefreshTime, nextRefresh);
         }},
        {"Task",
         [&] {
             // The daily refresh is the coming 5 o'clock, 2 March, and the weekly one lies six
             // days after it, on 8 March. Loading first makes sure that the lists come from the
             // file and not from what the manager left in memory.
             auto& s = TaskService::Instance();
             s.LoadData(std::nullopt);
             ASSERT_EQ(s.DailyTaskProgressList.size(), 2u);
             EXPECT_EQ(s.DailyTaskProgressList[1]->taskId, 2);
             // Fresh task data counts one day of signing in.
             EXPECT_EQ(s.DailyTaskProgressList[1]->taskState, 1);
             ASSERT_EQ(s.TaskWeekProgressList.size(), 1u);
             ASSERT_EQ(s.TaskAchieveProgressList.size(), 1u);
             EXPECT_EQ(s.TaskAchieveProgressList[0]->taskTotalProgress, 10.0f);
             EXPECT_EQ(s.DailyTaskActivityProgressList.size(), 5u);
             EXPECT_EQ(s.DailyRefreshTime, nextRefresh);
             EXPECT_EQ(s.WeekRefreshTime, nextRefresh.AddDays(6));
         }},
        {"SurviveWay",
         [] {
             auto& s = SurviveWayService::Instance();
             s.LoadData(std::nullopt);
             ASSERT_TRUE(s.SurviveWayInfo);
             EXPECT_EQ(s.SurviveWayInfo->PageId, 100001);
             ASSERT_EQ(s.SurviveWayInfo->Task.size(), 2u);
             EXPECT_EQ(s.SurviveWayInfo->Task[0]->TaskType, SurviveWayTaskEnum::TrialWayChallengeCount);
             EXPECT_EQ(s.SurviveWayInfo->Task[1]->TotalProgress, 10);
         }},
        {"Vault",
         [] {
             // Both vaults are built and saved at the first start, each with its own opening
             // amount of diamonds, and not just the one that is current.
             auto& s = VaultService::Instance();
             s.LoadData(std::nullopt);
             ASSERT_EQ(s.VaultInfos.Size(), 2u);
             EXPECT_EQ((*s.VaultInfos.Find(5201))->CurrentDiamondNum, 100);
             EXPECT_EQ((*s.VaultInfos.Find(5202))->CurrentDiamondNum, 200);
         }},
        {"BattleEnergy",
         [] {
             auto& s = BattleEnergyService::Instance();
             s.LoadData(std::nullopt);
             EXPECT_EQ(s.Record.EnergyNum, 30);
             EXPECT_EQ(s.Record.DiamondBuyCount, 3);
             EXPECT_EQ(s.Record.AdBuyCount, 2);
             EXPECT_EQ(s.Record.RecoveryStartTime, DateTime());
         }},
        {"SevenDayAd",
         [&] {
             auto& s = SevenDayAdRewardService::Instance();
             s.LoadData(std::nullopt);
             ASSERT_TRUE(s.SevenDayAdInfo);
             EXPECT_EQ(s.SevenDayAdInfo->SigninRefreshTime, nextRefresh);
             EXPECT_EQ(s.SevenDayAdInfo->AdPointWatchCountInfos.Size(), 1u);
         }},
    };
    // HasModule shows that the module was really saved, apart from the values that the read-back
    // checks. The trace names the module, since the failing line alone may sit deep in a shared
    // loop.
    for (const Check& check : checks) {
        SCOPED_TRACE(check.module);
        EXPECT_TRUE(DBService::Instance().HasModule(check.module));
        check.readBack();
    }
    // The first start also puts 30 of item 7003 in the bag, the same number as the EnergyNum read
    // back above.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(7003), 30);
    EXPECT_TRUE(SevenDayAdRewardManager::Instance().HasCanOpenReward());
    ClearAll();
}

TEST_F(ActivityTest, InitTwiceSubscribesEachHandlerOnceAndClearRemovesThem) {
    InitAll();
    // The event pool refuses a duplicate handler, so a second Init must unsubscribe first.
    ASSERT_NO_THROW(InitAll());
    // These totals depend on which managers listen to which event. A manager that gains or loses a
    // subscription changes them, and one that forgets to unsubscribe in Clear shows up in the
    // zeros further down.
    EXPECT_EQ(m_Events->HandlerCount(DBVipUpgradeEvent::EventId()), 3); // daily missions, trial land, offline
    EXPECT_EQ(m_Events->HandlerCount(DBChapterStagePassEvent::EventId()), 1); // offline
    EXPECT_EQ(m_Events->HandlerCount(StagePassEvent::EventId()),
              4); // daily missions, trial land, tasks, survive way
    EXPECT_EQ(m_Events->HandlerCount(DBAdVideoPlaySuccessEvent::EventId()), 2); // seven-day rewards, tasks
    ClearAll();
    EXPECT_EQ(m_Events->HandlerCount(DBVipUpgradeEvent::EventId()), 0);
    EXPECT_EQ(m_Events->HandlerCount(DBChapterStagePassEvent::EventId()), 0);
    EXPECT_EQ(m_Events->HandlerCount(StagePassEvent::EventId()), 0);
    EXPECT_EQ(m_Events->HandlerCount(DBAdVideoPlaySuccessEvent::EventId()), 0);
    // Clearing again, or before any Init, is harmless.
    EXPECT_NO_THROW(ClearAll());
}

TEST_F(ActivityTest, ASuccessfulPlayerLevelUpSetsThePlayerLevelTasksToTheNewLevel) {
    // The row must be there before Init, which builds the achievement list from the table. A row
    // added later would not be found by the lookup below.
    m_Tables.Add<DRTaskLib>(202, {{"TaskCategory", "3"}, {"TaskType", "20"}, {"TaskValues", "10"}});
    TaskManager& tasks = TaskManager::Instance();
    tasks.Init();
    // Searches the list again on each call and returns -1 when the task is missing. Real progress
    // is never negative, so the ASSERT on the starting value can tell a missing task from one at
    // 0.
    auto progress = [&] {
        for (const auto& task : tasks.TaskAchieveProgressList())
            if (task->taskId == 202) return task->taskCurrentProgress;
        return -1.f;
    };
    const float start = progress();
    ASSERT_GE(start, 0.f) << "the task is listed";
    m_Events->FireNow(nullptr, DBPlayerLevelUpEvent::Create(1, 6, {}, DBResponseResultEnum::FAILURE, ""));
    EXPECT_EQ(progress(), start);
    // The task takes over the new level as its progress: it reads 6 and not a sum of the levels
    // gained. The same event marked as a failure has just left it at its starting value.
    m_Events->FireNow(nullptr, DBPlayerLevelUpEvent::Create(1, 6, {}, DBResponseResultEnum::SUCCESS, ""));
    EXPECT_EQ(progress(), 6.f);
    tasks.Clear();
}

TEST_F(ActivityTest, ASecondStartLoadsTheSavedModulesInsteadOfRebuildingThem) {
    InitAll();
    // Both calls leave a trace that a rebuild would wipe out. Clearing layer 1 with a reward of 40
    // moves the player to layer 2, and one battle costs 5 energy, 30 - 5 = 25. A module built anew
    // would show layer 1 and an energy of 30 again.
    TrialLandManager::Instance().UpdateDbData(1, 40, true);
    ASSERT_TRUE(BattleEnergyManager::Instance().ConsumeEnergy(DailyMissionType::NONE));
    InitAll();
    EXPECT_EQ(TrialLandManager::Instance().GetCurrentLayer(), 2);
    EXPECT_EQ(TrialLandManager::Instance().GetRewardInfoNotNull().Number(), 40);
    // No second first-start grant of energy.
    EXPECT_EQ(BattleEnergyManager::Instance().GetCurrentEnergyNum(), 25);
    ClearAll();
}

// Each manager singleton lives for the whole process, so the state before any Init is only seen in a
// process of its own: the death-test child re-runs just this test.
TEST_F(ActivityTest, UpdatesBeforeInitChangeNothing) {
    // In this style the child process starts the test program again and runs only this test up to
    // the statement below. A plain fork would copy the managers as earlier tests left them,
    // already initialised.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The clock goes three days ahead, past any refresh moment, so a tick that did not wait for
    // Init would have work to do and would save a module. The child exits with 0 only if no module
    // was saved, no energy was loaded, no quick hang-up was counted and no item was granted. _Exit
    // ends it at once, without running static destructors.
    EXPECT_EXIT(
        {
            Advance(fw::TimeSpan::FromDays(3));
            SigninManager::Instance().Update();
            DailyMissionManager::Instance().Update();
            OffLineRewardManager::Instance().Update();
            TrialLandManager::Instance().Update();
            TaskManager::Instance().Update();
            VaultManager::Instance().Update();
            SevenDayAdRewardManager::Instance().Update();
            BattleEnergyManager::Instance().Update();
            bool any = false;
            for (const char* module : {"Signin", "DailyMission", "OffLineReward", "TrialLand", "Task",
                                       "Vault", "SevenDayAd", "BattleEnergy"})
                any = any || DBService::Instance().HasModule(module);
            const bool untouched = !any && !BattleEnergyManager::Instance().IsLoaded() &&
                                   OffLineRewardManager::Instance().FastHangupNum() == 0 &&
                                   ItemManager::Instance().GetItemNum(7003) == 0;
            std::_Exit(untouched ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace game
