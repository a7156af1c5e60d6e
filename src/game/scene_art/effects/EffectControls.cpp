/*
 * Controls particle and material effects on scene objects: fades, speed and range scaling,
 * ring-buffer handling, camera impulses, a rim animation and a burst into pieces. Load only stores
 * child paths and numbers; OnStart, or the first use, turns the paths into component references
 * and records the authored values. Later changes are mostly worked out from those recorded values,
 * so repeated updates don't add up and a reset can restore them. The fades run as tweens tagged
 * with their component, which lets a new fade or a reset stop the old one, and their setters check
 * that the component is still there.
 */
#include "game/scene_art/effects/EffectControls.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/CameraImpulse.h"
#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "framework/Log.h"
#include "game/scene_art/triggers/ITriggerTeamMember.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"

namespace game {

namespace {

// A missing member gives an empty list, while a member of another type throws, so a wrongly
// authored effect fails at load.
std::vector<std::string> ReadPaths(const nlohmann::json& fields, std::string_view member) {
    std::vector<std::string> paths;
    const nlohmann::json* list = engine::content::FindMember(fields, member);
    if (list == nullptr) return paths;
    if (!list->is_array()) throw std::runtime_error(std::string(member) + " must be a list of child paths");
    for (const nlohmann::json& path : *list)
        paths.push_back(engine::content::ReadString(path, member));
    return paths;
}

engine::GameObject* ObjectAt(const engine::GameObject& root, const std::string& path) {
    // The empty path stands for the effect's own object. The const_cast is needed because callers
    // want a component they can change.
    if (path.empty()) return const_cast<engine::GameObject*>(&root);
    engine::Transform* found = root.GetTransform().FindPath(path);
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

// The components at the authored child paths; a path without one is logged and left out.
template <class T>
std::vector<engine::Ref<T>> ComponentsAt(const engine::GameObject& root,
                                         const std::vector<std::string>& paths) {
    std::vector<engine::Ref<T>> out;
    for (const std::string& path : paths) {
        engine::GameObject* object = ObjectAt(root, path);
        T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
        if (component == nullptr) {
            fw::Log::Error("effect '" + root.Name() + "': no fitting component at '" + path + "'");
            // Skipping makes the result shorter than the list of paths, so a position in one need
            // not match the other.
            continue;
        }
        out.emplace_back(component);
    }
    return out;
}

// The material of a system's renderer (the renderer on the system's object), or null.
engine::Material* SystemMaterial(engine::ParticleSystem& system) {
    engine::Renderer* renderer = system.GetGameObject().GetComponent<engine::Renderer>();
    // The shared material is tested first, so material() is asked for only when the renderer has
    // one.
    if (renderer == nullptr || !renderer->sharedMaterial) return nullptr;
    return &renderer->material();
}

// Finds tweens by owner, so it stops only those given the same TargetKey through Target(). Without
// a tween manager it does nothing.
void KillTweens(const void* owner) {
    if (tween::TweenManager* tweens = tween::TweenManager::Current())
        tweens->KillTweensOf(tween::TargetKey::Of(owner));
}

} // namespace

// ---------------------------------------------------------------- two-material fade

void EffectFadeOutEntity2::Init() {
    // A renderer assigned beforehand is kept; only an empty reference is filled from this object.
    if (!m_Renderer) m_Renderer = GetGameObject().GetComponent<engine::Renderer>();
    engine::Renderer* renderer = m_Renderer.Get();
    if (renderer == nullptr) {
        fw::Log::Error("EffectFadeOutEntity2 上Render没赋值！");
        return;
    }
    // Both material slots are read below, so fewer than two ends here with nothing recorded.
    if (renderer->MaterialCount() < 2) {
        fw::Log::Error("render 上的材质数量不对!");
        return;
    }
    m_Material1 = renderer->MaterialAt(0);
    m_Material2 = renderer->MaterialAt(1);
    // These colours are the baseline for Apply and Reset, so they have to be read before any fade
    // changes the materials.
    m_ColorList = {m_Material1->GetColor(ColorProperty), m_Material2->GetColor(ColorProperty)};
}

// Multiplies the recorded alpha, not the current one, so running every frame doesn't compound: a
// recorded 0.8 at factor 0.5 gives 0.4 each time. It also overwrites whatever else set these
// colours since the last frame.
void EffectFadeOutEntity2::Apply() {
    if (!m_Renderer || m_Material1 == nullptr || m_ColorList.size() != 2) return;
    engine::Color first = m_ColorList[0];
    first.a *= m_FadeFactor;
    m_Material1->SetColor(ColorProperty, first);
    engine::Color second = m_ColorList[1];
    second.a *= m_FadeFactor;
    m_Material2->SetColor(ColorProperty, second);
}

void EffectFadeOutEntity2::OnFrameUpdate() {
    Apply();
}

void EffectFadeOutEntity2::Reset() {
    if (!IsRecorded()) return;
    // The tween has to stop before the factor returns to 1, or it would go on lowering the factor
    // and the next frame would fade again.
    KillTweens(this);
    m_FadeFactor = 1.f;
    m_Material1->SetColor(ColorProperty, m_ColorList[0]);
    m_Material2->SetColor(ColorProperty, m_ColorList[1]);
}

// Fades from the current factor to 0, so a call during a fade goes on from where that one stood.
// Here only the factor changes; the materials follow in OnFrameUpdate.
void EffectFadeOutEntity2::FadeOut(float fadeTime) {
    if (!IsRecorded()) Init();
    KillTweens(this);
    // With no time to fade over, or nothing to run the tween, the factor jumps to its end value.
    if (fadeTime <= 0.f || tween::TweenManager::Current() == nullptr) {
        m_FadeFactor = 0.f;
        return;
    }
    // The closures hold a reference that can be tested instead of this, so a tween that outlives
    // the component does nothing.
    engine::Ref<EffectFadeOutEntity2> self(this);
    tween::To([self] { return self ? self->m_FadeFactor : 0.f; },
              [self](float v) {
                  if (EffectFadeOutEntity2* live = self.Get()) live->m_FadeFactor = v;
              },
              0.f, fadeTime)
        .Target(tween::TargetKey::Of(this));
}

// ---------------------------------------------------------------- dissolve fade

void EffectParticleFadeOut::Load(const nlohmann::json& fields) {
    m_Paths = ReadPaths(fields, "particles");
}

void EffectParticleFadeOut::OnStart() {
    // Systems assigned beforehand win over the authored paths.
    if (m_ParticleList.empty())
        m_ParticleList = ComponentsAt<engine::ParticleSystem>(GetGameObject(), m_Paths);
}

// Records each system's own dissolve value for Reset, then moves one shared factor from 1 to -1,
// which OnFrameUpdate writes to the systems while m_IsFading is set. Systems whose material lacks
// the property are passed over.
void EffectParticleFadeOut::FadeOut(float fadeTime) {
    if (m_ParticleList.empty()) return;
    m_IsFading = true;
    for (const auto& ref : m_ParticleList)
        if (engine::ParticleSystem* system = ref.Get())
            if (engine::Material* material = SystemMaterial(*system);
                material != nullptr && material->HasProperty(_DissolveInt))
                m_InitValueDict[system] = material->GetFloat(_DissolveInt);
    KillTweens(this);
    m_FadeFactor = 1.f;
    if (fadeTime <= 0.f || tween::TweenManager::Current() == nullptr) {
        m_FadeFactor = -1.f;
        // The end value is written while m_IsFading is still set, because OnFrameUpdate returns at
        // once after the flag is cleared.
        OnFrameUpdate();
        m_IsFading = false;
        return;
    }
    engine::Ref<EffectParticleFadeOut> self(this);
    tween::To([self] { return self ? self->m_FadeFactor : -1.f; },
              [self](float v) {
                  if (EffectParticleFadeOut* live = self.Get()) live->m_FadeFactor = v;
              },
              -1.f, fadeTime)
        .Target(tween::TargetKey::Of(this))
        .OnComplete([self] {
            if (EffectParticleFadeOut* live = self.Get()) {
                // Writes the final -1 before the flag drops; otherwise the materials could stay at
                // the value of the last frame.
                live->OnFrameUpdate();
                live->m_IsFading = false;
            }
        });
}

void EffectParticleFadeOut::OnFrameUpdate() {
    if (!m_IsFading) return;
    for (const auto& ref : m_ParticleList)
        if (engine::ParticleSystem* system = ref.Get())
            if (engine::Material* material = SystemMaterial(*system);
                material != nullptr && material->HasProperty(_DissolveInt))
                material->SetFloat(_DissolveInt, m_FadeFactor);
}

// Works only after a FadeOut has recorded values. The tween and the flag are stopped first, so
// that no later frame writes over the restored values.
void EffectParticleFadeOut::Reset() {
    if (m_ParticleList.empty() || m_InitValueDict.empty()) return;
    KillTweens(this);
    m_IsFading = false;
    for (const auto& ref : m_ParticleList)
        if (engine::ParticleSystem* system = ref.Get())
            if (auto it = m_InitValueDict.find(system); it != m_InitValueDict.end())
                if (engine::Material* material = SystemMaterial(*system))
                    material->SetFloat(_DissolveInt, it->second);
}

// ---------------------------------------------------------------- range and speed

void EffectRangeControl::Load(const nlohmann::json& fields) {
    m_Paths = ReadPaths(fields, "particles");
}

// Records the base speed and gravity that OnFrameUpdate scales. The keys are object names, so
// systems need distinct names to keep values of their own.
void EffectRangeControl::OnStart() {
    if (particles.empty()) particles = ComponentsAt<engine::ParticleSystem>(GetGameObject(), m_Paths);
    for (const auto& ref : particles)
        if (engine::ParticleSystem* system = ref.Get()) {
            speedDictionary[system->GetGameObject().Name()] = system->StartSpeedMultiplier();
            gravityDictionary[system->GetGameObject().Name()] = system->GravityModifierMultiplier();
        }
    _ps = GetGameObject().GetComponent<engine::ParticleSystem>();
}

void EffectRangeControl::OnFrameUpdate() {
    engine::ParticleSystem* own = _ps.Get();
    // The system on this object acts as the switch: without it, or while it isn't playing, the
    // listed systems are left alone.
    if (own == nullptr || !own->IsPlaying()) return;
    for (const auto& ref : particles) {
        engine::ParticleSystem* system = ref.Get();
        // Only systems with a constant start speed are scaled; for the others gravity stays
        // untouched too.
        if (system == nullptr || system->StartSpeedMode() != engine::ParticleStartSpeedMode::Constant)
            continue;
        const std::string& name = system->GetGameObject().Name();
        // Scales the recorded base, so the result is the same every frame: a base of 5 with
        // multipleNum 2 stays at 10.
        system->SetStartSpeedMultiplier(speedDictionary[name] * multipleNum);
        system->SetGravityModifierMultiplier(gravityDictionary[name] * multipleNum);
    }
}

void EffectSpeedControl::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "speedModulus", speedModulus, engine::content::ReadFloat);
    m_Paths = ReadPaths(fields, "particles");
}

// Applies speedModulus once, at the start. Systems get a scaled start speed, except on the object
// named SplashName, whose local z is scaled instead.
void EffectSpeedControl::OnStart() {
    if (particleList.empty()) particleList = ComponentsAt<engine::ParticleSystem>(GetGameObject(), m_Paths);
    particleSpeedList.clear();
    for (const auto& ref : particleList)
        particleSpeedList.push_back(ref ? ref->StartSpeedMultiplier() : 0.f);
    for (size_t i = 0; i < particleList.size(); ++i) {
        engine::ParticleSystem* system = particleList[i].Get();
        if (system == nullptr) continue;
        if (system->GetGameObject().Name() == SplashName) {
            engine::Transform& t = system->GetTransform();
            // The original z is taken only while none is held, so a later pass scales the same
            // base: z 2 with modulus 1.5 gives 3.
            if (std::abs(m_ShuiHuaDis) < 0.0001f) m_ShuiHuaDis = t.LocalPosition().z;
            engine::Vector3 local = t.LocalPosition();
            local.z = m_ShuiHuaDis * speedModulus;
            t.SetLocalPosition(local);
        } else {
            system->SetStartSpeed(system->StartSpeed());
            system->SetStartSpeedMultiplier(particleSpeedList[i] * speedModulus);
        }
    }
}

// ---------------------------------------------------------------- fire road

void RingBuffParticle::OnStart() {
    _ps = GetGameObject().GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* system = _ps.Get()) {
        // Remembers the authored mode, because EffectFireRoad::PsStop switches it off on this same
        // system.
        ringbuff = static_cast<int>(system->RingBufferMode());
        m_Recorded = true;
    }
}

void RingBuffParticle::OnFrameUpdate() {
    engine::ParticleSystem* system = _ps.Get();
    if (system == nullptr) return;
    // Puts the mode back only once the system has stopped, which leaves it off while the system is
    // still running out. m_Recorded keeps a mode that was never read from being written.
    if (system->IsStopped() && m_Recorded)
        system->SetRingBufferMode(static_cast<engine::ParticleRingBufferMode>(ringbuff));
    IsPlaing = system->IsPlaying();
}

void EffectFireRoad::Load(const nlohmann::json& fields) {
    m_Paths = ReadPaths(fields, "ringBuffPs");
}

// Gathers the systems once, on the first call from either OnStart or PsStop, so PsStop also works
// before the start.
void EffectFireRoad::Collect() {
    if (m_Collected) return;
    m_Collected = true;
    if (ringBuffPs.empty()) ringBuffPs = ComponentsAt<RingBuffParticle>(GetGameObject(), m_Paths);
    _ps = GetGameObject().GetComponent<engine::ParticleSystem>();
    _ringBuffParticles.clear();
    for (const auto& ring : ringBuffPs)
        _ringBuffParticles.emplace_back(ring ? ring->GetGameObject().GetComponent<engine::ParticleSystem>()
                                             : nullptr);
}

void EffectFireRoad::OnStart() {
    Collect();
}

void EffectFireRoad::PsStop() {
    Collect();
    for (const auto& ref : _ringBuffParticles)
        if (engine::ParticleSystem* system = ref.Get()) {
            // Ring buffering goes off before the stop; RingBuffParticle restores it once the
            // system reports that it has stopped.
            system->SetRingBufferMode(engine::ParticleRingBufferMode::Disabled);
            system->Stop(false);
        }
}

// ---------------------------------------------------------------- impulse and fresnel

void EffectImpulseControl::OnCreate() {
    _inpulse = GetGameObject().GetComponent<engine::CameraImpulseSource>();
    _ps = GetGameObject().GetComponent<engine::ParticleSystem>();
}

void EffectImpulseControl::OnFrameUpdate() {
    engine::ParticleSystem* system = _ps.Get();
    engine::CameraImpulseSource* source = _inpulse.Get();
    if (system == nullptr || source == nullptr) return;
    const bool ringOff = !system->RingBuffer();
    // Sends an impulse in every frame that qualifies. Without a ring buffer, living particles are
    // enough, so the shaking lasts until the last one is gone; with one, it lasts only while the
    // system emits.
    if ((system->HasParticles() && ringOff) || (!ringOff && system->IsEmitting())) source->GenerateImpulse();
}

void EffectFresnelTextureAnimationControl::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "initAlpha", _initAlpha, engine::content::ReadFloat);
}

// Each enabling starts over from the authored alpha, so an effect that is switched off and on
// again plays the same way.
void EffectFresnelTextureAnimationControl::OnEnable() {
    _ps = GetGameObject().GetComponent<engine::ParticleSystem>();
    engine::Renderer* renderer = GetGameObject().GetComponent<engine::Renderer>();
    _material = renderer != nullptr && renderer->sharedMaterial ? &renderer->material() : nullptr;
    _duration = 0.f;
    _count = 0.f;
    _alpha = _initAlpha;
    Apply();
}

void EffectFresnelTextureAnimationControl::OnFrameUpdate() {
    engine::ParticleSystem* system = _ps.Get();
    if (system == nullptr || !system->IsPlaying()) return;
    // Read on the first playing frame after enabling, since OnEnable sets it to 0.
    if (_duration <= 0.f) _duration = system->Duration();
    _count += engine::Time::DeltaTime();
    // The alpha starts to change one second before the end: with a duration of 3 s, once the count
    // passes 2 s.
    if (_count > _duration - 1.f) {
        _alpha += AlphaStep;
        Apply();
    }
}

void EffectFresnelTextureAnimationControl::Apply() {
    // Only the written value is clamped; _alpha itself may run past the range.
    if (_material != nullptr) _material->SetFloat(RimProperty, std::clamp(_alpha, 0.f, 1.f));
}

// ---------------------------------------------------------------- collision burst

void EffectCollisionPlay::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "template", m_TemplatePath, engine::content::ReadString);
    if (const nlohmann::json* list = engine::content::FindMember(fields, "meshs")) {
        if (!list->is_array()) throw std::runtime_error("meshs must be a list of mesh names");
        meshs.clear();
        for (const nlohmann::json& mesh : *list)
            meshs.push_back(engine::content::ReadString(mesh, "meshs"));
    }
    if (const nlohmann::json* list = engine::content::FindMember(fields, "subObjSize")) {
        if (!list->is_array()) throw std::runtime_error("subObjSize must be a list of sizes");
        subObjSize.clear();
        for (const nlohmann::json& size : *list) {
            const int value = engine::content::ReadInt(size, "subObjSize");
            // OnTriggerEnter divides the spin by this size, so 0 must not get through.
            if (value < 1) throw std::runtime_error("subObjSize must hold sizes of 1 or more");
            subObjSize.push_back(value);
        }
    }
}

void EffectCollisionPlay::OnStart() {
    if (!ps && !m_TemplatePath.empty())
        if (engine::GameObject* object = ObjectAt(GetGameObject(), m_TemplatePath))
            ps = object->GetComponent<engine::ParticleSystem>();
    if (!ps) return;
    renderers.clear();
    // Gathered at the start, so the pieces created later aren't in this list and stay visible when
    // the object is hidden.
    for (engine::MeshRenderer* renderer : GetGameObject().FindAllInChildren<engine::MeshRenderer>(true))
        renderers.emplace_back(renderer);
}

// Replaces the object with a burst when the player touches it. Each mesh gets a copy of the
// template, placed at the player and turned towards this object, and its entry in subObjSize sets
// its speed and spin. The object's own renderers are switched off last.
void EffectCollisionPlay::OnTriggerEnter(engine::Collider& other) {
    engine::ParticleSystem* templ = ps.Get();
    // meshs and subObjSize are read by the same i below, so they have to be equally long.
    if (templ == nullptr || meshs.empty() || meshs.size() != subObjSize.size()) return;
    engine::GameObject& player = other.GetGameObject();
    if (!player.CompareTag("Player")) return;
    // Switching the collider off keeps the burst from being set off again, and switching the
    // obstacle off takes it out of navigation.
    if (auto* own = GetGameObject().GetComponent<engine::Collider>()) own->SetEnabled(false);
    if (auto* obstacle = GetGameObject().GetComponent<engine::NavObstacle>()) obstacle->SetEnabled(false);
    if (player.GetComponent<ITriggerTeamMember>() == nullptr) {
        fw::Log::Warning("未找到玩家节点上的RoleTest脚本");
        return;
    }
    const engine::Vector3 from = player.GetTransform().Position();
    const engine::Quaternion rotation =
        engine::Quaternion::LookRotation(GetTransform().Position() - from, engine::Vector3::up);
    m_Pieces.clear();
    for (size_t i = 0; i < meshs.size(); ++i) {
        engine::GameObject& piece = engine::Object::Instantiate(templ->GetGameObject(), from, rotation);
        piece.GetTransform().SetLocalScale(GetTransform().LocalScale());
        auto* system = piece.GetComponent<engine::ParticleSystem>();
        if (system == nullptr) continue;
        const float size = static_cast<float>(subObjSize[i]);
        // Bigger pieces fly slower: each unit of size takes 1 off the top speed, but never below
        // 1.
        system->SetStartSpeed(std::clamp(PieceTopSpeed - size, 1.f, PieceTopSpeed));
        // Bigger pieces also turn slower: size 4 leaves a quarter of the range. One random value
        // serves all three axes.
        const float spin = engine::Random::Range(-PieceSpinRange, PieceSpinRange) / size;
        system->SetRotationOverLifetime({true, true, engine::Vector3{spin, spin, spin}});
        system->SetRenderMesh(meshs[i]);
        // Started only after speed, spin and mesh are set, so that its first particles already use
        // them.
        system->Play();
        m_Pieces.emplace_back(system);
    }
    for (const auto& ref : renderers)
        if (engine::Renderer* renderer = ref.Get()) renderer->SetEnabled(false);
}

} // namespace game
