// Daily missions: the stage chosen for a battle, the missing-mission message and the daily reset.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ActivityTestSupport.h"
#include "game/activities/DailyMissionManager.h"
#include "game/database/DailyMissionService.h"
#include "game/database/events/DBDailyMissionRefreshEvent.h"

namespace game {
namespace {

class DailyMissionTest : public activitytest::ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        daily.Init();
    }
    void TearDown() override {
        daily.Clear();
        ActivityTest::TearDown();
    }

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
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "10009在日常本表中不存在！");
    }
    EXPECT_THROW(daily.EnterDailyMissionBattle(10009, 500001), std::runtime_error);
    EXPECT_EQ(daily.GetDBDailyMissionInfo(10009), nullptr);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "日常本10009不存在!"));
}

TEST_F(DailyMissionTest, TheViewCarriesTheRowAndTheDaysCounts) {
    const VODailyMissionInfo info = daily.GetDailyMissionInfo(10005);
    EXPECT_EQ(info.ID, 10005);
    EXPECT_EQ(info.Type, 5);
    EXPECT_EQ(info.Name, "text_dailymission_title_10005");
    EXPECT_EQ(info.SweepTimes, 3);
    EXPECT_EQ(info.AdsSweepTimes, 1);
    // The player has no level yet (below the unlock level 1).
    EXPECT_EQ(info.State, 0);
    ASSERT_EQ(info.DailyMissionStageInfoList.size(), 2u);
    EXPECT_EQ(info.DailyMissionStageInfoList[0].StageId, 500001);
}

TEST_F(DailyMissionTest, TheCountsResetOncePerRefreshMomentAndOnlyAfterInit) {
    daily.DailyMissionInfoList()[0]->sweepTimes = 0;
    daily.DailyMissionInfoList()[0]->adsSweepTimes = 0;
    int refreshes = 0;
    struct Counter {
        int* count;
        void On(void*, const fw::GameEventArgs&) { ++*count; }
    } counter{&refreshes};
    const auto handler = fw::EventHandler::Of(&counter, &Counter::On);
    m_Events->Subscribe(DBDailyMissionRefreshEvent::EventId(), handler);

    daily.Update();
    EXPECT_EQ(daily.DailyMissionInfoList()[0]->sweepTimes, 0) << "before the refresh moment";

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

} // namespace
} // namespace game
