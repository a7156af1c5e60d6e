/*
 * Ties the scene-art component classes to the text names they are registered under, which all have
 * the form "GameMain." followed by the class name. RegisterClasses does this on the component
 * registry it is handed: thirteen classes are written out one by one, and the rest come from list
 * macros that apply a small registering macro to each entry. Four of the lists are defined here,
 * while the trigger list comes in through an include. The headers are needed because each class is
 * used as a template argument and so has to be declared before the function. Nothing is stored
 * here; the registry is the only thing changed.
 */
#include "game/scene_art/SceneArtRegistration.h"

#include "game/scene_art/CMMixDirection.h"
#include "game/scene_art/CMMixingSwitch.h"
#include "game/scene_art/ClipPlayManager.h"
#include "game/scene_art/EffectFadeOutEntity1.h"
#include "game/scene_art/LookCamera.h"
#include "game/scene_art/NavSceneSetting.h"
#include "game/scene_art/SceneFXLitControl.h"
#include "game/scene_art/ScenesFXControl.h"
#include "game/scene_art/StageArrowTitle.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "game/scene_art/TimeLineClipPlay.h"
#include "game/scene_art/cameras/CameraHelpers.h"
#include "game/scene_art/cameras/LookatPoint.h"
#include "game/scene_art/effects/EffectControls.h"
#include "game/scene_art/effects/EffectMotionGhost.h"
#include "game/scene_art/effects/EffectZone.h"
#include "game/scene_art/effects/LightAndParticleHelpers.h"
#include "game/scene_art/loading/ScenePrefabLoadController.h"
#include "game/scene_art/render/OcclusionTransparent.h"
#include "game/scene_art/render/PathLine.h"
#include "game/scene_art/render/RenderHelpers.h"
#include "game/scene_art/render/RenderTargets.h"
#include "game/scene_art/styles/LightSets.h"
#include "game/scene_art/styles/MenuLooks.h"
#include "game/scene_art/timelines/TimelineClips.h"
#include "game/scene_art/triggers/SceneTriggerClasses.h"

namespace game::scene_art {

// The effect, camera and timeline components that scenes and effect assets carry.
#define GAME_SCENE_ART_EFFECT_CAMERA_TIMELINE_CLASSES(X)                                                     \
    X(EffectFadeOutEntity2)                                                                                  \
    X(EffectParticleFadeOut)                                                                                 \
    X(EffectRangeControl)                                                                                    \
    X(EffectSpeedControl)                                                                                    \
    X(EffectFireRoad)                                                                                        \
    X(RingBuffParticle)                                                                                      \
    X(EffectImpulseControl)                                                                                  \
    X(EffectFresnelTextureAnimationControl)                                                                  \
    X(EffectCollisionPlay)                                                                                   \
    X(Effect10092Control)                                                                                    \
    X(LookatPoint)                                                                                           \
    X(LookatPointAnim)                                                                                       \
    X(CameraTransition)                                                                                      \
    X(CameraRadiaBlur)                                                                                       \
    X(FollowCamera)                                                                                          \
    X(FollowCameraPoint)                                                                                     \
    X(CustomVcam)                                                                                            \
    X(CMMixingSwitch)                                                                                        \
    X(CMPprSet)                                                                                              \
    X(ContactImpulse)                                                                                        \
    X(CGControl)                                                                                             \
    X(TimeLineClipPlay)                                                                                      \
    X(ClipPlay)                                                                                              \
    X(ClipPlay_BossChangeState)                                                                              \
    X(ArtsTimelineBossSkinController)                                                                        \
    X(ClipBossInfo)                                                                                          \
    X(SetClipBinding)                                                                                        \
    X(TimeLineActiveControl)                                                                                 \
    X(ClipControl)                                                                                           \
    X(FXTimeLineDisplay)                                                                                     \
    X(ClipFogSwitch)                                                                                         \
    X(ClipCameraCullMask)                                                                                    \
    X(ClipCollision)                                                                                         \
    X(ClipNavPlay)                                                                                           \
    X(ClipZombieAnim)

// The stage paths and the cameras that draw into textures.
#define GAME_SCENE_ART_PATH_AND_TARGET_CLASSES(X)                                                            \
    X(PathLine)                                                                                              \
    X(PathPoint)                                                                                             \
    X(ProjectorShadow)                                                                                       \
    X(RenderVis)                                                                                             \
    X(TrackCameraSetting)                                                                                    \
    X(DecalCameraSetting)                                                                                    \
    X(DecalRTSet)
// The render, light and particle helpers, after-images and occlusion.
#define GAME_SCENE_ART_RENDER_HELPER_CLASSES(X)                                                              \
    X(CommandBufferTest)                                                                                     \
    X(CustomBloom)                                                                                           \
    X(CustomLightMap)                                                                                        \
    X(PostProcessing_HotDisturbance)                                                                         \
    X(PrefabCombineMesh)                                                                                     \
    X(RandomInstanceAnim)                                                                                    \
    X(ShaderBrightness)                                                                                      \
    X(CustomLineControl)                                                                                     \
    X(CustomLineInfo)                                                                                        \
    X(DynamicMap)                                                                                            \
    X(EffectLight)                                                                                           \
    X(EffectPositionPingPong)                                                                                \
    X(EffectRotateSkyBox)                                                                                    \
    X(EffectRotateTransform)                                                                                 \
    X(EffectUVAnimation)                                                                                     \
    X(FireflyControl)                                                                                        \
    X(FlashLampColControl)                                                                                   \
    X(HitFly)                                                                                                \
    X(LightingUVControl)                                                                                     \
    X(Lightning)                                                                                             \
    X(ParticleFlowMap)                                                                                       \
    X(ParticleRotateDamp)                                                                                    \
    X(SkillRangeControl)                                                                                     \
    X(VolumeLightDir)                                                                                        \
    X(EffectMotionGhost)                                                                                     \
    X(OcclusionTransparent)
// The looks of the menu, map, recruitment and room scenes, and the point-light and neon sets.
#define GAME_SCENE_ART_LOOK_CLASSES(X)                                                                       \
    X(MainUISceneSetting)                                                                                    \
    X(MainLightDir)                                                                                          \
    X(MainUISkyboxSetting)                                                                                   \
    X(SceneStyleFXTag)                                                                                       \
    X(MainUIGlobalSet)                                                                                       \
    X(LotterySceneSetting)                                                                                   \
    X(RoomArtsSetting)                                                                                       \
    X(CityPrefabLightSet)                                                                                    \
    X(MaterialTopInitial)                                                                                    \
    X(FacilitySet)                                                                                           \
    X(MultiLitsTag)                                                                                          \
    X(MultiLitsSet)                                                                                          \
    X(MultiLitsContainer)                                                                                    \
    X(MainUIMultiLits)                                                                                       \
    X(NeonLightColControl)

// Writes to registries.components and to no other registry. The calls do not depend on one
// another: no line reads what an earlier one produced. The class names are unqualified although
// some of the classes, such as SceneFXLitControl and ScenesFXControl, live in the enclosing
// namespace game; lookup starts in game::scene_art and then moves outwards. A class of the same
// name declared directly in game::scene_art would therefore hide the one in game and be registered
// in its place.
void RegisterClasses(Registries& registries) {
    // In the lines written out by hand the class stands twice, once as the template argument and
    // once inside the string, and the compiler does not compare the two. A slip in the string
    // still builds and registers the class under the wrong name, so both halves have to be changed
    // together. The string is the class name without its C++ namespace: "GameMain." is a prefix of
    // the registered name and matches no namespace in this code.
    registries.components.Register<ScenePrefabLoadController>("GameMain.ScenePrefabLoadController");
    // EffectFadeOutEntity1 is registered here, while EffectFadeOutEntity2 is an entry of the first
    // list macro. Look in both places before adding a class, because one that stands in a list and
    // is also written out by hand would be passed to Register twice.
    registries.components.Register<EffectFadeOutEntity1>("GameMain.EffectFadeOutEntity1");
    registries.components.Register<LookCamera>("GameMain.LookCamera");
    registries.components.Register<NavSceneSetting>("GameMain.NavSceneSetting");
    registries.components.Register<StageArrowTitle>("GameMain.StageArrowTitle");
    registries.components.Register<ClipPlayManager>("GameMain.ClipPlayManager");
    registries.components.Register<CMMixDirectionL>("GameMain.CMMixDirectionL");
    registries.components.Register<CMMixDirectionR>("GameMain.CMMixDirectionR");
    registries.components.Register<CMMixDirectionF>("GameMain.CMMixDirectionF");
    // A class need not have an include of its own name. ClipRecruitQuality has none and is
    // declared through one of the other headers, so an include that seems to match no line here
    // may still be needed.
    registries.components.Register<ClipRecruitQuality>("GameMain.ClipRecruitQuality");
    // SceneFXLitControl and ScenesFXControl both depend on a StyleScenesSetting, but not on its
    // being registered first. They search the world for one in their OnStart, long after the
    // choice of line order here has stopped mattering, and do without it when none is found.
    registries.components.Register<StyleScenesSetting>("GameMain.StyleScenesSetting");
    registries.components.Register<SceneFXLitControl>("GameMain.SceneFXLitControl");
    // Easily confused with the line before it. SceneFXLitControl follows only the style's
    // lightSwitch, whereas ScenesFXControl weighs the weather, the style's isActiveSFX and its own
    // furacanUse, and also loads fields from JSON. SceneFXManager, in spite of its similar name,
    // has no line here: it is a plain helper reached through Instance() and does not derive from
    // engine::Behaviour.
    registries.components.Register<ScenesFXControl>("GameMain.ScenesFXControl");
// Uses the bare class name twice: as the template argument and, through the # operator, as text.
// Adjacent string literals are joined, so the entry ClipFogSwitch becomes
// Register<ClipFogSwitch>("GameMain.ClipFogSwitch"). Type and text cannot drift apart this way,
// but renaming a class in a list also changes the name it is registered under. The macro refers to
// the parameter registries directly, so it can only be expanded where that name is in scope. It
// brings its own semicolon, which is why the list lines below end without one.
#define GAME_REGISTER_SCENE_ART_CLASS(Name) registries.components.Register<Name>("GameMain." #Name);
    // The registering macro is passed by name, without parentheses; the list puts it in place of X
    // and the preprocessor then expands the result entry by entry. It must therefore still be
    // defined here, where the list is expanded, and is undefined once its lists are done. A new
    // class needs an X(...) entry and a visible declaration, and every line of the list except the
    // last needs its trailing backslash: when appending at the end, add one to the line that used
    // to be last. The whole list expands onto this single source line, so a debugger steps over
    // its registrations together.
    GAME_SCENE_ART_EFFECT_CAMERA_TIMELINE_CLASSES(GAME_REGISTER_SCENE_ART_CLASS)
    GAME_SCENE_ART_RENDER_HELPER_CLASSES(GAME_REGISTER_SCENE_ART_CLASS)
    GAME_SCENE_ART_LOOK_CLASSES(GAME_REGISTER_SCENE_ART_CLASS)
#undef GAME_REGISTER_SCENE_ART_CLASS
#define GAME_REGISTER_SCENE_TRIGGER_CLASS(Name) registries.components.Register<Name>("GameMain." #Name);
    GAME_SCENE_TRIGGER_CLASSES(GAME_REGISTER_SCENE_TRIGGER_CLASS)
#undef GAME_REGISTER_SCENE_TRIGGER_CLASS
#define GAME_REGISTER_PATH_OR_TARGET(Name) registries.components.Register<Name>("GameMain." #Name);
    GAME_SCENE_ART_PATH_AND_TARGET_CLASSES(GAME_REGISTER_PATH_OR_TARGET)
#undef GAME_REGISTER_PATH_OR_TARGET
}

} // namespace game::scene_art
