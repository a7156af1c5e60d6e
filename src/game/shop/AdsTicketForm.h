#pragma once
// Form 302, the ticket choice: watch the advertisement or spend one advertisement ticket instead. The
// least of it: the held ticket count, the two choices and the background that closes; each choice
// runs its action and then closes, and the close runs the close action once.
#include <any>

#include "game/shop/AdsTicketData.h"
#include "game/ui/FGuiForm.h"

namespace uikit {
class Button;
class TextField;
} // namespace uikit

namespace game {

class AdsTicketForm : public FGuiForm {
public:
    AdsTicketForm() = default;
    AdsTicketForm(const AdsTicketForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void OnBtnUse();
    void OnBtnAds();
    void OnBtnClose();
    std::string TicketNumText() const;

private:
    uikit::TextField* m_Num = nullptr;
    AdsTicketData m_Data;
};

} // namespace game
