#include "game/scene_art/SceneArtRegistration.h"

#include "game/scene_art/loading/ScenePrefabLoadController.h"

namespace game::scene_art {

void RegisterClasses(Registries& registries) {
    registries.components.Register<ScenePrefabLoadController>("GameMain.ScenePrefabLoadController");
}

} // namespace game::scene_art
