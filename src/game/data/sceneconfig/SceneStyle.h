#pragma once
// The look of a battle scene when no style preset applies.
#include "engine/core/EnumTraits.h"

namespace game {

enum class SceneStyle { Daytime = 0, Dusk = 1, Night = 2 };

} // namespace game

ENGINE_ENUM_TRAITS(game::SceneStyle, Daytime, Dusk, Night)
