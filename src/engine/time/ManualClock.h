#pragma once
// A clock that tests set and advance by hand.
#include "engine/time/Clock.h"

#include <cmath>

namespace engine {

class ManualClock final : public IClock {
public:
    explicit ManualClock(int64_t utcTicks = 0) : m_Ticks(utcTicks) {}

    int64_t UtcNowTicks() const override { return m_Ticks; }
    void Set(int64_t utcTicks) { m_Ticks = utcTicks; }
    // Moves the clock by the given seconds (rounded to the 100 ns tick); negative moves it back.
    void Advance(double seconds) { m_Ticks += static_cast<int64_t>(std::llround(seconds * 1e7)); }

private:
    int64_t m_Ticks;
};

} // namespace engine
