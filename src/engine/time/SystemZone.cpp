/*
 * Turns a tick moment into Unix seconds and asks the C library for the local offset then.
 */
#include "engine/time/SystemZone.h"

#include <ctime>

namespace engine {

namespace {
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr int64_t kTicksPerSecond = 10000000LL;
} // namespace

int SystemZone::UtcOffsetMinutesAt(int64_t utcTicks) const {
    int64_t seconds = (utcTicks - kUnixEpochTicks) / kTicksPerSecond;
    // Division truncates toward zero, so moments before 1970 are floored: -1 tick becomes second
    // -1.
    if ((utcTicks - kUnixEpochTicks) % kTicksPerSecond < 0) --seconds;
    const std::time_t t = static_cast<std::time_t>(seconds);
    tzset(); // picks up a TZ change made after start-up
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

} // namespace engine
