/*
 * Turns attack, defence and crit figures into whole-number damage, keeping no state of its own. A
 * full calculation always takes both random draws, crit or not, so the sequence of later draws
 * does not depend on the outcome.
 */
#include "game/entity/DamageFormula.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/core/Num.h"

namespace game {

int DamageFormula::GetNormalDamage(int attack, int defense) {
    return std::max(0, attack - defense);
}

int DamageFormula::GetFloatDamage() {
    return engine::Random::Range(0, 6);
}

int DamageFormula::GetCritDamage(int normalDamage, int critBoost, int critResist) {
    int factor = critBoost - critResist;
    // The floor keeps a crit from dealing less than the plain hit: boost 150 against resist 80
    // gives 70, raised to 100.
    if (factor <= 100) factor = 100;
    const float multiple = static_cast<float>(factor) / 100.0f;
    return engine::Num::TruncToInt(multiple * static_cast<float>(normalDamage));
}

int DamageFormula::GetDamage(int attack, int critRate, int critBoost, int defense, int critResist,
                             bool& isCrit) {
    int damage = GetNormalDamage(attack, defense);
    // Added after the clamp at zero, so a fully absorbed blow can still deal up to 5.
    damage = damage + GetFloatDamage();
    const int roll = engine::Random::Range(1, 101);
    // The roll starts at 1, so rate 0 never crits and rate 100 always does.
    isCrit = static_cast<float>(critRate) >= static_cast<float>(roll);
    if (!isCrit) return damage;
    return GetCritDamage(damage, critBoost, critResist);
}

int DamageFormula::GetDamage(int attack, int critRate, int critBoost, int defense, int critResist) {
    bool isCrit = false;
    return GetDamage(attack, critRate, critBoost, defense, critResist, isCrit);
}

int DamageFormula::CeilBoost(float fraction, int value) {
    const double boosted = (static_cast<double>(fraction) + 1.0) * static_cast<double>(value);
    return static_cast<int>(std::ceil(std::round(boosted * 10000.0) / 10000.0));
}

} // namespace game
