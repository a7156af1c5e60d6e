#pragma once
// Registration of the debug folder's components: the language debugger window and the scripts that
// test scenes place ("GameMain.TestMotion", ...). Nothing in the game creates them.
#include "game/base/Registries.h"

namespace game::debug {

void RegisterClasses(Registries& registries);

} // namespace game::debug
