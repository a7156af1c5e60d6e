#pragma once
// Registration of the battle's entities (traps, residues) and of the battle scenes' components (look,
// look-at point, direction guide and its areas).
#include "game/base/Registries.h"

namespace game::battle {

void RegisterClasses(Registries& registries);

} // namespace game::battle
