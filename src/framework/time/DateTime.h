#pragma once
// A calendar date and time of day in 100 ns ticks since 0001-01-01T00:00:00, with a kind (Unspecified,
// Utc, Local), following the rules of the original runtime: comparison and subtraction ignore the
// kind, arithmetic keeps it, and leaving [MinValue, MaxValue] throws std::out_of_range. Every "now"
// comes from an engine::IClock and every local conversion from an engine::ITimeZone; the overloads
// without them use fw::TimeSource.
#include "framework/time/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class IClock;
class ITimeZone;
} // namespace engine

namespace fw {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3155378975999999999LL; // 9999-12-31T23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621355968000000000LL;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime Now(const engine::IClock& clock, const engine::ITimeZone& zone);
    static DateTime UtcNow(const engine::IClock& clock);
    static DateTime Today(const engine::IClock& clock, const engine::ITimeZone& zone);
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.m_Ticks, kind); }

    int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }

    DateTime AddTicks(int64_t ticks) const;
    // The double forms round to the whole millisecond, as the original runtime does.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Calendar months and years; the day is clipped to the end of a shorter month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime Subtract(TimeSpan span) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }

    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TicksPerDay); }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerMillisecond % 1000); }
    fw::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    // Unspecified is taken as UTC by ToLocalTime and as local by ToUniversalTime. Results beyond the
    // range are clipped to MinValue or MaxValue, as the runtime does.
    DateTime ToLocalTime(const engine::ITimeZone& zone) const;
    DateTime ToUniversalTime(const engine::ITimeZone& zone) const;
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // The zone's offset for this value read as a local time, in minutes.
    static int LocalOffsetMinutes(int64_t localTicks, const engine::ITimeZone& zone);

    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Subtract(s); }
    TimeSpan operator-(DateTime o) const { return Subtract(o); }
    DateTime& operator+=(TimeSpan s) { return *this = Add(s); }
    DateTime& operator-=(TimeSpan s) { return *this = Subtract(s); }
    bool operator==(const DateTime& o) const { return m_Ticks == o.m_Ticks; }
    std::strong_ordering operator<=>(const DateTime& o) const { return m_Ticks <=> o.m_Ticks; }

    // The invariant general form "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // Custom patterns (yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, mm, m, ss, s,
    // f..fffffff, F..FFFFFFF, tt, quoted and '\x' literals; ':' '/' and other characters as they
    // stand) and the standard one-letter forms d, D, t, T, g, G, s, u. A bad pattern throws
    // fw::FormatException.
    std::string ToString(std::string_view format) const;

    // "yyyy-MM-ddTHH:mm:ss[.fffffff]" with the fraction's trailing zeros dropped, then nothing
    // (Unspecified), "Z" (Utc) or the zone's offset "+hh:mm" (Local).
    std::string ToJsonText(const engine::ITimeZone& zone) const;
    std::string ToJsonText() const;
    // Reads the JSON form: "Z" gives Utc, an offset gives the local time of that moment (kind Local),
    // no zone gives Unspecified. A date alone ("yyyy-MM-dd") is midnight.
    static std::optional<DateTime> ParseJson(std::string_view text, const engine::ITimeZone& zone);
    static std::optional<DateTime> ParseJson(std::string_view text);
    // Reads the invariant general form "MM/dd/yyyy HH:mm:ss" (single-digit month, day and hour are
    // accepted, the time may be absent); kind Unspecified.
    static std::optional<DateTime> ParseInvariant(std::string_view text);
    // Reads text by an exact pattern of the letters above plus zzz ("+08:00" or "+0800") and quoted
    // literals. With zzz or a literal GMT the result is the UTC moment (kind Utc); otherwise kind
    // Unspecified. A day name must match the date.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
    // A time of day "H:mm:ss" or "HH:mm:ss" (hours 0-23).
    static std::optional<TimeSpan> ParseTimeOfDay(std::string_view text);

private:
    static int64_t CheckedTicks(int64_t ticks);
    void GetDate(int& year, int& month, int& day) const;

    int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

} // namespace fw
