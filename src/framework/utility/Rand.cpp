#include "framework/utility/Rand.h"

#include <stdexcept>

#include "engine/Random.h"

namespace fw {

namespace {

// Its own stream over the engine's generator type: the same numbers for a seed everywhere, but
// draws from the engine's random source never shift the framework's.
engine::RandomGenerator& Generator() {
    static engine::RandomGenerator generator(0);
    return generator;
}

} // namespace

void Rand::Seed(uint64_t seed) {
    Generator().Seed(seed);
}

uint32_t Rand::NextUInt() {
    return Generator().NextUInt();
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
    const uint64_t hi = Generator().NextUInt();
    const uint64_t lo = Generator().NextUInt();
    const uint64_t bits = ((hi << 32) | lo) >> 11;
    return static_cast<double>(bits) * (1.0 / 9007199254740992.0);
}

} // namespace fw
