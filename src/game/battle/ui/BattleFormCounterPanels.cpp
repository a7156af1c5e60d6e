/*
 * Drives three small battle panels: a count of remaining enemies, a spider progress bar with a
 * countdown, and a button that steps the battle speed. The panels look up their widgets in
 * OnInitUI and keep raw pointers that are tested before use, so a layout lacking one loses just
 * that piece. The enemy count hides itself on a boss event. The spider panel polls the battle
 * clock through a timer that lives from OnOpen to OnClose. The speed button takes its starting
 * value from the settings on open and writes the new one back on a click.
 */
#include "game/battle/ui/BattleFormCounterPanels.h"

#include <cmath>
#include <cstdio>

#include "framework/BaseComponent.h"
#include "framework/EventHandler.h"
#include "game/campaign/SettingManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/GameTimer.h"
#include "game/core/GameTimerComponent.h"
#include "game/entity/BattleTimerManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIShowBossWarningFormEventArgs.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Image.h"
#include "uikit/TextField.h"
#include "uikit/UITween.h"

namespace game {

// ---- Enemies left ----

void BattleFormTargetNumberPanel::OnInitUI(uikit::GComponent* root) {
    m_TextTitle = childviews::At<uikit::TextField>(root, "title");
    m_TextNumber = childviews::At<uikit::TextField>(root, "amount");
    if (m_TextTitle != nullptr) m_TextTitle->SetText(LocalizedText("text_battle_remainnumber"));
}

void BattleFormTargetNumberPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    // Brings the counter back on a later open after OnBossWarning has hidden it.
    SetVisible(true);
}

void BattleFormTargetNumberPanel::SubscribeEvents() {
    SubscribeGameEvent(UIShowBossWarningFormEventArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleFormTargetNumberPanel::OnBossWarning));
}

void BattleFormTargetNumberPanel::UnsubscribeEvents() {
    // Has to name the same event id, object and method as SubscribeEvents, because the handler is
    // built afresh here rather than stored.
    UnsubscribeGameEvent(UIShowBossWarningFormEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleFormTargetNumberPanel::OnBossWarning));
}

void BattleFormTargetNumberPanel::OnBossWarning(void*, const fw::GameEventArgs& e) {
    // The cast relies on this handler being subscribed under that one event id. Types other than 0
    // leave the counter on screen.
    if (static_cast<const UIShowBossWarningFormEventArgs&>(e).Type == 0) SetVisible(false);
}

void BattleFormTargetNumberPanel::SetTextNumberContent(const std::string& text) {
    if (m_TextNumber != nullptr) m_TextNumber->SetText(text);
}

std::string BattleFormTargetNumberPanel::NumberText() const {
    return m_TextNumber != nullptr ? m_TextNumber->Text() : std::string();
}

// ---- Spider progress ----

BattleFormSpiderPanel::~BattleFormSpiderPanel() {
    // The timer's callback captures this, so it must also end here in case the panel is destroyed
    // without OnClose.
    if (m_CheckTimer) m_CheckTimer->Destroy();
    m_BarTween.Kill();
}

void BattleFormSpiderPanel::OnInitUI(uikit::GComponent* root) {
    m_Progress = childviews::At<uikit::Image>(root, "spider.img");
    // Read from the layout before SetValue first moves the image. It is the bar's position at zero
    // kills, and later positions are scaled from it.
    if (m_Progress != nullptr) m_ZeroX = m_Progress->X();
    m_CountdownColor = childviews::ControllerOf(root, "CountdownColor");
    m_Eliminate = childviews::At<uikit::TextField>(root, "eliminate");
    m_Second = childviews::At<uikit::TextField>(root, "second");
    childviews::SetText(root, "title", LocalizedText("text_battle_remainnumber"));
}

void BattleFormSpiderPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    // A repeated OnOpen keeps the running timer instead of adding a second one. OnClose resets the
    // pointer, which lets the next open create a new timer.
    if (m_CheckTimer) return;
    GameTimerComponent* timers = GameEntry::GameTimer();
    if (timers == nullptr) return;
    m_CheckTimer = timers->CreateTimer();
    m_CheckTimer->IntervalTime = RefreshSeconds;
    m_CheckTimer->Times = -1;
    m_CheckTimer->OnIntervalAction += [this](GameTimer&, const std::any&) { RefreshCountdown(); };
    m_CheckTimer->Start();
}

void BattleFormSpiderPanel::OnClose() {
    UIPanelLogicBase::OnClose();
    if (m_CheckTimer) m_CheckTimer->Destroy();
    m_CheckTimer.reset();
    m_BarTween.Kill();
}

std::string BattleFormSpiderPanel::CountdownText(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    // For example, 3725 gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, shown as 01:02:05.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void BattleFormSpiderPanel::RefreshCountdown() {
    // Truncation drops the fraction: 10.9 seconds left reads as 10 and already selects page 1,
    // while 11.0 still selects page 0.
    m_Span = static_cast<int>(std::trunc(BattleTimerManager::Instance().GetCountDownTime()));
    if (m_CountdownColor != nullptr) m_CountdownColor->SetSelectedIndex(m_Span < 11 ? 1 : 0);
    if (m_Second != nullptr) m_Second->SetText(CountdownText(m_Span));
}

void BattleFormSpiderPanel::SetValue(int killed, int target) {
    // A target of 0 has no ratio to draw, so the bar stays where it is and just the text changes.
    if (target > 0 && m_Progress != nullptr) {
        // The earlier slide ends first, or it would go on pulling the bar toward its old position.
        m_BarTween.Kill();
        // With m_ZeroX at -200, 5 kills of 20 give 0.75 * -200 = -150, and 20 of 20 give 0.
        const float x = (1.f - static_cast<float>(killed) / static_cast<float>(target)) * m_ZeroX;
        m_BarTween = uikit::UITween::MoveX(*m_Progress, x, RefreshSeconds);
        // An empty handle means no slide was started, so the bar is placed directly.
        if (!m_BarTween) m_Progress->SetXY(x, m_Progress->Y());
    }
    if (m_Eliminate != nullptr) m_Eliminate->SetText(std::to_string(killed) + "/" + std::to_string(target));
}

// ---- Speed button ----

void BattleFormSpeedUpPanel::OnInitUI(uikit::GComponent* root) {
    m_BtnSpeedUp = root;
    m_CtrlSpeedUp = childviews::ControllerOf(root, "state");
    m_SpeedUpMultple = childviews::At<uikit::GObject>(root, "title");
    // Without a title child the root itself takes the text; SetTitle then writes it if the root is
    // a button.
    if (m_SpeedUpMultple == nullptr) m_SpeedUpMultple = root;
    if (root != nullptr) root->SetClick([this] { SpeedUpBtn(); });
    SetTitle("X1.0");
}

void BattleFormSpeedUpPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    float multiple = SettingManager::Instance().GetBattleSpeedMultiple();
    // Compares in whole tenths, so 1.5 becomes 15. A stored speed outside the three steps leaves
    // m_SpeedUpState as it was but is still passed on below.
    switch (static_cast<int>(multiple * 10.f)) {
    case 10:
        m_SpeedUpState = 0;
        multiple = 1.f;
        break;
    case 15:
        m_SpeedUpState = 1;
        multiple = 1.5f;
        break;
    case 20:
        m_SpeedUpState = 2;
        multiple = 2.f;
        break;
    default:
        break;
    }
    SetSpeedUpMultiple(multiple);
}

void BattleFormSpeedUpPanel::SetTitle(const std::string& title) {
    if (auto* field = dynamic_cast<uikit::TextField*>(m_SpeedUpMultple)) {
        field->SetText(title);
    } else if (auto* button = dynamic_cast<uikit::Button*>(m_SpeedUpMultple)) {
        button->SetTitle(title);
    }
}

std::string BattleFormSpeedUpPanel::Title() const {
    if (auto* field = dynamic_cast<uikit::TextField*>(m_SpeedUpMultple)) return field->Text();
    if (auto* button = dynamic_cast<uikit::Button*>(m_SpeedUpMultple)) return button->Title();
    return {};
}

void BattleFormSpeedUpPanel::SpeedUpBtn() {
    static constexpr float Multiples[] = {1.f, 1.5f, 2.f};
    // Wraps 2 back to 0, which also keeps the index inside Multiples.
    m_SpeedUpState = (m_SpeedUpState + 1) % 3;
    const float multiple = Multiples[m_SpeedUpState];
    SettingManager::Instance().SetBattleSpeedMultiple(multiple);
    SetSpeedUpMultiple(multiple);
}

void BattleFormSpeedUpPanel::SetSpeedUpMultiple(float multiple) {
    // The page follows m_SpeedUpState, not the argument, so callers set the state first. This
    // method applies the speed without storing it; SpeedUpBtn does the storing.
    if (m_CtrlSpeedUp != nullptr) m_CtrlSpeedUp->SetSelectedIndex(m_SpeedUpState);
    char title[32];
    std::snprintf(title, sizeof title, "X%.1f", static_cast<double>(multiple));
    SetTitle(title);
    if (fw::BaseComponent* base = GameEntry::Base()) base->SetGameSpeed(multiple);
}

} // namespace game
