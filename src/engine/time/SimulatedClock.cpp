/*
 * Sums frame times in seconds and converts the sum on each reading.
 */
#include "engine/time/SimulatedClock.h"

#include <cmath>

namespace engine {

int64_t SimulatedClock::UtcNowTicks() const {
    return m_StartTicks + static_cast<int64_t>(std::llround(m_ElapsedSeconds * 1e7));
}

void SimulatedClock::Advance(double unscaledSeconds) {
    // Zero, negative, infinite and NaN steps are dropped.
    if (std::isfinite(unscaledSeconds) && unscaledSeconds > 0.0) m_ElapsedSeconds += unscaledSeconds;
}

} // namespace engine
