#pragma once
// The placements of the battle camera. Scene configurations name a placement by its name or value.
#include "engine/core/EnumTraits.h"

namespace game {

enum class CameraPosType {
    FORT = 0,
    BACK = 1,
    LEFT = 2,
    RIGHT = 3,
    STRAIGHT_FORWARD = 4,
    STRAIGHT_BACKWARD = 5,
    STRAIGHT_LEFT = 6,
    STRAIGHT_RIGHT = 7,
};

} // namespace game

ENGINE_ENUM_TRAITS(game::CameraPosType, FORT, BACK, LEFT, RIGHT, STRAIGHT_FORWARD, STRAIGHT_BACKWARD,
                   STRAIGHT_LEFT, STRAIGHT_RIGHT)
