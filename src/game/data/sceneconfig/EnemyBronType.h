#pragma once
// How an enemy comes into the battle at its spawn point. There is no value 0: a spawn group whose
// style was never set holds 0, which names no style.
#include "engine/core/EnumTraits.h"

namespace game {

enum class EnemyBronType { STANDOUT = 1, CLIMBOUT = 2, SPLITOUT = 3 };

} // namespace game

ENGINE_ENUM_TRAITS(game::EnemyBronType, STANDOUT, CLIMBOUT, SPLITOUT)
