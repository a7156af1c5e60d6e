/*
 * Checks clocks and time zones against exact values, counting time in ticks, of which 10,000,000
 * make a second. The clocks moved by hand must match to the tick, while the system clock is just
 * bounded from below. The zone test changes the TZ variable of the whole process and puts it back
 * at its end.
 */
#include "engine/time/FixedZone.h"
#include "engine/time/ManualClock.h"
#include "engine/time/SimulatedClock.h"
#include "engine/time/SystemClock.h"
#include "engine/time/SystemZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

TEST(Clock, ManualClockIsSetAndAdvancedByHand) {
    engine::ManualClock clock(1000);
    EXPECT_EQ(clock.UtcNowTicks(), 1000);
    clock.Advance(1.5);
    EXPECT_EQ(clock.UtcNowTicks(), 1000 + 15000000);
    clock.Advance(-0.5);
    EXPECT_EQ(clock.UtcNowTicks(), 1000 + 10000000);
    clock.Set(42);
    EXPECT_EQ(clock.UtcNowTicks(), 42);
}

TEST(Clock, SimulatedClockSumsUnscaledStepsWithoutDrift) {
    engine::SimulatedClock clock(kUnixEpochTicks);
    EXPECT_EQ(clock.UtcNowTicks(), kUnixEpochTicks);
    // One step is 166,666.67 ticks. Cut to whole ticks, 600 steps would add up to 99,999,600
    // instead of the 100,000,000 expected, so the clock has to carry the fractions along.
    for (int i = 0; i < 600; ++i)
        clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.UtcNowTicks(), kUnixEpochTicks + 10 * kTicksPerSecond);
    clock.Advance(-5.0); // time never runs backwards
    EXPECT_EQ(clock.UtcNowTicks(), kUnixEpochTicks + 10 * kTicksPerSecond);
}

TEST(Clock, SystemClockIsAfter2020) {
    const int64_t y2020 = kUnixEpochTicks + 1577836800LL * kTicksPerSecond;
    EXPECT_GT(engine::SystemClock().UtcNowTicks(), y2020);
}

TEST(Clock, ZonesGiveTheirOffsets) {
    EXPECT_EQ(engine::FixedZone(-150).UtcOffsetMinutesAt(0), -150);

    // The text is copied into a string because the setenv calls below may overwrite the memory
    // that getenv points to.
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "UTC-8", 1); // POSIX sign: eight hours east of UTC
    const engine::SystemZone zone;
    EXPECT_EQ(zone.UtcOffsetMinutesAt(kUnixEpochTicks), 480);
    setenv("TZ", "UTC", 1);
    // The same zone object answered 480 before, so the offset has to follow TZ at the time of the
    // call and can't be fixed when the zone is built.
    EXPECT_EQ(zone.UtcOffsetMinutesAt(kUnixEpochTicks), 0);
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
}

} // namespace
