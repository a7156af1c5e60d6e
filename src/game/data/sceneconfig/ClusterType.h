#pragma once
// The behaviour of a stack (cluster) of enemies; any value but NONE is handed to the enemy's tree.
#include "engine/core/EnumTraits.h"

namespace game {

enum class ClusterType { NONE = 0, STAND = 1, WANDOR = 2, GNAW = 3 };

} // namespace game

ENGINE_ENUM_TRAITS(game::ClusterType, NONE, STAND, WANDOR, GNAW)
