#pragma once
// Adapts the loaded battle scene to the battle about to be fought, from the common part of the mode's
// scene configuration: it switches the scene's triggers, colliders, obstacles and models by name, sets
// the scene's look and weather, places and aims the battle camera, and moves the camera's look-at point,
// zoom and field of view for entrances, bosses and finishes. The mode initialises it in InitManager
// (the story mode per sub-scene) and clears it in ClearManager.
#include <string>

#include "engine/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/base/SingletonBase.h"
#include "game/data/CameraPosType.h"
#include "game/data/sceneconfig/SaveBaseConfigInfo.h"

namespace engine {
class GameObject;
class VirtualCamera;
} // namespace engine

namespace game {

class LookatPoint;
class StyleScenesSetting;
class RoleDirectionGuid;
class WeatherInfo;

class BattleSceneStuffManager : public SingletonBase<BattleSceneStuffManager> {
public:
    static constexpr float FarAway = -1000000.f;
    static constexpr const char* VirtualCameraTag = "VirtualCamera";

    // Keeps the configuration; finds the scene's look-at point, its style controller and the object
    // tagged "VirtualCamera" (error "没有找到带有标签 VirtualCamera 对象!" when there is none), and
    // remembers the virtual camera's field of view.
    void Init(const SaveBaseConfigInfo& sceneBaseConfig);
    // Forgets the scene's objects and the configuration.
    void Clear();
    // The look-at point stops following; the scene's test-control and frame-rate display objects are
    // switched off; the shots' light is pointed far outside the map.
    void SceneBaseSetting();

    // ---- Scene set-up ----
    // Below "触发器" only the colliders whose object is named in triggerNameList stay enabled.
    void StageTriggerConfig();
    // Every model of modeNameList is switched off with its colliders and obstacles.
    void SceneModelConfig();
    void SetStyleScenesSetting();
    // The virtual camera to the look-at point, turned to the scene's camera yaw, confined to the scene's
    // camera volume.
    void SetCameraProperty();
    void SetLookAtPoint(const engine::Vector3& position);

    // ---- Boss war ----
    void SetBossWarStyleScenesSetting();
    void SetBossWarChangeStateStyleSceneSetting();
    void PlayBossWarChangeStateSceneEffect();
    void CloseIntersection();

    // ---- Camera ----
    void CameraFollowMainRole();
    void CameraFollowNull();
    void CameraFollowBoss(engine::GameObject* boss);
    // The confiner off, then the framing's distance tweened by offsetDis over duration in unscaled
    // time with the ease of that number.
    void ZoomCamera(float duration, float offsetDis, int easeCurve);
    // The field of view tweened to its value at Init plus fov over time seconds (scaled time).
    void CloseUpView(float fov, float time);
    void RestoreCloseUpView() { CloseUpView(0.f, 1.f); }

    // ---- Others ----
    // The scene's direction guide points at the object named by guidPointName.
    void SetDefaultGuidePoint();
    bool IsNeedOutSightCreateEnemyScene() const { return m_IsNeedOutSight; }
    std::string SceneName() const { return m_HasConfig ? m_SceneBaseConfig.sceneName : std::string(); }
    const engine::Vector3& MainRolePoint() const { return m_MainRolePoint; }
    const SaveBaseConfigInfo* SceneBaseConfig() const { return m_HasConfig ? &m_SceneBaseConfig : nullptr; }
    // The suffix of the camera volume "CM_Volume_" + suffix of a placement: FORT "180", BACK "0", LEFT
    // "90", RIGHT "270", any other "0".
    static std::string GetCameraBox(CameraPosType cameraPosType);

    StyleScenesSetting* StyleSetting() const;
    LookatPoint* LookAtPoint() const;
    engine::GameObject* VirtualCameraObject() const { return m_VirtualCameraGo.Get(); }
    engine::VirtualCamera* VirtualCamera() const;
    float InitFOV() const { return initFOV; }

    // Switches a model found by name (at the top, else below "碰撞体") with the colliders of its
    // "_Collider" object and the obstacles of its "_Obstacle" object, and those of each mesh below it.
    void SetNodeObsOrCol(const std::string& name, bool isActive);
    void SetObsOrCol(const std::string& name, bool isActive);

private:
    void ApplyWeather(const WeatherInfo& info, bool needsBoth);

    engine::Ref<StyleScenesSetting> m_StyleScenesSetting;
    engine::Ref<engine::GameObject> m_VirtualCameraGo;
    engine::Ref<LookatPoint> m_LookAtPoint;
    SaveBaseConfigInfo m_SceneBaseConfig;
    bool m_HasConfig = false;
    bool m_IsNeedOutSight = false;
    engine::Vector3 m_MainRolePoint;
    float initFOV = 0.f;
};

} // namespace game
