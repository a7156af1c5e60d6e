#pragma once
// Registration of the classes of the scene folder: the scene components placed in battle scenes.
#include "game/base/Registries.h"

namespace game::scene {

// GameMain.ScenePrefabLoadController.
void RegisterClasses(Registries& registries);

} // namespace game::scene
