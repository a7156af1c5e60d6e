#include "game/scene_art/SceneArtRegistration.h"

#include "game/scene_art/CMMixDirection.h"
#include "game/scene_art/ClipPlayManager.h"
#include "game/scene_art/EffectFadeOutEntity1.h"
#include "game/scene_art/LookCamera.h"
#include "game/scene_art/NavSceneSetting.h"
#include "game/scene_art/SceneFXLitControl.h"
#include "game/scene_art/ScenesFXControl.h"
#include "game/scene_art/StageArrowTitle.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "game/scene_art/loading/ScenePrefabLoadController.h"
#include "game/scene_art/triggers/SceneTriggerClasses.h"

namespace game::scene_art {

void RegisterClasses(Registries& registries) {
    registries.components.Register<ScenePrefabLoadController>("GameMain.ScenePrefabLoadController");
    registries.components.Register<EffectFadeOutEntity1>("GameMain.EffectFadeOutEntity1");
    registries.components.Register<EffectMotionGhost>("GameMain.EffectMotionGhost");
    registries.components.Register<EffectRangeControl>("GameMain.EffectRangeControl");
    registries.components.Register<LookCamera>("GameMain.LookCamera");
    registries.components.Register<NavSceneSetting>("GameMain.NavSceneSetting");
    registries.components.Register<StageArrowTitle>("GameMain.StageArrowTitle");
    registries.components.Register<ClipPlayManager>("GameMain.ClipPlayManager");
    registries.components.Register<CMMixDirectionL>("GameMain.CMMixDirectionL");
    registries.components.Register<CMMixDirectionR>("GameMain.CMMixDirectionR");
    registries.components.Register<CMMixDirectionF>("GameMain.CMMixDirectionF");
    registries.components.Register<ClipRecruitQuality>("GameMain.ClipRecruitQuality");
    registries.components.Register<StyleScenesSetting>("GameMain.StyleScenesSetting");
    registries.components.Register<SceneFXLitControl>("GameMain.SceneFXLitControl");
    registries.components.Register<ScenesFXControl>("GameMain.ScenesFXControl");
#define GAME_REGISTER_SCENE_TRIGGER_CLASS(Name) registries.components.Register<Name>("GameMain." #Name);
    GAME_SCENE_TRIGGER_CLASSES(GAME_REGISTER_SCENE_TRIGGER_CLASS)
#undef GAME_REGISTER_SCENE_TRIGGER_CLASS
}

} // namespace game::scene_art
