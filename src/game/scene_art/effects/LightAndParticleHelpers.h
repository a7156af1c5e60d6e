#pragma once
// Small scene and effect components that animate lights, shader values, particles and transforms:
// - Lightning: while thunder is on, a flash every nextTimeMin to nextTimeMax whole seconds (the first
//   after nextTimeMin); a flash takes the light from lightningIntensity to 1.3 in its first second and
//   ends after six. Flashes may overlap.
// - FireflyControl: its object is active exactly while the scene's style is Night.
// - FlashLampColControl: alarm lamps blinking with the time since the scene loaded.
// - EffectLight: while its particle system plays, the shot light at its place ("_ShotLitPos", "_LitCol").
// - VolumeLightDir: the light object's position as its material's "_LightDir".
// - EffectUVAnimation: scrolls its renderer's main texture with the game time.
// - LightingUVControl: repeats its line's texture once per unit of its first segment's length.
// - ParticleFlowMap: after the frame's updates, each live particle inside its box moves along the flow
//   read from its texture; with Boundary, a particle outside the box dies.
// - ParticleRotateDamp: RotateDamp switches the rotation over lifetime off; particle collisions are
//   collected by object.
// - SkillRangeControl: scales its listed systems' start speeds to the attack distance.
// - HitFly: launches its rigid body at `velocity`.
// - EffectRotateSkyBox: turns the scene's skybox ("_Rotation") by m_Speed a frame; back to 0 when it goes.
// - EffectPositionPingPong and EffectRotateTransform: endless back-and-forth and spin.
// - CustomLineInfo and CustomLineControl: a line model that bends left or right while its particle
//   system's yaw grows or shrinks, the bend easing back to straight.
// - DynamicMap: a tile holder kept for its scenes; nothing moves its tiles.
//
// Authored fields (references to other objects are paths below the component's object, else names of
// active scene objects): Lightning "lightningIntensity", "nextTimeMin", "nextTimeMax";
// FlashLampColControl "speed", "r1", "r2"; EffectLight "shotCol", "litRange"; VolumeLightDir "lightObj";
// EffectRotateSkyBox "m_Speed" (0.05); EffectUVAnimation "m_Render" (its own renderer when absent),
// "m_ScrollSpeedX", "m_ScrollSpeedY" (0.5); ParticleFlowMap "Size" ([10,10,10]), "Strength" (5),
// "Boundary", "Reverse"; SkillRangeControl "atkDistance", "particles", "minDisDistance",
// "maxDisDistance", "gravity", "maxRange"; HitFly "velocity" ([0,0,-1]); EffectPositionPingPong
// "m_Speed" (1), "m_MoveDir" ([0,1,0]), "m_MaxDistance" (1), "m_EaseCurve" (Linear);
// EffectRotateTransform "m_RotateAxis" ([0,1,0]), "m_RotateSpeed" (1); CustomLineInfo "enable" (true);
// CustomLineControl "info", "particle"; DynamicMap "squareMapLength" (40).
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/HandlerList.h"
#include "engine/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Ease.h"
#include "engine/math/Math.h"
#include "game/data/sceneconfig/SceneStyle.h"

namespace engine {
class Animator;
class Light;
class LineRenderer;
class Material;
class Renderer;
class SkinnedMeshRenderer;
class Texture2D;
class Transform;
} // namespace engine

namespace game {

class StyleScenesSetting;

// An event whose handlers take one animator; nothing raises it.
using AnimatorEvent = engine::HandlerList<engine::Animator*>;

class Lightning : public engine::Behaviour {
public:
    static constexpr float FlashIntensity = 1.3f;
    static constexpr float FlashSeconds = 6.f;

    void SetIsOpenThunder(bool isOpen) { IsOpenThunder = isOpen; }
    int FlashCount() const { return m_Flashes; }
    float TimeCount() const { return timeCount; }

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

    float lightningIntensity = 0.f;
    int nextTimeMin = 0;
    int nextTimeMax = 0;

private:
    engine::Routine Flash();

    engine::Ref<engine::Light> lightIntensity;
    float timeCount = 0.f;
    bool IsOpenThunder = false;
    int m_Flashes = 0;
};

class FireflyControl : public engine::Behaviour {
public:
    FireflyControl() = default;
    FireflyControl(const FireflyControl& other) : engine::Behaviour(other) {}

    void SceneStyleChange(SceneStyle style);

    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Ref<StyleScenesSetting> m_StyleScenes;
    engine::HandlerList<SceneStyle>::Id m_Handler = 0;
};

class FlashLampColControl : public engine::Behaviour {
public:
    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnPhysicsStep() override;

    float speed = 0.f;
    engine::Ref<engine::Renderer> r1;
    engine::Ref<engine::Renderer> r2;

private:
    std::string m_R1Path;
    std::string m_R2Path;
};

class EffectLight : public engine::Behaviour {
public:
    void Load(const nlohmann::json& fields) override;
    void OnPhysicsStep() override;

    engine::Color shotCol;
    float litRange = 0.f;
};

class VolumeLightDir : public engine::Behaviour {
public:
    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

    engine::Ref<engine::Transform> lightObj;

private:
    std::string m_LightPath;
};

class EffectRotateSkyBox : public engine::Behaviour {
public:
    static constexpr const char* RotationProperty = "_Rotation";

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;
    void OnDestroy() override;

    float m_Speed = 0.05f;
    float m_InitRotation = 0.f;
    float m_DynamicRotation = 0.f;
};

class EffectUVAnimation : public engine::Behaviour {
public:
    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

    engine::Ref<engine::Renderer> m_Render;
    float m_ScrollSpeedX = 0.5f;
    float m_ScrollSpeedY = 0.5f;
    float m_OffsetX = 0.f;
    float m_OffsetY = 0.f;

private:
    std::string m_RenderPath;
};

class LightingUVControl : public engine::Behaviour {
public:
    static constexpr const char* TilingProperty = "_MainTex_ST";

    void OnStart() override;
    void OnFrameUpdate() override;

private:
    engine::Vector4 _initialSpriteTile;
};

class ParticleFlowMap : public engine::Behaviour {
public:
    // The flow at a world point and whether the point lies inside the box.
    engine::Vector3 Flow(const engine::Vector3& point, bool* inside = nullptr) const;

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnLateUpdate() override;

    std::shared_ptr<const engine::Texture2D> flowMap;
    engine::Vector3 Size{10.f, 10.f, 10.f};
    float Strength = 5.f;
    bool Boundary = false;
    bool Reverse = false;

private:
    engine::Ref<engine::ParticleSystem> ps;
    std::vector<engine::Particle> particles;
};

class ParticleRotateDamp : public engine::Behaviour {
public:
    void RotateDamp();
    const std::vector<engine::ParticleCollisionEvent>& CollisionEvents() const { return collisionEvents; }

    void OnStart() override;
    void OnParticleHit(engine::GameObject& other) override;

private:
    engine::Ref<engine::ParticleSystem> _ps;
    std::vector<engine::ParticleCollisionEvent> collisionEvents;
};

class SkillRangeControl : public engine::Behaviour {
public:
    float StandardDistance() const { return standardDistance; }
    float Coefficient() const { return coefficient; }

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

    int atkDistance = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    int minDisDistance = 0;
    int maxDisDistance = 0;
    int gravity = 0;
    float maxRange = 0.f;

private:
    std::vector<std::string> m_ParticlePaths;
    float standardDistance = 0.f;
    float coefficient = 0.f;
    engine::Ref<engine::ParticleSystem> _ps;
};

class HitFly : public engine::Behaviour {
public:
    void Load(const nlohmann::json& fields) override;
    void OnStart() override;

    engine::Vector3 velocity{0.f, 0.f, -1.f};
};

class EffectPositionPingPong : public engine::Behaviour {
public:
    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnDestroy() override;

    float m_Speed = 1.f;
    engine::Vector3 m_MoveDir{0.f, 1.f, 0.f};
    float m_MaxDistance = 1.f;
    engine::Ease m_EaseCurve = engine::Ease::Linear;
};

class EffectRotateTransform : public engine::Behaviour {
public:
    void Load(const nlohmann::json& fields) override;
    void OnFrameUpdate() override;

    engine::Vector3 m_RotateAxis{0.f, 1.f, 0.f};
    float m_RotateSpeed = 1.f; // degrees a frame
};

class CustomLineInfo : public engine::Behaviour {
public:
    static constexpr const char* EnableProperty = "_Enable";
    static constexpr float EaseRate = 4.f;
    static constexpr float SnapWeight = 0.09f;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

    bool enable = true;
    float leftBlend = 0.f;
    float rightBlend = 0.f;

private:
    std::shared_ptr<engine::Material> _mat;
    engine::Ref<engine::SkinnedMeshRenderer> render;
};

class CustomLineControl : public engine::Behaviour {
public:
    static constexpr float FullBend = 100.f;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

    engine::Ref<CustomLineInfo> info;
    engine::Ref<engine::ParticleSystem> _ps;

private:
    std::string m_InfoPath;
    std::string m_ParticlePath;
    engine::Vector3 currAngle;
    engine::Vector3 newAngle;
};

class DynamicMap : public engine::Behaviour {
public:
    void Load(const nlohmann::json& fields) override;
    void OnStart() override { nowSquareMoveDis = {}; }

    float squareMapLength = 40.f;
    engine::Vector3 nowSquareMoveDis;
};

} // namespace game
