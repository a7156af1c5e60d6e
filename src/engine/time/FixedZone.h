#pragma once
// A zone with one constant offset from UTC, for tests.
#include "engine/time/Clock.h"

namespace engine {

class FixedZone final : public ITimeZone {
public:
    explicit FixedZone(int offsetMinutes) : m_OffsetMinutes(offsetMinutes) {}
    int UtcOffsetMinutesAt(int64_t) const override { return m_OffsetMinutes; }

private:
    int m_OffsetMinutes;
};

} // namespace engine
