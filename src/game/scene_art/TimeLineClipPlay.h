#pragma once
// A cut-scene timeline in a scene: PlayBegin plays the timeline player on the same object. When the
// timeline stops the time scale returns to 1 and the end callback runs once (then it is forgotten). The
// timeline's "DealOther" signal runs the deal-other callback; between its "ClipTimeScaleBegin" and
// "ClipTimeScaleEnd" signals the game runs at timeScale times its speed.
//
// Authored fields: "timeScale" (0.8).
#include <functional>

#include "engine/Behaviour.h"
#include "engine/TimelinePlayer.h"

namespace game {

class TimeLineClipPlay : public engine::Behaviour {
public:
    TimeLineClipPlay() = default;
    TimeLineClipPlay(const TimeLineClipPlay& other) : engine::Behaviour(other), timeScale(other.timeScale) {}

    void PlayBegin();
    // The timeline player on the same object, or null.
    engine::TimelinePlayer* Player() const;

    std::function<void()> m_PlayEnd;
    std::function<void()> m_DealOther;
    float timeScale = 0.8f;

    void Load(const nlohmann::json& fields) override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;
    void OnDestroy() override;

protected:
    void OnTimelineStopped();

private:
    engine::TimelinePlayer::ListenerId m_StopListener = 0;
    float m_ScaleBefore = 1.f;
    bool m_IsScaled = false;
};

// The boss's change-of-state timeline: its "CM_Switch" signal runs the change-camera callback, its
// "BossUpFunc" signal tells the boss to go on (BattleBossShowResponseEventArgs CONTINUATIONANI).
class ClipPlay_BossChangeState : public TimeLineClipPlay {
public:
    ClipPlay_BossChangeState() = default;
    ClipPlay_BossChangeState(const ClipPlay_BossChangeState& other) = default;

    std::function<void()> m_ChangeCamera;

    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;
};

// Picks the boss model a boss timeline shows: for the intro and for the change of state.
class ArtsTimelineBossSkinController : public engine::Behaviour {
public:
    ArtsTimelineBossSkinController() = default;
    ArtsTimelineBossSkinController(const ArtsTimelineBossSkinController& other) = default;

    void SetBossEnemyId(int id) { m_BossEnemyId = id; }
    void SetBossChangeStateEnemyId(int id) { m_BossChangeStateEnemyId = id; }
    int BossEnemyId() const { return m_BossEnemyId; }
    int BossChangeStateEnemyId() const { return m_BossChangeStateEnemyId; }

private:
    int m_BossEnemyId = 0;
    int m_BossChangeStateEnemyId = 0;
};

} // namespace game
