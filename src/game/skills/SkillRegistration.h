#pragma once
// The hero skills' entity classes, by the names their shows and assets use, and the hero trees' tasks.
#include "game/base/Registries.h"

namespace game::skills {

void RegisterEntityClasses(Registries& registries);

} // namespace game::skills
