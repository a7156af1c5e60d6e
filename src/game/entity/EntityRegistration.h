#pragma once
// Registration of the entity logic of the combat core and the enemies: squad, heroes, enemies, turret,
// guard car, effects.
#include "game/base/Registries.h"

namespace game::entity {

void RegisterClasses(Registries& registries);

} // namespace game::entity
