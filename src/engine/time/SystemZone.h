#pragma once
// The device's time zone, as the C library sees it (it follows the TZ environment variable).
#include "engine/time/Clock.h"

namespace engine {

class SystemZone final : public ITimeZone {
public:
    int UtcOffsetMinutesAt(int64_t utcTicks) const override;
};

} // namespace engine
