/*
 * Drives a waiting mask from two inputs, callers of MaskControlShow and an advertisement event,
 * with a one-second timer as the time limit. OnInit finds the widgets and starts the timer, and
 * OnOpen pauses it until a mask is shown. The countdown and the advertisement handler both hide
 * through MaskControlShow, so page, remaining time and timer change together there. OnClose
 * destroys the timer.
 */
#include "game/ui/MaskForm.h"

#include "framework/EventHandler.h"
#include "framework/LocalizationComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/GameTimer.h"
#include "game/core/GameTimerComponent.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"

namespace game {

namespace {

constexpr int HiddenPage = 0;
constexpr int ShownPage = 1;

} // namespace

const char* MaskForm::TextKey(MaskType maskType) {
    switch (maskType) {
    case MaskType::NONE:
        return "";
    case MaskType::WAITAD:
        return "text_tips_adloading";
    case MaskType::WAITPAY:
        return "text_tips_charging";
    case MaskType::USEARCHIVES:
        return "text_upload_recovering";
    case MaskType::DOWNLOADARCHIVES:
        return "text_Manualdownload_load";
    case MaskType::UPLOADARCHIVES:
        return "text_Manualupload_load";
    }
    return "";
}

// Widgets or a timer component that are not there leave null members, which the other methods test
// before use.
void MaskForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI != nullptr) {
        m_Tips = dynamic_cast<uikit::TextField*>(UI->Child("Tips"));
        m_ShowCtrl = UI->ControllerAt(0);
    }
    if (m_Tips != nullptr) m_Tips->SetText("loading");
    if (GameTimerComponent* timers = GameEntry::GameTimer()) {
        m_Timer = timers->CreateTimer();
        m_Timer->IntervalTime = 1.f;
        m_Timer->Times = -1;
        m_Timer->IsUseRealDeltaTime = true;
        // The action holds a bare pointer to this form, so the timer must not outlive it; OnClose
        // destroys it.
        m_Timer->OnIntervalAction += [this](GameTimer&, const std::any&) { OnTimerTick(); };
        m_Timer->Start();
    }
}

void MaskForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    m_EndTime = m_WaitHideTime;
    SubscribeGameEvent(DBAdVideoPlaySuccessEvent::EventId(),
                       fw::EventHandler::Of(this, &MaskForm::OnAdVideoPlaySuccess));
    if (m_Timer) m_Timer->Pause();
}

void MaskForm::OnClose(bool isShutdown, const std::any& userData) {
    UnsubscribeGameEvent(DBAdVideoPlaySuccessEvent::EventId(),
                         fw::EventHandler::Of(this, &MaskForm::OnAdVideoPlaySuccess));
    if (m_Timer) {
        m_Timer->Destroy();
        m_Timer.reset();
    }
    FGuiForm::OnClose(isShutdown, userData);
}

void MaskForm::MaskControlShow(bool isShow, MaskType maskType) {
    MaskControlShow(isShow, m_WaitHideTime, maskType);
}

// Shows are not counted: a second show replaces the text and restarts the countdown, and one hide
// ends them both. Hiding leaves the last text in place.
void MaskForm::MaskControlShow(bool isShow, float waitHideTime, MaskType maskType) {
    if (isShow && m_Tips != nullptr) {
        const char* key = TextKey(maskType);
        fw::LocalizationComponent* localization = GameEntry::Localization();
        m_Tips->SetText(*key == '\0' || localization == nullptr ? std::string()
                                                                : localization->GetString(key));
    }
    if (m_ShowCtrl != nullptr) m_ShowCtrl->SetSelectedIndex(isShow ? ShownPage : HiddenPage);
    m_EndTime = waitHideTime;
    if (m_Timer) {
        if (isShow)
            m_Timer->Resume();
        else
            m_Timer->Pause();
    }
}

bool MaskForm::IsMaskShown() const {
    return m_ShowCtrl != nullptr && m_ShowCtrl->SelectedIndex() == ShownPage;
}

// Whole seconds are taken off, so the limit rounds up to the next tick: 2.5 goes to 1.5, 0.5 and
// -0.5, and the third tick hides the mask.
void MaskForm::OnTimerTick() {
    m_EndTime -= 1.f;
    if (m_EndTime <= 0.f) MaskControlShow(false, MaskType::NONE);
}

void MaskForm::OnAdVideoPlaySuccess(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    MaskControlShow(false, MaskType::NONE);
}

} // namespace game
