/*
 * Shifts the system's Unix-based time onto the tick scale that starts at year 1.
 */
#include "engine/time/SystemClock.h"

#include <chrono>

namespace engine {

namespace {
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
}

int64_t SystemClock::UtcNowTicks() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // One second after the epoch gives 10,000,000.
    const int64_t hundredNs = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return kUnixEpochTicks + hundredNs;
}

} // namespace engine
