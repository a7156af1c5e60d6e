#include "game/scene_art/ClipPlayManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "framework/EventHandler.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/relics/RecruitRevealEventArgs.h"
#include "game/relics/ui/OpenBoxForm.h"
#include "game/ui/UIExtension.h"

namespace game {

// ---------------------------------------------------------------- the chest

GameEventSubscriptions::HandlerList ClipPlayManager::Handlers() {
    return {{RecruitRevealEventArgs::EventId(), fw::EventHandler::Of(this, &ClipPlayManager::OnReveal)}};
}

ClipPlayManager::ClipPlayManager() : m_Subscriptions(Handlers()) {}

ClipPlayManager::ClipPlayManager(const ClipPlayManager& other)
    : engine::Behaviour(other), m_Subscriptions(Handlers()) {}

void ClipPlayManager::OnEnable() {
    m_Subscriptions.SubscribeAll();
}

void ClipPlayManager::OnDisable() {
    m_Subscriptions.UnsubscribeAll();
}

void ClipPlayManager::OnDestroy() {
    m_Subscriptions.UnsubscribeAll();
    if (engine::TimelinePlayer* player = Player(); player != nullptr && m_StopListener != 0)
        player->RemoveListener(m_StopListener);
    m_StopListener = 0;
}

engine::TimelinePlayer* ClipPlayManager::Player() const {
    return GetGameObject().GetComponent<engine::TimelinePlayer>();
}

void ClipPlayManager::OnReveal(void*, const fw::GameEventArgs&) {
    Open();
}

void ClipPlayManager::Open() {
    m_Opened = true;
    m_Armed = false;
    m_Playing = false;
    m_Ended = false;
    m_Wait = ArmDelay;
}

void ClipPlayManager::OnFrameUpdate() {
    if (!m_Opened || m_Ended) return;
    if (!m_Armed) {
        m_Wait -= engine::Time::UnscaledDeltaTime();
        if (m_Wait > 0.f) return;
        m_Armed = true;
        // A tap in the frame the chest arms counts from the next frame.
        return;
    }
    const engine::Input* input = engine::Input::Current();
    if (input != nullptr && input->PointerPressed(0)) OnTap();
}

void ClipPlayManager::OnTap() {
    if (!m_Armed || m_Ended) return;
    if (m_Playing) {
        End();
        return;
    }
    m_Playing = true;
    if (fw::SoundComponent* sound = GameEntry::Sound()) {
        SoundExtension::StopMusic(*sound);
        SoundExtension::PlayUISound(*sound, OpenSound);
    }
    engine::TimelinePlayer* player = Player();
    if (player == nullptr) return;
    if (m_StopListener == 0) m_StopListener = player->OnStopped([this](engine::TimelinePlayer&) { End(); });
    player->Play();
}

void ClipPlayManager::End() {
    if (m_Ended) return;
    m_Ended = true;
    m_Playing = false;
    if (engine::TimelinePlayer* player = Player(); player != nullptr && player->IsPlaying()) player->Stop();
    if (auto* form =
            dynamic_cast<OpenBoxForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::OpenBoxForm)))
        form->OnClose();
}

// ---------------------------------------------------------------- the colouring

GameEventSubscriptions::HandlerList ClipRecruitQuality::Handlers() {
    return {{RecruitRevealEventArgs::EventId(), fw::EventHandler::Of(this, &ClipRecruitQuality::OnReveal)}};
}

ClipRecruitQuality::ClipRecruitQuality() : m_Subscriptions(Handlers()) {}

ClipRecruitQuality::ClipRecruitQuality(const ClipRecruitQuality& other)
    : engine::Behaviour(other), m_Subscriptions(Handlers()) {}

void ClipRecruitQuality::OnEnable() {
    m_Subscriptions.SubscribeAll();
}

void ClipRecruitQuality::OnDisable() {
    m_Subscriptions.UnsubscribeAll();
}

void ClipRecruitQuality::OnReveal(void*, const fw::GameEventArgs& e) {
    SetQuality(static_cast<const RecruitRevealEventArgs&>(e).QualityStep);
}

void ClipRecruitQuality::SetQuality(int step) {
    m_Step = std::clamp(step, 0, MaxStep);
}

} // namespace game
