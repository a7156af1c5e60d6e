// The growth rules: player experience, combat power, star steps and the level cap.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/data/heroes/HeroRules.h"

namespace game {
namespace {

TEST(HeroRules, ExperienceCarriesOverLevelsAndIsDroppedAtTheTop) {
    const std::map<int, int> needs = {{1, 100}, {2, 200}, {3, 300}};
    auto needOf = [&](int level) { return needs.at(level); };
    struct Case {
        PlayerLevelProgress from;
        int amount;
        PlayerLevelProgress to;
    };
    const std::vector<Case> cases = {
        {{1, 0}, 350, {3, 50}},  // 100 to level 2, 200 to level 3, 50 left
        {{1, 0}, 100, {2, 0}},   // exactly the rest
        {{1, 60}, 30, {1, 90}},  // below the rest
        {{1, 60}, 40, {2, 0}},   // the rest counts what the level already has
        {{3, 0}, 1000, {3, 0}},  // the highest level drops the whole amount
        {{3, 0}, 100, {3, 100}}, // below the top level's need it still gathers
        {{2, 150}, 0, {2, 150}}, // nothing added
        {{2, 150}, -50, {2, 150}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeroRules::AddPlayerExperience(c.from, c.amount, needOf, 3), c.to)
            << c.from.level << "/" << c.from.exp << " + " << c.amount;
    }
}

TEST(HeroRules, CombatPowerAddsTheFactoredHeroAndWeaponPowersInSinglePrecision) {
    EXPECT_EQ(HeroRules::CombatPower(100, 1.5f, 40, 1.2f, 0.f), 198);
    // A relic addition of 10 percent: 1.1 times 198 is 217.8, cut to 217.
    EXPECT_EQ(HeroRules::CombatPower(100, 1.5f, 40, 1.2f, 0.1f), 217);
    EXPECT_EQ(HeroRules::ScaleAttribute(33, 1.5f), 49);
}

TEST(HeroRules, AStarUpAddsAPhaseAndCarriesIntoTheNextStar) {
    EXPECT_EQ(HeroRules::NextStarStep({2, 4}, 5), (StarStep{3, 0}));
    EXPECT_EQ(HeroRules::NextStarStep({2, 3}, 5), (StarStep{2, 4}));
    EXPECT_EQ(HeroRules::NextStarStep({1, 0}, 1), (StarStep{2, 0})) << "one phase per star";
    EXPECT_TRUE(HeroRules::IsStarLimit({5, 0}, 5));
    EXPECT_FALSE(HeroRules::IsStarLimit({4, 4}, 5));
}

TEST(HeroRules, LevelsRiseOnlyBelowTheStepCapAndTheHighestLevel) {
    EXPECT_TRUE(HeroRules::CanRaiseLevel(29, 30, 60));
    EXPECT_FALSE(HeroRules::CanRaiseLevel(30, 30, 60));
    EXPECT_FALSE(HeroRules::CanRaiseLevel(60, 70, 60));
    EXPECT_TRUE(HeroRules::IsBreakthrough(2));
    EXPECT_FALSE(HeroRules::IsBreakthrough(1));
}

} // namespace
} // namespace game
