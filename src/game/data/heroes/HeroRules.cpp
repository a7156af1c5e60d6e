/*
 * Computes hero, weapon and player growth from plain numbers and returns the result, changing
 * nothing outside its own arguments. The float products of combat power and attribute scaling pass
 * through one conversion, TruncateToInt, so they share the same rounding and the same limits.
 * Experience is worked out by a loop that takes its per-level needs from a callback, and a shorter
 * overload supplies that callback from the player-level table. Star steps and level caps are
 * separate small rules: the function that advances a step does not test the limit, so a caller
 * asks for the limit first.
 */
#include "game/data/heroes/HeroRules.h"

#include <cmath>
#include <limits>

#include "game/data/heroes/DataTableUtilityHeroes.h"

namespace game {

// Cuts the fraction off rather than rounding, so 2.7 gives 2 and -2.7 gives -2.
int HeroRules::TruncateToInt(float value) {
    // NaN compares false with everything, so it would slip through both range tests below and
    // reach the cast; it has to be caught by its own test.
    if (std::isnan(value)) return 0;
    // The bound is 2 to the power 31, which a float holds exactly. The largest int, 2147483647,
    // has no exact float and would round up to this same value, so the test uses >= on the power
    // of two.
    if (value >= 2147483648.f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Works on its own copy of the progress and returns it. Example with needs of 100, 150 and 200 for
// levels 1 to 3: level 1 with 30 experience gains 250. The first level takes 70 and leaves 180,
// the second takes 150 and leaves 30, and 30 is below 200, so the result is level 3 with 30
// experience.
PlayerLevelProgress HeroRules::AddPlayerExperience(PlayerLevelProgress current, int amount,
                                                   const std::function<int(int level)>& needOf,
                                                   int maxLevel) {
    // Leaving here also keeps a negative amount from reaching the final addition, where it would
    // lower the experience.
    if (amount <= 0) return current;
    int need = needOf(current.level);
    // The amount is compared with the rest still needed instead of adding it to the experience
    // first, so a very large amount cannot overflow the sum. An amount equal to the rest already
    // raises the level, leaving the new level at 0 experience.
    while (amount >= need - current.exp) {
        // This test sits inside the loop, so the highest level still gathers experience as long as
        // the amount stays below its rest. An amount that covers the rest is dropped whole and the
        // experience stays as it was. The test also ends the loop if needs are 0.
        if (current.level >= maxLevel) return current; // the highest level: the rest is dropped
        // The rest must be taken off before the level and experience change, because it is
        // computed from the experience of the level being left.
        amount -= need - current.exp;
        current.level += 1;
        current.exp = 0;
        // The need is asked for again after each rise, the highest level included, so needOf must
        // be able to answer for maxLevel too.
        need = needOf(current.level);
    }
    current.exp += amount;
    return current;
}

// The highest level is looked up once before the loop starts, while the lambda looks up a row for
// each level the loop reaches.
PlayerLevelProgress HeroRules::AddPlayerExperience(PlayerLevelProgress current, int amount) {
    return AddPlayerExperience(
        current, amount,
        [](int level) { return DataTableUtility::GetDRPlayerLevelByLevel(level).PlayerEXP(); },
        DataTableUtility::GetPlayerLevelMax());
}

// Example: 101 times 1.25 plus 51 times 1.5 is 202.75, cut to 202; a relic addition of 0.5 then
// gives 303. Without the first cut the result would be 304, so the two truncations must not be
// merged into one.
int HeroRules::CombatPower(int roleCE, float roleStarFactor, int weaponCE, float weaponStarFactor,
                           float relicAddition) {
    const float hero = roleStarFactor * static_cast<float>(roleCE);
    const float weapon = weaponStarFactor * static_cast<float>(weaponCE);
    const int base = TruncateToInt(hero + weapon);
    return TruncateToInt((1.f + relicAddition) * static_cast<float>(base));
}

// A value of 15 with a factor of 1.5 is 22.5 and gives 22. The int becomes a float first, and a
// float holds whole numbers exactly only up to 16777216, so larger values can lose their last
// digits.
int HeroRules::ScaleAttribute(int value, float starFactor) {
    return TruncateToInt(static_cast<float>(value) * starFactor);
}

// With maxPhase 5, star 2 phase 3 becomes star 2 phase 4, and the step after that is star 3 phase
// 0. A maxPhase of 1 or less makes every step a whole star. No highest star is checked here; that
// is the task of IsStarLimit.
StarStep HeroRules::NextStarStep(StarStep current, int maxPhase) {
    current.phase += 1;
    if (current.phase >= maxPhase) {
        current.star += 1;
        current.phase = 0;
    }
    return current;
}

// With a highest star of 5, star 4 phase 4 is not yet at the limit, while star 5 phase 0 is.
bool HeroRules::IsStarLimit(StarStep current, int highestStar) {
    return current.star > highestStar || (current.star == highestStar && current.phase == 0);
}

// Both comparisons are strict: level 20 with a cap of 20 cannot rise, and with a cap of 30 and a
// highest level of 60 it can.
bool HeroRules::CanRaiseLevel(int level, int levelCap, int highestLevel) {
    return level < levelCap && level < highestLevel;
}

} // namespace game
