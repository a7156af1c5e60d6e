#pragma once
// The direction-guide requests: set the guide point, show the arrow beside an object, close it.
#include "engine/core/EnumTraits.h"

namespace game {

enum class BattleRoleForwardTipsEnum { SET_DIR = 0, SHOW_DIR = 1, CLOSE_DIR = 2 };

} // namespace game

ENGINE_ENUM_TRAITS(game::BattleRoleForwardTipsEnum, SET_DIR, SHOW_DIR, CLOSE_DIR)
