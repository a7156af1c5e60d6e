#pragma once
// The weather a style-changing trigger turns on: light, medium or heavy (the scene's weather level is
// the value + 1).
#include "engine/core/EnumTraits.h"

namespace game {

enum class WeatherStyle { Level1 = 0, Level2 = 1, Level3 = 2 };

} // namespace game

ENGINE_ENUM_TRAITS(game::WeatherStyle, Level1, Level2, Level3)
