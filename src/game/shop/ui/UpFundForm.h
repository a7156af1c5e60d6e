#pragma once
// Form 262, the growth funds: the first and the second fund side by side in one ladder (row i pairs
// level i of each), the first fund's free and premium rewards and the second fund's premium reward per
// row, and a purchase pop-up per fund.
#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/GameEventSubscriptions.h"
#include "game/heroes/VOUIItemInfo.h"
#include "game/shop/VOBattlePassInfo.h"
#include "game/shop/ui/PassFormParts.h"
#include "game/ui/FGuiForm.h"

namespace fw {
class GameEventArgs;
}

namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class ListView;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class UpFundForm;

// A fund's purchase pop-up: its premium rewards in all, those collectable now, and its buy button.
class UpFundPopupPanel : public passui::PassPopupPanel {
public:
    UpFundPopupPanel(UpFundForm& form, uikit::GComponent* popup);
};

class UpFundForm : public FGuiForm {
public:
    static constexpr float LISTITEM_HIGHT_SPACEING = 110.f;
    static constexpr int m_EffectId = 10051;
    static constexpr int m_RewardEffId = 10060;
    // The glow of the purchase pop-up.
    static constexpr int m_PopupEffectId = 10024;
    static constexpr int FirstFund = 2;
    static constexpr int SecondFund = 5;

    UpFundForm();
    UpFundForm(const UpFundForm& other);
    ~UpFundForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void Refresh();
    // The buy buttons: the pop-up of that fund.
    void OpenPopup(int type);
    void ClosePopup();
    int PopupPage() const;

    // What a row's buttons do with the pair of levels at that row.
    void OnNormal(int row);
    void OnVip(int row);
    void OnVip2(int row);

    // A row's pages: its own controller, the three buttons' pages and their red dots.
    struct RowLook {
        int rowPage;
        int normalPage;
        int vipPage;
        int vip2Page;
        bool normalDot;
        bool vipDot;
        bool vip2Dot;
    };
    static RowLook LookOf(int row, int status1, int status2, bool bought1, bool bought2);

    const std::optional<VOBattlePassInfo>& FirstFundView() const { return m_Data_Special; }
    const std::optional<VOBattlePassInfo>& SecondFundView() const { return m_Data_Super; }
    uikit::ListView* Rows() const { return m_ListReward; }
    UpFundPopupPanel* Popup() const { return m_Popup.get(); }

private:
    void RenderRow(int index, uikit::GObject* item);
    void CollectPair(int row);
    // The levels of both funds at that row; false when the row is out of either ladder.
    bool Pair(int row, VOBattlePassRewardInfo& first, VOBattlePassRewardInfo& second) const;
    void OnRefreshEvent(void* sender, const fw::GameEventArgs& e);
    void OnCollectEvent(void* sender, const fw::GameEventArgs& e);
    void OnBuyEvent(void* sender, const fw::GameEventArgs& e);

    uikit::Controller* m_BuyVip = nullptr;
    uikit::Controller* m_BuyVip2 = nullptr;
    uikit::TextField* m_Diamond = nullptr;
    uikit::TextField* m_Money = nullptr;
    uikit::Button* m_BtnBuy = nullptr;
    uikit::Button* m_BtnBuy2 = nullptr;
    uikit::ListView* m_ListReward = nullptr;
    uikit::Controller* m_OpenPopup = nullptr;
    std::optional<VOBattlePassInfo> m_Data_Special;
    std::optional<VOBattlePassInfo> m_Data_Super;
    std::unique_ptr<UpFundPopupPanel> m_Popup;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
