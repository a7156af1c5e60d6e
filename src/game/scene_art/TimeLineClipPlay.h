#pragma once
// A cut-scene timeline in a scene: PlayBegin plays the timeline player on the same object. While it is
// enabled it listens to the timeline's stop: the timeline is stopped, the time scale returns to 1 and the
// end callback runs once (then it is forgotten). The timeline's "DealOther" signal runs the deal-other
// callback; its "ClipTimeScaleBegin" signal multiplies the time scale by timeScale (two in a row
// compound) and "ClipTimeScaleEnd" sets it back to 1. ClipPlay is the same player for scene timelines.
//
// Authored fields: "timeScale" (0.8).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/TimelinePlayer.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class TimeLineClipPlay : public engine::Behaviour {
public:
    TimeLineClipPlay() = default;
    TimeLineClipPlay(const TimeLineClipPlay& other) : engine::Behaviour(other), timeScale(other.timeScale) {}

    void PlayBegin();
    void SetPlayEndCallBack(std::function<void()> callback) { m_PlayEnd = std::move(callback); }
    void SetDealOther(std::function<void()> callback) { m_DealOther = std::move(callback); }
    // The timeline player on the same object, or null.
    engine::TimelinePlayer* Player() const;

    std::function<void()> m_PlayEnd;
    std::function<void()> m_DealOther;
    float timeScale = 0.8f;

    void Load(const nlohmann::json& fields) override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnTimelineStopped();

private:
    engine::Ref<engine::TimelinePlayer> m_Listened;
    engine::TimelinePlayer::ListenerId m_StopListener = 0;
};

class ClipPlay : public TimeLineClipPlay {};

// The boss's change-of-state timeline: its "CM_Switch" signal runs the change-camera callback, its
// "BossUpFunc" signal tells the boss to go on (BattleBossShowResponseEventArgs CONTINUATIONANI).
class ClipPlay_BossChangeState : public TimeLineClipPlay {
public:
    ClipPlay_BossChangeState() = default;
    ClipPlay_BossChangeState(const ClipPlay_BossChangeState& other) = default;

    void SetChangeCamera(std::function<void()> callback) { m_ChangeCamera = std::move(callback); }

    std::function<void()> m_ChangeCamera;

    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;
};

// The boss model a boss timeline shows: of its models (one animator per variant, 0 to 9) it shows the
// one of the boss library id's last digit and hides the others, then binds the timeline's boss tracks
// to that model ("Animation Track" and "ActorAnim" for the entry, "BossAnimation Track" for the change
// of state). A list too short for the digit shows no model and binds nothing; a track the timeline does
// not have is skipped.
//
// Authored fields: "animators" (child paths of the model animators, in variant order).
class ArtsTimelineBossSkinController : public engine::Behaviour {
public:
    static constexpr int ModelCount = 10;

    ArtsTimelineBossSkinController() = default;
    ArtsTimelineBossSkinController(const ArtsTimelineBossSkinController& other)
        : engine::Behaviour(other), m_Paths(other.m_Paths) {}

    void SetBossEnemyId(int id);
    void SetBossChangeStateEnemyId(int id);
    void ShowAnimatorById(int id);
    engine::Animator* GetBossAnimatorByEnemyId(int id);
    void SetTrackDynamic(const std::string& trackName, engine::Animator* ob);

    int BossEnemyId() const { return m_BossEnemyId; }
    int BossChangeStateEnemyId() const { return m_BossChangeStateEnemyId; }
    // The variant shown by the last choice, or -1 when none is.
    int ShownModel() const { return m_ShownModel; }
    engine::TimelinePlayer* Director();

    std::vector<engine::Ref<engine::Animator>> m_AnimatorList;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;

private:
    void Record();

    std::vector<std::string> m_Paths;
    engine::Ref<engine::TimelinePlayer> m_PlayableDirector;
    std::map<std::string, int> m_BindingDict;
    bool m_Recorded = false;
    int m_BossEnemyId = 0;
    int m_BossChangeStateEnemyId = 0;
    int m_ShownModel = -1;
};

} // namespace game
