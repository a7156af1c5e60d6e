#pragma once
// The kinds of damage a hit can be, and where its hit effect plays.
#include "engine/core/EnumTraits.h"

namespace game {

enum class DamageType {
    NONE = 0,
    NORMAL = 1,
    BOOM = 2, // explosions: keeps the blow's origin, always costs defence durability
    REAL = 3, // true damage: no formula, no shields
    PENETRATE = 4,
    SKILL = 5,
    NORMAL_FROZEN = 6,
    BLUNT = 7,
    FLOATING = 8, // knock-up, applied after DelayedDamage
    PUSH = 9,
    MACHINEGUN = 10,
    MACHINEGUNBIG = 11, // the mini gun's shots
    击退 = 12,          // knock-back by BackDis
    眩晕 = 13,          // stun for dizzinessTime
};

// Where a hit's effect plays; NONE is the tables' NULL (the C macro takes that name).
enum class HitEffectType { NONE = 0, FOOT = 1, BODY = 2, HEAD = 3 };

} // namespace game

ENGINE_ENUM_TRAITS(game::DamageType, NONE, NORMAL, BOOM, REAL, PENETRATE, SKILL, NORMAL_FROZEN, BLUNT,
                   FLOATING, PUSH, MACHINEGUN, MACHINEGUNBIG, 击退, 眩晕)
