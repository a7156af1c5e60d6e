/*
 * Checks calendar arithmetic, time zone conversion and text forms of a date type that counts ticks
 * of 100 nanoseconds. The tests build values from calendar fields or raw ticks, run one operation
 * and compare the result with another value or with literal text. Equality looks at ticks and not
 * at the kind, so the kind is checked separately where it matters. Time comes from hand-set clocks
 * and fixed-offset zones, which keeps the results independent of the machine. One test replaces
 * the process-wide time source and has to put it back before its own clock goes out of scope.
 */
#include "framework/time/DateTime.h"
#include "framework/time/DateTimeOffset.h"
#include "framework/time/TimeSource.h"

#include "engine/time/FixedZone.h"
#include "engine/time/ManualClock.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using fw::DateTime;
using fw::DateTimeKind;
using fw::TimeSpan;

TEST(DateTimeCalendar, FieldsLeapYearsAndMonthEnds) {
    const DateTime t(2024, 2, 29, 13, 45, 30, 250);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 30);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.DayOfWeek(), fw::DayOfWeek::Thursday);
    // January's 31 days plus 29 make day 60, so the leap day itself must be counted.
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));

    // The century rule needs both cases: 2000 divides by 400 and is a leap year, while 1900
    // divides by 100 but not by 400 and is not.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    // A day that the month lacks is refused; it does not roll over to March 1.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), fw::DayOfWeek::Monday);
    EXPECT_EQ(DateTime(9999, 12, 31).DayOfYear(), 365);
    // Ties the calendar computation to the constant that the Unix conversions depend on.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
}

TEST(DateTimeArithmetic, AddsAcrossMonthsAndYearsAndRoundsToMilliseconds) {
    EXPECT_EQ(DateTime(2023, 1, 31).AddDays(1), DateTime(2023, 2, 1));
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 0, 0).AddHours(1), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29));
    // February has no day 31, so the day is clamped to the month's last one, 29 in a leap year,
    // and does not spill into March.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    // Fractions below half a millisecond are dropped, as the runtime does.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.0004).Ticks(), DateTime(2024, 1, 1).Ticks());
    // 1.0006 s is 1000.6 ms, which rounds to 1001 ms; at 10000 ticks per millisecond that makes
    // 10010000 ticks.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1.0006).Ticks(), DateTime(2024, 1, 1).Ticks() + 10010000);
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(0.5), DateTime(2024, 1, 1, 12, 0, 0));

    // Arithmetic must carry the kind along, since a result that lost it would be converted
    // differently by ToLocalTime and ToUniversalTime.
    const DateTime utc(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.AddMinutes(5).Kind(), DateTimeKind::Utc);
    const DateTime local = DateTime::SpecifyKind(utc, DateTimeKind::Local);
    // Comparison and subtraction ignore the kind.
    EXPECT_EQ(utc, local);
    // SpecifyKind relabels the value without shifting its ticks, so the two hours added are the
    // whole difference.
    EXPECT_EQ(local.AddHours(2) - utc, TimeSpan::FromHours(2));
    EXPECT_LT(utc, local.AddTicks(1));
}

TEST(DateTimeArithmetic, LeavingTheRangeThrows) {
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    // 1e10 days is about 8.6e21 ticks, more than a signed 64-bit integer holds, so this must end
    // in the range error and not in a wrapped value.
    EXPECT_THROW(DateTime::MaxValue().AddDays(1e10), std::out_of_range);
    // The upper bound is inclusive: staying exactly on MaxValue is allowed.
    EXPECT_NO_THROW(DateTime::MaxValue().AddTicks(0));
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
}

TEST(DateTimeZones, KindsThroughLocalAndUniversal) {
    // The offset is given in minutes, so this zone is eight hours ahead of UTC.
    const engine::FixedZone beijing(8 * 60);
    const DateTime utc(2024, 1, 1, 20, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime(beijing);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // 20:00 plus eight hours passes midnight, so the date moves to January 2 as well.
    EXPECT_EQ(local, DateTime(2024, 1, 2, 4, 0, 0));
    // A value already of the requested kind comes back unshifted; converting twice must not add
    // the offset twice.
    EXPECT_EQ(local.ToLocalTime(beijing), local);
    EXPECT_EQ(local.ToUniversalTime(beijing).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.ToUniversalTime(beijing), utc);
    EXPECT_EQ(utc.ToUniversalTime(beijing), utc);

    // Without a kind the value is read as the opposite of what is asked for, so the same noon
    // moves to 20:00 in one direction and to 04:00 in the other.
    const DateTime plain(2024, 1, 1, 12, 0, 0);
    EXPECT_EQ(plain.ToLocalTime(beijing), DateTime(2024, 1, 1, 20, 0, 0));    // taken as UTC
    EXPECT_EQ(plain.ToUniversalTime(beijing), DateTime(2024, 1, 1, 4, 0, 0)); // taken as local
    // Conversions near the ends clip instead of throwing.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(beijing).Ticks(), DateTime::MaxTicks);
}

TEST(DateTimeNow, ReadsTheGivenOrProcessClock) {
    engine::ManualClock clock(DateTime(2024, 6, 30, 22, 30, 0).Ticks());
    // 22:30 UTC plus 120 minutes is 00:30 on July 1. Today must therefore take the date after
    // applying the offset; cutting the UTC date would give June 30.
    const engine::FixedZone zone(120);
    EXPECT_EQ(DateTime::UtcNow(clock).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(clock, zone), DateTime(2024, 7, 1, 0, 30, 0));
    EXPECT_EQ(DateTime::Today(clock, zone), DateTime(2024, 7, 1));
    EXPECT_EQ(DateTime::Today(clock, zone).Kind(), DateTimeKind::Local);

    // From here the overloads without arguments read these two local objects by address, so they
    // must outlive their use as the process source.
    fw::TimeSource::Set(&clock, &zone);
    // Advance counts in seconds: 3600 moves the local time from 00:30 to 01:30.
    clock.Advance(3600);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 7, 1, 1, 30, 0));
    EXPECT_EQ(fw::DateTimeOffset::Now().OffsetMinutes(), 120);
    // Null pointers take the test's clock and zone out again. Leaving them set would let later
    // tests read destroyed stack objects.
    fw::TimeSource::Set(nullptr, nullptr);
    EXPECT_NE(&fw::TimeSource::Clock(), &clock);
}

TEST(DateTimeText, JsonFormWithKindsAndFractions) {
    const engine::FixedZone zone(8 * 60);
    // The offset is -210 minutes, so the sign covers hours and minutes together and the text must
    // read -03:30.
    const engine::FixedZone west(-(3 * 60 + 30));
    struct Case {
        DateTime value;
        const engine::ITimeZone* zone;
        const char* text;
    };
    // The suffix follows the kind: none when unspecified, Z for UTC, the zone's offset for local.
    // The fraction has up to seven digits with trailing zeros cut, so 5000000 ticks print as .5
    // and 1234567 as .1234567.
    const Case cases[] = {
        {DateTime(), &zone, "0001-01-01T00:00:00"},
        {DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Utc), &zone, "2024-03-05T07:08:09Z"},
        {DateTime(DateTime(2024, 3, 5, 7, 8, 9).Ticks() + 1234567, DateTimeKind::Local), &zone,
         "2024-03-05T07:08:09.1234567+08:00"},
        {DateTime(DateTime(2024, 3, 5).Ticks() + 5000000), &zone, "2024-03-05T00:00:00.5"},
        {DateTime(2024, 3, 5, 0, 0, 0, DateTimeKind::Local), &west, "2024-03-05T00:00:00-03:30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToJsonText(*c.zone), c.text);
        const auto back = DateTime::ParseJson(c.text, *c.zone);
        ASSERT_TRUE(back.has_value()) << c.text;
        // Ticks and kind are compared one by one because equality of the values would hide a lost
        // kind.
        EXPECT_EQ(back->Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(back->Kind(), c.value.Kind()) << c.text;
    }
    // An offset other than the zone's is converted to the zone's local time.
    const auto moved = DateTime::ParseJson("2024-03-05T00:00:00+00:00", zone);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(*moved, DateTime(2024, 3, 5, 8, 0, 0));
    EXPECT_EQ(moved->Kind(), DateTimeKind::Local);
    // Failure is an empty result, not an exception. The list includes a day and an hour out of
    // range, an eighth fraction digit, which is finer than a tick, and an unknown suffix.
    for (const char* bad : {"", "2024-02-30T00:00:00", "2024-03-05T25:00:00", "2024-03-05T00:00:00.12345678",
                            "2024-03-05T00:00:00Q", "yesterday"}) {
        EXPECT_FALSE(DateTime::ParseJson(bad, zone).has_value()) << bad;
    }
}

TEST(DateTimeText, InvariantGeneralFormAndCustomPatterns) {
    const DateTime t(2024, 3, 5, 7, 8, 9, 45);
    EXPECT_EQ(t.ToString(), "03/05/2024 07:08:09");
    // 45 milliseconds must be padded to 045; printed as 45 they would read as 450.
    EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2024-03-05 07:08:09.045");
    EXPECT_EQ(t.ToString("ddd, dd MMM yyyy H:mm"), "Tue, 05 Mar 2024 7:08");
    EXPECT_EQ(t.ToString("yyyy'年'M'月'd'日'"), "2024年3月5日");
    // A pattern of the single letter d stands for the short date form, whereas inside a longer
    // pattern, as above, it gives the day number.
    EXPECT_EQ(t.ToString("d"), "03/05/2024");
    EXPECT_EQ(DateTime::ParseInvariant("03/05/2024 07:08:09"), DateTime(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(DateTime::ParseInvariant("3/5/2024"), DateTime(2024, 3, 5));
    // The month comes first, so 13 is out of range; the parser does not retry with day and month
    // swapped.
    EXPECT_FALSE(DateTime::ParseInvariant("13/05/2024 07:08:09").has_value());
    EXPECT_FALSE(DateTime::ParseInvariant("2024-03-05").has_value());
}

TEST(DateTimeText, HttpDateParses) {
    // Quoted parts are literal text to be matched as they stand, so this pattern demands the word
    // GMT, while the next one reads a numeric offset.
    const char* gmt = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    const char* zzz = "ddd, dd MMM yyyy HH':'mm':'ss zzz";
    const auto imf = DateTime::ParseExact("Tue, 15 Nov 1994 08:12:31 GMT", gmt);
    ASSERT_TRUE(imf.has_value());
    EXPECT_EQ(*imf, DateTime(1994, 11, 15, 8, 12, 31));
    EXPECT_EQ(imf->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(imf->ToLocalTime(engine::FixedZone(480)), DateTime(1994, 11, 15, 16, 12, 31));

    // The offset is accepted with or without its colon and is subtracted: 16:12:31 at +08:00
    // becomes 08:12:31 with the UTC kind.
    for (const char* text : {"Tue, 15 Nov 1994 16:12:31 +08:00", "Tue, 15 Nov 1994 16:12:31 +0800"}) {
        const auto withOffset = DateTime::ParseExact(text, zzz);
        ASSERT_TRUE(withOffset.has_value()) << text;
        EXPECT_EQ(*withOffset, DateTime(1994, 11, 15, 8, 12, 31)) << text;
        EXPECT_EQ(withOffset->Kind(), DateTimeKind::Utc);
    }
    // The weekday must agree with the date, November 15, 1994 being a Tuesday, and the whole text
    // must be used up, so one trailing space is enough to fail.
    for (const char* bad : {"not a date", "", "Wed, 15 Nov 1994 08:12:31 GMT", "Tue, 15 Nov 1994 08:12:31",
                            "Tue, 31 Nov 1994 08:12:31 GMT", "Tue, 15 Nov 1994 08:12:31 GMT "}) {
        EXPECT_FALSE(DateTime::ParseExact(bad, gmt).has_value()) << bad;
    }
    EXPECT_FALSE(DateTime::ParseExact("Tue, 15 Nov 1994 08:12:31 GMT", zzz).has_value());
}

TEST(DateTimeText, TimeOfDayParse) {
    EXPECT_EQ(DateTime::ParseTimeOfDay("5:00:00"), TimeSpan(5, 0, 0));
    EXPECT_EQ(DateTime::ParseTimeOfDay("05:00:00"), TimeSpan(5, 0, 0));
    EXPECT_EQ(DateTime::ParseTimeOfDay("23:59:59"), TimeSpan(23, 59, 59));
    // The hour may have one digit, but minutes and seconds need two and must be present. 24:00:00
    // is refused because a time of day ends before 24 hours.
    for (const char* bad : {"24:00:00", "5:0:00", "5:00", "", "05:00:00x", "abc"}) {
        EXPECT_FALSE(DateTime::ParseTimeOfDay(bad).has_value()) << bad;
    }
}

TEST(DateTimeOffsetTest, UnixTimeAndViews) {
    const auto epoch = fw::DateTimeOffset::FromUnixTimeSeconds(0);
    EXPECT_EQ(epoch.UtcDateTime(), DateTime(1970, 1, 1));
    EXPECT_EQ(epoch.UtcDateTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(fw::DateTimeOffset::FromUnixTimeSeconds(1700000000).ToUnixTimeSeconds(), 1700000000);
    // One millisecond before the epoch belongs to second -1: the division rounds down, while plain
    // integer division would give 0.
    EXPECT_EQ(fw::DateTimeOffset::FromUnixTimeMilliseconds(-1).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(fw::DateTimeOffset::FromUnixTimeMilliseconds(1700000000123).ToUnixTimeMilliseconds(),
              1700000000123);

    const engine::FixedZone zone(480);
    // Changes the offset the moment is shown with, not the moment itself: the clock reads 08:00
    // while the UTC time stays at midnight.
    const fw::DateTimeOffset local = epoch.ToLocalTime(zone);
    EXPECT_EQ(local.DateTime(), DateTime(1970, 1, 1, 8, 0, 0));
    EXPECT_EQ(local.Offset(), TimeSpan::FromHours(8));
    EXPECT_EQ(local, epoch); // the same moment
    EXPECT_EQ(local.LocalDateTime(zone).Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToString(), "01/01/1970 08:00:00 +08:00");
    EXPECT_EQ(fw::DateTimeOffset(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local), zone).UtcDateTime(),
              DateTime(2023, 12, 31, 16, 0, 0));
    // Subtraction works on moments. The clock readings 08:01:30 and 00:00:00 lie over eight hours
    // apart, yet the result is 90 seconds.
    EXPECT_EQ((local.AddSeconds(90) - epoch), TimeSpan::FromSeconds(90));
    // The smallest date at an offset of 60 minutes would put its UTC time an hour before the range
    // begins.
    EXPECT_THROW(fw::DateTimeOffset(DateTime(), 60), std::out_of_range);
}

} // namespace
