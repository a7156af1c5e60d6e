#pragma once
// The kinds of floating combat text.
#include "engine/core/EnumTraits.h"

namespace game {

enum class FlyTextTypeEnum { ADD = 0, REDUCE = 1, REDUCE_CRIT = 2, INVINCIBLE = 3 };

} // namespace game

ENGINE_ENUM_TRAITS(game::FlyTextTypeEnum, ADD, REDUCE, REDUCE_CRIT, INVINCIBLE)
