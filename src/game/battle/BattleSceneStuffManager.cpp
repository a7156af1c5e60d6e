/*
 * Fits the loaded scene to one battle's configuration. Init copies the configuration and caches
 * references to the look-at point, the style controller and the virtual camera; the set-up,
 * weather and camera methods then work from these, and Clear drops them again. Other scene objects
 * are looked up by name at each call, so the configured names must match the scene's. Followers
 * are attached to the look-at point rather than to the camera, while zoom and field of view are
 * tweened on the camera itself. Before Init, or when an object is absent, most methods do nothing
 * or log an error.
 */
#include "game/battle/BattleSceneStuffManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/ShaderGlobals.h"
#include "engine/Transform.h"
#include "engine/VirtualCamera.h"
#include "engine/World.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "framework/Log.h"
#include "game/battle/BattleManager.h"
#include "game/battle/RoleDirectionGuid.h"
#include "game/core/GameEntry.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/GameConfigComponent.h"
#include "game/debug/Fps_Display.h"
#include "game/debug/PlayerControlTest.h"
#include "game/entity/PlayerSystem.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "game/scene_art/cameras/LookatPoint.h"
#include "tween/Tweens.h"

namespace game {

namespace {

// The scenes whose enemies are created outside the camera view.
constexpr const char* OutOfViewScenes[] = {"Dust_OilField", "SpiderLand", "Wharf_02"};

// Null when no engine is running; the lookups built on it then find nothing instead of failing.
engine::World* CurrentWorld() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? &engine->GetWorld() : nullptr;
}

// Sees active objects only. An object switched off with SetActive(false) can't be found this way
// again, which shapes the search in SetNodeObsOrCol.
engine::GameObject* Find(const std::string& name) {
    engine::World* world = CurrentWorld();
    return world ? world->FindActive(name) : nullptr;
}

} // namespace

// ---------------------------------------------------------------- life cycle

void BattleSceneStuffManager::Init(const SaveBaseConfigInfo& sceneBaseConfig) {
    m_SceneBaseConfig = sceneBaseConfig;
    m_HasConfig = true;
    // The whole scene name must match, including case: "Wharf_02" sets the flag, "wharf_02" does
    // not.
    m_IsNeedOutSight = std::find(std::begin(OutOfViewScenes), std::end(OutOfViewScenes),
                                 sceneBaseConfig.sceneName) != std::end(OutOfViewScenes);
    engine::World* world = CurrentWorld();
    m_LookAtPoint = world ? world->FindFirst<LookatPoint>() : nullptr;
    m_StyleScenesSetting = world ? world->FindFirst<StyleScenesSetting>() : nullptr;
    m_VirtualCameraGo = world ? world->FindWithTag(VirtualCameraTag) : nullptr;
    if (!m_VirtualCameraGo) fw::Log::Error("没有找到带有标签 VirtualCamera 对象!");
    // The starting field of view is the base for every later CloseUpView. Without a camera,
    // initFOV keeps the value it had.
    if (engine::VirtualCamera* camera = VirtualCamera()) initFOV = camera->FieldOfView();
}

// The references and the configuration go; initFOV, m_MainRolePoint and m_IsNeedOutSight keep
// their last values.
void BattleSceneStuffManager::Clear() {
    m_StyleScenesSetting.Reset();
    m_VirtualCameraGo.Reset();
    m_LookAtPoint.Reset();
    m_SceneBaseConfig = SaveBaseConfigInfo();
    m_HasConfig = false;
}

StyleScenesSetting* BattleSceneStuffManager::StyleSetting() const {
    return m_StyleScenesSetting.Get();
}

LookatPoint* BattleSceneStuffManager::LookAtPoint() const {
    return m_LookAtPoint.Get();
}

// The component is fetched from the cached object at each call, so the result is null once the
// object is gone or when it carries no virtual camera.
engine::VirtualCamera* BattleSceneStuffManager::VirtualCamera() const {
    engine::GameObject* go = m_VirtualCameraGo.Get();
    return go ? go->GetComponent<engine::VirtualCamera>() : nullptr;
}

void BattleSceneStuffManager::SceneBaseSetting() {
    if (LookatPoint* point = LookAtPoint()) point->SetFollowTarget(nullptr);
    if (engine::World* world = CurrentWorld()) {
        // A battle scene authored with its test helpers left in must not show them to the player.
        for (auto* fps : world->FindAll<Fps_Display>())
            fps->GetGameObject().SetActive(false);
        for (auto* control : world->FindAll<PlayerControlTest>())
            control->GetGameObject().SetActive(false);
    }
    engine::ShaderGlobals::Current().SetVector("_ShotLitPos", engine::Vector4{FarAway, FarAway, 0.f, 0.f});
}

// ---------------------------------------------------------------- scene set-up

void BattleSceneStuffManager::StageTriggerConfig() {
    engine::GameObject* triggers = Find("触发器");
    if (triggers == nullptr) {
        fw::Log::Error("未找到对象：触发器");
        return;
    }
    // The list names what to keep. With triggers A, B and C and a list of only B, A and C are
    // disabled; an empty list disables them all. Several objects sharing a listed name all stay
    // enabled.
    const auto& keep = m_SceneBaseConfig.triggerNameList;
    for (engine::Collider* collider : triggers->FindAllInChildren<engine::Collider>(true)) {
        const std::string& name = collider->GetGameObject().Name();
        collider->SetEnabled(std::find(keep.begin(), keep.end(), name) != keep.end());
    }
}

void BattleSceneStuffManager::SceneModelConfig() {
    for (const std::string& name : m_SceneBaseConfig.modeNameList)
        SetNodeObsOrCol(name, false);
}

// The counterpart of SceneModelConfig: it switches the listed models on, with their colliders and
// obstacles, so the way they stand in is blocked for both physics and navigation.
void BattleSceneStuffManager::CloseIntersection() {
    for (const std::string& name : m_SceneBaseConfig.bossWarInfo.closeIntersectionNameList)
        SetNodeObsOrCol(name, true);
}

void BattleSceneStuffManager::SetNodeObsOrCol(const std::string& name, bool isActive) {
    engine::GameObject* node = Find(name);
    if (node == nullptr) {
        // A model that is inactive or missing at the top is searched for by name below "碰撞体". That
        // root goes through Find too, so it must be active itself.
        if (engine::GameObject* colliders = Find("碰撞体")) {
            if (engine::Transform* found = CustomExtension::FindChildByName(&colliders->GetTransform(), name))
                node = &found->GetGameObject();
        } else {
            fw::Log::Error("未找到对象：碰撞体");
        }
    }
    if (node == nullptr) {
        fw::Log::Error("未找到model：" + name);
        return;
    }
    std::vector<std::string> meshNames;
    for (engine::MeshRenderer* mesh : node->FindAllInChildren<engine::MeshRenderer>(true))
        meshNames.push_back(mesh->GetGameObject().Name());
    // Each mesh name leads to its own pair of objects: a mesh "Wall" switches "Wall_Collider" and
    // "Wall_Obstacle". Meshes that share a name repeat the call with the same value, which changes
    // nothing.
    for (const std::string& meshName : meshNames)
        SetObsOrCol(meshName, isActive);
    SetObsOrCol(node->Name(), isActive);
    // The node comes last. When switching off, an inactive node would hide any "_Collider" or
    // "_Obstacle" object beneath it from Find, and their components would keep their old state.
    node->SetActive(isActive);
}

// Only the components are switched, not the objects that hold them, so Find can still reach those
// objects when they are to be enabled later. A name without a collider or obstacle object is
// skipped silently.
void BattleSceneStuffManager::SetObsOrCol(const std::string& name, bool isActive) {
    if (engine::GameObject* colliders = Find(name + "_Collider"))
        for (engine::Collider* collider : colliders->FindAllInChildren<engine::Collider>(true))
            collider->SetEnabled(isActive);
    if (engine::GameObject* obstacles = Find(name + "_Obstacle"))
        for (engine::NavObstacle* obstacle : obstacles->FindAllInChildren<engine::NavObstacle>(true))
            obstacle->SetEnabled(isActive);
}

// ---------------------------------------------------------------- look and weather

void BattleSceneStuffManager::ApplyWeather(const WeatherInfo& info, bool needsBoth) {
    StyleScenesSetting* style = StyleSetting();
    if (style == nullptr) return;
    // needsBoth decides what a half-filled configuration means. With a styleScene but no iWeather,
    // the normal battle (false) still takes the presets and passes the unset iWeather on, while
    // the boss war (true) falls back to the art type and weather level.
    const bool usePresets =
        needsBoth ? (info.styleScene && info.iWeather) : (info.styleScene || info.iWeather);
    if (usePresets) {
        style->weatherStart = info.openWeather;
        style->addWeatherFlash = info.isOpenThunder;
        style->SetSceneStyle(info.styleScene);
        style->SetIWeather(info.iWeather);
    } else {
        style->sceneStyle = info.artType;
        style->weatherLevel = static_cast<int>(info.weatherLevel);
        style->SetSceneStyle(info.artType);
    }
}

void BattleSceneStuffManager::SetStyleScenesSetting() {
    ApplyWeather(m_SceneBaseConfig.weatherInfo, false);
}

void BattleSceneStuffManager::SetBossWarStyleScenesSetting() {
    ApplyWeather(m_SceneBaseConfig.bossWarInfo.weatherInfo, true);
}

// Runs both branches of ApplyWeather one after the other, without testing which presets are set.
// The art type goes first and the presets second, so whatever both of them write ends with the
// presets' value.
void BattleSceneStuffManager::SetBossWarChangeStateStyleSceneSetting() {
    StyleScenesSetting* style = StyleSetting();
    if (style == nullptr) return;
    const WeatherInfo& info = m_SceneBaseConfig.bossWarInfo.bossChangeStateInfo.weatherInfo;
    style->sceneStyle = info.artType;
    style->weatherLevel = static_cast<int>(info.weatherLevel);
    style->SetSceneStyle(info.artType);
    style->weatherStart = info.openWeather;
    style->addWeatherFlash = info.isOpenThunder;
    style->SetSceneStyle(info.styleScene);
    style->SetIWeather(info.iWeather);
}

void BattleSceneStuffManager::PlayBossWarChangeStateSceneEffect() {
    // Only a particle system on the named object itself is played; a name that is not found, or
    // has none, is passed over without a log.
    for (const std::string& name : m_SceneBaseConfig.bossWarInfo.bossChangeStateInfo.effectObjNameList)
        if (engine::GameObject* go = Find(name))
            if (auto* particles = go->GetComponent<engine::ParticleSystem>()) particles->Play(true);
}

// ---------------------------------------------------------------- camera

std::string BattleSceneStuffManager::GetCameraBox(CameraPosType cameraPosType) {
    switch (cameraPosType) {
    case CameraPosType::FORT:
        return "180";
    case CameraPosType::BACK:
        return "0";
    case CameraPosType::LEFT:
        return "90";
    case CameraPosType::RIGHT:
        return "270";
    default:
        return "0";
    }
}

// The placement type is used twice: the configuration turns it into the yaw, and GetCameraBox
// turns it into the volume's name. The two must agree for the camera to look the right way inside
// its volume.
void BattleSceneStuffManager::SetCameraProperty() {
    engine::GameObject* cameraGo = m_VirtualCameraGo.Get();
    if (cameraGo == nullptr) return;
    engine::Transform& t = cameraGo->GetTransform();
    if (LookatPoint* point = LookAtPoint()) t.SetPosition(point->GetTransform().Position());
    float yaw = 0.f;
    if (GameConfigComponent* config = GameEntry::GameConfig())
        if (const BattleConfigInfo* battle = config->BattleConfigInfo())
            yaw = static_cast<float>(battle->GetYAngleOffset(m_SceneBaseConfig.cameraPosType));
    const engine::Vector3 euler = t.EulerAngles();
    // Only the pitch survives: angles of (50, 20, 3) with a configured yaw of 180 become (50, 180,
    // 0).
    t.SetEulerAngles(engine::Vector3(euler.x, yaw, 0.f));
    const std::string suffix = GetCameraBox(m_SceneBaseConfig.cameraPosType);
    engine::GameObject* volume = Find("CM_Volume_" + suffix);
    // By now the position and yaw are already applied; a missing volume only leaves the confiner
    // as it was.
    if (volume == nullptr) {
        fw::Log::Error("没有找到 CM_Volume_" + suffix + "对象");
        return;
    }
    if (engine::VirtualCamera* camera = VirtualCamera())
        camera->SetConfinerVolume(volume->GetComponent<engine::Collider>());
}

void BattleSceneStuffManager::SetLookAtPoint(const engine::Vector3& position) {
    // Stored even when the scene has no look-at point, so MainRolePoint still reports the latest
    // position.
    m_MainRolePoint = position;
    if (LookatPoint* point = LookAtPoint()) point->GetTransform().SetPosition(position);
}

void BattleSceneStuffManager::CameraFollowMainRole() {
    LookatPoint* point = LookAtPoint();
    PlayerSystem* role = BattleManager::Instance().GetMainRole();
    // If either is missing, the current follow target stays as it is.
    if (point != nullptr && role != nullptr) point->SetFollowTarget(&role->CachedTransform());
}

void BattleSceneStuffManager::CameraFollowNull() {
    if (LookatPoint* point = LookAtPoint()) point->SetFollowTarget(nullptr);
}

void BattleSceneStuffManager::CameraFollowBoss(engine::GameObject* boss) {
    // A null boss keeps the present target; use CameraFollowNull to stop following.
    if (boss == nullptr) return;
    if (LookatPoint* point = LookAtPoint()) point->SetFollowTarget(&boss->GetTransform());
}

void BattleSceneStuffManager::ZoomCamera(float duration, float offsetDis, int easeCurve) {
    engine::VirtualCamera* camera = VirtualCamera();
    if (camera == nullptr) return;
    // The confiner is released first so that the volume does not hold the camera back during the
    // zoom. This happens even when there is no framing and no tween follows.
    if (camera->HasConfiner()) camera->SetConfinerEnabled(false);
    if (!camera->HasFraming()) return;
    engine::Ref<engine::VirtualCamera> ref(camera);
    // The offset counts from the distance at this moment: from 10, an offset of -3 ends at 7. A
    // further call adds to wherever the camera is by then.
    const float end = camera->Distance() + offsetDis;
    // The tween outlives this call and may outlive the camera, so the callbacks hold a checked
    // reference: once the camera is gone they read 0 and write nothing.
    tween::To([ref] { return ref ? ref->Distance() : 0.f; },
              [ref](float v) {
                  if (ref) ref->SetDistance(v);
              },
              end, duration)
        .Ease(static_cast<engine::Ease>(easeCurve))
        .Clock(tween::Clock::Unscaled)
        .Target(ref);
}

void BattleSceneStuffManager::CloseUpView(float fov, float time) {
    engine::VirtualCamera* camera = VirtualCamera();
    if (camera == nullptr) return;
    engine::Ref<engine::VirtualCamera> ref(camera);
    // Unlike ZoomCamera, the end is measured from initFOV and not from the present value, so calls
    // do not add up. With an initFOV of 40, a fov of -10 ends at 30 however often it is called,
    // and a fov of 0 returns to 40.
    tween::To([ref] { return ref ? ref->FieldOfView() : 0.f; },
              [ref](float v) {
                  if (ref) ref->SetFieldOfView(v);
              },
              initFOV + fov, time)
        .Target(ref);
}

void BattleSceneStuffManager::SetDefaultGuidePoint() {
    engine::World* world = CurrentWorld();
    RoleDirectionGuid* guide = world ? world->FindFirst<RoleDirectionGuid>() : nullptr;
    // The name is looked up among active objects; when none matches, the guide is still called,
    // with null.
    if (guide != nullptr) guide->SetDefaultDirPoint(Find(m_SceneBaseConfig.guidPointName));
}

} // namespace game
