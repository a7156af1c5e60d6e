#pragma once
// The scene components that sit beside timelines:
// - SetClipBinding binds a boss-show timeline's tracks to the actors of its ClipBossInfo when it starts,
//   sets "Begin" on the boss or page animator at the timeline's bossAnim / pageAnim signals, and calls
//   PlayBossBegin's callback once the timeline's duration has run out.
// - TimeLineActiveControl hides its renderer while its entrance timeline plays; FXTimeLineDisplay stops
//   its particles while the scene's ClipControl timeline plays; ClipControl makes the fog look-at point
//   follow its look target while its timeline plays; ClipFogSwitch switches the style fog off while its
//   timeline plays; ClipCameraCullMask's ShowAll signal makes the main camera draw every layer but the
//   track and decal layers on a solid colour.
// - ClipCollision bursts its particles when touched and hides its mesh when the squad touches it;
//   ClipNavPlay wanders every reDirTime seconds and vanishes in a burst when the squad touches it;
//   ClipZombieAnim gives its animator a random "Blend".
//
// Authored fields: ClipBossInfo "animationCameraPoint", "activationActor", "animationActor",
// "activationBackground", "activationPage", "signalBossAnim", "signalPageAnim" (child paths);
// SetClipBinding "info" (child path of the ClipBossInfo; empty: none), "bossAnim" ("bossAnim"),
// "pageAnim" ("pageAnim") (the signal names); TimeLineActiveControl "entrance" (scene object name of
// the director); ClipControl "fogPoint", "lookTarget" (scene object names); ClipCollision "ps",
// ClipNavPlay "hit" (child paths of particle systems); ClipNavPlay "reDirTime" (3).
#include <functional>
#include <map>
#include <string>

#include "engine/Behaviour.h"
#include "engine/TimelinePlayer.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class GameObject;
class NavAgent;
class ParticleSystem;
class Renderer;
} // namespace engine

namespace game {

class LookatPoint;

// Listening to a director's play and stop while the owner wants it.
class TimelineListening {
public:
    void Listen(engine::TimelinePlayer* director, std::function<void()> played,
                std::function<void()> stopped);
    void Stop();
    engine::TimelinePlayer* Director() const { return m_Director.Get(); }

private:
    engine::Ref<engine::TimelinePlayer> m_Director;
    engine::TimelinePlayer::ListenerId m_Played = 0;
    engine::TimelinePlayer::ListenerId m_Stopped = 0;
};

class ClipBossInfo : public engine::Behaviour {
public:
    ClipBossInfo() = default;
    ClipBossInfo(const ClipBossInfo& other) : engine::Behaviour(other), m_Paths(other.m_Paths) {}

    engine::Ref<engine::Animator> animationCameraPoint;
    engine::Ref<engine::GameObject> activationActor;
    engine::Ref<engine::Animator> animationActor;
    engine::Ref<engine::GameObject> activationBackground;
    engine::Ref<engine::GameObject> activationPage;
    engine::Ref<engine::Animator> signalBossAnim;
    engine::Ref<engine::Animator> signalPageAnim;

    // Finds the authored actors below the object (once).
    void Resolve();

    void Load(const nlohmann::json& fields) override;

private:
    std::map<std::string, std::string> m_Paths;
    bool m_Resolved = false;
};

class SetClipBinding : public engine::Behaviour {
public:
    SetClipBinding() = default;
    SetClipBinding(const SetClipBinding& other)
        : engine::Behaviour(other), bossAnim(other.bossAnim), pageAnim(other.pageAnim),
          m_InfoPath(other.m_InfoPath) {}

    engine::Ref<ClipBossInfo> info;
    std::string bossAnim = "bossAnim";
    std::string pageAnim = "pageAnim";
    float RunTime = 0.f;
    float MaxTime = 0.f;

    void PlayBossBegin(std::function<void()> m_Callback);
    void AnimatorSetbool(engine::Animator* anim);
    void SetTrackDynamic(const std::string& trackName, engine::Object* ob);

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

private:
    void Record();

    std::string m_InfoPath;
    engine::Ref<engine::TimelinePlayer> m_Director;
    std::map<std::string, int> m_TrackDict;
    bool m_Recorded = false;
    std::function<void()> m_Action;
};

class TimeLineActiveControl : public engine::Behaviour {
public:
    TimeLineActiveControl() = default;
    TimeLineActiveControl(const TimeLineActiveControl& other)
        : engine::Behaviour(other), m_EntranceName(other.m_EntranceName) {}

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowRenderer(bool shown);

    std::string m_EntranceName;
    TimelineListening m_Entrance;
};

class ClipControl : public engine::Behaviour {
public:
    ClipControl() = default;
    ClipControl(const ClipControl& other)
        : engine::Behaviour(other), m_FogPointName(other.m_FogPointName),
          m_LookTargetName(other.m_LookTargetName) {}

    engine::Ref<LookatPoint> fogPoint;
    engine::Ref<engine::Transform> lookTarget;
    engine::TimelinePlayer* Director() const { return m_Director.Get(); }
    // The fog point's follow target when the component was made.
    engine::Transform* RememberedTarget() const { return m_Remembered.Get(); }

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_FogPointName;
    std::string m_LookTargetName;
    engine::Ref<engine::TimelinePlayer> m_Director;
    engine::Ref<engine::Transform> m_Remembered;
    TimelineListening m_Listening;
    bool m_Started = false;
};

class FXTimeLineDisplay : public engine::Behaviour {
public:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ParticleSystem> m_Particle;
    engine::Ref<engine::TimelinePlayer> m_Director;
    TimelineListening m_Listening;
    bool m_Started = false;
};

class ClipFogSwitch : public engine::Behaviour {
public:
    static constexpr const char* FogKeyword = "STYLEFOG_ON";

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::TimelinePlayer> m_Director;
    TimelineListening m_Listening;
    bool m_Started = false;
};

class ClipCameraCullMask : public engine::Behaviour {
public:
    // Signal: the main camera clears to a solid colour and draws every layer but "TrackLayer" and
    // "DecalLayer".
    void ShowAll();
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;
};

class ClipCollision : public engine::Behaviour {
public:
    ClipCollision() = default;
    ClipCollision(const ClipCollision& other) : engine::Behaviour(other), m_PsPath(other.m_PsPath) {}

    engine::Ref<engine::ParticleSystem> ps;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    std::string m_PsPath;
};

class ClipNavPlay : public engine::Behaviour {
public:
    ClipNavPlay() = default;
    ClipNavPlay(const ClipNavPlay& other)
        : engine::Behaviour(other), reDirTime(other.reDirTime), m_HitPath(other.m_HitPath) {}

    float reDirTime = 3.f;
    float currTime = 0.f;
    engine::Vector3 nextPoint;
    engine::Ref<engine::ParticleSystem> _hit;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    std::string m_HitPath;
    engine::Ref<engine::NavAgent> m_Agent;
    engine::Ref<engine::Renderer> m_Skin;
};

class ClipZombieAnim : public engine::Behaviour {
public:
    void OnStart() override;
};

} // namespace game
