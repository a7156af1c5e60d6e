#pragma once
// Form 302, the ticket choice: watch the advertisement or spend one advertisement ticket instead, and
// whether to spend tickets without being asked for the rest of the day. Each choice runs its action
// and then closes; the close runs the close action once.
#include <any>
#include <functional>
#include <string>

#include "game/shop/AdsTicketData.h"
#include "game/ui/FGuiForm.h"

namespace uikit {
class Button;
class Controller;
class GComponent;
class TextField;
} // namespace uikit

namespace game {

class AdsTicketForm : public FGuiForm {
public:
    AdsTicketForm() = default;
    AdsTicketForm(const AdsTicketForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    // The held count, the default button's page (1: tickets are spent without asking) and the
    // advertisement button's page (1: no advertisement is loaded).
    void Refresh();
    // Spends a ticket; the reward without an advertisement runs only when one was spent. Then closes.
    void OnBtnUse();
    void OnBtnAds();
    void OnBtnClose();
    // Flips the choice to spend tickets without asking.
    void BtnSetting();
    // Replaces the first two actions.
    void SetInfo(std::function<void()> ads, std::function<void()> noAds);

    std::string TicketNumText() const;
    uikit::Controller* AdsButtonController() const { return m_CtrlAdsBtn; }
    uikit::Controller* DefaultButtonController() const { return m_CtrlDefaultBtn; }

private:
    uikit::GComponent* m_TipPanel = nullptr;
    uikit::Button* m_CloseBtn = nullptr;
    uikit::Button* m_AdsBtn = nullptr;
    uikit::Button* m_UseBtn = nullptr;
    uikit::Button* m_defaultUseBtn = nullptr;
    uikit::Controller* m_CtrlAdsBtn = nullptr;
    uikit::Controller* m_CtrlDefaultBtn = nullptr;
    uikit::TextField* m_Num = nullptr;
    AdsTicketData m_Data;
};

} // namespace game
