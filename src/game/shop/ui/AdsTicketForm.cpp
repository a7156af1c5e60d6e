/*
 * Lets the player choose between an advertisement and a ticket, and runs the actions handed over
 * in the open data. OnInit looks up the controls once and fills the fixed texts; OnOpen takes the
 * data and calls Refresh for what can change between openings. The use and advertisement buttons
 * run their action first and then go through OnBtnClose, which empties m_Data, so the actions
 * serve one opening.
 */
#include "game/shop/ui/AdsTicketForm.h"

#include <string>
#include <utility>

#include "game/campaign/SettingManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/shop/AdsTicketManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

constexpr int SoundClose = 40100;
// One ticket is spent per use.
constexpr int TicketsPerUse = 1;

// A missing child, or one that is not a text field, is skipped: dynamic_cast gives null for both.
void SetText(uikit::GComponent* parent, const char* child, const std::string& text) {
    if (parent == nullptr) return;
    if (auto* field = dynamic_cast<uikit::TextField*>(parent->Child(child))) field->SetText(text);
}

} // namespace

void AdsTicketForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_TipPanel = UI->ComponentByPath("TipPanel");
    if (m_TipPanel != nullptr) {
        SetText(m_TipPanel, "title", LocalizedText("text_movieticket_hint"));
        SetText(m_TipPanel, "vipTip", "");
        SetText(m_TipPanel, "costTip",
                LocalizedText("text_movieticket_copywriting1",
                              "[color=#80C462]" + std::to_string(TicketsPerUse) + "[/color]"));
        SetText(m_TipPanel, "defaultUseTip", LocalizedText("text_movieticket_Defaulttoday"));
        m_Num = dynamic_cast<uikit::TextField*>(m_TipPanel->Child("num"));
        m_defaultUseBtn = dynamic_cast<uikit::Button*>(m_TipPanel->Child("defaultUseBtn"));
    }
    SetText(UI, "closetips", LocalizedText("text_battle_2_continue"));
    if (m_defaultUseBtn != nullptr) {
        m_CtrlDefaultBtn = m_defaultUseBtn->GetController("button");
        m_defaultUseBtn->SetClick([this] { BtnSetting(); });
        if (m_CtrlDefaultBtn != nullptr)
            m_CtrlDefaultBtn->SetSelectedIndex(SettingManager::Instance().GetAdsTicketSetting() ? 1 : 0);
    }
    m_CloseBtn = dynamic_cast<uikit::Button*>(UI->Child("BgBtn"));
    if (m_CloseBtn != nullptr) m_CloseBtn->SetClick([this] { OnBtnClose(); });
    m_AdsBtn = dynamic_cast<uikit::Button*>(UI->Child("AdsBtn"));
    if (m_AdsBtn != nullptr) {
        m_AdsBtn->SetTitle(LocalizedText("text_movieticket_advertise"));
        m_AdsBtn->SetClick([this] { OnBtnAds(); });
        m_CtrlAdsBtn = m_AdsBtn->ControllerAt(0);
    }
    m_UseBtn = dynamic_cast<uikit::Button*>(UI->Child("UseBtn"));
    if (m_UseBtn != nullptr) {
        m_UseBtn->SetTitle(LocalizedText("text_movieticket_Sure"));
        m_UseBtn->SetClick([this] { OnBtnUse(); });
    }
}

void AdsTicketForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI) return;
    // Data of another type, or none, gives a null pointer and so an empty record; actions from an
    // earlier opening cannot linger, and the buttons then only close.
    const auto* data = std::any_cast<AdsTicketData>(&userData);
    m_Data = data != nullptr ? *data : AdsTicketData{};
    Refresh();
    if (UI != nullptr)
        if (uikit::Transition* t0 = UI->GetTransition("t0")) t0->Play();
}

void AdsTicketForm::Refresh() {
    if (m_Num != nullptr) m_Num->SetText(std::to_string(AdsTicketManager::Instance().GetAdsTicketNum()));
    if (m_CtrlDefaultBtn != nullptr)
        m_CtrlDefaultBtn->SetSelectedIndex(SettingManager::Instance().GetAdsTicketSetting() ? 1 : 0);
    const ISDKCalls* sdk = GameEntry::SDKCalls();
    // Page 0 needs both an SDK and a loaded video; with either lacking the button takes page 1.
    if (m_CtrlAdsBtn != nullptr) m_CtrlAdsBtn->SetSelectedIndex(sdk != nullptr && sdk->HasVideo() ? 0 : 1);
}

void AdsTicketForm::OnBtnUse() {
    // The reward without an advertisement only for a ticket really spent; the form closes either way.
    std::function<void()> noAds = m_Data.noAdsFunc;
    if (AdsTicketManager::Instance().UseAdsTicket() && noAds) noAds();
    OnBtnClose();
}

void AdsTicketForm::OnBtnAds() {
    // The local copy keeps the function alive while it runs, even if the action replaces m_Data
    // through SetInfo.
    std::function<void()> ads = m_Data.adsFunc;
    if (ads) ads();
    OnBtnClose();
}

void AdsTicketForm::OnBtnClose() {
    PlayFormSound(SoundClose);
    // The close action is taken out and m_Data emptied before Close, so a second call finds
    // nothing to run, and an action that opens the form again keeps its new data.
    std::function<void()> close = std::move(m_Data.closeFunc);
    m_Data = AdsTicketData{};
    Close();
    if (close) close();
}

void AdsTicketForm::BtnSetting() {
    PlayFormSound(SoundClose);
    SettingManager& setting = SettingManager::Instance();
    // Reading the stored setting back below keeps the page in step: from false, true is stored and
    // page 1 shown.
    setting.SetAdsTicketSetting(!setting.GetAdsTicketSetting());
    if (m_CtrlDefaultBtn != nullptr)
        m_CtrlDefaultBtn->SetSelectedIndex(setting.GetAdsTicketSetting() ? 1 : 0);
}

// Leaves closeFunc in place; a later OnOpen or OnBtnClose replaces the whole of m_Data, so this
// must follow the open.
void AdsTicketForm::SetInfo(std::function<void()> ads, std::function<void()> noAds) {
    m_Data.adsFunc = std::move(ads);
    m_Data.noAdsFunc = std::move(noAds);
}

std::string AdsTicketForm::TicketNumText() const {
    return m_Num != nullptr ? m_Num->Text() : std::string();
}

} // namespace game
