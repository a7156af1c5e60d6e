/*
 * Keeps a clock reading and its offset in minutes, and derives the UTC moment by subtracting the
 * offset whenever it is needed. Construction ends in the constructor taking minutes, which checks
 * the offset and the UTC moment, so the conversions can rely on both being in range. Current times
 * start as UTC at offset zero and reach a zone through ToLocalTime and then ToOffset. The calls
 * without a clock or zone fetch them from TimeSource.
 */
#include "framework/time/DateTimeOffset.h"

#include "engine/time/Clock.h"
#include "framework/time/TimeSource.h"

#include <cstdlib>
#include <stdexcept>

namespace fw {

namespace {
constexpr int kMaxOffsetMinutes = 14 * 60;
}

// The kind is stripped because the stored offset, not the kind, now says how the reading relates
// to UTC.
DateTimeOffset::DateTimeOffset(fw::DateTime clockTime, int offsetMinutes)
    : m_Clock(fw::DateTime::SpecifyKind(clockTime, DateTimeKind::Unspecified)),
      m_OffsetMinutes(offsetMinutes) {
    if (offsetMinutes < -kMaxOffsetMinutes || offsetMinutes > kMaxOffsetMinutes)
        throw std::out_of_range("Offset must be within plus or minus 14 hours.");
    // A valid reading can still name a moment outside the range: 0001-01-01T00:00 at +60 minutes
    // would be 36,000,000,000 ticks below zero, so it throws.
    const int64_t utc = m_Clock.Ticks() - static_cast<int64_t>(offsetMinutes) * TimeSpan::TicksPerMinute;
    if (utc < fw::DateTime::MinTicks || utc > fw::DateTime::MaxTicks)
        throw std::out_of_range(
            "The UTC time represented when the offset is applied must be between year 0 and 10,000.");
}

DateTimeOffset::DateTimeOffset(fw::DateTime clockTime, TimeSpan offset)
    : DateTimeOffset(clockTime, [&] {
          // The lambda runs before the delegated constructor, so a fraction of a minute is refused
          // rather than cut off by the division below.
          if (offset.Ticks() % TimeSpan::TicksPerMinute != 0)
              throw std::invalid_argument("Offset must be specified in whole minutes.");
          return static_cast<int>(offset.Ticks() / TimeSpan::TicksPerMinute);
      }()) {}

DateTimeOffset::DateTimeOffset(fw::DateTime value, const engine::ITimeZone& zone)
    : DateTimeOffset(value, value.Kind() == DateTimeKind::Utc
                                ? 0
                                : fw::DateTime::LocalOffsetMinutes(value.Ticks(), zone)) {}

DateTimeOffset::DateTimeOffset(fw::DateTime value) : DateTimeOffset(value, TimeSource::Zone()) {}

DateTimeOffset DateTimeOffset::UtcNow(const engine::IClock& clock) {
    return DateTimeOffset(fw::DateTime::UtcNow(clock), 0);
}

DateTimeOffset DateTimeOffset::Now(const engine::IClock& clock, const engine::ITimeZone& zone) {
    return UtcNow(clock).ToLocalTime(zone);
}

DateTimeOffset DateTimeOffset::Now() {
    return Now(TimeSource::Clock(), TimeSource::Zone());
}
DateTimeOffset DateTimeOffset::UtcNow() {
    return UtcNow(TimeSource::Clock());
}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(int64_t seconds) {
    // The bounds are the first and last whole seconds of the date range, with kMin landing exactly
    // on tick 0. Checking them first also keeps the multiplication within 64 bits.
    constexpr int64_t kMin = -62135596800LL;
    constexpr int64_t kMax = 253402300799LL;
    if (seconds < kMin || seconds > kMax) throw std::out_of_range("Unix time seconds out of range.");
    return DateTimeOffset(fw::DateTime(fw::DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond), 0);
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t kMin = -62135596800000LL;
    constexpr int64_t kMax = 253402300799999LL;
    if (milliseconds < kMin || milliseconds > kMax)
        throw std::out_of_range("Unix time milliseconds out of range.");
    return DateTimeOffset(
        fw::DateTime(fw::DateTime::UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond), 0);
}

int64_t DateTimeOffset::ToUnixTimeSeconds() const {
    // Whole seconds toward the past, so a moment just before the epoch gives -1.
    return UtcTicks() / TimeSpan::TicksPerSecond - fw::DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTimeOffset::ToUnixTimeMilliseconds() const {
    // Each side is divided before subtracting. Tick counts are not negative here, so truncation
    // rounds toward the past, and one tick before the epoch gives -1 instead of 0.
    return UtcTicks() / TimeSpan::TicksPerMillisecond -
           fw::DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

fw::DateTime DateTimeOffset::UtcDateTime() const {
    return fw::DateTime(m_Clock.Ticks() - static_cast<int64_t>(m_OffsetMinutes) * TimeSpan::TicksPerMinute,
                        DateTimeKind::Utc);
}

fw::DateTime DateTimeOffset::LocalDateTime(const engine::ITimeZone& zone) const {
    return UtcDateTime().ToLocalTime(zone);
}

fw::DateTime DateTimeOffset::LocalDateTime() const {
    return LocalDateTime(TimeSource::Zone());
}

DateTimeOffset DateTimeOffset::ToOffset(int offsetMinutes) const {
    // Going through UTC keeps the moment fixed: 10:00 at +120 is 08:00 UTC, which reads 03:00 at
    // -300. A new reading that falls outside the date range throws std::out_of_range.
    const fw::DateTime utc = UtcDateTime();
    return DateTimeOffset(
        fw::DateTime(utc.Ticks() + static_cast<int64_t>(offsetMinutes) * TimeSpan::TicksPerMinute),
        offsetMinutes);
}

DateTimeOffset DateTimeOffset::ToLocalTime(const engine::ITimeZone& zone) const {
    const int64_t utc = UtcTicks();
    // The zone is asked with UTC ticks, which stay unambiguous even when a local clock repeats an
    // hour.
    return ToOffset(zone.UtcOffsetMinutesAt(utc));
}

std::string DateTimeOffset::ToString() const {
    std::string out = m_Clock.ToString("MM/dd/yyyy HH:mm:ss ");
    out.push_back(m_OffsetMinutes < 0 ? '-' : '+');
    // The sign is already written, and a negative remainder would produce characters below '0'.
    // For -570 the digits come out as 0, 9, 3, 0, giving "-09:30".
    const int m = std::abs(m_OffsetMinutes);
    out.push_back(static_cast<char>('0' + m / 600));
    out.push_back(static_cast<char>('0' + m / 60 % 10));
    out.push_back(':');
    out.push_back(static_cast<char>('0' + m % 60 / 10));
    out.push_back(static_cast<char>('0' + m % 10));
    return out;
}

} // namespace fw
