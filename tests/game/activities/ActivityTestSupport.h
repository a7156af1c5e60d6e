/*
 * Puts a fixture's own clock, date component, event component and tables behind the global access
 * points that game code reads (GameEntry, DBRecordClock and DataTableUtility), and takes them away
 * again after each test. SetUp builds from the save folder up to the item manager, so a derived
 * fixture has to call it before starting a manager of its own. A test then moves time with
 * Advance, which changes the manual clock the engine was built on, and calls the manager under
 * test. TearDown has to run before the members die, because those globals hold pointers and
 * callbacks into the fixture.
 */
#pragma once
// A running game in miniature for the activity managers: an engine on a manual clock (UTC, no zone
// offset), the date component with the daily refresh at 05:00, the event component, a fresh save folder
// and small in-memory tables holding the rows the managers read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/time/FixedZone.h"
#include "engine/time/ManualClock.h"
#include "framework/EventComponent.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeSpan.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRBattleEnergy.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/data/battle/DRDailyMissionStage.h"
#include "game/data/battle/DRMonsterManual.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/meta/DRAdsPointConfigLib.h"
#include "game/data/meta/DROffLineReward.h"
#include "game/data/meta/DRSevenDayConfigLib.h"
#include "game/data/meta/DRSignin.h"
#include "game/data/meta/DRSurviveWayPage.h"
#include "game/data/meta/DRSurviveWayTask.h"
#include "game/data/meta/DRTaskDaily.h"
#include "game/data/meta/DRTaskLib.h"
#include "game/data/meta/DRVaultLib.h"
#include "game/database/DBRecordClock.h"
#include "game/heroes/ItemManager.h"
#include "support/DBTestSupport.h"
#include "support/TableTestFixture.h"

namespace game::activitytest {

// 2026-03-01 12:00 local (and UTC): the next daily refresh is 2026-03-02 05:00.
inline fw::DateTime StartTime() {
    // Noon lies past that day's 05:00 refresh, with 17 hours left to the next: advancing 17 hours
    // and one minute gives 2026-03-02 05:01 and crosses exactly one refresh.
    return fw::DateTime(2026, 3, 1, 12, 0, 0);
}

inline engine::Services ClockServices(engine::IClock* clock, engine::ITimeZone* zone) {
    engine::Services s;
    s.clock = clock;
    s.zone = zone;
    return s;
}

class ActivityTest : public dbtest::SaveFolderTest {
protected:
    void SetUp() override {
        dbtest::SaveFolderTest::SetUp();
        auto& go = m_Engine.GetWorld().CreateObject("GameFramework");
        m_Events = &go.AddComponent<fw::EventComponent>();
        GameEntry::SetEvent(m_Events);
        m_DateTime.SetRefreshTime(fw::TimeSpan::FromHours(5));
        GameEntry::SetDateTime(&m_DateTime);
        // Both callbacks capture this, so they are valid as long as the fixture lives; TearDown
        // replaces them with empty ones.
        DBRecordClock::SetSources([this] { return m_DateTime.GetTimeNow(); },
                                  [this] { return m_DateTime.GetNextDayRefreshTime(); });
        // The rows are in memory before the table component is published, and ItemManager starts
        // last, when tables, date and events can all be reached.
        AddRows();
        DataTableUtility::SetComponent(&m_Tables.component);
        ItemManager::Instance().Init();
    }

    // Unhooks in the reverse order of SetUp, with the save folder last. The members are destroyed
    // after this returns, so the four hooks cleared here are not left pointing at them.
    void TearDown() override {
        DataTableUtility::SetComponent(nullptr);
        DBRecordClock::SetSources({}, {});
        GameEntry::SetDateTime(nullptr);
        GameEntry::SetEvent(nullptr);
        dbtest::SaveFolderTest::TearDown();
    }

    // The rows every activity manager reads at start-up.
    void AddRows() {
        using tabletest::Cells;
        m_Tables.Add<DRDailyMissionBase>(10005, {{"Type_", "5"},
                                                 {"DailyChallengeTimes", "3"},
                                                 {"AdsDailyChallengeTimes", "1"},
                                                 {"UnlockPlayerLevel", "1"}});
        m_Tables.Add<DRDailyMissionStage>(500001, {{"DailyMissionId", "10005"}, {"Order", "1"}});
        m_Tables.Add<DRDailyMissionStage>(500002, {{"DailyMissionId", "10005"}, {"Order", "2"}});
        // Worked numbers: below the cap of 30 a point returns per 10 minutes, so 20 becomes 22
        // after 25 minutes. An advertisement adds 10 and may pass the cap, 30 to 40, twice a day;
        // the price list has one entry for each of the three diamond purchases.
        m_Tables.Add<DRBattleEnergy>(1001, {{"Staminaupperlimit", "30"},
                                            {"Recoverytime", "10"},
                                            {"Levelconsumption", "5"},
                                            {"Dailycostconsumption", "6"},
                                            {"Hangingconsumption", "5"},
                                            {"Diamondconsumptiontimes", "3"},
                                            {"Diamondconsumption", "50,100,200"},
                                            {"Advertisingfrequency", "2"},
                                            {"Diamondacquisition", "30"},
                                            {"Adacquisition", "10"}});
        m_Tables.Add<DRItem>(7003).Add<DRItem>(1002).Add<DRItem>(1008);
        // Two difficulties of three and two layers, each layer offering two monster groups; layer 2 offers
        // talent strategy 1, and difficulty 2 opens by stage 1011.
        auto layer = [this](int id, int difficulty, const char* groups, const char* power, Cells more = {}) {
            // more is the lambda's own copy, and these four assignments win over an equal key
            // passed in by the caller.
            more["PushTowerdifficulty"] = std::to_string(difficulty);
            // The row id doubles as the layer number, so numbering runs on through the
            // difficulties: difficulty 2 starts at layer 4, not at 1.
            more["PushTowerlayers"] = std::to_string(id);
            more["PushTowermonstergroup"] = groups;
            more["CombatPowerAdd"] = power;
            m_Tables.Add<DRBattleBaseRoadOfTrial>(id, more);
        };
        layer(1, 1, "1,2", "1");
        layer(2, 1, "1,2", "1",
              {{"PushTowertalent", "1"}, {"Talentrefresh", "0,20,-1"}, {"DoubletalentWay", "30"}});
        layer(3, 1, "1,2", "1");
        layer(4, 2, "3,4", "1.5", {{"Difficultyunlocked", "1011"}});
        layer(5, 2, "3,4", "1.5");
        // Day 3, for instance, becomes row 1003 with the reward 1,1002,30.
        for (int day = 1; day <= 8; ++day)
            m_Tables.Add<DRSignin>(1000 + day, {{"SigninWeek", "1,1002," + std::to_string(day * 10)},
                                                {"SigninFollowup", "[1,1002,1][1,1002,2]"}});
        m_Tables.Add<DROffLineReward>(1, {{"Offlinelevel", "1"}})
            .Add<DROffLineReward>(2, {{"Offlinelevel", "2"}, {"Unlocklevel", "1011"}});
        m_Tables.Add<DRMonsterManual>(1, {{"UnlockStageId", "1011"}, {"UnlockMonsterId", "10010"}});
        m_Tables.Add<DRTaskLib>(1, {{"TaskCategory", "1"}, {"TaskType", "6"}, {"TaskValues", "1"}})
            .Add<DRTaskLib>(2, {{"TaskCategory", "1"}, {"TaskType", "21"}, {"TaskValues", "1"}})
            .Add<DRTaskLib>(101, {{"TaskCategory", "2"}, {"TaskType", "43"}, {"TaskValues", "5"}})
            .Add<DRTaskLib>(201, {{"TaskCategory", "3"}, {"TaskType", "44"}, {"TaskValues", "10"}});
        // The lists name DRTaskLib ids added just above: daily row 1 draws on 1 and 2, row 2 on
        // 101. Task 201 is in no daily list here.
        m_Tables.Add<DRTaskDaily>(1, {{"Tasktype", "1"}, {"DailyTaskLevel", "1"}, {"TaskLibIds", "1,2"}})
            .Add<DRTaskDaily>(2, {{"Tasktype", "2"}, {"DailyTaskLevel", "1"}, {"TaskLibIds", "101"}});
        m_Tables.Add<DRSurviveWayPage>(100001, {{"Survivalchapter", "1"}, {"Survivaltask", "1,2"}})
            .Add<DRSurviveWayPage>(100002, {{"Survivalchapter", "2"}, {"Survivaltask", "3"}});
        m_Tables.Add<DRSurviveWayTask>(1, {{"SurvivalTasktype", "10"}, {"SurvivalTaskValues", "3"}})
            .Add<DRSurviveWayTask>(2, {{"SurvivalTasktype", "11"}, {"SurvivalTaskValues", "10"}})
            .Add<DRSurviveWayTask>(3, {{"SurvivalTasktype", "3"}, {"SurvivalTaskValues", "2"}});
        m_Tables.Add<DRVaultLib>(5201, {{"Initreward", "100"}, {"Rewardcap", "200"}, {"Safetime", "86400"}})
            .Add<DRVaultLib>(5202, {{"Initreward", "200"}, {"Rewardcap", "600"}, {"Safetime", "86400"}});
        m_Tables.Add<DRSevenDayConfigLib>(1001,
                                          {{"Days", "1"}, {"SigninFollowup", "[1,1002,20][1,1002,30]"}});
        m_Tables.Add<DRAdsPointConfigLib>(1);
    }

    // Moves the game clock on.
    void Advance(fw::TimeSpan span) { m_Clock.Advance(span.TotalSeconds()); }

    // Members are built in this order and destroyed in reverse: the clock and zone come before the
    // engine, which is given their addresses, and outlive it.
    engine::ManualClock m_Clock{StartTime().Ticks()};
    engine::FixedZone m_Zone{0};
    engine::Engine m_Engine{engine::FrameConfig{}, ClockServices(&m_Clock, &m_Zone)};
    DateTimeComponent m_DateTime;
    // Borrowed from the GameFramework object in the engine's world; null until SetUp has run.
    fw::EventComponent* m_Events = nullptr;
    tabletest::Tables m_Tables;
};

} // namespace game::activitytest
