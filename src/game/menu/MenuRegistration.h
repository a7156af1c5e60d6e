#pragma once
// Registration of the main menu's forms by name.
#include "game/base/Registries.h"

namespace game::menu {

void RegisterClasses(Registries& registries);

} // namespace game::menu
