#pragma once
// Effect kind of an air-drop prop.
#include "engine/core/EnumTraits.h"

namespace game {

enum class AirDropItemTypeEnum {
    ATTR_GROWTH = 1,
    ROLE_REVIVE = 4,
    FROZON = 11,
    STOP_TIME = 12,
    SUPER_BOMB = 13,
    TEAM_STRENGTH = 14,
    NONE = 9999
};

} // namespace game

ENGINE_ENUM_TRAITS(game::AirDropItemTypeEnum, ATTR_GROWTH, ROLE_REVIVE, FROZON, STOP_TIME, SUPER_BOMB,
                   TEAM_STRENGTH, NONE)
