#pragma once
// The framework's random source: one process-wide, seedable stream on the engine's generator
// (xoshiro128** with its bias-free range mapping), so a seed gives the same numbers with every
// compiler and standard library. The stream itself is separate from the engine's.
#include <cstdint>

namespace fw {

class Rand {
public:
    // Restarts the stream. Unseeded, it starts as if seeded with 0.
    static void Seed(uint64_t seed);
    // A non-negative int in [0, 2^31 - 1).
    static int Next();
    // An int in [0, max); 0 when max is 0. A negative max throws std::out_of_range.
    static int Next(int max);
    // An int in [min, max); min when they are equal. min > max throws std::out_of_range.
    static int Next(int min, int max);
    // A double in [0, 1) with 53 random bits.
    static double NextDouble();
    // The next raw 32 bits.
    static uint32_t NextUInt();
};

} // namespace fw
