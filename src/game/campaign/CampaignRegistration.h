#pragma once
// Registration of the campaign's forms by name: the new-player guide's form.
#include "game/base/Registries.h"

namespace game::campaign {

void RegisterClasses(Registries& registries);

} // namespace game::campaign
