#pragma once
// A clock reading together with its offset from UTC. Comparison and subtraction use the UTC moment.
#include "framework/time/DateTime.h"

namespace fw {

class DateTimeOffset {
public:
    // 0001-01-01T00:00:00 +00:00, the "no value" of the game's web clock.
    DateTimeOffset() = default;
    // The clock reading is taken as it stands; the offset must lie within +-14 hours and the UTC
    // moment within the date range (std::out_of_range otherwise).
    DateTimeOffset(fw::DateTime clockTime, int offsetMinutes);
    DateTimeOffset(fw::DateTime clockTime, TimeSpan offset);
    // From a date-time as the runtime converts it: Utc gets offset zero, Local and Unspecified the
    // zone's offset at that local reading.
    DateTimeOffset(fw::DateTime value, const engine::ITimeZone& zone);
    explicit DateTimeOffset(fw::DateTime value);

    static DateTimeOffset Now(const engine::IClock& clock, const engine::ITimeZone& zone);
    static DateTimeOffset UtcNow(const engine::IClock& clock);
    static DateTimeOffset Now();
    static DateTimeOffset UtcNow();
    static DateTimeOffset FromUnixTimeSeconds(int64_t seconds);
    static DateTimeOffset FromUnixTimeMilliseconds(int64_t milliseconds);
    static DateTimeOffset MinValue() { return DateTimeOffset(); }

    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;

    // The clock reading (kind Unspecified), the UTC moment (kind Utc) and the moment in a zone
    // (kind Local).
    fw::DateTime DateTime() const { return m_Clock; }
    fw::DateTime UtcDateTime() const;
    fw::DateTime LocalDateTime(const engine::ITimeZone& zone) const;
    fw::DateTime LocalDateTime() const;
    TimeSpan Offset() const {
        return TimeSpan(static_cast<int64_t>(m_OffsetMinutes) * TimeSpan::TicksPerMinute);
    }
    int OffsetMinutes() const { return m_OffsetMinutes; }
    int64_t UtcTicks() const { return UtcDateTime().Ticks(); }

    // The same moment read with another offset, or in a zone.
    DateTimeOffset ToOffset(int offsetMinutes) const;
    DateTimeOffset ToLocalTime(const engine::ITimeZone& zone) const;
    DateTimeOffset ToUniversalTime() const { return ToOffset(0); }

    DateTimeOffset Add(TimeSpan span) const { return DateTimeOffset(m_Clock.Add(span), m_OffsetMinutes); }
    DateTimeOffset AddSeconds(double seconds) const {
        return DateTimeOffset(m_Clock.AddSeconds(seconds), m_OffsetMinutes);
    }
    DateTimeOffset operator+(TimeSpan s) const { return Add(s); }
    DateTimeOffset operator-(TimeSpan s) const { return Add(-s); }
    TimeSpan operator-(const DateTimeOffset& o) const { return TimeSpan(UtcTicks() - o.UtcTicks()); }
    bool operator==(const DateTimeOffset& o) const { return UtcTicks() == o.UtcTicks(); }
    std::strong_ordering operator<=>(const DateTimeOffset& o) const { return UtcTicks() <=> o.UtcTicks(); }

    // "MM/dd/yyyy HH:mm:ss +hh:mm".
    std::string ToString() const;

private:
    fw::DateTime m_Clock;
    int m_OffsetMinutes = 0;
};

} // namespace fw
