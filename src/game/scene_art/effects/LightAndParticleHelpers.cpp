/*
 * Drives small visual effects from authored settings. Most components take their JSON fields in
 * Load, turn object paths into references once in OnStart, and then push values into lights,
 * materials, particle systems or transforms from a per-frame hook. Load therefore has to come
 * before OnStart, and the later hooks skip their work when a reference is null. Some effects write
 * state that others share, such as the shader globals, the skybox or a renderer's shared material.
 * Components that leave a handler, a tween or a skybox angle behind undo it in OnDestroy.
 */
#include "game/scene_art/effects/LightAndParticleHelpers.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/ShaderGlobals.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/EnumTraits.h"
#include "engine/physics/RigidBody.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "tween/Tweens.h"

namespace game {

namespace {

using namespace engine::content;

// A path below `self`'s object, else the name of an active scene object; null when neither is found.
engine::GameObject* FindObject(const engine::Behaviour& self, const std::string& path) {
    // An empty path stands for a field that was not authored, so it must not reach the child
    // search or the world lookup.
    if (path.empty()) return nullptr;
    if (engine::Transform* below = self.GetTransform().FindPath(path)) return &below->GetGameObject();
    engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->GetWorld().FindActive(path) : nullptr;
}

// Null covers both a missing object and an object without a T, so callers cannot tell the two
// apart.
template <class T> T* FindComponent(const engine::Behaviour& self, const std::string& path) {
    engine::GameObject* go = FindObject(self, path);
    return go != nullptr ? go->GetComponent<T>() : nullptr;
}

StyleScenesSetting* SceneStyleSetting() {
    engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->GetWorld().FindFirst<StyleScenesSetting>() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- lightning

void Lightning::Load(const nlohmann::json& fields) {
    ReadIf(fields, "lightningIntensity", lightningIntensity, ReadFloat);
    ReadIf(fields, "nextTimeMin", nextTimeMin, ReadInt);
    ReadIf(fields, "nextTimeMax", nextTimeMax, ReadInt);
}

void Lightning::OnStart() {
    // The countdown only runs while thunder is on, so the first wait is measured in thunder time,
    // not from the start of the scene.
    timeCount = static_cast<float>(nextTimeMin);
    lightIntensity = GetGameObject().GetComponent<engine::Light>();
}

void Lightning::OnFrameUpdate() {
    // Leaving before the subtraction freezes the countdown rather than resetting it. A flash
    // already running does not look at this flag and plays to its end.
    if (!IsOpenThunder) return;
    timeCount -= engine::Time::DeltaTime();
    if (timeCount > 0.f) return;
    // The new wait replaces the old one, so the small overshoot below zero is dropped rather than
    // carried into the next interval.
    timeCount = static_cast<float>(engine::Random::Range(nextTimeMin, nextTimeMax));
    ++m_Flashes;
    // Nothing waits for an earlier flash. When two overlap they write the same light, and the one
    // that runs last in a frame decides its intensity.
    StartRoutine(Flash());
}

engine::Routine Lightning::Flash() {
    float t = 0.f;
    for (;;) {
        co_await engine::WaitEndOfFrame{};
        t += engine::Time::DeltaTime();
        // Ends without a final write, so the light keeps the last intensity it was given until
        // another flash starts.
        if (t > FlashSeconds) co_return;
        // The light is fetched again after each wait because it may disappear between frames.
        // Elapsed seconds serve directly as the blend factor: from an intensity of 0, t = 0.5
        // gives 0.65.
        if (engine::Light* light = lightIntensity.Get())
            light->SetIntensity(engine::Mathf::Lerp(lightningIntensity, FlashIntensity, t));
    }
}

// ---------------------------------------------------------------- fireflies

void FireflyControl::OnStart() {
    StyleScenesSetting* setting = SceneStyleSetting();
    if (setting == nullptr) return;
    m_StyleScenes = setting;
    // The handler captures this component by raw pointer, so the id has to be kept for OnDestroy
    // to remove it.
    m_Handler = setting->SceneStyleChangeEvent.Add([this](SceneStyle style) { SceneStyleChange(style); });
}

void FireflyControl::OnDestroy() {
    // The setting may be gone before this component; the reference is then null and there is no
    // list left to remove from.
    if (StyleScenesSetting* setting = m_StyleScenes.Get()) setting->SceneStyleChangeEvent.Remove(m_Handler);
    m_StyleScenes.Reset();
}

void FireflyControl::SceneStyleChange(SceneStyle style) {
    // This switches off the component's own object. The handler is removed on destruction, not on
    // deactivation, so a later change to Night can switch the object on again.
    GetGameObject().SetActive(style == SceneStyle::Night);
}

// ---------------------------------------------------------------- alarm lamps

void FlashLampColControl::Load(const nlohmann::json& fields) {
    ReadIf(fields, "speed", speed, ReadFloat);
    ReadIf(fields, "r1", m_R1Path, ReadString);
    ReadIf(fields, "r2", m_R2Path, ReadString);
}

void FlashLampColControl::OnStart() {
    // A renderer assigned beforehand wins; the authored path only fills an empty reference.
    if (!r1) r1 = FindComponent<engine::Renderer>(*this, m_R1Path);
    if (!r2) r2 = FindComponent<engine::Renderer>(*this, m_R2Path);
}

void FlashLampColControl::OnPhysicsStep() {
    const float s = engine::Time::TimeSinceSceneLoad();
    // Sine and cosine run from -1 to 1, and halving plus 0.5 moves them into 0 to 1. At time 0, a
    // is 0.5 and b is 1; the two stay a quarter cycle apart.
    const float a = std::sin(s * speed) * 0.5f + 0.5f;
    const float b = std::cos(s * speed) * 0.5f + 0.5f;
    if (auto* own = GetGameObject().GetComponent<engine::Renderer>()) {
        own->material().SetFloat("_AlarmTimeA", a);
        own->material().SetFloat("_AlarmTimeB", b);
    }
    // The factor 0.6 caps the brightness: a = 1 gives a red of 0.6, and a = 0.5 gives 0.3.
    if (engine::Renderer* red = r1.Get()) red->material().SetColor("_Color", engine::Color::red * 0.6f * a);
    if (engine::Renderer* blue = r2.Get())
        blue->material().SetColor("_Color", engine::Color::blue * 0.6f * a);
}

// ---------------------------------------------------------------- shot light

void EffectLight::Load(const nlohmann::json& fields) {
    ReadIf(fields, "shotCol", shotCol, ReadColor);
    ReadIf(fields, "litRange", litRange, ReadFloat);
}

void EffectLight::OnPhysicsStep() {
    // These are global shader values, not per object, so with several of these components the last
    // one stepped sets what shaders see.
    engine::ShaderGlobals& globals = engine::ShaderGlobals::Current();
    const auto* ps = GetGameObject().GetComponent<engine::ParticleSystem>();
    if (ps != nullptr && ps->IsPlaying()) {
        const engine::Vector3 p = GetTransform().Position();
        // Height is fixed at 1 and the range travels in the fourth component: an object at (3, 7,
        // 2) with litRange 5 sends (3, 1, 2, 5).
        globals.SetVector("_ShotLitPos", {p.x, 1.f, p.z, litRange});
        globals.SetColor("_LitCol", shotCol);
    } else {
        // Black is the off state, used for a stopped system and for a missing one. The position
        // keeps its last value.
        globals.SetColor("_LitCol", engine::Color::black);
    }
}

// ---------------------------------------------------------------- volume light

void VolumeLightDir::Load(const nlohmann::json& fields) {
    ReadIf(fields, "lightObj", m_LightPath, ReadString);
}

void VolumeLightDir::OnStart() {
    if (!lightObj)
        if (engine::GameObject* go = FindObject(*this, m_LightPath)) lightObj = &go->GetTransform();
}

void VolumeLightDir::OnFrameUpdate() {
    const engine::Transform* light = lightObj.Get();
    auto* renderer = GetGameObject().GetComponent<engine::Renderer>();
    if (light == nullptr || renderer == nullptr || !renderer->sharedMaterial) return;
    // The position goes out as it is, neither normalised nor made relative to this object.
    const engine::Vector3 p = light->Position();
    renderer->sharedMaterial->SetVector("_LightDir", {p.x, p.y, p.z, 0.f});
}

// ---------------------------------------------------------------- texture scroll and tiling

void EffectUVAnimation::Load(const nlohmann::json& fields) {
    ReadIf(fields, "m_Render", m_RenderPath, ReadString);
    ReadIf(fields, "m_ScrollSpeedX", m_ScrollSpeedX, ReadFloat);
    ReadIf(fields, "m_ScrollSpeedY", m_ScrollSpeedY, ReadFloat);
}

void EffectUVAnimation::OnStart() {
    if (m_Render) return;
    // Only an empty path falls back to the object's own renderer. A path that finds nothing leaves
    // the reference null, and the scroll then does nothing.
    m_Render = m_RenderPath.empty() ? GetGameObject().GetComponent<engine::Renderer>()
                                    : FindComponent<engine::Renderer>(*this, m_RenderPath);
}

void EffectUVAnimation::OnFrameUpdate() {
    engine::Renderer* renderer = m_Render.Get();
    if (renderer == nullptr || !renderer->sharedMaterial) return;
    const float time = engine::Time::GameTime();
    // The offset comes from the total time instead of being added up per frame, so frame rate does
    // not affect it and equal speeds stay in step. At speed 0.5 and time 3 it is 1.5.
    m_OffsetX = time * m_ScrollSpeedX;
    m_OffsetY = time * m_ScrollSpeedY;
    renderer->material().SetTextureOffset("_MainTex", {m_OffsetX, m_OffsetY});
}

void LightingUVControl::OnStart() {
    // Keeps the authored tiling vector, because the frame update replaces only its x and has to
    // write the other three components back unchanged.
    if (auto* line = GetGameObject().GetComponent<engine::LineRenderer>())
        _initialSpriteTile = line->material().GetVector(TilingProperty);
}

void LightingUVControl::OnFrameUpdate() {
    auto* line = GetGameObject().GetComponent<engine::LineRenderer>();
    if (line == nullptr) return;
    // Only the first two points count, so the line needs both. Points (0,0,0) and (3,0,4) give a
    // length of 5, which becomes the x tiling.
    const float length = (line->GetPoint(1) - line->GetPoint(0)).Magnitude();
    line->material().SetVector(TilingProperty,
                               {length, _initialSpriteTile.y, _initialSpriteTile.z, _initialSpriteTile.w});
}

// ---------------------------------------------------------------- flow map

void ParticleFlowMap::Load(const nlohmann::json& fields) {
    ReadIf(fields, "Size", Size, ReadVector3);
    ReadIf(fields, "Strength", Strength, ReadFloat);
    ReadIf(fields, "Boundary", Boundary, ReadBool);
    ReadIf(fields, "Reverse", Reverse, ReadBool);
}

void ParticleFlowMap::OnEnable() {
    auto* system = GetGameObject().GetComponent<engine::ParticleSystem>();
    ps = system;
    // The buffer is sized anew at each enabling from the system's limit at that moment, so the
    // late update can reuse it without allocating one per frame.
    particles.assign(system != nullptr ? static_cast<size_t>(system->MaxParticles()) : 0u,
                     engine::Particle{});
}

engine::Vector3 ParticleFlowMap::Flow(const engine::Vector3& point, bool* inside) const {
    // Shifts the point so that the box's lowest corner becomes zero; the box is centred on this
    // object and ignores its rotation. With the object at the origin and a size of 10, x = 2.5
    // becomes 7.5, so u is 0.75. Height plays no part.
    const engine::Vector3 v = point + Size * 0.5f - GetTransform().Position();
    float u = v.x / Size.x;
    float w = v.z / Size.z;
    // This has to be tested before the clamp below, after which each point would count as inside.
    if (inside != nullptr) *inside = u >= 0.f && u <= 1.f && w >= 0.f && w <= 1.f;
    if (!flowMap) return {};
    u = engine::Mathf::Clamp01(u);
    w = engine::Mathf::Clamp01(w);
    const engine::Color pixel =
        flowMap->GetPixel(static_cast<int>(u * static_cast<float>(flowMap->Width())),
                          static_cast<int>(w * static_cast<float>(flowMap->Height())));
    // Colour channels run from 0 to 1 and are spread to -1 to 1, so 0.5 means no flow and 0.75
    // means 0.5 along the axis. Red drives x and green drives z.
    const engine::Vector3 flow{pixel.r * 2.f - 1.f, 0.f, pixel.g * 2.f - 1.f};
    return Reverse ? flow * -1.f : flow;
}

void ParticleFlowMap::OnLateUpdate() {
    engine::ParticleSystem* system = ps.Get();
    if (system == nullptr || !flowMap) return;
    const int n = system->GetParticles(particles);
    // A negative strength leaves the system untouched, so Boundary removes nothing either. Zero
    // passes on and stops the particles inside the box.
    if (Strength < 0.f) return;
    const bool local = system->SimulationSpace() == engine::ParticleSimulationSpace::Local;
    const engine::Transform& t = system->GetTransform();
    for (int i = 0; i < n; ++i) {
        engine::Particle& p = particles[static_cast<size_t>(i)];
        // Flow expects a world point, so positions simulated in local space are converted first,
        // and the resulting direction is converted back before it is stored.
        const engine::Vector3 at = local ? t.TransformPoint(p.position) : p.position;
        bool inside = false;
        engine::Vector3 direction = Flow(at, &inside) * Strength;
        if (local) direction = t.InverseTransformDirection(direction);
        // The flow replaces the velocity instead of adding to it, so a particle's own speed is
        // lost inside the box. Outside it, without Boundary, the particle keeps its velocity.
        if (inside)
            p.velocity = direction;
        else if (Boundary)
            p.remainingLifetime = 0.f;
    }
    // The loop changed only this component's buffer; the system sees the new velocities and
    // lifetimes through this write.
    system->SetParticles(particles, n);
}

// ---------------------------------------------------------------- rotation damp

void ParticleRotateDamp::OnStart() {
    _ps = GetGameObject().GetComponent<engine::ParticleSystem>();
    collisionEvents.clear();
}

void ParticleRotateDamp::RotateDamp() {
    engine::ParticleSystem* system = _ps.Get();
    if (system == nullptr) return;
    // The settings are held in a local copy, so switching the flag off takes effect only when the
    // copy is handed back.
    engine::ParticleRotationOverLifetime rotation = system->RotationOverLifetime();
    rotation.enabled = false;
    system->SetRotationOverLifetime(rotation);
}

void ParticleRotateDamp::OnParticleHit(engine::GameObject& other) {
    if (engine::ParticleSystem* system = _ps.Get()) system->GetCollisionEvents(other, collisionEvents);
}

// ---------------------------------------------------------------- skill range

void SkillRangeControl::Load(const nlohmann::json& fields) {
    ReadIf(fields, "atkDistance", atkDistance, ReadInt);
    ReadIf(fields, "minDisDistance", minDisDistance, ReadInt);
    ReadIf(fields, "maxDisDistance", maxDisDistance, ReadInt);
    ReadIf(fields, "gravity", gravity, ReadInt);
    ReadIf(fields, "maxRange", maxRange, ReadFloat);
    if (const nlohmann::json* list = FindMember(fields, "particles")) {
        if (!list->is_array()) throw std::runtime_error("particles must be a list of object paths");
        // Clearing makes a newly loaded list replace the earlier one. The type check comes first,
        // so a value that is not a list throws with the old paths intact.
        m_ParticlePaths.clear();
        for (const nlohmann::json& path : *list)
            m_ParticlePaths.push_back(ReadString(path, "particles"));
    }
}

void SkillRangeControl::OnStart() {
    // Midpoint of the two distances, used for systems with a single start speed. Multiplying by
    // 0.5 after the cast keeps the half: 4 and 7 give 5.5.
    standardDistance = static_cast<float>(minDisDistance + maxDisDistance) * 0.5f;
    _ps = GetGameObject().GetComponent<engine::ParticleSystem>();
    // Paths that lead to no particle system are dropped silently. Found systems are added after
    // those already in the list.
    for (const std::string& path : m_ParticlePaths)
        if (auto* system = FindComponent<engine::ParticleSystem>(*this, path)) particles.emplace_back(system);
}

void SkillRangeControl::OnFrameUpdate() {
    // An attack distance of 10 is the neutral scale of 1, and 15 gives 1.5. It is computed before
    // the playing check, so Coefficient() stays current while the effect is idle.
    coefficient = static_cast<float>(atkDistance) / 10.f;
    const engine::ParticleSystem* own = _ps.Get();
    if (own == nullptr || !own->IsPlaying()) return;
    for (const auto& ref : particles) {
        engine::ParticleSystem* system = ref.Get();
        if (system == nullptr) continue;
        // The start speed is written in the form the system already uses. With a coefficient of
        // 1.5, distances 4 and 8 become speeds 6 to 12, or a constant 9. Other modes keep their
        // speed and only get the gravity below.
        if (system->StartSpeedMode() == engine::ParticleStartSpeedMode::TwoConstants) {
            system->SetStartSpeedBetween(coefficient * static_cast<float>(minDisDistance),
                                         coefficient * static_cast<float>(maxDisDistance));
            // A longer attack narrows the cone: maxRange 30 with distance 15 gives an angle of 18.
            system->SetShapeAngle(maxRange - static_cast<float>(atkDistance) + 3.f);
        } else if (system->StartSpeedMode() == engine::ParticleStartSpeedMode::Constant) {
            system->SetStartSpeed(standardDistance * coefficient);
        }
        system->SetGravityModifierMultiplier(coefficient * static_cast<float>(gravity));
    }
}

// ---------------------------------------------------------------- motions

void HitFly::Load(const nlohmann::json& fields) {
    ReadIf(fields, "velocity", velocity, ReadVector3);
}

void HitFly::OnStart() {
    auto* body = GetGameObject().GetComponent<engine::RigidBody>();
    // An object without a body gets one here, so the launch works on plain models too.
    if (body == nullptr) body = &GetGameObject().AddComponent<engine::RigidBody>();
    body->SetVelocity(velocity);
}

void EffectPositionPingPong::Load(const nlohmann::json& fields) {
    ReadIf(fields, "m_Speed", m_Speed, ReadFloat);
    ReadIf(fields, "m_MoveDir", m_MoveDir, ReadVector3);
    ReadIf(fields, "m_MaxDistance", m_MaxDistance, ReadFloat);
    if (const nlohmann::json* ease = FindMember(fields, "m_EaseCurve")) {
        const std::string name = ReadString(*ease, "m_EaseCurve");
        // The ease is authored by its enum name; an unknown name fails the load instead of quietly
        // keeping the default.
        const auto parsed = engine::TryParseEnum<engine::Ease>(name);
        if (!parsed) throw std::runtime_error("m_EaseCurve names no ease: " + name);
        m_EaseCurve = *parsed;
    }
}

void EffectPositionPingPong::OnStart() {
    // The speed divides the tween's duration below, so zero or less leaves the object where it is.
    if (m_Speed <= 0.f) return;
    engine::Ref<engine::Transform> self(&GetTransform());
    // The end point is relative to the local position at start. The direction is not normalised:
    // with unit length, distance 3 at speed 1.5 takes 2 seconds one way, while a longer direction
    // covers more ground in the same time.
    const engine::Vector3 to = GetTransform().LocalPosition() + m_MoveDir * m_MaxDistance;
    // The callbacks go through a reference instead of a raw transform pointer, so a tween step
    // after the transform is gone does nothing.
    tween::To([self] { return self ? self->LocalPosition() : engine::Vector3{}; },
              [self](engine::Vector3 v) {
                  if (engine::Transform* live = self.Get()) live->SetLocalPosition(v);
              },
              to, m_MaxDistance / m_Speed)
        .Ease(m_EaseCurve)
        .Loops(-1, tween::LoopMode::Yoyo)
        .Target(tween::TargetKey::Of(this));
}

void EffectPositionPingPong::OnDestroy() {
    // The tween loops without end, so it has to be killed by the key it was started with.
    tween::KillTweensOf(tween::TargetKey::Of(this));
}

void EffectRotateSkyBox::Load(const nlohmann::json& fields) {
    ReadIf(fields, "m_Speed", m_Speed, ReadFloat);
}

void EffectRotateSkyBox::OnStart() {
    m_InitRotation = 0.f;
    m_DynamicRotation = 0.f;
}

void EffectRotateSkyBox::OnFrameUpdate() {
    engine::Material* sky = engine::ShaderGlobals::Current().SkyboxMaterial();
    if (sky == nullptr) return;
    // Added once per frame without the frame time, so the turning rate follows the frame rate:
    // 0.05 at 60 frames a second adds 3 each second.
    m_DynamicRotation += m_Speed;
    sky->SetFloat(RotationProperty, m_DynamicRotation);
}

void EffectRotateSkyBox::OnDestroy() {
    // The skybox does not belong to this component and would otherwise keep the last angle.
    if (engine::Material* sky = engine::ShaderGlobals::Current().SkyboxMaterial())
        sky->SetFloat(RotationProperty, 0.f);
}

void EffectRotateTransform::Load(const nlohmann::json& fields) {
    ReadIf(fields, "m_RotateAxis", m_RotateAxis, ReadVector3);
    ReadIf(fields, "m_RotateSpeed", m_RotateSpeed, ReadFloat);
}

void EffectRotateTransform::OnFrameUpdate() {
    // The step is per call, not per second, and the axis is the object's own, so it tilts with the
    // object.
    GetTransform().Rotate(m_RotateAxis, m_RotateSpeed, engine::Space::Self);
}

// ---------------------------------------------------------------- bending line

void CustomLineInfo::Load(const nlohmann::json& fields) {
    ReadIf(fields, "enable", enable, ReadBool);
}

void CustomLineInfo::OnStart() {
    auto* skinned = GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
    render = skinned;
    if (skinned == nullptr) return;
    // The mesh must have its left bend at blend shape 0 and its right bend at 1; the frame update
    // writes to the same indices.
    leftBlend = skinned->GetBlendShapeWeight(0);
    rightBlend = skinned->GetBlendShapeWeight(1);
    _mat = skinned->sharedMaterial;
}

void CustomLineInfo::OnFrameUpdate() {
    // Written each frame, so CustomLineControl can change the public field directly and needs no
    // setter.
    if (_mat) _mat->SetInt(EnableProperty, enable ? 1 : 0);
    const float t = engine::Time::DeltaTime() * EaseRate;
    // Returns true in the frame that reaches zero as well, so the mesh still receives that final
    // 0; afterwards it returns false and writes stop. At t = 0.08 a weight of 100 falls to 92.
    auto ease = [t](float& weight) {
        if (weight <= 0.f) return false;
        weight = engine::Mathf::Lerp(weight, 0.f, t);
        // Blending toward zero only shrinks the weight by a fraction, so small remainders are cut
        // off here.
        if (weight <= SnapWeight) weight = 0.f;
        return true;
    };
    engine::SkinnedMeshRenderer* skinned = render.Get();
    // The easing stands first in the condition so that the weight decays even when the renderer is
    // gone.
    if (ease(leftBlend) && skinned != nullptr) skinned->SetBlendShapeWeight(0, leftBlend);
    if (ease(rightBlend) && skinned != nullptr) skinned->SetBlendShapeWeight(1, rightBlend);
}

void CustomLineControl::Load(const nlohmann::json& fields) {
    ReadIf(fields, "info", m_InfoPath, ReadString);
    ReadIf(fields, "particle", m_ParticlePath, ReadString);
}

void CustomLineControl::OnStart() {
    if (!info) info = FindComponent<CustomLineInfo>(*this, m_InfoPath);
    if (!_ps && !m_ParticlePath.empty()) _ps = FindComponent<engine::ParticleSystem>(*this, m_ParticlePath);
    // Both angles start equal, so the object's initial orientation is not taken for a turn in the
    // first frame.
    currAngle = newAngle = GetTransform().EulerAngles();
    // The object's own particle system is the last resort, tried only when there is a line to
    // drive.
    if (info && !_ps) _ps = GetGameObject().GetComponent<engine::ParticleSystem>();
}

void CustomLineControl::OnFrameUpdate() {
    const engine::ParticleSystem* system = _ps.Get();
    CustomLineInfo* line = info.Get();
    if (system == nullptr || line == nullptr) return;
    // The two states differ: the shader flag follows playing, while the line's object is active
    // only during emission.
    line->enable = system->IsPlaying();
    line->GetGameObject().SetActive(system->IsEmitting());
    newAngle = GetTransform().EulerAngles();
    if (newAngle != currAngle) {
        // Full bend is set at once and CustomLineInfo eases it back. A yaw going from 10 to 15
        // bends left, from 15 to 12 right.
        if (newAngle.y - currAngle.y > 0.f)
            line->leftBlend = FullBend;
        else
            line->rightBlend = FullBend;
        currAngle = newAngle;
    }
}

void DynamicMap::Load(const nlohmann::json& fields) {
    ReadIf(fields, "squareMapLength", squareMapLength, ReadFloat);
}

} // namespace game
