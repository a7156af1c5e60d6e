#pragma once
// The chest of the recruit reveal scene. When the reveal starts (the chest form's reveal event) it
// accepts taps after ArmDelay seconds: the first tap stops the music, plays the opening sound and the
// chest's timeline (on the same object); a tap while the timeline plays, or the timeline's end, stops
// it and ends the reveal through the chest form, once.
#include "engine/Behaviour.h"
#include "engine/TimelinePlayer.h"
#include "game/core/GameEventSubscriptions.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class ClipPlayManager : public engine::Behaviour {
public:
    static constexpr float ArmDelay = 2.f;
    static constexpr int OpenSound = 60300;

    ClipPlayManager();
    ClipPlayManager(const ClipPlayManager& other);

    // Starts the wait before taps count.
    void Open();
    void OnTap();
    bool IsArmed() const { return m_Armed; }
    bool IsPlaying() const { return m_Playing; }
    bool IsEnded() const { return m_Ended; }

    void OnEnable() override;
    void OnDisable() override;
    void OnFrameUpdate() override;
    void OnDestroy() override;

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnReveal(void* sender, const fw::GameEventArgs& e);
    void End();
    engine::TimelinePlayer* Player() const;

    bool m_Opened = false;
    bool m_Armed = false;
    bool m_Playing = false;
    bool m_Ended = false;
    float m_Wait = 0.f;
    engine::TimelinePlayer::ListenerId m_StopListener = 0;
    GameEventSubscriptions m_Subscriptions;
};

// The reveal scene's colouring by the best quality drawn: the reveal event's step (0 to 5), which the
// scene's light and particles show.
class ClipRecruitQuality : public engine::Behaviour {
public:
    static constexpr int MaxStep = 5;

    ClipRecruitQuality();
    ClipRecruitQuality(const ClipRecruitQuality& other);

    void SetQuality(int step);
    int Quality() const { return m_Step; }

    void OnEnable() override;
    void OnDisable() override;

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnReveal(void* sender, const fw::GameEventArgs& e);

    int m_Step = -1;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
