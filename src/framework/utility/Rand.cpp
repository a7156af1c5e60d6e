#include "framework/utility/Rand.h"

#include <array>
#include <stdexcept>

namespace fw {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

struct Xoshiro128 {
    std::array<uint32_t, 4> s{};

    explicit Xoshiro128(uint64_t seed) { Seed(seed); }

    void Seed(uint64_t seed) {
        uint64_t sm = seed;
        const uint64_t a = SplitMix64(sm);
        const uint64_t b = SplitMix64(sm);
        s = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
             static_cast<uint32_t>(b >> 32)};
        if (s == std::array<uint32_t, 4>{}) s[0] = 1;
    }

    uint32_t Next() {
        const uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
        const uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }

    // [min, max) without bias: draws below 2^32 mod span are redrawn.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
        const uint32_t threshold = (0u - span) % span;
        uint32_t r;
        do {
            r = Next();
        } while (r < threshold);
        return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
    }
};

Xoshiro128& Generator() {
    static Xoshiro128 generator(0);
    return generator;
}

} // namespace

void Rand::Seed(uint64_t seed) {
    Generator().Seed(seed);
}

uint32_t Rand::NextUInt() {
    return Generator().Next();
}

int Rand::Next() {
    return Generator().Range(0, 2147483647);
}

int Rand::Next(int max) {
    if (max < 0) throw std::out_of_range("Rand::Next: max must not be negative");
    return Generator().Range(0, max);
}

int Rand::Next(int min, int max) {
    if (min > max) throw std::out_of_range("Rand::Next: min must not be greater than max");
    return Generator().Range(min, max);
}

double Rand::NextDouble() {
    const uint64_t hi = Generator().Next();
    const uint64_t lo = Generator().Next();
    const uint64_t bits = ((hi << 32) | lo) >> 11;
    return static_cast<double>(bits) * (1.0 / 9007199254740992.0);
}

} // namespace fw
