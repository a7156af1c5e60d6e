/*
 * Turns a 64-bit seed into four 32-bit state words and draws every integer, float, point and
 * rotation from them through NextUInt. Ranges and shapes use rejection, so one call may consume
 * several draws, and adding or reordering calls shifts all later results of that generator.
 * Random's static calls share one such generator.
 */
#include "engine/Random.h"

#include <cmath>

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    // x is advanced in place, so successive calls on the same variable give different words.
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 31: a k of 0 would shift by 32, which is undefined for a 32-bit value.
constexpr uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

} // namespace

void RandomGenerator::Seed(uint64_t seed) {
    uint64_t sm = seed;
    uint64_t a = SplitMix64(sm);
    uint64_t b = SplitMix64(sm);
    m_State = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
               static_cast<uint32_t>(b >> 32)};
    // Zero is a fixed point of the xor and rotate steps, so one word must be non-zero.
    if (m_State == State{}) m_State[0] = 1;
}

void RandomGenerator::SetState(const State& state) {
    if (state == State{}) {
        Seed(0);
        return;
    }
    m_State = state;
}

uint32_t RandomGenerator::NextUInt() {
    auto& s = m_State;
    // The result comes from s[1] before the steps below change it; their order is part of the
    // sequence.
    uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can exceed an int, as from -2000000000 to 2000000000.
    auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Draws below `threshold` (2^32 mod span) would make the low values more likely; redraw them.
    uint32_t threshold = (0u - span) % span;
    uint32_t r;
    do {
        // With span 10 the threshold is 6: draws 0 to 5 are redrawn, and the remaining 4294967290
        // values give each remainder 429496729 times.
        r = NextUInt();
    } while (r < threshold);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

float RandomGenerator::Value() {
    // The shift leaves at most 16777215, which a float holds exactly, so the top draw gives
    // exactly 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomGenerator::Range(float a, float b) {
    float t = Value();
    // Returns the end itself, since a + (b - a) may round to a neighbouring value.
    if (t == 1.0f) return b;
    float v = a + (b - a) * t;
    // Float rounding must not step outside the two ends.
    float lo = Mathf::Min(a, b), hi = Mathf::Max(a, b);
    return Mathf::Clamp(v, lo, hi);
}

Vector3 RandomGenerator::PointInUnitSphere() {
    for (;;) {
        // Braces fix the order of the draws as x, y, z, so a seed gives the same point with every
        // compiler.
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 RandomGenerator::PointInUnitDisc() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomGenerator::PointOnUnitSphere() {
    for (;;) {
        Vector3 p = PointInUnitSphere();
        float sq = p.SqrMagnitude();
        // Points within 0.01 of the centre are redrawn: dividing by a length near zero would fail
        // or magnify rounding.
        if (sq > 1e-4f) return p / std::sqrt(sq);
    }
}

Quaternion RandomGenerator::Rotation() {
    // Four coordinates from the unit 4-ball, normalised: uniform over rotations.
    for (;;) {
        Quaternion q{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        float sq = Quaternion::Dot(q, q);
        if (sq > 1e-4f && sq <= 1.0f) return Quaternion::Normalize(q);
    }
}

RandomGenerator& Random::Generator() {
    // Built on first use with seed 0, which holds until Seed is called.
    static RandomGenerator generator(0);
    return generator;
}

} // namespace engine
