/*
 * Checks a time span stored as a whole number of ticks: how it is built, split into parts,
 * compared, negated, printed and parsed. Arithmetic that leaves the tick range must throw, while
 * unreadable text makes Parse return an empty optional. The default text form has to survive a
 * round trip, including both extreme values.
 */
#include "framework/time/TimeSpan.h"
#include "framework/text/FormatException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using fw::TimeSpan;

TEST(TimeSpanValue, PartsTotalsAndRounding) {
    const TimeSpan s(1, 2, 3, 4, 500);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_EQ(s.Milliseconds(), 500);
    // One day and two hours make 26 hours, three minutes add 3/60, and 4.5 seconds add 4.5/3600.
    EXPECT_DOUBLE_EQ(s.TotalHours(), 26.0 + 3.0 / 60 + 4.5 / 3600);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.5).TotalDays(), 1.5);
    EXPECT_EQ(TimeSpan::FromMinutes(2).Ticks(), 2 * TimeSpan::TicksPerMinute);
    // The double forms round to the millisecond.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0004).Ticks(), 0);
    // Half a millisecond rounds up to a whole one, while 0.4 ms drops to zero.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0005).Ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).Ticks(), -15000000);
    const TimeSpan neg = -s;
    EXPECT_EQ(neg.Days(), -1);
    EXPECT_EQ(neg.Hours(), -2);
    EXPECT_EQ(neg.Duration(), s);
    EXPECT_LT(neg, s);
    EXPECT_EQ(s - s, TimeSpan::Zero());
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
    // The range is lopsided by one tick, so the minimum has no positive counterpart.
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
}

TEST(TimeSpanText, ConstantFormRoundTrips) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
        {TimeSpan(0, 0, 5), "00:00:05"},
        {TimeSpan::FromSeconds(-1.5), "-00:00:01.5000000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.ToString(), text);
        const auto back = TimeSpan::Parse(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, value) << text;
    }
    // A bare number is read as days, not as seconds or ticks.
    EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan(3, 0, 0, 0));
    for (const char* bad : {"", "1:60:00", "24:00:00", "00:00:00.12345678", "1.2.3", "abc", "-"}) {
        EXPECT_FALSE(TimeSpan::Parse(bad).has_value()) << bad;
    }
}

TEST(TimeSpanText, CustomPatterns) {
    const TimeSpan s(2, 3, 4, 5, 60);
    EXPECT_EQ(s.ToString("hh\\:mm\\:ss"), "03:04:05");
    EXPECT_EQ(s.ToString("d"), "2");
    EXPECT_EQ(s.ToString("dd'd 'h'h'"), "02d 3h");
    EXPECT_EQ(s.ToString("ss\\.fff"), "05.060");
    // The short general form leaves the hour unpadded and trims the fraction, so 60 ms prints as
    // .06.
    EXPECT_EQ(s.ToString("g"), "2:3:04:05.06");
    EXPECT_EQ((-s).ToString("hh\\:mm"), "03:04"); // custom patterns print no sign
    // A literal colon must be escaped or quoted in a custom pattern.
    EXPECT_THROW(s.ToString("hh:mm"), fw::FormatException);
    EXPECT_THROW(s.ToString("hhh"), fw::FormatException);
}

} // namespace
