// Random rolls and weighted picks with a seeded source.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <vector>

#include "engine/Random.h"
#include "framework/utility/Rand.h"
#include "game/core/utility/CommonUtility.h"

namespace game {
namespace {

// Enough draws to keep the measured shares close to the expected ones. The seeds are fixed, so a
// given build repeats the same counts.
constexpr int kDraws = 20000;

// Calls draw n times and counts each value. Only values that came up have an entry, so the keys
// are exactly the set of results seen.
template <class F> std::map<int, int> Histogram(F draw, int n = kDraws) {
    std::map<int, int> counts;
    for (int i = 0; i < n; ++i)
        ++counts[draw()];
    return counts;
}

std::set<int> Keys(const std::map<int, int>& counts) {
    std::set<int> keys;
    for (auto& [k, v] : counts)
        keys.insert(k);
    return keys;
}

TEST(RandomDraws, IntegerRangesIncludeOrExcludeTheUpperEnd) {
    engine::Random::Seed(42);
    struct Case {
        const char* what;
        int (*draw)(int, int);
        int min, max;
        std::set<int> values;
    };
    // Equal bounds return that number even from the exclusive version, whose range would otherwise
    // be empty. The last row guards the upper end: an inclusive draw made by adding 1 to the
    // maximum would overflow at INT_MAX.
    const Case cases[] = {
        {"exclusive", &CommonUtility::GetMathRandom, 0, 3, {0, 1, 2}},
        {"inclusive", &CommonUtility::GetMathRandomLR, 0, 3, {0, 1, 2, 3}},
        {"exclusive single", &CommonUtility::GetMathRandom, 1, 1, {1}},
        {"inclusive single", &CommonUtility::GetMathRandomLR, 1, 1, {1}},
        {"inclusive negative", &CommonUtility::GetMathRandomLR, -2, -1, {-2, -1}},
        {"inclusive up to the largest int",
         &CommonUtility::GetMathRandomLR,
         INT_MAX - 1,
         INT_MAX,
         {INT_MAX - 1, INT_MAX}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Keys(Histogram([&] { return c.draw(c.min, c.max); }, 2000)), c.values) << c.what;
}

TEST(RandomDraws, PercentAndTenThousandthChances) {
    engine::Random::Seed(7);
    // low and high enclose the expected number of hits; where both are equal the outcome must not
    // depend on chance at all.
    struct Case {
        float percent;
        int low, high; // expected hits out of kDraws
    };
    // Fractions of a percent are dropped: 0.5 counts as 0 and never hits, and 99.5 counts as 99,
    // which is about 19800 of 20000 draws. Values below 0 or above 100 act like the nearest end.
    const Case cases[] = {
        {0.f, 0, 0},
        {0.5f, 0, 0},
        {-5.f, 0, 0},
        {1.f, 120, 290},
        {30.f, 5600, 6400},
        {99.5f, 19700, 19900},
        {100.f, kDraws, kDraws},
        {150.f, kDraws, kDraws},
    };
    for (const auto& c : cases) {
        int hits = 0;
        for (int i = 0; i < kDraws; ++i)
            hits += CommonUtility::IsPercentTrigger(c.percent) ? 1 : 0;
        EXPECT_GE(hits, c.low) << c.percent;
        EXPECT_LE(hits, c.high) << c.percent;
    }
    // Reuses Case, but here the first field holds ten-thousandths: 2500 is a chance of one
    // quarter, or about 5000 hits.
    const Case tenThousandths[] = {{0, 0, 0}, {2500, 4600, 5400}, {10000, kDraws, kDraws}};
    for (const auto& c : tenThousandths) {
        int hits = 0;
        for (int i = 0; i < kDraws; ++i)
            hits += CommonUtility::GetRandomBy10000(static_cast<int>(c.percent)) ? 1 : 0;
        EXPECT_GE(hits, c.low) << c.percent;
        EXPECT_LE(hits, c.high) << c.percent;
    }
}

TEST(RandomDraws, WeightIdNeverDrawsAZeroWeightAndFollowsTheWeights) {
    engine::Random::Seed(3);
    using List = std::vector<std::vector<int>>;
    // An entry of list counts only if it is a pair of id and weight. For {1, 1} and {2, 3} the
    // weights add up to 4, so id 1 has a share of 0.25 and id 2 one of 0.75.
    struct Case {
        const char* what;
        List list;
        std::map<int, double> share; // expected share of each id
    };
    const Case cases[] = {
        {"weight 0 is never drawn", {{7, 0}, {9, 10}}, {{9, 1.0}}},
        {"shares follow the weights", {{1, 1}, {2, 3}}, {{1, 0.25}, {2, 0.75}}},
        {"other lengths are skipped", {{1, 2, 3}, {5, 1}, {6}}, {{5, 1.0}}},
        {"no pair: the first element of the first entry", {{4, 5, 6}, {7, 8, 9}}, {{4, 1.0}}},
        {"all weights 0: the first element of the first entry", {{3, 0}, {4, 0}}, {{3, 1.0}}},
        {"an empty list gives 0", {}, {{0, 1.0}}},
        {"an empty first entry and no pair gives 0", {{}, {1}}, {{0, 1.0}}},
    };
    for (const auto& c : cases) {
        auto counts = Histogram([&] { return CommonUtility::GetWeightID(c.list); });
        // Has to come before the loop, because counts[id] below adds an entry for an id that was
        // never drawn and would hide that it is missing.
        EXPECT_EQ(Keys(counts).size(), c.share.size()) << c.what;
        for (auto& [id, share] : c.share)
            EXPECT_NEAR(counts[id] / double(kDraws), share, 0.015) << c.what;
    }
}

TEST(RandomDraws, IndexByWeightFollowsTheWeights) {
    engine::Random::Seed(5);
    struct Case {
        std::vector<int> weights;
        std::map<int, double> share;
    };
    // Index 0 is also the answer when all weights are 0 or there are none, so a caller with an
    // empty list must not use the result as an index. In the last row the zero weight in the
    // middle is passed over.
    const Case cases[] = {
        {{0, 0, 5}, {{2, 1.0}}},
        {{0, 0}, {{0, 1.0}}},
        {{}, {{0, 1.0}}},
        {{1, 3}, {{0, 0.25}, {1, 0.75}}},
        {{2, 0, 2}, {{0, 0.5}, {2, 0.5}}},
    };
    for (const auto& c : cases) {
        auto counts = Histogram([&] { return CommonUtility::GetRandomIndexByWeight(c.weights); });
        EXPECT_EQ(Keys(counts).size(), c.share.size());
        // For a share of 0.25 the standard deviation over 20000 draws is about 0.003, so 0.015
        // allows nearly five of them.
        for (auto& [index, share] : c.share)
            EXPECT_NEAR(counts[index] / double(kDraws), share, 0.015);
    }
}

TEST(RandomDraws, ListShuffleKeepsTheElementsAndReachesEveryOrder) {
    // The shuffle draws from fw::Rand, not from engine::Random as seeded in the tests above, so it
    // is this source that needs the seed.
    fw::Rand::Seed(9);
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list{1, 2, 3};
        // The list is shuffled in place and the result refers to the same list; a caller who needs
        // the old order has to copy it first.
        auto& same = CommonUtility::ListRandom(list);
        EXPECT_EQ(&same, &list);
        ++orders[list];
    }
    // Three elements have 3! = 6 orders, and all of them must turn up.
    ASSERT_EQ(orders.size(), 6u); // the last element moves too
    // 6000 shuffles over 6 orders make 1000 each, with a standard deviation of about 29, so 120
    // allows roughly four of them.
    for (auto& [order, count] : orders)
        EXPECT_NEAR(count, 1000, 120);
    std::vector<int> empty;
    EXPECT_TRUE(CommonUtility::ListRandom(empty).empty());
}

} // namespace
} // namespace game
