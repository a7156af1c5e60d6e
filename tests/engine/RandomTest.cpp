#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/Random.h"

using namespace engine;

TEST(Random, ASeedGivesTheSameSequenceAndReseedingRestartsIt) {
    RandomGenerator a(42), b(42), c(43);
    std::vector<uint32_t> first;
    bool differs = false;
    for (int i = 0; i < 16; ++i) {
        first.push_back(a.NextUInt());
        EXPECT_EQ(first.back(), b.NextUInt());
        differs |= first.back() != c.NextUInt();
    }
    EXPECT_TRUE(differs);
    a.Seed(42);
    for (uint32_t v : first)
        EXPECT_EQ(a.NextUInt(), v);

    // The facade and an owned generator with the same seed agree.
    Random::Seed(7);
    RandomGenerator own(7);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Random::Range(0, 1000), own.Range(0, 1000));
}

TEST(Random, SequenceIsPinnedAcrossBuilds) {
    // Seeded runs and their expected results depend on these exact numbers; a change to the
    // generator, its seeding or the range mapping shows here first.
    RandomGenerator g(12345);
    std::vector<uint32_t> bits;
    for (int i = 0; i < 4; ++i)
        bits.push_back(g.NextUInt());
    EXPECT_EQ(bits, (std::vector<uint32_t>{2314518269u, 2498321016u, 2055377852u, 4042509560u}));
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i)
        ints.push_back(g.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{36, 62, 85, 95, 88, 78}));
    EXPECT_EQ(g.Value(), 0.650080204f);

    RandomGenerator::State s = RandomGenerator(12345).GetState();
    RandomGenerator restored(99);
    restored.SetState(s);
    EXPECT_EQ(restored.NextUInt(), bits[0]);
}

TEST(Random, IntegerRangesStayInsideAndReachEveryValue) {
    RandomGenerator g(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = g.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 3u);
    for (int i = 0; i < 200; ++i) {
        int v = g.Range(-5, -2);
        ASSERT_GE(v, -5);
        ASSERT_LT(v, -2);
        int wide = g.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(g.Range(5, 5), 5);
    EXPECT_EQ(g.Range(5, 2), 5);
}

TEST(Random, IntegerRangeHasNoModuloBias) {
    // The span INT_MIN..2^30 is 3 * 2^30: a plain modulo of 32 random bits would make the lowest
    // third of it twice as likely as the rest (half of all draws instead of a third).
    RandomGenerator g(5);
    const int lowThirdEnd = INT_MIN + (1 << 30);
    int low = 0;
    const int n = 30000;
    for (int i = 0; i < n; ++i)
        low += g.Range(INT_MIN, 1 << 30) < lowThirdEnd ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(low) / n, 1.0 / 3.0, 0.02);
}

TEST(Random, FloatRangesIncludeBothEnds) {
    RandomGenerator g(3);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        float v = g.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float r = g.Range(0.1f, 0.3f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.3f);
        float rev = g.Range(2.0f, -2.0f);
        ASSERT_GE(rev, -2.0f);
        ASSERT_LE(rev, 2.0f);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    // The ends themselves: 24 bits of zeros or ones.
    EXPECT_EQ(static_cast<float>(0u >> 8) / 16777215.0f, 0.0f);
    EXPECT_EQ(static_cast<float>(0xFFFFFFFFu >> 8) / 16777215.0f, 1.0f);
}

TEST(Random, PointsLieInsideOrOnTheirShapes) {
    RandomGenerator g(11);
    for (int i = 0; i < 500; ++i) {
        EXPECT_LE(g.PointInUnitSphere().SqrMagnitude(), 1.0f);
        EXPECT_LE(g.PointInUnitDisc().SqrMagnitude(), 1.0f);
        EXPECT_NEAR(g.PointOnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        Quaternion q = g.Rotation();
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}
