#pragma once
// The chest of the recruit reveal scene. When the reveal starts (the chest form's reveal event) it
// accepts taps after ArmDelay seconds of real time. The first accepted tap opens the chest: the music
// stops and the opening sound plays; when the chest's timeline (on the same object) is still playing it
// ends at once, else (waiting at the chest) the chest animator's "isOpen" is set, the door burst plays,
// the glow hides and the timeline goes on. Later taps do nothing. The timeline's end (its PlayComplete
// signal, or its stop) ends the reveal through the chest form, once. ClipRecruitQuality colours the
// light and the particles by the reveal's quality (0 to 5) from its six colour records.
//
// Authored fields: ClipPlayManager "anim", "glow", "doorDamage" (child paths; empty: none);
// ClipRecruitQuality "qualityColor" (six records {"mainCol": colour, "psCol": [colours]}), "lightObj",
// "ps" (child paths).
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/TimelinePlayer.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/GameEventSubscriptions.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Renderer;
} // namespace engine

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

    static constexpr const char* OpenBool = "isOpen";

    // Starts the wait before taps count.
    void Open();
    void OnTap();
    // Stops the timeline and closes the chest form (also the timeline's end signal).
    void PlayComplete();
    bool IsArmed() const { return m_Armed; }
    bool IsOpen() const { return isOpen; }
    bool IsPlaying() const;
    bool IsEnded() const { return m_Ended; }

    void Load(const nlohmann::json& fields) override;
    void OnCreate() override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrameUpdate() override;
    void OnDestroy() override;

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnReveal(void* sender, const fw::GameEventArgs& e);
    engine::TimelinePlayer* Player() const;

    std::string m_AnimPath, m_GlowPath, m_DoorPath;
    bool m_Opened = false;
    bool m_Armed = false;
    bool isOpen = false;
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
    static constexpr const char* MainColorProperty = "_MainColor";
    struct QualityColor {
        engine::Color mainCol;
        std::vector<engine::Color> psCol;
    };

    ClipRecruitQuality();
    ClipRecruitQuality(const ClipRecruitQuality& other);

    void SetQuality(int quality);
    void Refresh();
    int Quality() const { return m_Quality; }

    std::vector<QualityColor> qualityColor;
    engine::Ref<engine::Renderer> lightObj;
    engine::Ref<engine::ParticleSystem> ps;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnReveal(void* sender, const fw::GameEventArgs& e);

    std::string m_LightPath, m_PsPath;
    int m_Quality = -1;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
