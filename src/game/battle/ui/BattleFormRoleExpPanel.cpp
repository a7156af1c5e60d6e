/*
 * Refreshes the battle clock and turns experience changes into one skill choice at a time.
 * UpdateRoleExp compares the level shown with the one PropSystem holds; a gained level sets
 * m_IsCanOpenSelectSkill, which the next OnUpdate consumes, and m_IsUpGrading, which blocks
 * further changes until UpdateUpGradingState clears it. UpdateRoleExp has to be called again after
 * that for the next pending level to appear.
 */
#include "game/battle/ui/BattleFormRoleExpPanel.h"

#include <algorithm>

#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/core/TextUtility.h"
#include "game/entity/BattleTimerManager.h"
#include "uikit/GComponent.h"
#include "uikit/Image.h"
#include "uikit/TextField.h"

namespace game {

namespace {

// The clock's refresh period, in game seconds.
constexpr float ClockPeriod = 1.f;
// The shared clock text "mm:ss".
constexpr int MinutesSecondsText = 1;

} // namespace

void BattleFormRoleExpPanel::OnInitUI(uikit::GComponent* root) {
    m_BattleTime = dynamic_cast<uikit::TextField*>(root->Child("BattleTime"));
    m_SkillLevel = dynamic_cast<uikit::TextField*>(root->Child("SkillLevel"));
    if (uikit::GComponent* slider = root->ComponentByPath("SkillExpSlider"))
        m_BarImage = dynamic_cast<uikit::Image*>(slider->Child("bar"));
}

void BattleFormRoleExpPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    SetVisible(true);
    m_Time = 0.f;
    m_CurrentLevel = 1;
    ShowClock(0);
    SetLevelText(1);
    SetBar(0.f);
    m_IsUpGrading = false;
    m_IsCanOpenSelectSkill = false;
}

void BattleFormRoleExpPanel::OnUpdate(float elapseSeconds) {
    UIPanelLogicBase::OnUpdate(elapseSeconds);
    m_Time += elapseSeconds;
    if (m_Time >= ClockPeriod) {
        // Dropping the remainder shifts only the moment of the refresh, not the time shown, which
        // is read from BattleTimerManager.
        m_Time = 0.f;
        BattleManager& battle = BattleManager::Instance();
        if (!battle.IsBattleFinish()) {
            int seconds = static_cast<int>(BattleTimerManager::Instance().BattlePassedTime());
            if (battle.CurrentBattleMode() != BattleModeEnum::SPIDER)
                seconds = std::min(seconds, ClockCapSeconds);
            ShowClock(seconds);
        }
    }
    // Not bound to the clock: a choice is raised on the next frame even while the game is paused.
    if (m_IsCanOpenSelectSkill) {
        // Cleared before the callback, so a level raised from inside it is kept for the next
        // frame.
        m_IsCanOpenSelectSkill = false;
        ExecuteCallbackWithInt("ShowSelectSkill", m_CurrentLevel);
    }
}

void BattleFormRoleExpPanel::OnClose() {
    UIPanelLogicBase::OnClose();
    m_CurrentLevel = 1;
}

void BattleFormRoleExpPanel::UpdateRoleExp() {
    if (m_IsUpGrading) return;
    const PropSystem* props = BattleManager::Instance().GetPropSystem();
    // Without a PropSystem the shown level counts as reached, and the call just empties the bar.
    const int battleLevel = props != nullptr ? props->GetNowLevel() : m_CurrentLevel;
    if (m_CurrentLevel >= battleLevel) {
        SetBar(props != nullptr ? props->GetExpRatio() : 0.f);
        return;
    }
    // With 3 shown and a battle level of 5, this call shows 4, the call after that choice shows 5,
    // and the one after that fills the bar again.
    m_CurrentLevel += 1;
    m_IsUpGrading = true;
    m_IsCanOpenSelectSkill = true;
    SetLevelText(m_CurrentLevel);
    SetBar(0.f);
}

void BattleFormRoleExpPanel::UpdateRoleExp1() {
    const PropSystem* props = BattleManager::Instance().GetPropSystem();
    if (props != nullptr) m_CurrentLevel = props->GetNowLevel();
    SetBar(0.f);
    SetLevelText(m_CurrentLevel);
    SetBar(props != nullptr ? props->GetExpRatio() : 0.f);
}

void BattleFormRoleExpPanel::SetBar(float value) {
    // A value of 45 fills 0.45 of the image; values beyond either end are held at 0 or 100.
    m_BarValue = std::clamp(value, 0.f, 100.f);
    if (m_BarImage != nullptr) m_BarImage->SetFillAmount(m_BarValue / 100.f);
}

void BattleFormRoleExpPanel::SetLevelText(int level) {
    if (m_SkillLevel != nullptr) m_SkillLevel->SetText(fw::Text::Format("LV.{0}", level));
}

void BattleFormRoleExpPanel::ShowClock(int seconds) {
    if (m_BattleTime != nullptr)
        m_BattleTime->SetText(TextUtility::GetTimeString(seconds, MinutesSecondsText));
}

} // namespace game
