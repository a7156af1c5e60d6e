#pragma once
// The clock of a seeded run: it starts at a given moment and moves only when the frame driver passes
// it the frame's unscaled time, so a run with the same start and steps sees the same times.
#include "engine/time/Clock.h"

namespace engine {

class SimulatedClock final : public IClock {
public:
    explicit SimulatedClock(int64_t startUtcTicks) : m_StartTicks(startUtcTicks) {}

    int64_t UtcNowTicks() const override;
    // Adds one frame's unscaled time. The total is kept in seconds and turned into ticks on reading,
    // so many small steps do not drift by rounding each one.
    void Advance(double unscaledSeconds);
    double ElapsedSeconds() const { return m_ElapsedSeconds; }

private:
    int64_t m_StartTicks;
    double m_ElapsedSeconds = 0.0;
};

} // namespace engine
