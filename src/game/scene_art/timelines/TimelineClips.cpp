/*
 * Runs small behaviours around timelines, in two groups. One group finds a timeline player and
 * reacts to it: boss-show tracks are bound to actors at start, and the play and stop listeners
 * change renderers, particles, fog or a follow target through TimelineListening. The other group
 * reacts to trigger contacts, frame time or its own start. Authored paths and names are only
 * stored in Load and looked up later, mostly in OnStart. The behaviours that listen from OnEnable
 * wait for a started flag, because their director is not known before OnStart has run.
 */
#include "game/scene_art/timelines/TimelineClips.h"

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/ShaderGlobals.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "framework/Log.h"
#include "game/scene_art/cameras/LookatPoint.h"

namespace game {

namespace {
constexpr const char* PlayerTag = "Player";
constexpr const char* BeginBool = "Begin";

// An empty path means nothing was authored and gives null quietly; a path that leads nowhere gives
// null and an error in the log.
engine::GameObject* Below(const engine::GameObject& root, const std::string& path) {
    if (path.empty()) return nullptr;
    engine::Transform* found = root.GetTransform().FindPath(path);
    if (found == nullptr) fw::Log::Error("'" + root.Name() + "' has no child '" + path + "'");
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

// Null has two causes here: no such child, which Below logs, or a child without a T, which is not
// logged.
template <class T> T* ComponentBelow(const engine::GameObject& root, const std::string& path) {
    engine::GameObject* object = Below(root, path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// `near` only supplies the world to search. A missing world, an empty name and a failed search all
// give null without a log entry.
engine::GameObject* SceneObject(const engine::GameObject& near, const std::string& name) {
    engine::World* world = near.GetWorld();
    return world != nullptr && !name.empty() ? world->FindActive(name) : nullptr;
}

// The track names of a director, the first of equal names kept.
std::map<std::string, int> TrackSlots(const engine::TimelinePlayer* director) {
    std::map<std::string, int> slots;
    if (director == nullptr) return slots;
    const std::vector<std::string>& tracks = director->Tracks();
    // emplace leaves an existing key alone, so the tracks {"A", "B", "A"} give A = 0 and B = 1.
    for (size_t i = 0; i < tracks.size(); ++i)
        slots.emplace(tracks[i], static_cast<int>(i));
    return slots;
}
} // namespace

// Drops the earlier registration first, so one object holds at most one pair of listeners and
// calling this again cannot make a handler run twice. A null director leaves it listening to
// nothing.
void TimelineListening::Listen(engine::TimelinePlayer* director, std::function<void()> played,
                               std::function<void()> stopped) {
    Stop();
    m_Director = director;
    if (director == nullptr) return;
    // An empty function registers nothing and its id stays 0, which Stop reads as nothing to
    // remove.
    if (played) m_Played = director->OnPlayed([played](engine::TimelinePlayer&) { played(); });
    if (stopped) m_Stopped = director->OnStopped([stopped](engine::TimelinePlayer&) { stopped(); });
}

void TimelineListening::Stop() {
    if (engine::TimelinePlayer* director = m_Director.Get()) {
        if (m_Played != 0) director->RemoveListener(m_Played);
        if (m_Stopped != 0) director->RemoveListener(m_Stopped);
    }
    // The ids belong to the director just left. Clearing them makes a second Stop harmless and
    // keeps them from being used on another director.
    m_Played = m_Stopped = 0;
    m_Director.Reset();
}

// ---------------------------------------------------------------- boss show

void ClipBossInfo::Load(const nlohmann::json& fields) {
    for (const char* member : {"animationCameraPoint", "activationActor", "animationActor",
                               "activationBackground", "activationPage", "signalBossAnim", "signalPageAnim"})
        if (const nlohmann::json* path = engine::content::FindMember(fields, member))
            m_Paths[member] = engine::content::ReadString(*path, member);
}

// Turns the stored paths into references. SetClipBinding calls it from its OnStart, so the order
// in which the two components start does not matter.
void ClipBossInfo::Resolve() {
    if (m_Resolved) return;
    // Set before the lookups, so a path that fails is logged once and not tried again.
    m_Resolved = true;
    const engine::GameObject& root = GetGameObject();
    auto path = [this](const char* member) {
        auto it = m_Paths.find(member);
        return it != m_Paths.end() ? it->second : std::string();
    };
    // Only the authored paths: actors set by code stay.
    auto animator = [&](engine::Ref<engine::Animator>& slot, const char* member) {
        // An authored path wins even when its lookup fails: the slot then becomes null, whatever
        // code had put there.
        if (!path(member).empty()) slot = ComponentBelow<engine::Animator>(root, path(member));
    };
    auto object = [&](engine::Ref<engine::GameObject>& slot, const char* member) {
        if (!path(member).empty()) slot = Below(root, path(member));
    };
    animator(animationCameraPoint, "animationCameraPoint");
    object(activationActor, "activationActor");
    animator(animationActor, "animationActor");
    object(activationBackground, "activationBackground");
    object(activationPage, "activationPage");
    animator(signalBossAnim, "signalBossAnim");
    animator(signalPageAnim, "signalPageAnim");
}

void SetClipBinding::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "info", m_InfoPath, engine::content::ReadString);
    engine::content::ReadIf(fields, "bossAnim", bossAnim, engine::content::ReadString);
    engine::content::ReadIf(fields, "pageAnim", pageAnim, engine::content::ReadString);
}

// Finds the director, its track names and the info component on first need. OnStart,
// SetTrackDynamic and PlayBossBegin all call it, so the public methods also work before OnStart.
// The track names are a snapshot and are not read again.
void SetClipBinding::Record() {
    if (m_Recorded) return;
    m_Recorded = true;
    m_Director = GetGameObject().GetComponent<engine::TimelinePlayer>();
    m_TrackDict = TrackSlots(m_Director.Get());
    // An info set by code beforehand is kept and the authored path is then ignored.
    if (!info && !m_InfoPath.empty())
        if (engine::GameObject* object = Below(GetGameObject(), m_InfoPath))
            info = object->GetComponent<ClipBossInfo>();
}

void SetClipBinding::OnStart() {
    Record();
    ClipBossInfo* actors = info.Get();
    if (actors == nullptr) return;
    // Must come before the bindings below, which read the references it fills.
    actors->Resolve();
    SetTrackDynamic("AnimationCameraPoint", actors->animationCameraPoint.Get());
    SetTrackDynamic("ActivationActor", actors->activationActor.Get());
    SetTrackDynamic("AnimationActor", actors->animationActor.Get());
    SetTrackDynamic("ActivationBackground", actors->activationBackground.Get());
    SetTrackDynamic("ActivationPage", actors->activationPage.Get());
}

// Binds by exact, case-sensitive track name. A name the director did not have when Record ran is
// ignored without a log entry.
void SetClipBinding::SetTrackDynamic(const std::string& trackName, engine::Object* ob) {
    Record();
    engine::TimelinePlayer* director = m_Director.Get();
    if (director == nullptr || !m_TrackDict.contains(trackName)) return;
    director->SetBinding(trackName, ob);
}

void SetClipBinding::AnimatorSetbool(engine::Animator* anim) {
    if (anim != nullptr) anim->SetBool(BeginBool, true);
}

// The names compared are the authored ones. The boss name is tested first, so if both were
// authored alike only the boss animator would react. A matching signal counts as handled even when
// there is no info or animator to receive it.
bool SetClipBinding::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    (void)args;
    ClipBossInfo* actors = info.Get();
    if (name == bossAnim) {
        if (actors != nullptr) AnimatorSetbool(actors->signalBossAnim.Get());
        return true;
    }
    if (name == pageAnim) {
        if (actors != nullptr) AnimatorSetbool(actors->signalPageAnim.Get());
        return true;
    }
    return false;
}

// Starts the timeline and a countdown of its duration; OnFrameUpdate runs the callback at the end.
// Calling it again before then restarts the count and replaces the waiting callback. The end is
// measured by summed frame time, not by the director's stopped event.
void SetClipBinding::PlayBossBegin(std::function<void()> m_Callback) {
    Record();
    engine::TimelinePlayer* director = m_Director.Get();
    if (director != nullptr) director->Play();
    RunTime = 0.f;
    MaxTime = director != nullptr ? director->Duration() : 0.f;
    m_Action = std::move(m_Callback);
}

void SetClipBinding::OnFrameUpdate() {
    // MaxTime doubles as the running flag: zero means no countdown.
    if (MaxTime <= 0.f) return;
    RunTime += engine::Time::DeltaTime();
    // The time must be passed, not just reached. With a duration of 2 and frames of 0.5, the
    // fourth frame gives exactly 2 and waits; the fifth gives 2.5 and runs the callback.
    if (RunTime <= MaxTime) return;
    // The countdown is cleared and the callback moved out before it is called, so a callback that
    // calls PlayBossBegin again starts a fresh countdown that nothing here wipes afterwards.
    RunTime = 0.f;
    MaxTime = 0.f;
    std::function<void()> action = std::move(m_Action);
    m_Action = nullptr;
    if (action) action();
}

// ---------------------------------------------------------------- reacting to play and stop

void TimeLineActiveControl::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "entrance", m_EntranceName, engine::content::ReadString);
}

void TimeLineActiveControl::ShowRenderer(bool shown) {
    if (auto* renderer = GetGameObject().GetComponent<engine::Renderer>()) renderer->SetEnabled(shown);
}

// Listening starts here and ends in OnDestroy, so disabling this component does not stop it from
// switching the renderer.
void TimeLineActiveControl::OnStart() {
    engine::GameObject* entrance = SceneObject(GetGameObject(), m_EntranceName);
    engine::TimelinePlayer* director =
        entrance != nullptr ? entrance->GetComponent<engine::TimelinePlayer>() : nullptr;
    if (director == nullptr) return;
    // The handlers hold a reference that is checked when they run, not a bare `this`, so a late
    // call does not touch a component that is gone.
    engine::Ref<TimeLineActiveControl> self(this);
    m_Entrance.Listen(
        director,
        [self] {
            if (TimeLineActiveControl* live = self.Get()) live->ShowRenderer(false);
        },
        [self] {
            if (TimeLineActiveControl* live = self.Get()) live->ShowRenderer(true);
        });
}

void TimeLineActiveControl::OnDestroy() {
    m_Entrance.Stop();
}

void ClipControl::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "fogPoint", m_FogPointName, engine::content::ReadString);
    engine::content::ReadIf(fields, "lookTarget", m_LookTargetName, engine::content::ReadString);
}

void ClipControl::OnStart() {
    // References set by code before the start win over the authored names.
    if (!fogPoint)
        if (engine::GameObject* point = SceneObject(GetGameObject(), m_FogPointName))
            fogPoint = point->GetComponent<LookatPoint>();
    if (!lookTarget)
        if (engine::GameObject* look = SceneObject(GetGameObject(), m_LookTargetName))
            lookTarget = &look->GetTransform();
    // Read before listening begins, since the played handler replaces this target.
    if (LookatPoint* point = fogPoint.Get()) m_Remembered = point->FollowTarget();
    m_Director = GetGameObject().GetComponent<engine::TimelinePlayer>();
    // Must be set before the call below, which would otherwise return at once. That call makes up
    // for an OnEnable that came before the director was known.
    m_Started = true;
    OnEnable();
}

void ClipControl::OnEnable() {
    if (!m_Started) return;
    engine::Ref<ClipControl> self(this);
    m_Listening.Listen(
        m_Director.Get(),
        [self] {
            // The point and target are looked up when the timeline plays, so changing either field
            // after registration still takes effect. No stop handler is given, so the new target
            // stays after the timeline ends.
            if (ClipControl* live = self.Get())
                if (LookatPoint* point = live->fogPoint.Get()) point->SetFollowTarget(live->lookTarget.Get());
        },
        nullptr);
}

void ClipControl::OnDisable() {
    m_Listening.Stop();
}

// The director is taken from the object of the ClipControl the world finds first. Without one the
// reference stays empty and Listen registers nothing.
void FXTimeLineDisplay::OnStart() {
    m_Particle = GetGameObject().GetComponent<engine::ParticleSystem>();
    engine::World* world = GetGameObject().GetWorld();
    if (ClipControl* control = world != nullptr ? world->FindFirst<ClipControl>(true) : nullptr)
        m_Director = control->GetGameObject().GetComponent<engine::TimelinePlayer>();
    m_Started = true;
    OnEnable();
}

void FXTimeLineDisplay::OnEnable() {
    if (!m_Started) return;
    // Only the particle reference is captured, so the handlers do not depend on this component.
    engine::Ref<engine::ParticleSystem> particle = m_Particle;
    m_Listening.Listen(
        m_Director.Get(),
        [particle] {
            if (engine::ParticleSystem* system = particle.Get()) system->Stop();
        },
        [particle] {
            if (engine::ParticleSystem* system = particle.Get()) system->Play();
        });
}

void FXTimeLineDisplay::OnDisable() {
    m_Listening.Stop();
}

void ClipFogSwitch::OnStart() {
    m_Director = GetGameObject().GetComponent<engine::TimelinePlayer>();
    m_Started = true;
    OnEnable();
}

// The fog stays off after the timeline: nothing brings it back when the timeline stops.
void ClipFogSwitch::OnEnable() {
    if (!m_Started) return;
    m_Listening.Listen(
        m_Director.Get(), [] { engine::ShaderGlobals::Current().DisableKeyword(FogKeyword); }, nullptr);
}

void ClipFogSwitch::OnDisable() {
    m_Listening.Stop();
}

void ClipCameraCullMask::ShowAll() {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    camera->SetClearMode(engine::CameraClearMode::SolidColor);
    // Mask gives the bits of the two named layers and the complement keeps the rest. If they were
    // bits 8 and 9 of a 32-bit mask, 0x300 would become 0xFFFFFCFF.
    camera->SetCullingMask(~engine::Layers::Mask({"TrackLayer", "DecalLayer"}));
}

bool ClipCameraCullMask::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    (void)args;
    if (name != "ShowAll") return false;
    ShowAll();
    return true;
}

// ---------------------------------------------------------------- scene extras

void ClipCollision::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "ps", m_PsPath, engine::content::ReadString);
}

void ClipCollision::OnStart() {
    if (!ps && !m_PsPath.empty()) ps = ComponentBelow<engine::ParticleSystem>(GetGameObject(), m_PsPath);
    auto* filter = GetGameObject().GetComponent<engine::MeshFilter>();
    // Hands the particle system the name of this object's own mesh, so the burst is drawn with the
    // same shape.
    if (filter != nullptr && filter->mesh)
        if (engine::ParticleSystem* system = ps.Get()) system->SetRenderMesh(filter->mesh->name);
}

// The particles play for whatever enters; the tag only decides whether the mesh is hidden.
void ClipCollision::OnTriggerEnter(engine::Collider& other) {
    if (engine::ParticleSystem* system = ps.Get()) system->Play();
    if (other.GetGameObject().CompareTag(PlayerTag))
        if (auto* renderer = GetGameObject().GetComponent<engine::MeshRenderer>())
            renderer->SetEnabled(false);
}

void ClipNavPlay::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "hit", m_HitPath, engine::content::ReadString);
    engine::content::ReadIf(fields, "reDirTime", reDirTime, engine::content::ReadFloat);
}

void ClipNavPlay::OnStart() {
    if (!_hit && !m_HitPath.empty())
        _hit = ComponentBelow<engine::ParticleSystem>(GetGameObject(), m_HitPath);
    m_Agent = GetGameObject().GetComponent<engine::NavAgent>();
    m_Skin = GetGameObject().FindInChildren<engine::SkinnedMeshRenderer>(true);
}

void ClipNavPlay::OnFrameUpdate() {
    currTime += engine::Time::DeltaTime();
    if (currTime < reDirTime) return;
    // Restarts from zero and drops the overshoot: with reDirTime 3, a frame that reaches 3.2 does
    // not carry 0.2 into the next wait.
    currTime = 0.f;
    const engine::Vector2 step = engine::Random::InsideUnitCircle();
    const engine::Vector3 here = GetTransform().Position();
    // The step lies within one unit of the current position and its second part moves along z.
    // From (4, 1, 7) a step of (0.5, -0.25) gives (4.5, 0, 6.75); the height is always 0, not the
    // current one.
    nextPoint = engine::Vector3{here.x + step.x, 0.f, here.z + step.y};
    if (engine::NavAgent* agent = m_Agent.Get()) agent->SetDestination(nextPoint);
}

// Unlike ClipCollision, both the burst and the hiding need the player tag.
void ClipNavPlay::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetGameObject().CompareTag(PlayerTag)) return;
    if (engine::ParticleSystem* hit = _hit.Get()) hit->Play();
    if (engine::Renderer* skin = m_Skin.Get()) skin->SetEnabled(false);
}

void ClipZombieAnim::OnStart() {
    if (auto* animator = GetGameObject().FindInChildren<engine::Animator>(true))
        animator->SetFloat("Blend", engine::Random::Range(0.f, 1.f));
}

} // namespace game
