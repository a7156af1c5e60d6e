#pragma once
// How a newborn enemy moves to its rally point.
#include "engine/core/EnumTraits.h"

namespace game {

enum class EnemyRallyType { WALK = 0, RUN = 1 };

} // namespace game

ENGINE_ENUM_TRAITS(game::EnemyRallyType, WALK, RUN)
