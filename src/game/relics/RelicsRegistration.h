#pragma once
// Registration of the relic and recruit forms by name.
#include "game/base/Registries.h"

namespace game::relics {

void RegisterClasses(Registries& registries);

} // namespace game::relics
