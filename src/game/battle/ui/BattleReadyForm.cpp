/*
 * Runs a countdown transition over a paused game and turns two of its labels into actions. OnInit
 * binds the labels once, OnOpen stores the caller's action and plays the transition, and the
 * labels then lead to OnStartHook and OnCloseHook. Closing takes two steps: the hook only raises a
 * flag, and OnUpdate acts on it.
 */
#include "game/battle/ui/BattleReadyForm.h"

#include "framework/BaseComponent.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/ui/CommonUtilityUI.h"
#include "uikit/GComponent.h"
#include "uikit/Transition.h"

namespace game {

void BattleReadyForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_Mask = UI->Child("mask");
    m_CountDown = UI->GetTransition(Animation);
    if (m_CountDown == nullptr) return;
    m_CountDown->OnLabel(StartHook, [this] { OnStartHook(); });
    m_CountDown->OnLabel(CloseHook, [this] { OnCloseHook(); });
}

void BattleReadyForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI) return;
    const auto* action = std::any_cast<std::function<void()>>(&userData);
    // Data of another type gives null rather than throwing; the count-in then still plays, with
    // nothing to run.
    m_CallBack = action != nullptr ? *action : nullptr;
    m_CloseAtUpdate = false;
    if (m_Mask != nullptr) m_Mask->SetVisible(true);
    if (fw::BaseComponent* base = GameEntry::Base()) base->PauseGame();
    PlayFormSound(CountInSound);
    if (m_CountDown == nullptr) {
        fw::Log::Warning("BattleReadyForm: no transition \"{0}\"; the battle starts at once", Animation);
        OnStartHook();
        OnCloseHook();
        return;
    }
    m_CountDown->Play();
}

void BattleReadyForm::OnStartHook() {
    if (m_Mask != nullptr) m_Mask->SetVisible(false);
    // Taken out before it runs: the action may reopen the form, and it runs once per opening.
    std::function<void()> action = std::move(m_CallBack);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    m_CallBack = nullptr;
    if (action) action();
}

void BattleReadyForm::OnCloseHook() {
    // The hook runs inside the form's own transition: the form closes at its next update.
    m_CloseAtUpdate = true;
}

void BattleReadyForm::OnUpdate(float elapse, float realElapse) {
    FGuiForm::OnUpdate(elapse, realElapse);
    if (!m_CloseAtUpdate) return;
    m_CloseAtUpdate = false;
    Close();
}

void BattleReadyForm::OnClose(bool isShutdown, const std::any& userData) {
    if (m_CountDown != nullptr) m_CountDown->Stop(true, false);
    // Closed before the start label, the form drops the pending action unrun.
    m_CallBack = nullptr;
    m_CloseAtUpdate = false;
    FGuiForm::OnClose(isShutdown, userData);
}

} // namespace game
