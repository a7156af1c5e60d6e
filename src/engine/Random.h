#pragma once
// The engine's seedable random source. Our own generator (xoshiro128**, seeded through splitmix64)
// and our own range mapping, so a seed gives the same numbers with every compiler and library.
#include <array>
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) { Seed(seed); }

    // Restarts the sequence.
    void Seed(uint64_t seed);
    // The next 32 random bits.
    uint32_t NextUInt();

    // An integer in [min, max), without bias (rejection sampling); min when max <= min.
    int Range(int min, int max);
    // A float in [a, b] with both ends reachable (also for a > b: then in [b, a]).
    float Range(float a, float b);
    // 24 random bits divided by 2^24 - 1: a float in [0, 1], both ends included.
    float Value();

    // A point inside (or on) the unit sphere, by rejection sampling.
    Vector3 PointInUnitSphere();
    // A point inside (or on) the unit disc, by rejection sampling.
    Vector2 PointInUnitDisc();
    // A unit-length direction.
    Vector3 PointOnUnitSphere();
    // A uniformly distributed rotation.
    Quaternion Rotation();

    using State = std::array<uint32_t, 4>;
    State GetState() const { return m_State; }
    // An all-zero state would only ever give zeros; it is replaced by the seed-0 state.
    void SetState(const State& state);

private:
    State m_State{};
};

// The process-wide engine random source. Engine start-up seeds it; systems that need a separate
// stream own a RandomGenerator instead.
class Random {
public:
    static RandomGenerator& Generator();

    static void Seed(uint64_t seed) { Generator().Seed(seed); }
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float a, float b) { return Generator().Range(a, b); }
    static float Value() { return Generator().Value(); }
    static Vector3 PointInUnitSphere() { return Generator().PointInUnitSphere(); }
    static Vector3 InsideUnitSphere() { return Generator().PointInUnitSphere(); }
    static Vector2 PointInUnitDisc() { return Generator().PointInUnitDisc(); }
    static Vector2 InsideUnitCircle() { return Generator().PointInUnitDisc(); }
    static Vector3 PointOnUnitSphere() { return Generator().PointOnUnitSphere(); }
    static Vector3 OnUnitSphere() { return Generator().PointOnUnitSphere(); }
    static Quaternion Rotation() { return Generator().Rotation(); }
};

} // namespace engine
