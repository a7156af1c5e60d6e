#pragma once
// What a boss show is for: the boss's entrance with or without its timeline, a change of state, or the
// go-on signal of the change-of-state timeline.
#include "engine/core/EnumTraits.h"

namespace game {

enum class BossExhibitEnum {
    NONE = 0,
    ENTER = 1,
    CHANGESTATE = 2,
    CONTINUATIONANI = 3,
    ENTER_NO_TIMELINE = 4
};

} // namespace game

ENGINE_ENUM_TRAITS(game::BossExhibitEnum, NONE, ENTER, CHANGESTATE, CONTINUATIONANI, ENTER_NO_TIMELINE)
