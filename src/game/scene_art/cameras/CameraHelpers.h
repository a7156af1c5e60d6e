#pragma once
// Scene components that move, blend and shake the cameras:
// - CameraTransition and CameraRadiaBlur filter every frame of their camera through a material made from
//   their shader, or copy it unchanged when the device lacks the shader; StartFadeScene tweens "_Radius"
//   (1.5 -> 0, then back) or "_Level" (0 -> 100, then 1) around the shrink and magnify callbacks.
// - FollowCamera follows its target with an offset, or approaches a boss (SetBoss) and calls back on
//   arrival; ShakeCamera shakes it for 0.5 s. FollowCameraPoint sits under the object tagged "VcamPoint".
// - CustomVcam applies its camera preset to the virtual camera on its object when made and at every
//   battle start.
// - CMPprSet drives the chromatic aberration of the virtual camera's post-processing; ContactImpulse
//   shakes the camera when enabled and when the squad enters its trigger; CGControl plays its timeline
//   the first time the squad enters it.
//
// Authored fields: CameraTransition "transitionShader", "waitTime" (0.5); CameraRadiaBlur
// "radiaBlurShader"; FollowCamera "target" (scene object name), "offset" ([0,20,-20]), "eulerAngles"
// ([45,0,0]), "speed" (0.8); CustomVcam "vcamSetting" (a preset path); CMPprSet
// "chromaticAberrationVal" (0); CGControl "open" (false).
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/core/Ref.h"
#include "game/core/GameEventSubscriptions.h"

namespace engine {
class CameraImpulseSource;
class Material;
class TimelinePlayer;
class VirtualCamera;
class VirtualCameraPostProcess;
} // namespace engine

namespace fw {
class GameEventArgs;
}

namespace game {

class IVcamSetting;

// What the two full-screen transitions share: the material and the frame filter.
class ScreenTransitionBase : public engine::Behaviour {
public:
    ScreenTransitionBase() = default;
    ScreenTransitionBase(const ScreenTransitionBase& other)
        : engine::Behaviour(other), m_ShaderName(other.m_ShaderName) {}

    // One rendered frame of the camera: through the material when there is one, else unchanged.
    void RenderFrame();
    int FramesFiltered() const { return m_Filtered; }
    int FramesCopied() const { return m_Copied; }
    engine::Material* GetMaterial() const { return m_Material.get(); }

    void OnLateUpdate() override { RenderFrame(); }

protected:
    // Makes the material from the shader when the device supports it.
    void MakeMaterial();

    std::string m_ShaderName;
    std::shared_ptr<engine::Material> m_Material;

private:
    int m_Filtered = 0;
    int m_Copied = 0;
};

class CameraTransition : public ScreenTransitionBase {
public:
    static constexpr const char* RadiusProperty = "_Radius";
    static constexpr float OpenRadius = 1.5f;
    static constexpr float TweenSeconds = 0.5f;

    CameraTransition() = default;
    CameraTransition(const CameraTransition& other)
        : ScreenTransitionBase(other), m_WaitTime(other.m_WaitTime) {}

    void StartFadeScene(std::function<void()> shrink, std::function<void()> magnify);

    void Load(const nlohmann::json& fields) override;
    void OnLateUpdate() override;

private:
    float m_WaitTime = 0.5f;
};

class CameraRadiaBlur : public ScreenTransitionBase {
public:
    static constexpr const char* LevelProperty = "_Level";
    static constexpr float TweenSeconds = 0.5f;

    void StartFadeScene(std::function<void()> shrink, std::function<void()> magnify);

    void Load(const nlohmann::json& fields) override;
    void OnCreate() override { MakeMaterial(); }
};

class FollowCamera : public engine::Behaviour {
public:
    static constexpr float ShakeSeconds = 0.5f;
    static constexpr float ShakeStrength = 0.2f;
    static constexpr int ShakeVibrato = 10;
    static constexpr float BossStartDistance = 15.f;
    static constexpr float BossGoalDistance = 10.f;
    static constexpr float BossGoalHeight = 2.f;

    FollowCamera() = default;
    FollowCamera(const FollowCamera& other)
        : engine::Behaviour(other), m_Offset(other.m_Offset), m_EulerAngles(other.m_EulerAngles),
          m_Speed(other.m_Speed), m_TargetName(other.m_TargetName) {}

    void SetTarget(engine::Transform* t);
    engine::Transform* GetTarget() const { return m_Target.Get(); }
    void SetBoss(engine::Transform* t, std::function<void()> callback);
    void ShakeCamera();
    int FollowType() const { return m_FollowType; }
    float Progress() const { return m_FollowPro; }
    bool IsShaking() const { return m_IsShake; }

    engine::Vector3 m_Offset{0.f, 20.f, -20.f};
    engine::Vector3 m_EulerAngles{45.f, 0.f, 0.f};
    float m_Speed = 0.8f;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    engine::Routine Shake();

    std::string m_TargetName;
    engine::Ref<engine::Transform> m_Target;
    engine::Vector3 m_TargetPosition;
    engine::Vector3 m_StartPosition;
    bool m_IsShake = false;
    int m_FollowType = 1;
    float m_FollowPro = 0.f;
    std::function<void()> m_Callback;
};

class FollowCameraPoint : public engine::Behaviour {
public:
    static constexpr const char* PointTag = "VcamPoint";
    void OnFrameUpdate() override;
};

class CustomVcam : public engine::Behaviour {
public:
    CustomVcam();
    CustomVcam(const CustomVcam& other);

    std::shared_ptr<const IVcamSetting> vcamSetting;

    void Load(const nlohmann::json& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnBattleStarted(void* sender, const fw::GameEventArgs& e);

    engine::Ref<engine::VirtualCamera> _Vcam;
    GameEventSubscriptions m_Subscriptions;
};

class CMPprSet : public engine::Behaviour {
public:
    CMPprSet() = default;
    CMPprSet(const CMPprSet& other)
        : engine::Behaviour(other), chromaticAberrationVal(other.chromaticAberrationVal) {}

    float chromaticAberrationVal = 0.f;
    bool IsBegun() const { return begin; }

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

private:
    engine::Ref<engine::VirtualCameraPostProcess> cmppr;
    bool begin = false;
};

class ContactImpulse : public engine::Behaviour {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::CameraImpulseSource> _inpulse;
};

class CGControl : public engine::Behaviour {
public:
    CGControl() = default;
    CGControl(const CGControl& other) : engine::Behaviour(other), open(other.open) {}

    bool open = false;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::TimelinePlayer> playableDirector;
};

} // namespace game
