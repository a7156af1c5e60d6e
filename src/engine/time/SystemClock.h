#pragma once
// The real wall clock. Only this clock reads the system time; tests and seeded runs use the others.
#include "engine/time/Clock.h"

namespace engine {

class SystemClock final : public IClock {
public:
    int64_t UtcNowTicks() const override;
};

} // namespace engine
