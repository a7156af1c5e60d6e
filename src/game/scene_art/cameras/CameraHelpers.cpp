/*
 * Drives the scene's camera components, which don't call one another. Load takes the authored
 * fields, OnCreate or OnStart looks up the objects and sibling components they need, and the
 * per-frame hooks and triggers act only while those references hold. The two transitions share a
 * base that owns the material and counts the frames, and each queues its fade as one tween
 * sequence with the callbacks between the steps. FollowCamera works in modes: SetTarget and
 * SetBoss choose one, OnLateUpdate moves the camera by it, and a running shake suspends both.
 */
#include "game/scene_art/cameras/CameraHelpers.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/CameraImpulse.h"
#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Random.h"
#include "engine/Shader.h"
#include "engine/Time.h"
#include "engine/TimelinePlayer.h"
#include "engine/VirtualCamera.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "framework/EventHandler.h"
#include "game/data/sceneconfig/IVcamSetting.h"
#include "game/scene_art/BattleStartedResponseEventArgs.h"
#include "game/scene_art/SceneLook.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "tween/Tweens.h"

namespace game {

namespace {
constexpr const char* PlayerTag = "Player";

// Tweens a material float from where it is; without a live material the setter does nothing.
tween::Tween FloatTo(const std::shared_ptr<engine::Material>& material, const char* property, float to,
                     float seconds) {
    // The closures hold the material weakly, so a tween that outlives the component neither keeps
    // the material alive nor touches a dead one.
    std::weak_ptr<engine::Material> weak = material;
    return tween::To(
        [weak, property] {
            auto live = weak.lock();
            return live ? live->GetFloat(property) : 0.f;
        },
        [weak, property](float v) {
            if (auto live = weak.lock()) live->SetFloat(property, v);
        },
        to, seconds);
}
} // namespace

// ---------------------------------------------------------------- full-screen transitions

void ScreenTransitionBase::MakeMaterial() {
    // An existing material is kept, so this can run every frame; with an unsupported shader the
    // pointer stays null and the next call tries again.
    if (m_Material) return;
    const engine::Shader shader = engine::Shader::ByName(m_ShaderName);
    if (shader.IsSupported()) m_Material = std::make_shared<engine::Material>(m_ShaderName);
}

void ScreenTransitionBase::RenderFrame() {
    if (m_Material)
        ++m_Filtered;
    else
        ++m_Copied;
}

void CameraTransition::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "transitionShader", m_ShaderName, engine::content::ReadString);
    engine::content::ReadIf(fields, "waitTime", m_WaitTime, engine::content::ReadFloat);
}

void CameraTransition::OnLateUpdate() {
    MakeMaterial();
    RenderFrame();
}

// The radius closes in 0.5 s and shrink runs; after m_WaitTime it opens for 0.5 s and magnify
// runs. With the default wait the callbacks are due at 0.5 s and 1.5 s. The steps are queued
// without a material too, so the callbacks don't depend on the shader.
void CameraTransition::StartFadeScene(std::function<void()> shrink, std::function<void()> magnify) {
    MakeMaterial();
    if (m_Material) m_Material->SetFloat(RadiusProperty, OpenRadius);
    tween::Sequence sequence = tween::NewSequence();
    sequence.Append(FloatTo(m_Material, RadiusProperty, 0.f, TweenSeconds))
        .AppendCall([shrink] {
            // Calling an empty std::function throws, so this test lets callers pass none.
            if (shrink) shrink();
        })
        .AppendDelay(m_WaitTime)
        .Append(FloatTo(m_Material, RadiusProperty, OpenRadius, TweenSeconds))
        .AppendCall([magnify] {
            if (magnify) magnify();
        });
}

void CameraRadiaBlur::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "radiaBlurShader", m_ShaderName, engine::content::ReadString);
}

// Uses the material made in OnCreate and doesn't make one itself. The level climbs for 0.5 s,
// holds for 0.5 s and falls for 0.5 s, so shrink is due at 0.5 s and magnify at 1.5 s. It comes to
// rest at 1, which is why each fade first puts it back to 0.
void CameraRadiaBlur::StartFadeScene(std::function<void()> shrink, std::function<void()> magnify) {
    if (m_Material) m_Material->SetFloat(LevelProperty, 0.f);
    tween::Sequence sequence = tween::NewSequence();
    sequence.Append(FloatTo(m_Material, LevelProperty, 100.f, TweenSeconds))
        .AppendCall([shrink] {
            if (shrink) shrink();
        })
        .AppendDelay(TweenSeconds)
        .Append(FloatTo(m_Material, LevelProperty, 1.f, TweenSeconds))
        .AppendCall([magnify] {
            if (magnify) magnify();
        });
}

// ---------------------------------------------------------------- follow camera

void FollowCamera::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "target", m_TargetName, engine::content::ReadString);
    engine::content::ReadIf(fields, "offset", m_Offset, engine::content::ReadVector3);
    engine::content::ReadIf(fields, "eulerAngles", m_EulerAngles, engine::content::ReadVector3);
    engine::content::ReadIf(fields, "speed", m_Speed, engine::content::ReadFloat);
}

void FollowCamera::OnStart() {
    // A target set in code before the start wins over the authored name.
    if (m_Target || m_TargetName.empty()) return;
    if (engine::World* world = GetGameObject().GetWorld())
        if (engine::GameObject* found = world->FindActive(m_TargetName)) m_Target = &found->GetTransform();
}

// Chooses plain following. The rotation is written once here, because OnLateUpdate changes only
// the position in this mode.
void FollowCamera::SetTarget(engine::Transform* t) {
    m_Target = t;
    m_FollowType = 1;
    GetTransform().SetEulerAngles(m_EulerAngles);
}

// Chooses the boss approach and fixes both ends of its path now, so a boss that moves later
// changes only where the camera looks. For a boss at (0,0,0) facing (0,0,1) and a camera at height
// 20, the path runs from (0,20,15) to (0,2,10).
void FollowCamera::SetBoss(engine::Transform* t, std::function<void()> callback) {
    m_Target = t;
    m_FollowType = 2;
    m_FollowPro = 0.f;
    m_Callback = std::move(callback);
    if (t == nullptr) return;
    const engine::Vector3 forward = t->Forward().Normalized();
    engine::Vector3 start = t->Position() + forward * BossStartDistance;
    start.y = GetTransform().Position().y;
    GetTransform().SetPosition(start);
    m_StartPosition = start;
    m_TargetPosition = t->Position() + forward * BossGoalDistance + engine::Vector3::up * BossGoalHeight;
}

void FollowCamera::ShakeCamera() {
    // Raised before the routine starts, so that OnLateUpdate doesn't overwrite the shaken
    // positions.
    m_IsShake = true;
    StartRoutine(Shake());
}

// The position shakes around where it stood, vibrato times a second at most, fading out.
engine::Routine FollowCamera::Shake() {
    const engine::Vector3 rest = GetTransform().Position();
    float elapsed = 0.f;
    // Starts high enough for the first frame to pass the step test: 1 x 10 is above 1 / 0.5 = 2.
    float sinceStep = 1.f;
    while (elapsed < ShakeSeconds) {
        co_await engine::NextFrame{};
        const float dt = engine::Time::DeltaTime();
        elapsed += dt;
        sinceStep += dt;
        if (sinceStep * ShakeVibrato >= 1.f / ShakeSeconds) {
            sinceStep = 0.f;
            // The reach shrinks with time: 0.1 s in, fade is 0.8 and the offset is at most 0.2 x
            // 0.8 = 0.16.
            const float fade = std::max(0.f, 1.f - elapsed / ShakeSeconds);
            GetTransform().SetPosition(rest + engine::Random::InsideUnitSphere() * (ShakeStrength * fade));
        }
    }
    GetTransform().SetPosition(rest);
    m_IsShake = false;
}

void FollowCamera::OnLateUpdate() {
    engine::Transform* t = m_Target.Get();
    if (m_IsShake || t == nullptr) return;
    if (m_FollowType == 1) {
        GetTransform().SetPosition(t->Position() + m_Offset);
        return;
    }
    if (m_FollowType != 2 || m_FollowPro >= 1.f) return;
    // The cap at 1 makes the last step land on the goal itself. At speed 0.8 the approach takes 1
    // / 0.8 = 1.25 s.
    m_FollowPro = std::min(1.f, m_FollowPro + engine::Time::DeltaTime() * m_Speed);
    GetTransform().SetPosition(m_StartPosition + (m_TargetPosition - m_StartPosition) * m_FollowPro);
    GetTransform().LookAt(t->Position() + engine::Vector3::up * BossGoalHeight);
    if (m_FollowPro >= 1.f) {
        // The callback is moved out and the member cleared before the call, so it runs once and
        // may itself call SetBoss with a new callback without losing it.
        std::function<void()> callback = std::move(m_Callback);
        m_Callback = nullptr;
        if (callback) callback();
    }
}

// Searches for the tagged object every frame, so the camera moves over when another one is found
// and keeps its place while there is none.
void FollowCameraPoint::OnFrameUpdate() {
    engine::World* world = GetGameObject().GetWorld();
    engine::GameObject* point = world != nullptr ? world->FindWithTag(PointTag) : nullptr;
    if (point == nullptr) return;
    if (GetTransform().Parent() != &point->GetTransform())
        GetTransform().SetParent(&point->GetTransform(), false);
    GetTransform().SetLocalPosition(engine::Vector3::zero);
    GetTransform().SetLocalRotation(engine::Quaternion::identity);
}

// ---------------------------------------------------------------- virtual-camera preset

GameEventSubscriptions::HandlerList CustomVcam::Handlers() {
    return {{BattleStartedResponseEventArgs::EventId(),
             fw::EventHandler::Of(this, &CustomVcam::OnBattleStarted)}};
}

CustomVcam::CustomVcam() : m_Subscriptions(Handlers()) {}

// The handlers are built anew because they are bound to this; taking over the other's
// subscriptions would send events to the other object. _Vcam stays empty until OnCreate finds the
// copy's own camera.
CustomVcam::CustomVcam(const CustomVcam& other)
    : engine::Behaviour(other), vcamSetting(other.vcamSetting), m_Subscriptions(Handlers()) {}

void CustomVcam::Load(const nlohmann::json& fields) {
    if (const nlohmann::json* path = engine::content::FindMember(fields, "vcamSetting"))
        vcamSetting = LoadVcamPreset(engine::content::ReadString(*path, "vcamSetting"));
}

void CustomVcam::OnCreate() {
    if (!vcamSetting) return;
    _Vcam = GetGameObject().GetComponent<engine::VirtualCamera>();
    look::IntiMainVcamValue(*vcamSetting, _Vcam.Get());
}

void CustomVcam::OnEnable() {
    m_Subscriptions.SubscribeAll();
}

void CustomVcam::OnDisable() {
    m_Subscriptions.UnsubscribeAll();
}

void CustomVcam::OnBattleStarted(void*, const fw::GameEventArgs&) {
    if (vcamSetting) look::SetMainVcamValue(*vcamSetting, _Vcam.Get());
}

// ---------------------------------------------------------------- post-processing, impulses, CG

void CMPprSet::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "chromaticAberrationVal", chromaticAberrationVal,
                            engine::content::ReadFloat);
}

void CMPprSet::OnStart() {
    cmppr = GetGameObject().GetComponent<engine::VirtualCameraPostProcess>();
    // Sampled once: when there is no chromatic aberration setting at this moment, OnFrameUpdate
    // does nothing from then on.
    if (engine::VirtualCameraPostProcess* post = cmppr.Get()) begin = post->ChromaticAberration() != nullptr;
}

void CMPprSet::OnFrameUpdate() {
    if (!begin) return;
    if (engine::VirtualCameraPostProcess* post = cmppr.Get())
        if (engine::ChromaticAberrationSetting* chromatic = post->ChromaticAberration())
            chromatic->intensity = chromaticAberrationVal;
}

void ContactImpulse::OnCreate() {
    _inpulse = GetGameObject().GetComponent<engine::CameraImpulseSource>();
}

// OnCreate has to find the source before this runs, or the impulse on enabling is lost.
void ContactImpulse::OnEnable() {
    if (engine::CameraImpulseSource* source = _inpulse.Get()) source->GenerateImpulse();
}

void ContactImpulse::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetGameObject().CompareTag(PlayerTag)) return;
    if (engine::CameraImpulseSource* source = _inpulse.Get()) source->GenerateImpulse();
}

void CGControl::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "open", open, engine::content::ReadBool);
}

void CGControl::OnStart() {
    playableDirector = GetGameObject().GetComponent<engine::TimelinePlayer>();
}

void CGControl::OnTriggerEnter(engine::Collider& other) {
    if (!open || !other.GetGameObject().CompareTag(PlayerTag)) return;
    if (engine::TimelinePlayer* player = playableDirector.Get()) player->Play();
    // Disarms after the first entry, even when there is no timeline to play; setting open again
    // arms it anew.
    open = false;
}

} // namespace game
