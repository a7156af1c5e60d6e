/*
 * Routes battle tip events to one bubble panel: OnInit creates the panel, and the subscription
 * pair connects and disconnects OnBattleTip.
 */
#include "game/ui/InfoTipForm.h"

#include "framework/EventHandler.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/ui/BattleTipEventArgs.h"
#include "game/ui/BattleTipPanel.h"
#include "uikit/GComponent.h"

namespace game {

void InfoTipForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    // Without UI this is not reached, m_Tip stays null and OnBattleTip drops its events.
    m_Tip = &AddPanel<BattleTipPanel>(UI->ComponentByPath("tip"));
}

void InfoTipForm::SubscribeEvents() {
    SubscribeGameEvent(BattleTipEventArgs::EventId(), fw::EventHandler::Of(this, &InfoTipForm::OnBattleTip));
}

void InfoTipForm::UnsubscribeEvents() {
    // Names the same id, object and method as SubscribeEvents; the two must change together.
    UnsubscribeGameEvent(BattleTipEventArgs::EventId(),
                         fw::EventHandler::Of(this, &InfoTipForm::OnBattleTip));
}

void InfoTipForm::OnBattleTip(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto* args = dynamic_cast<const BattleTipEventArgs*>(&e);
    if (args == nullptr || m_Tip == nullptr) return;
    m_Tip->ShowTip(args->TipContent, args->Time, args->OffsetHeight);
}

} // namespace game
