#pragma once
// The kinds of attribute a fighter has: flat values, then multiples (a multiple of the base layer starts
// at 1, one of another layer is an increment). ATTACK_SPEED is the interval between attacks, so a larger
// multiple attacks faster; CRIT_RATE is a percentage rolled against 1..100; CRIT_BOOST minus CRIT_RESIST
// is the crit factor in percent; ADD_DAMAGE_MULTIPLE scales the damage taken.
#include "engine/core/EnumTraits.h"

namespace game {

enum class AttributeTypeEnum {
    ATTACK = 1,
    ATTACK_SPEED = 2,
    HP = 3,
    DEFENSE = 4,
    SHIELD = 5,
    CRIT_RATE = 6,
    CRIT_BOOST = 7,
    CRIT_RESIST = 8,
    MOVE_SPEED = 9,
    MAX_HP = 10,
    RUN_SPEED = 11,
    MAX_HP_MULTIPLE = 101,
    ATTACK_SPEED_MULTIPLE = 102,
    ATTACK_MULTIPLE = 103,
    DEFENSE_MULTIPLE = 104,
    MOVE_SPEED_MULTIPLE = 105,
    ADD_DAMAGE_MULTIPLE = 106,
    RUN_SPEED_MULTIPLE = 107,
};

} // namespace game

// Listed in ascending value: every per-kind loop walks this order.
ENGINE_ENUM_TRAITS(game::AttributeTypeEnum, ATTACK, ATTACK_SPEED, HP, DEFENSE, SHIELD, CRIT_RATE, CRIT_BOOST,
                   CRIT_RESIST, MOVE_SPEED, MAX_HP, RUN_SPEED, MAX_HP_MULTIPLE, ATTACK_SPEED_MULTIPLE,
                   ATTACK_MULTIPLE, DEFENSE_MULTIPLE, MOVE_SPEED_MULTIPLE, ADD_DAMAGE_MULTIPLE,
                   RUN_SPEED_MULTIPLE)
