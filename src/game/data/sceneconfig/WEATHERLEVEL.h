#pragma once
// Weather levels: light, medium and heavy rain (1 to 3), snow (4 to 6) and sandstorm (7 to 9).
// The designers name them in Chinese, and the configurations may use those names. There is no 0.
#include "engine/core/EnumTraits.h"

namespace game {

enum class WEATHERLEVEL {
    小雨 = 1,
    中雨 = 2,
    大雨 = 3,
    小雪 = 4,
    中雪 = 5,
    大雪 = 6,
    小沙尘 = 7,
    中沙尘 = 8,
    大沙尘 = 9
};

} // namespace game

ENGINE_ENUM_TRAITS(game::WEATHERLEVEL, 小雨, 中雨, 大雨, 小雪, 中雪, 大雪, 小沙尘, 中沙尘, 大沙尘)
