#pragma once
// Form 309, the quick offer for a shortage of diamonds: the diamond pack of the current recharge row
// (5301 once the player has paid, else 5302), bought at the store's price or taken for a watched
// advertisement within the day's watches and their cooldown. The first controller shows the offer's
// state (TypeCtrl), the second whether an advertisement is still loading.
#include <any>

#include "game/ui/UIFormBase.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class Button;
class Controller;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class QuickBuyOrGetItemForm : public UIFormBase {
public:
    static constexpr int ClickSound = 140001;
    static constexpr int CloseSound = 140007;
    // Pages of TypeCtrl.
    static constexpr int PageBuy = 0;
    static constexpr int PageWatch = 1;
    static constexpr int PageCooldown = 2;
    static constexpr int PageNoneLeft = 3;
    // Pages of the button's second controller.
    static constexpr int IconPlain = 0;
    static constexpr int IconTicket = 1;

    QuickBuyOrGetItemForm() = default;
    QuickBuyOrGetItemForm(const QuickBuyOrGetItemForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    void Refresh();
    void OnItemClick();
    void OnCloseClick();

    // The pages shown, -1 without the controller.
    int TypePage() const;
    int AdLoadingPage() const;
    int IconPage() const;

    uikit::TextField* Title = nullptr;
    uikit::TextField* Num = nullptr;
    uikit::TextField* Tips = nullptr;
    uikit::Button* BuyOrGetBtn = nullptr;
    // The "IsPay" setting as read at opening: the pack is bought, not watched for.
    bool IsBuy = false;

private:
    void OnAdsLoaded(void* sender, const fw::GameEventArgs& e);
    // The diamond offer's cooldown is running (with a watch left).
    bool CoolingDown() const;
    void ShowCountdown();

    uikit::Controller* TypeCtrl = nullptr;
    uikit::Controller* AdLoadingCtrl = nullptr;
    uikit::Transition* m_Ani = nullptr;
    float m_TimeCount = 0.f;
    bool m_IsCanRefresh = false;
};

} // namespace game
