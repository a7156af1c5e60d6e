#pragma once
// What an off-screen guide arrow points at.
#include "engine/core/EnumTraits.h"

namespace game {

enum class GuideTypeEnum {
    LittleMonster = 0,
    EliteMonster = 1,
    BossMonster = 2,
    AirBox = 3,
    SpiderCocoon = 4,
    StoryCollection = 5,
    RoleCompose = 6,
    DropItem = 7
};

} // namespace game

ENGINE_ENUM_TRAITS(game::GuideTypeEnum, LittleMonster, EliteMonster, BossMonster, AirBox, SpiderCocoon,
                   StoryCollection, RoleCompose, DropItem)
