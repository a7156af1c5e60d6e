// The weighted library draws of recruitment, advertisement boxes and card pools.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "MetaTableFixture.h"
#include "game/data/meta/DRAdsReward.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRRecruitLib.h"
#include "game/data/meta/LibWeight.h"

namespace game {
namespace {

// Parses a row of type T with id 1 from the named cells. A failed parse is reported, but the row
// is still returned, so the test goes on.
template <class T> T Row(const metatest::Cells& cells) {
    T row;
    EXPECT_TRUE(row.ParseDataRow(std::string_view(metatest::RowText<T>(1, cells)), nullptr));
    return row;
}

// Counts how often each position is drawn. The generator starts from the same seed on every call,
// so the results repeat from run to run. A position that is never drawn has no entry in the map at
// all.
std::map<int, int> Histogram(const std::vector<int>& weights, int draws) {
    engine::RandomGenerator random(7);
    std::map<int, int> picks;
    for (int i = 0; i < draws; ++i)
        ++picks[LibWeight::PickIndex(weights, random)];
    return picks;
}

// An empty list, all zeros, and only zero or negative weights all leave no positive weight, and
// all 200 draws then fall on position 0.
TEST(LibWeight, WeightsWithNothingToDrawPickPositionZero) {
    for (const std::vector<int>& weights :
         {std::vector<int>{}, std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}, std::vector<int>{-5, 0, -1}}) {
        EXPECT_EQ(Histogram(weights, 200), (std::map<int, int>{{0, 200}}));
    }
}

TEST(LibWeight, PositionsArePickedInProportionToTheirWeights) {
    // Zero and negative weights are never picked; the rest in proportion 1 : 3.
    const auto picks = Histogram({0, 10, -4, 30, 0}, 40000);
    // Two entries means that positions 0, 2 and 4 were never drawn. The -4 counts as zero and
    // takes nothing off the total of 40, so position 1 expects 40000 * 10 / 40 = 10000 draws.
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_NEAR(picks.at(1), 10000, 400);
    EXPECT_NEAR(picks.at(3), 30000, 400);
    // A single positive weight is always taken, wherever it stands.
    EXPECT_EQ(Histogram({0, 0, 0, 0, 0, 0, 0, 1}, 100), (std::map<int, int>{{7, 100}}));
    // Sums past the int range still draw in proportion.
    const auto large = Histogram({2000000000, 2000000000, 0}, 20000);
    // The weights add up to 4000000000, above the int maximum of 2147483647, so the total has to
    // be kept in a wider type.
    EXPECT_NEAR(large.at(0), 10000, 400);
    EXPECT_NEAR(large.at(1), 10000, 400);
}

// An entry is item, minimum, maximum, weight. Item 1001 can give 2, 3 or 4, item 1002 weighs 0 and
// is never drawn, and item 1003 has its limits reversed.
TEST(LibWeight, ItemDrawsCountFromMinimumToMaximumBothIncluded) {
    engine::RandomGenerator random(3);
    std::map<int, int> counts;
    std::map<int, int> items;
    const ListListInt library = {{1001, 2, 4, 1}, {1002, 5, 5, 0}, {1003, 9, 7, 1}};
    for (int i = 0; i < 3000; ++i) {
        const auto draw = LibWeight::DrawItem(library, random);
        ASSERT_TRUE(draw.has_value());
        ++items[draw->itemId];
        if (draw->itemId == 1001) ++counts[draw->count];
        if (draw->itemId == 1003) {
            EXPECT_EQ(draw->count, 9) << "a maximum below the minimum gives the minimum";
        }
    }
    EXPECT_EQ(items.count(1002), 0u);
    // Checked before the lookups below, because operator[] on a map adds a zero entry for a
    // missing count and would change the size.
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_GT(counts[2], 0);
    EXPECT_GT(counts[4], 0);
    EXPECT_FALSE(LibWeight::DrawItem({}, random).has_value());
    // The first entry stands in when nothing weighs anything; one too short to be an item yields none.
    EXPECT_EQ(LibWeight::DrawItem({{1001, 3, 3, 0}}, random), (LibWeight::ItemDraw{1001, 3}));
    // The entry has no maximum or weight cell, so it cannot be read as an item draw.
    EXPECT_FALSE(LibWeight::DrawItem({{1001, 3}}, random).has_value());
}

// The predicate tells which entries to keep, and their order is unchanged. If it rejects all of
// them, the full library comes back, so a draw still has something to pick from.
TEST(LibWeight, LockedEntriesAreLeftOutUnlessNothingElseRemains) {
    const ListListInt library = {{10010, 1, 1, 10}, {10020, 1, 1, 10}, {10040, 1, 1, 10}};
    EXPECT_EQ(LibWeight::KeepOrAll(library, [](const ListInt& e) { return e[0] != 10040; }),
              (ListListInt{{10010, 1, 1, 10}, {10020, 1, 1, 10}}));
    EXPECT_EQ(LibWeight::KeepOrAll(library, [](const ListInt&) { return false; }), library);
}

// The product is cut toward zero, not rounded: 3 x 1.5 = 4.5 gives 4 and -4.5 gives -4. A product
// above the int range, such as 4000000000, stops at 2147483647.
TEST(LibWeight, BannerFactorScalesCountsAndTruncates) {
    struct Case {
        int count;
        float factor;
        int scaled;
    };
    for (const Case& c : {Case{3, 1.5f, 4}, Case{3, 1.f, 3}, Case{5, 0.5f, 2}, Case{-3, 1.5f, -4},
                          Case{2000000000, 2.f, 2147483647}}) {
        EXPECT_EQ(LibWeight::ScaleCount(c.count, c.factor), c.scaled) << c.count << " x " << c.factor;
    }
}

// Hero entries are shorter than item entries: hero id, then weight. A weight of 0 and a missing
// weight both count as nothing, so 1002 comes up every time. An empty library gives no hero.
TEST(LibWeight, HeroDrawsReadTheWeightAfterTheHeroId) {
    engine::RandomGenerator random(5);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(LibWeight::DrawHero({{1001, 0}, {1002, 10}, {1004}}, random), 1002);
    EXPECT_EQ(LibWeight::DrawHero({}, random), std::nullopt);
}

// Recruit and advertisement rows share one numbering with positions 0 to 7, where 5 to 7 are
// heroes. A card pool has only positions 0 to 4. Callers must check for null before using a
// position that the row kind may not have.
TEST(LibWeight, PositionsNameTheLibrariesOfEachRowKind) {
    const metatest::Cells cells = {{"NormalLib", "[1,1,1,1]"},
                                   {"EquipCardLib", "[5,1,1,1]"},
                                   {"Role2Lib2", "[1002,1]"},
                                   {"Role3Lib", "[1004,1]"}};
    const auto recruit = Row<DRRecruitLib>(cells);
    const auto box = Row<DRAdsReward>(cells);
    const auto pool = Row<DRCardPool>({{"NormalLib", "[1,1,1,1]"}, {"EquipCardLib", "[5,1,1,1]"}});
    for (const auto* libraryOf : {LibWeight::Library(recruit, 6), LibWeight::Library(box, 6)})
        EXPECT_EQ(*libraryOf, (ListListInt{{1002, 1}}));
    EXPECT_EQ(*LibWeight::Library(recruit, 7), (ListListInt{{1004, 1}}));
    EXPECT_EQ(*LibWeight::Library(pool, 0), (ListListInt{{1, 1, 1, 1}}));
    EXPECT_EQ(*LibWeight::Library(pool, 4), (ListListInt{{5, 1, 1, 1}}));
    // A pick beyond the libraries a row has yields nothing.
    for (int position : {5, 8, -1})
        EXPECT_EQ(LibWeight::Library(pool, position), nullptr) << position;
    EXPECT_EQ(LibWeight::Library(recruit, 8), nullptr);
    EXPECT_FALSE(LibWeight::IsHeroPosition(4));
    EXPECT_TRUE(LibWeight::IsHeroPosition(5));
    EXPECT_TRUE(LibWeight::IsHeroPosition(7));
}

} // namespace
} // namespace game
