#pragma once
// Registration of the entity logic of the combat core: squad, heroes, turret, guard car, effects, and
// the heroes' animation parts and tree configuration.
#include "game/base/Registries.h"

namespace game::entity {

void RegisterClasses(Registries& registries);

} // namespace game::entity
