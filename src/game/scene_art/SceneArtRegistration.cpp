#include "game/scene/SceneRegistration.h"

#include "game/scene/ScenePrefabLoadController.h"

namespace game::scene {

void RegisterClasses(Registries& registries) {
    registries.components.Register<ScenePrefabLoadController>("GameMain.ScenePrefabLoadController");
}

} // namespace game::scene
