/*
 * Runs a form that holds three caller-supplied actions for the length of one showing. OnInit finds
 * the widgets and binds the buttons, and OnOpen takes the actions and shows the ticket count. Both
 * choices end in OnBtnClose, which empties the stored actions before the close action runs.
 */
#include "game/shop/AdsTicketForm.h"

#include <string>
#include <utility>

#include "game/shop/AdsTicketManager.h"
#include "game/ui/LocalizedText.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"

namespace game {

void AdsTicketForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    if (uikit::GComponent* tip = UI->ComponentByPath("TipPanel")) {
        if (auto* title = dynamic_cast<uikit::TextField*>(tip->Child("title")))
            title->SetText(LocalizedText("text_movieticket_hint"));
        // Stays null when the layout has no such text field, so later uses of m_Num check it
        // first.
        m_Num = dynamic_cast<uikit::TextField*>(tip->Child("num"));
    }
    if (auto* bg = dynamic_cast<uikit::Button*>(UI->Child("BgBtn"))) bg->SetClick([this] { OnBtnClose(); });
    if (auto* ads = dynamic_cast<uikit::Button*>(UI->Child("AdsBtn"))) {
        ads->SetTitle(LocalizedText("text_movieticket_advertise"));
        ads->SetClick([this] { OnBtnAds(); });
    }
    if (auto* use = dynamic_cast<uikit::Button*>(UI->Child("UseBtn"))) {
        use->SetTitle(LocalizedText("text_movieticket_Sure"));
        use->SetClick([this] { OnBtnUse(); });
    }
}

void AdsTicketForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI) return;
    // The pointer form of any_cast gives null for another payload type instead of throwing, and
    // the form then opens with empty actions.
    const auto* data = std::any_cast<AdsTicketData>(&userData);
    m_Data = data != nullptr ? *data : AdsTicketData{};
    if (m_Num != nullptr) m_Num->SetText(std::to_string(AdsTicketManager::Instance().GetAdsTicketNum()));
}

void AdsTicketForm::OnBtnUse() {
    AdsTicketManager::Instance().UseAdsTicket();
    std::function<void()> noAds = m_Data.noAdsFunc;
    if (noAds) noAds();
    OnBtnClose();
}

void AdsTicketForm::OnBtnAds() {
    std::function<void()> ads = m_Data.adsFunc;
    if (ads) ads();
    OnBtnClose();
}

void AdsTicketForm::OnBtnClose() {
    // Taking the action out and resetting m_Data first means a second close finds nothing to run,
    // and the action may itself open this form again.
    std::function<void()> close = std::move(m_Data.closeFunc);
    m_Data = AdsTicketData{};
    Close();
    if (close) close();
}

std::string AdsTicketForm::TicketNumText() const {
    return m_Num != nullptr ? m_Num->Text() : std::string();
}

} // namespace game
