#pragma once
// Registration of the scene-art classes that scenes and assets carry (the loading of a battle scene's
// extra objects). The baked-animation component is one of GameEntry's components and is registered
// with them.
#include "game/base/Registries.h"

namespace game::scene_art {

// GameMain.ScenePrefabLoadController.
void RegisterClasses(Registries& registries);

} // namespace game::scene_art
