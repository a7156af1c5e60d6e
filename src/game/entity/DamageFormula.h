#pragma once
// Raw damage to dealt damage: defence, a small random spread, then critical hits. The two draws come
// from the engine's random source, the spread first.
namespace game {

class DamageFormula {
public:
    // base = max(0, attack - defence) + r, r uniform in 0..5; critical when critRate >= c, c uniform in
    // 1..100; a crit multiplies base by max(critBoost - critResist, 100) / 100 in single precision and
    // truncates.
    static int GetDamage(int attack, int critRate, int critBoost, int defense, int critResist, bool& isCrit);
    static int GetDamage(int attack, int critRate, int critBoost, int defense, int critResist);

    static int GetNormalDamage(int attack, int defense);
    static int GetFloatDamage();
    static int GetCritDamage(int normalDamage, int critBoost, int critResist);
    static int GetShieldDamage(int attack) { return attack; }
    // A value raised by a table fraction, taken up to a whole number: ceil((1 + fraction) x value). The
    // fraction is a single-precision table value (0.2 is stored as 0.200000003), so the product is
    // rounded to four decimals first: 100 raised by 0.2 is 120, not 121.
    static int CeilBoost(float fraction, int value);
};

} // namespace game
