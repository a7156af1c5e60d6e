#pragma once
// How a battle ended; the finish form shows one text per value.
#include "engine/core/EnumTraits.h"

namespace game {

enum class BattleFinishResultEnum {
    NONE = 0,
    MISSION_SUCESS = 1,
    TIME_OVER = 2,
    ROLE_ALL_DEAD = 3,
    MISSION_FAILURE = 4,
    GIVE_UP = 5
};

} // namespace game

ENGINE_ENUM_TRAITS(game::BattleFinishResultEnum, NONE, MISSION_SUCESS, TIME_OVER, ROLE_ALL_DEAD,
                   MISSION_FAILURE, GIVE_UP)
