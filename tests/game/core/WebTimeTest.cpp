/*
 * Drives the game's clock with a fake HTTP client, a settable device clock and a fixed time zone,
 * so that no test depends on the network or the real time. Each fetch asks the listed servers and
 * takes the time from the Date header of an answer. The tests script the answers by frame number,
 * run the engine forward and then look at the callback count, the log and the clock. The engine
 * runs 60 frames to the second here, so the give-up after 5 s comes at about frame 300.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/time/FixedZone.h"
#include "engine/time/ManualClock.h"
#include "game/core/GameEntry.h"
#include "game/core/TimeStampComponent.h"

namespace game {
namespace {

// The offset is in minutes, 480 for UTC+8.
constexpr int Beijing = 8 * 60;

// 2026-03-01 12:00:00 UTC on the device.
int64_t DeviceTicks() {
    return fw::DateTime(2026, 3, 1, 12, 0, 0).Ticks();
}

// The services hold plain pointers, so the three fakes must outlive the engine that is built from
// them.
engine::Services WithFakes(engine::IClock* clock, engine::ITimeZone* zone, engine::IHttpClient* http) {
    engine::Services s;
    s.clock = clock;
    s.zone = zone;
    s.http = http;
    return s;
}

// The order of the members matters. Log, clock, zone and http are declared before the engine, so
// they exist when its services are put together and are destroyed after it.
class WebTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Client and engine need each other: the engine gets the client at construction, and the
        // client is tied to the engine here, once both exist. Its scripted answers are timed in
        // engine frames.
        http.Attach(eng);
        eng.GetWorld().CreateScene("GameMain");
        timeStamp = &eng.GetWorld().CreateObject("GameFramework").AddComponent<TimeStampComponent>();
        timeStamp->IsUseWebTime = true;
        timeStamp->m_Urls = {"https://a.test/ts.php", "https://b.test/", "https://c.test/"};
    }
    void Fetch() {
        // Counts the calls instead of setting a flag, so a callback that runs twice for one fetch
        // is noticed.
        timeStamp->GetServerTime([this] { ++callbacks; });
    }
    static engine::FakeHttpClient::Answer DateAnswer(const std::string& date, int afterFrames,
                                                     int status = 200) {
        return engine::FakeHttpClient::Respond(status, "<html/>", {{"Date", date}}, afterFrames);
    }

    engine::MemorySink log;
    engine::ScopedSink sink{log};
    engine::ManualClock clock{DeviceTicks()};
    engine::FixedZone zone{Beijing};
    engine::FakeHttpClient http;
    engine::Engine eng{engine::FrameConfig{}, WithFakes(&clock, &zone, &http)};
    TimeStampComponent* timeStamp = nullptr;
    int callbacks = 0;
};

// With the switch off, GetServerTime calls back before it returns and sends no request. The 400
// frames go past the 5 s limit to show that no second call comes from a give-up. Noon UTC on the
// device reads as 20:00 in the zone.
TEST_F(WebTimeTest, WithWebTimeOffTheCallbackRunsAtOnceAndTheClockIsTheDevices) {
    timeStamp->IsUseWebTime = false;
    Fetch();
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "不使用网络时间"));
    eng.Frames().StepFrames(400);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(http.Requests().empty());
    const fw::DateTimeOffset now = timeStamp->GetNowLocalTimeOffset();
    EXPECT_EQ(now.DateTime(), fw::DateTime(2026, 3, 1, 20, 0, 0));
    EXPECT_EQ(now.OffsetMinutes(), Beijing);
}

// The second address answers after one frame and the first after three, so it is arrival that
// decides and not the order in the list. The winning header, 08:12:31 GMT, is stored as 16:12:31
// local time.
TEST_F(WebTimeTest, TheFirstOfSeveralAnswersWinsAndCallsBackOnce) {
    http.ScriptExact("https://a.test/ts.php", DateAnswer("Sun, 06 Nov 1994 08:49:37 GMT", 3));
    http.ScriptExact("https://b.test/", DateAnswer("Tue, 15 Nov 1994 08:12:31 GMT", 1));
    http.ScriptExact("https://c.test/", engine::FakeHttpClient::Never());
    Fetch();
    EXPECT_EQ(callbacks, 0); // nothing answers inside the call
    EXPECT_EQ(http.Requests().size(), 3u);
    eng.Frames().StepFrames(2);
    EXPECT_EQ(callbacks, 1);
    ASSERT_TRUE(timeStamp->HasWebTime());
    EXPECT_EQ(timeStamp->WebTimeOffset().DateTime(), fw::DateTime(1994, 11, 15, 16, 12, 31));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "获取网络时间成功"));
    // The slower answer and the give-up change nothing.
    eng.Frames().StepFrames(400);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(timeStamp->WebTimeOffset().DateTime(), fw::DateTime(1994, 11, 15, 16, 12, 31));
    EXPECT_FALSE(log.Contains("获取网络时间失败"));
}

// Checks on both sides of frame 300: no callback at 295, one at 305. The answer is due at frame
// 420 and has arrived by 435. It changes the clock from then on but does not call back again,
// since the caller has already been told to go on.
TEST_F(WebTimeTest, GivesUpAfterFiveSecondsAndALateAnswerStillSwitchesTheClock) {
    timeStamp->m_Urls = {"https://a.test/ts.php"};
    http.ScriptExact("https://a.test/ts.php", DateAnswer("Tue, 15 Nov 1994 08:12:31 GMT", 420)); // 7 s
    Fetch();
    eng.Frames().StepFrames(295);
    EXPECT_EQ(callbacks, 0);
    eng.Frames().StepFrames(10);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "获取网络时间失败"));
    EXPECT_FALSE(timeStamp->HasWebTime());
    EXPECT_EQ(timeStamp->GetNowLocalTimeOffset().DateTime().Year(), 2026); // still the device clock

    eng.Frames().StepFrames(130);
    EXPECT_EQ(callbacks, 1);
    ASSERT_TRUE(timeStamp->HasWebTime());
    EXPECT_EQ(timeStamp->GetNowLocalTimeOffset().DateTime().Year(), 1994);
}

// At time scale 0, even 600 frames, which are 10 s of real time, don't use up any of the wait. The
// 5 s start to count only when the scale is back at 1.
TEST_F(WebTimeTest, TheGiveUpWaitsInGameTime) {
    timeStamp->m_Urls = {"https://a.test/"};
    http.ScriptExact("https://a.test/", engine::FakeHttpClient::Never());
    Fetch();
    eng.Frames().SetTimeScale(0.f);
    eng.Frames().StepFrames(600);
    EXPECT_EQ(callbacks, 0);
    eng.Frames().SetTimeScale(1.f);
    eng.Frames().StepFrames(305);
    EXPECT_EQ(callbacks, 1);
}

// Covers a failed connection, an error status, a missing Date header and a date that can't be
// read. The 503 answer carries a good date, which must still be ignored. A failure does not end
// the wait early, even when every server has failed: the callback comes only with the give-up.
TEST_F(WebTimeTest, FailedAndUnusableAnswersAreLoggedAndLeaveTheDeviceClock) {
    timeStamp->m_Urls = {"https://down.test/", "https://error.test/", "https://nodate.test/",
                         "https://bad.test/"};
    http.ScriptExact("https://down.test/", engine::FakeHttpClient::NetworkError("could not resolve host", 1));
    http.ScriptExact("https://error.test/", DateAnswer("Tue, 15 Nov 1994 08:12:31 GMT", 1, 503));
    http.ScriptExact("https://nodate.test/", engine::FakeHttpClient::Respond(200, "ok", {}, 1));
    http.ScriptExact("https://bad.test/", DateAnswer("yesterday, around noon", 1));
    Fetch();
    eng.Frames().StepFrames(5);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(timeStamp->HasWebTime());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not resolve host"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "HTTP 503"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "DATE is null"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "yesterday, around noon"));
    eng.Frames().StepFrames(300);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(timeStamp->GetNowLocalTimeOffset().DateTime(), fw::DateTime(2026, 3, 1, 20, 0, 0));
}

TEST_F(WebTimeTest, TheWebClockMovesOnByTheRealTimeSinceTheAnswer) {
    timeStamp->m_Urls = {"https://a.test/"};
    // The answer arrives two seconds into the run.
    http.ScriptExact("https://a.test/", DateAnswer("Tue, 15 Nov 1994 08:12:31 GMT", 120));
    Fetch();
    eng.Frames().StepFrames(122);
    ASSERT_TRUE(timeStamp->HasWebTime());
    // WebTimeOffset stays at the moment the answer gave, while GetNowWebTimeOffset adds the time
    // that has passed since. The 60 frames are 1 s, and the spare frames after the arrival add at
    // most about 0.03 s, which the tolerance of 0.05 covers.
    const fw::DateTimeOffset arrived = timeStamp->WebTimeOffset();
    eng.Frames().StepFrames(60);
    const double ahead = (timeStamp->GetNowWebTimeOffset() - arrived).TotalSeconds();
    EXPECT_NEAR(ahead, 1.0, 0.05);
    // The switch off means the device clock, whatever arrived.
    timeStamp->IsUseWebTime = false;
    EXPECT_EQ(timeStamp->GetNowWebTimeOffset().DateTime().Year(), 2026);
}

TEST_F(WebTimeTest, DeviceTimeStampsAreNeverWebCorrected) {
    // The seconds since 1970 for noon UTC on the device's date, without the 8 hours of the zone.
    EXPECT_EQ(timeStamp->GetNowTimeStampSeconds(), 1772366400);
    EXPECT_EQ(timeStamp->GetNowDateTimeOffset().UtcDateTime(), fw::DateTime(2026, 3, 1, 12, 0, 0));
    // Converting a stamp to a UTC time and back must give the same number.
    EXPECT_EQ(TimeStampComponent::DateTimeOffsetConvertTimeStamp(
                  TimeStampComponent::TimeStampConvertUtcDateTimeOffset(784887151)),
              784887151);
    // Stamp 0 is midnight UTC on 1 January 1970, which is 8:00 in this zone. The result carries
    // the zone's offset along with the shifted time.
    const auto local = timeStamp->UtcTimeOffsetConvertLocalZoneTimeOffset(
        TimeStampComponent::TimeStampConvertUtcDateTimeOffset(0));
    EXPECT_EQ(local.DateTime(), fw::DateTime(1970, 1, 1, 8, 0, 0));
    EXPECT_EQ(local.OffsetMinutes(), Beijing);
    // Today's UTC date at midnight in the zone's offset: 2026-03-01T00:00+08:00, then one day on.
    EXPECT_EQ(timeStamp->GetTimeStampFromToday(1), 1772294400 + 86400);
}

// GMT2Local takes the zone as a parameter, so no engine is needed. The offset in the header is
// removed first and the zone's added after: 08:12:31 +0530 is 02:42:31 UTC and 10:42:31 local. An
// evening time can move into the next day and year. Text that can't be read gives the minimum
// value and no exception, so callers have to compare against it.
TEST(GmtToLocalTest, ReadsDateHeadersAsUtcAndGivesTheDevicesLocalTime) {
    const engine::FixedZone zone(Beijing);
    const std::vector<std::pair<std::string, fw::DateTime>> cases = {
        {"Tue, 15 Nov 1994 08:12:31 GMT", fw::DateTime(1994, 11, 15, 16, 12, 31)},
        {"Sun, 06 Nov 1994 08:49:37 GMT", fw::DateTime(1994, 11, 6, 16, 49, 37)},
        {"Thu, 31 Dec 2026 20:00:00 GMT", fw::DateTime(2027, 1, 1, 4, 0, 0)},
        // The numeric-offset form, with or without the GMT letters.
        {"Tue, 15 Nov 1994 08:12:31 +08:00", fw::DateTime(1994, 11, 15, 8, 12, 31)},
        {"Tue, 15 Nov 1994 08:12:31 GMT+0000", fw::DateTime(1994, 11, 15, 16, 12, 31)},
        {"Tue, 15 Nov 1994 08:12:31 +0530", fw::DateTime(1994, 11, 15, 10, 42, 31)},
        // Garbage gives the minimum date-time.
        {"", fw::DateTime::MinValue()},
        {"not a date", fw::DateTime::MinValue()},
        {"Tue, 32 Nov 1994 08:12:31 GMT", fw::DateTime::MinValue()},
        {"Wed, 15 Nov 1994 08:12:31 GMT", fw::DateTime::MinValue()}, // the day name does not match
        {"Tue, 15 Nov 1994 08:12 GMT", fw::DateTime::MinValue()},
        {"Tue, 15 Nov 1994 08:12:31 +0x:00", fw::DateTime::MinValue()},
    };
    for (const auto& [header, local] : cases)
        EXPECT_EQ(TimeStampComponent::GMT2Local(header, zone), local) << header;
}

} // namespace
} // namespace game
