#pragma once
// The growth rules that the hero, weapon and player-level tables fix: player experience, combat power,
// star steps and the level cap. Pure functions over plain numbers; the table-backed forms read their
// numbers through the lookups.
#include <functional>

namespace game {

// A player's account level and the experience gathered in it.
struct PlayerLevelProgress {
    int level = 1;
    int exp = 0;
    bool operator==(const PlayerLevelProgress&) const = default;
};

// A hero's or weapon's star and star phase.
struct StarStep {
    int star = 0;
    int phase = 0;
    bool operator==(const StarStep&) const = default;
};

class HeroRules {
public:
    // A single-precision product as a 32-bit integer, truncated toward zero. Values beyond the int range
    // stop at its ends and NaN gives 0, where a plain cast would be undefined.
    static int TruncateToInt(float value);

    // Adds experience: while the amount covers what the current level still needs, the level rises by
    // one (experience back to 0) and the amount loses that rest; at the highest level the whole remaining
    // amount is dropped. An amount left below the rest adds to the level's experience. needOf(level) is
    // the experience that level needs to reach the next. Amounts of 0 or less change nothing.
    static PlayerLevelProgress AddPlayerExperience(PlayerLevelProgress current, int amount,
                                                   const std::function<int(int level)>& needOf, int maxLevel);
    // The same over the player-level table (needs from PlayerEXP, the highest level from its last row).
    static PlayerLevelProgress AddPlayerExperience(PlayerLevelProgress current, int amount);

    // (1 + relic addition) times the base power (hero star factor times RoleCE plus weapon star factor
    // times WeaponCE), in single precision; the base is truncated before the relics multiply it and the
    // product truncated again, so every screen and the hero manager show the same number.
    static int CombatPower(int roleCE, float roleStarFactor, int weaponCE, float weaponStarFactor,
                           float relicAddition);
    // A level attribute scaled by a star factor and truncated (attack speed and move speed are not scaled).
    static int ScaleAttribute(int value, float starFactor);

    // The step after a star-up: one phase more; reaching maxPhase carries into the next star at phase 0.
    static StarStep NextStarStep(StarStep current, int maxPhase);
    // The star limit: the highest star at phase 0 (or beyond it). No star-up from there.
    static bool IsStarLimit(StarStep current, int highestStar);
    // A level-up (or breakthrough) is possible below both the step's level cap and the highest level.
    static bool CanRaiseLevel(int level, int levelCap, int highestLevel);
    // LevelWay 2 marks a level whose next step is a breakthrough rather than an ordinary level-up.
    static constexpr int BreakthroughLevelWay = 2;
    static bool IsBreakthrough(int levelWay) { return levelWay == BreakthroughLevelWay; }
};

} // namespace game
