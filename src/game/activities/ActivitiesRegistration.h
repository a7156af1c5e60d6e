#pragma once
// Registration of the activities' forms by name: the task forms.
#include "game/base/Registries.h"

namespace game::activities {

void RegisterClasses(Registries& registries);

} // namespace game::activities
