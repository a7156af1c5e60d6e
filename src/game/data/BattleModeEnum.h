#pragma once
// The six battle modes. The data node stores a mode by its name.
#include "engine/core/EnumTraits.h"

namespace game {

enum class BattleModeEnum { CHAPTER = 0, SPIDER = 1, STORY = 2, MINIGUN = 3, RUNAWAY = 4, ROADOFTRIAL = 5 };

} // namespace game

ENGINE_ENUM_TRAITS(game::BattleModeEnum, CHAPTER, SPIDER, STORY, MINIGUN, RUNAWAY, ROADOFTRIAL)
