#pragma once
// The wall clock and the time zone, behind interfaces so tests and seeded runs can drive them.
// Ticks are 100 ns units since 0001-01-01T00:00:00 UTC (the unit of fw::DateTime).
#include <cstdint>

namespace engine {

class IClock {
public:
    virtual ~IClock() = default;
    virtual int64_t UtcNowTicks() const = 0;
};

class ITimeZone {
public:
    virtual ~ITimeZone() = default;
    // The zone's offset from UTC, in minutes, at the given UTC moment.
    virtual int UtcOffsetMinutesAt(int64_t utcTicks) const = 0;
};

} // namespace engine
