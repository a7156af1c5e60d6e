/*
 * Checks the game's notion of time in two parts: refresh times, differences and day counts
 * computed from given dates, and then "now" as read through an engine with a hand-moved clock, a
 * fixed zone and a scripted HTTP client. DateTimeComponent takes its refresh time from a setter or
 * from the game basics table, and its current time from the device clock until TimeStampComponent
 * has web time. The table source, the time stamp entry and the register time source are static, so
 * tests that set them also put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/time/FixedZone.h"
#include "engine/time/ManualClock.h"
#include "framework/DataTableComponent.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/TimeStampComponent.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DataTableExtension.h"
#include "game/data/DataTableUtility.h"
#include "support/TestPaths.h"

namespace game {
namespace {

using fw::DateTime;
using fw::TimeSpan;

TimeSpan Hms(int h, int m, int s) {
    return TimeSpan::FromSeconds(h * 3600.0 + m * 60.0 + s);
}

TEST(GameClockTest, TheNextRefreshIsTodayWhileAheadElseTheNextDay) {
    struct Case {
        TimeSpan refresh;
        DateTime now;
        DateTime next;
    };
    const std::vector<Case> cases = {
        {Hms(5, 0, 0), DateTime(2026, 3, 1, 4, 59, 59), DateTime(2026, 3, 1, 5, 0, 0)},
        {Hms(5, 0, 0), DateTime(2026, 3, 1, 5, 0, 0), DateTime(2026, 3, 2, 5, 0, 0)}, // exactly at it
        {Hms(5, 0, 0), DateTime(2026, 3, 1, 23, 59, 59), DateTime(2026, 3, 2, 5, 0, 0)},
        {Hms(5, 0, 0), DateTime(2026, 12, 31, 6, 0, 0), DateTime(2027, 1, 1, 5, 0, 0)},
        {Hms(5, 0, 0), DateTime(2028, 2, 28, 5, 0, 1), DateTime(2028, 2, 29, 5, 0, 0)},
        {Hms(0, 0, 0), DateTime(2026, 3, 1, 0, 0, 0), DateTime(2026, 3, 2, 0, 0, 0)},
        {Hms(0, 0, 0), DateTime(2026, 3, 1, 13, 30, 0), DateTime(2026, 3, 2, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        // A fresh component per case keeps a refresh time from carrying over, and setting it by
        // hand means no data table is needed.
        DateTimeComponent clock;
        clock.SetRefreshTime(c.refresh);
        EXPECT_EQ(clock.GetNextDayRefreshTime(c.now), c.next) << c.now.ToString();
    }
}

TEST(GameClockTest, TheRefreshTimeIsReadFromTheShippedGameBasicsOnceAndKept) {
    std::ifstream in(std::filesystem::path(test_paths::SourceContent()) /
                         "Assets/GameMain/Configs/DataTables/GameBasic.txt",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    fw::DataTableComponent tables;
    auto* table = tables.CreateTable<DRGameBasic>();
    ASSERT_EQ(DataTableExtension::ParseText(*table, "GameBasic", text.str()), "");
    // The component is reached through a static pointer to this local object, which is why the
    // pointer is cleared again at the end of the test.
    DataTableUtility::SetComponent(&tables);
    ASSERT_EQ(table->Count(), 1);
    DateTimeComponent clock;
    EXPECT_EQ(clock.GetNextDayRefreshTime(DateTime(2026, 3, 1, 4, 0, 0)), DateTime(2026, 3, 1, 5, 0, 0));
    // The table is not read again.
    tables.DestroyTable<DRGameBasic>();
    // With the table destroyed, 5:00 can only come from the value kept by the first call; 6:00 is
    // past it, so the answer moves to the next day.
    EXPECT_EQ(clock.GetNextDayRefreshTime(DateTime(2026, 3, 1, 6, 0, 0)), DateTime(2026, 3, 2, 5, 0, 0));
    DataTableUtility::SetComponent(nullptr);
}

TEST(GameClockTest, AnUnreadableRefreshTimeIsMidnightWithOneWarning) {
    engine::MemorySink log;
    engine::ScopedSink sink(log);
    EXPECT_EQ(DateTimeComponent::ParseRefreshTime("5:00:00"), Hms(5, 0, 0));
    EXPECT_EQ(DateTimeComponent::ParseRefreshTime("05:30:15"), Hms(5, 30, 15));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    // "25:00:00" has an hour out of range and "5:00" lacks the seconds; both give the zero
    // TimeSpan, which is midnight, instead of a partly read time.
    for (const char* text : {"", "five", "25:00:00", "5:00"}) {
        log.Clear();
        EXPECT_EQ(DateTimeComponent::ParseRefreshTime(text), TimeSpan()) << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, text));
    }
}

TEST(GameClockTest, TimeDifferencesCountHoursAcrossDaysWithoutPadding) {
    const DateTime a(2026, 3, 1, 10, 0, 0);
    // One day and one hour make 25 hours, so the text reads "25:3:7": days are folded into the
    // hours, and minutes and seconds get no leading zero.
    const DateTime b = a + TimeSpan::FromDays(1) + Hms(1, 3, 7);
    EXPECT_EQ(DateTimeComponent::GetTimeDifference2String(a, b), "25:3:7");
    EXPECT_EQ(DateTimeComponent::GetTimeDifference2String(b, a), "25:3:7");
    EXPECT_EQ(DateTimeComponent::GetTimeDifference2String(a, a), "0:0:0");
    EXPECT_EQ(DateTimeComponent::GetTimeDifference(b, a), DateTimeComponent::GetTimeDifference(a, b));
    // The 999 milliseconds are cut off, not rounded, or the result would be a full minute.
    EXPECT_EQ(
        DateTimeComponent::GetTimeDifference2String(a, a + Hms(0, 0, 59) + TimeSpan::FromMilliseconds(999)),
        "0:0:59");
}

TEST(GameClockTest, CumulativeDaysRoundUp) {
    const DateTime now(2026, 3, 10, 12, 0, 0);
    // A started day counts as a whole one: 0.01 days is 864 seconds and gives 1, while exactly 1.0
    // stays 1 and zero elapsed time stays 0.
    const std::vector<std::pair<double, int>> cases = {{1.2, 2}, {0.01, 1}, {1.0, 1}, {0.0, 0}, {30.5, 31}};
    for (const auto& [days, expected] : cases)
        EXPECT_EQ(DateTimeComponent::GetCumulativeTime(now, now - TimeSpan::FromSeconds(days * 86400.0)),
                  expected)
            << days;
}

class GameClockOnTheWebClockTest : public ::testing::Test {
protected:
    static engine::Services Fakes(engine::IClock* clock, engine::ITimeZone* zone, engine::IHttpClient* http) {
        engine::Services s;
        s.clock = clock;
        s.zone = zone;
        s.http = http;
        return s;
    }
    void TearDown() override {
        GameEntry::SetTimeStamp(nullptr);
        DateTimeComponent::SetRegisterTimeSource({});
    }

    // The clock, zone and client are declared before the engine because it is built with their
    // addresses; members are destroyed in reverse order, so they also outlive it.
    engine::ManualClock deviceClock{DateTime(2026, 3, 1, 12, 0, 0).Ticks()};
    engine::FixedZone zone{8 * 60};
    engine::FakeHttpClient http;
    engine::Engine eng{engine::FrameConfig{}, Fakes(&deviceClock, &zone, &http)};
    DateTimeComponent clock;
};

TEST_F(GameClockOnTheWebClockTest, NowIsTheDeviceClockWithoutWebTime) {
    // The device clock holds 12:00 and the zone adds 8 * 60 minutes, which makes it 20:00 local
    // time.
    EXPECT_EQ(clock.GetTimeNow(), DateTime(2026, 3, 1, 20, 0, 0));
    deviceClock.Advance(90);
    EXPECT_EQ(clock.GetTimeNow(), DateTime(2026, 3, 1, 20, 1, 30));
    // From 20:01:30, one day on, two hours back, three minutes on and four seconds back is
    // 18:04:26 the next day; negative parts are allowed.
    EXPECT_EQ(clock.GetTimeTargetFromNow(1, -2, 3, -4), DateTime(2026, 3, 2, 18, 4, 26));
    // The target passed 90 seconds ago, and the countdown goes below zero instead of stopping
    // there.
    EXPECT_LT(clock.GetTimeCountDown(DateTime(2026, 3, 1, 20, 0, 0)), TimeSpan());
    clock.SetRefreshTime(Hms(5, 0, 0));
    // Today's 5:00 is over, so the count runs to tomorrow's: 3:58:30 to midnight plus 5 hours.
    EXPECT_EQ(clock.GetRefreshTimeCountDown(), Hms(8, 58, 30));
}

TEST_F(GameClockOnTheWebClockTest, NowFollowsTheTimeStampComponentsClock) {
    http.Attach(eng);
    http.ScriptExact("https://time.test/", engine::FakeHttpClient::Respond(
                                               200, "", {{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}}, 1));
    eng.GetWorld().CreateScene("GameMain");
    auto& timeStamp = eng.GetWorld().CreateObject("GameFramework").AddComponent<TimeStampComponent>();
    timeStamp.IsUseWebTime = true;
    timeStamp.m_Urls = {"https://time.test/"};
    GameEntry::SetTimeStamp(&timeStamp);
    timeStamp.GetServerTime({});
    // The request is answered while frames run, so web time isn't expected until some have been
    // stepped.
    eng.Frames().StepFrames(2);
    ASSERT_TRUE(timeStamp.HasWebTime());
    EXPECT_EQ(clock.GetTimeNow().Date(), DateTime(1994, 11, 15));
    // The Date header's 08:12 GMT plus the zone's eight hours gives 16:12, so web time goes
    // through the same zone as device time.
    EXPECT_EQ(clock.GetTimeNow().Hour(), 16);
    DateTimeComponent::SetRegisterTimeSource([] { return DateTime(1994, 11, 13, 20, 0, 0); });
    // From the 13th at 20:00 to the 15th at 16:12 is one day and about 20 hours, which rounds up
    // to 2.
    EXPECT_EQ(clock.GetCumulativeTime(), 2);
}

} // namespace
} // namespace game
