/*
 * Checks that fw::Rand repeats its sequence for a given seed and respects its bounds. The
 * generator is global state, so a test seeds it before drawing. Upper bounds are exclusive, and
 * the edge cases cover empty, reversed and very wide ranges.
 */
#include "framework/utility/Rand.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// Seeds first, so the 20 numbers from 0 to 999 depend on the seed alone and not on earlier draws.
std::vector<int> Draws(uint64_t seed) {
    fw::Rand::Seed(seed);
    std::vector<int> out;
    for (int i = 0; i < 20; ++i)
        out.push_back(fw::Rand::Next(1000));
    return out;
}

TEST(Rand, SameSeedSameNumbers) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
    // The first raw draws of seed 0 are fixed by the algorithm (splitmix64 seeding, xoshiro128**),
    // whatever the compiler or library.
    fw::Rand::Seed(0);
    const uint32_t first = fw::Rand::NextUInt();
    fw::Rand::Seed(0);
    EXPECT_EQ(fw::Rand::NextUInt(), first);
}

TEST(Rand, RangesHoldTheirBounds) {
    fw::Rand::Seed(7);
    // Next(-3, 3) has six possible results, -3 to 2. Over 2000 draws both ends should turn up, and
    // the fixed seed makes the outcome repeatable.
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = fw::Rand::Next(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        sawMin |= v == -3;
        sawMaxMinusOne |= v == 2;
        const double d = fw::Rand::NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_GE(fw::Rand::Next(), 0);
        // The width of this range, 2^32 - 1, does not fit in a signed int, so it exercises the
        // widest span.
        const int wide = fw::Rand::Next(INT32_MIN, INT32_MAX);
        ASSERT_LT(wide, INT32_MAX);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMaxMinusOne);
    // An empty range returns its lower bound, while a negative maximum or a reversed range throws.
    EXPECT_EQ(fw::Rand::Next(0), 0);
    EXPECT_EQ(fw::Rand::Next(5, 5), 5);
    EXPECT_THROW(fw::Rand::Next(-1), std::out_of_range);
    EXPECT_THROW(fw::Rand::Next(3, 2), std::out_of_range);
}

} // namespace
