#pragma once
// A signed duration in 100 ns ticks, with the conversions and texts of the original runtime.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // The double forms round to the whole millisecond, as the original runtime does. NaN throws
    // std::invalid_argument, a result beyond the tick range std::overflow_error.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr int64_t Ticks() const { return m_Ticks; }
    int Days() const { return static_cast<int>(m_Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>((m_Ticks / TicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((m_Ticks / TicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((m_Ticks / TicksPerSecond) % 60); }
    int Milliseconds() const { return static_cast<int>((m_Ticks / TicksPerMillisecond) % 1000); }
    double TotalDays() const { return static_cast<double>(m_Ticks) / static_cast<double>(TicksPerDay); }
    double TotalHours() const { return static_cast<double>(m_Ticks) / static_cast<double>(TicksPerHour); }
    double TotalMinutes() const { return static_cast<double>(m_Ticks) / static_cast<double>(TicksPerMinute); }
    double TotalSeconds() const { return static_cast<double>(m_Ticks) / static_cast<double>(TicksPerSecond); }
    double TotalMilliseconds() const;

    TimeSpan Duration() const; // the absolute value
    TimeSpan Negate() const;
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;

    // Arithmetic that leaves the tick range throws std::overflow_error.
    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+(TimeSpan o) const { return Add(o); }
    TimeSpan operator-(TimeSpan o) const { return Subtract(o); }
    TimeSpan& operator+=(TimeSpan o) { return *this = Add(o); }
    TimeSpan& operator-=(TimeSpan o) { return *this = Subtract(o); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // The constant form "[-][d.]hh:mm:ss[.fffffff]" (also the JSON form).
    std::string ToString() const;
    // Custom patterns: d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF, '\x' and quoted
    // literals; "c", "g" and "G" are the standard forms. A bad pattern throws fw::FormatException.
    std::string ToString(std::string_view format) const;

    // Reads "[-][d.]hh:mm:ss[.f{1,7}]" (hours 0-23, minutes and seconds 0-59) and also "[-]d" (days).
    static std::optional<TimeSpan> Parse(std::string_view text);

private:
    int64_t m_Ticks = 0;
};

} // namespace fw
