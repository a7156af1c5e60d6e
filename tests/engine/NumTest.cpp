/*
 * Pins how Num converts, rounds and divides numbers at the edges of their ranges. Casts to int
 * answer with the smallest value when the input does not fit, while decimal rounding and integer
 * division throw. The two decimal roundings are run on some of the same inputs, so that their
 * different treatment of halves shows. Results are compared exactly, without a tolerance, and the
 * tables stream the input so that a failing row can be told.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/Num.h"

using engine::Num;

TEST(Num, TruncToIntCutsTowardZeroAndGivesIntMinOutsideTheRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        // Held as double because a float has no 2147483647.9: it would round to 2147483648 and
        // leave the range.
        double v;
        int32_t expected;
    };
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.0, 0},
        {2147483647.0, INT_MAX},
        {2147483647.9, INT_MAX},
        {-2147483648.0, INT_MIN},
        {-2147483648.9, INT_MIN},
        {2147483648.0, INT_MIN},
        {1e20, INT_MIN},
        {-1e20, INT_MIN},
        {nan, INT_MIN},
        {inf, INT_MIN},
        {-inf, INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Num::TruncToInt(c.v), c.expected) << c.v;
    // The table widens its values to double; these calls pass a float as it is.
    EXPECT_EQ(Num::TruncToInt(nan), INT_MIN);
    EXPECT_EQ(Num::TruncToInt(3e9f), INT_MIN);
    EXPECT_EQ(Num::TruncToInt64(std::nan("")), LLONG_MIN);
}

TEST(Num, RoundToIntTakesHalvesToTheEvenNeighbour) {
    struct Case {
        float v;
        int32_t expected;
    };
    // -0.5 lies between -1 and 0 and goes to the even 0; 2.5001 is past the half, so it goes to 3.
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},    {2.5f, 2},    {-0.5f, 0},  {-1.5f, -2},
                          {-2.5f, -2}, {2.5001f, 3}, {2.4999f, 2}, {-2.6f, -3}, {3.0f, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(Num::RoundToInt(c.v), c.expected) << c.v;
    EXPECT_EQ(Num::RoundToInt(std::numeric_limits<float>::quiet_NaN()), INT_MIN);
}

TEST(Num, FloorAndCeilToInt) {
    EXPECT_EQ(Num::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Num::FloorToInt(1.999f), 1);
    EXPECT_EQ(Num::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Num::CeilToInt(1.001f), 2);
    EXPECT_EQ(Num::FloorToInt(3e9f), INT_MIN);
}

TEST(Num, DecimalRoundKeepsSevenDigitsThenRoundsHalfToEven) {
    struct Case {
        float v;
        int places;
        float expected;
    };
    const Case cases[] = {
        {1.005f, 2, 1.0f},    // 1.005000 to 2 places: the half goes to the even 1.00
        {1.015f, 2, 1.02f},   // 1.015000: the half goes to the even 1.02
        {2.675f, 2, 2.68f},   // the float is 2.67499995..., but its 7 digits are 2.675000
        {0.125f, 2, 0.12f},   // an exact half
        {-0.125f, 2, -0.12f}, // the sign does not change the rounding
        {123456.789f, 1, 123456.8f},
        {0.3333333f, 3, 0.333f},
        {7.0f, 0, 7.0f},
        {2.5f, 0, 2.0f},
        {3.5f, 0, 4.0f},
        {1e-30f, 2, 0.0f},
        {12345678.0f, 2, 12345680.0f}, // beyond 7 digits the float keeps only 7
    };
    for (const Case& c : cases)
        EXPECT_EQ(Num::DecimalRound(c.v, c.places), c.expected) << c.v << " @" << c.places;
    // 1e30 fits a float and still throws: the limit is that of the decimal step, not of the result
    // type.
    EXPECT_THROW(Num::DecimalRound(std::numeric_limits<float>::quiet_NaN(), 2), std::overflow_error);
    EXPECT_THROW(Num::DecimalRound(1e30f, 2), std::overflow_error);
    EXPECT_THROW(Num::DecimalRound(1.0f, -1), std::out_of_range);
}

TEST(Num, FixedRoundPrintsExactDecimalsWithHalvesAwayFromZero) {
    struct Case {
        float v;
        int places;
        float expected;
    };
    // 0.125 and 2.5 give 0.12 and 2 under DecimalRound, but 0.13 and 3 here.
    const Case cases[] = {
        {0.125f, 2, 0.13f},                         // an exact half goes away from zero
        {-0.125f, 2, -0.13f},    {1.005f, 2, 1.0f}, // the float is 1.00499999..., below the half
        {2.5f, 0, 3.0f},         {-2.5f, 0, -3.0f},
        {9.996f, 2, 10.0f}, // the carry runs through the nines
        {0.3333333f, 3, 0.333f}, {1.23456f, 4, 1.2346f},
        {100.0f, 2, 100.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Num::FixedRound(c.v, c.places), c.expected) << c.v << " @" << c.places;
    EXPECT_EQ(Num::FixedRound(0.125, 2), 0.13);
    // NaN is not equal to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(Num::FixedRound(std::numeric_limits<float>::quiet_NaN(), 2)));
}

TEST(Num, IntegerDivisionRaisesWhereTheOriginalRuntimeDoes) {
    EXPECT_EQ(Num::DivOrThrow(7, -2), -3);
    // The remainder takes the sign of the dividend: -7 = -3 * 2 - 1.
    EXPECT_EQ(Num::ModOrThrow(-7, 2), -1);
    EXPECT_EQ(Num::DivOrThrow(int64_t{-9}, int64_t{4}), -2);
    EXPECT_THROW(Num::DivOrThrow(1, 0), std::domain_error);
    EXPECT_THROW(Num::ModOrThrow(1, 0), std::domain_error);
    // The quotient would be 2147483648, one more than INT_MAX.
    EXPECT_THROW(Num::DivOrThrow(INT_MIN, -1), std::overflow_error);
    EXPECT_THROW(Num::DivOrThrow(int64_t{0}, int64_t{0}), std::domain_error);
}
