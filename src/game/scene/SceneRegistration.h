#pragma once
// Registration of the classes of the scene folder: the scene components placed in battle scenes.
#include "game/GameRegistration.h"

namespace game::scene {

// GameMain.ScenePrefabLoadController.
void RegisterClasses(Registries& registries);

} // namespace game::scene
