#pragma once
// Registration of the UI classes by name: the form helpers, the forms, the small controls, and the UI
// toolkit's own scene components.
#include "game/base/Registries.h"

namespace game::ui {

void RegisterClasses(Registries& registries);

} // namespace game::ui
