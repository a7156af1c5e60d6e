#pragma once
// Registration of the enemies: their entity logic, the enemy skills' entities, the components of the
// enemy models (link mover, tree configuration, body marks, shape triggers, shields, skill effects) and
// the enemies' tree tasks.
#include "game/base/Registries.h"

namespace game::enemy {

void RegisterClasses(Registries& registries);

} // namespace game::enemy
