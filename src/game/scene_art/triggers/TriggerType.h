#pragma once
// Who a range trigger reacts to; the value's name is the collision tag it compares.
#include "engine/core/EnumTraits.h"

namespace game {

enum class TriggerType { Player = 0, Monster = 1 };

} // namespace game

ENGINE_ENUM_TRAITS(game::TriggerType, Player, Monster)
