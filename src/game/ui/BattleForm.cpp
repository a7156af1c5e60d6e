/*
 * Runs the battle screen's revive offer, whose whole state is m_Revive. A notification pauses the
 * game and fills the offer, OnUpdate drains it, and ReviveRefused clears it, resumes the game and
 * reports the heroes dead. OnOpen also keeps the stage, which later decides whether a revive is
 * allowed and is handed on by GiveUp.
 */
#include "game/ui/BattleForm.h"

#include <cmath>

#include "framework/BaseComponent.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/battle/BattleFinishResultEnum.h"
#include "game/battle/BattleManager.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/spawn/BattleRandEvent.h"
#include "game/battle/ui/FinishForm.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/DataTableUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

namespace {

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so a short list
// or a wrong type gives the fallback. The type must match exactly: a float stored where an int is
// asked for returns 0.
template <class T> T Param(const std::vector<std::any>& params, size_t index, T fallback = {}) {
    if (index >= params.size()) return fallback;
    const T* value = std::any_cast<T>(&params[index]);
    return value != nullptr ? *value : fallback;
}

} // namespace

void BattleForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    const auto* data = std::any_cast<BattleFormData>(&userData);
    m_Stage = data != nullptr ? data->Stage : VOStageInfo{};
    // Cleared first, so that reopening the form shows nothing from an earlier battle.
    m_Revive.reset();
    m_TalkPanel.reset();
    BattleTalkPanel talk;
    // OpenTalkUI fills the local panel, which is kept only if the call returns true.
    if (BattleRandEvent* events = BattleManager::Instance().GetBattleRandEvent();
        events != nullptr && events->OpenTalkUI(talk.talks, talk.title, talk.roleID))
        m_TalkPanel = std::move(talk);
}

void BattleForm::OnClose(bool isShutdown, const std::any& userData) {
    m_Revive.reset();
    m_TalkPanel.reset();
    UIFormBase::OnClose(isShutdown, userData);
}

void BattleForm::SubscribeEvents() {
    SubscribeGameEvent(UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &BattleForm::OnUINotify));
}

void BattleForm::UnsubscribeEvents() {
    // The handler is built anew, so its object and method must match those in SubscribeEvents.
    UnsubscribeGameEvent(UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &BattleForm::OnUINotify));
}

void BattleForm::OnUINotify(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // The cast relies on this handler being subscribed under the UINotifyEventArgs id alone.
    const auto& notify = static_cast<const UINotifyEventArgs&>(e);
    if (notify.NotifyType != UINotifyType::ShowRoleRevivePanel) return;
    ShowRoleRevivePanel(Param<int>(notify.ParamList, 0), Param<engine::Vector3>(notify.ParamList, 1),
                        Param<int>(notify.ParamList, 2));
}

void BattleForm::ShowRoleRevivePanel(int roleId, const engine::Vector3& position, int revivesLeft) {
    // Pausing comes before the stage check because each refusal below goes through ReviveRefused,
    // which resumes the game.
    if (fw::BaseComponent* base = GameEntry::Base()) base->PauseGame();
    const DRChapterStage* row = DataTableUtility::LenientRow<DRChapterStage>(m_Stage.StageId);
    if (row == nullptr || row->Resurrection() == 0) {
        fw::Log::Info(fw::Text::Format("Revive offer: stage {0} allows no revive.", m_Stage.StageId));
        m_Revive = ReviveOffer{roleId, position, revivesLeft, 0.f, 0};
        ReviveRefused();
        return;
    }
    GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config != nullptr ? config->GameConfigInfo() : nullptr;
    // A missing configuration counts as 0 seconds, which ends the offer at the bottom of this
    // method.
    const int seconds = info != nullptr ? info->BATTLE_REVIVE_CUTDOWN : 0;
    m_Revive = ReviveOffer{roleId, position, revivesLeft, static_cast<float>(seconds), seconds};
    fw::Log::Info(fw::Text::Format("Revive offer for hero {0}: {1} s, {2} revives left.", roleId, seconds,
                                   revivesLeft));
    if (seconds <= 0) ReviveRefused();
}

void BattleForm::OnUpdate(float elapse, float realElapse) {
    UIFormBase::OnUpdate(elapse, realElapse);
    if (!m_Revive) return;
    // The game is paused: the offer counts in unscaled time.
    m_Revive->secondsLeft -= realElapse;
    // Rounding up makes each second show once. From 10, a remainder of 9.6 still gives 10 and logs
    // nothing, while 9.0 gives 9 and logs it. A long frame from 7.2 to 4.5 logs just 5, and zero
    // is left to the refusal below.
    const int second = static_cast<int>(std::ceil(m_Revive->secondsLeft));
    if (second < m_Revive->shownSecond && second > 0) {
        m_Revive->shownSecond = second;
        fw::Log::Info(fw::Text::Format("Revive offer: {0} s left.", second));
    }
    if (m_Revive->secondsLeft <= 0.f) ReviveRefused();
}

void BattleForm::ReviveRefused() {
    // The offer is closed before the event is fired, so code reacting to it finds no open panel.
    m_Revive.reset();
    if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
    FireGameEvent(this, BattleRoleAllDeadResponseEventArgs::Create());
}

void BattleForm::GiveUp() {
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::FinishForm,
                            std::any(FinishFormData{BattleFinishResultEnum::GIVE_UP, m_Stage}));
    // This form also listens for this event type, but OnUINotify returns early for
    // StatisticsForKills.
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::StatisticsForKills, {}));
}

} // namespace game
