#pragma once
// Form 236, the shop page of the main menu: the player's currencies on top, a row of tabs at the bottom
// and one panel per tab (chests, advertisement gifts, diamonds; the hero shop and the trial-land shop
// stay hidden but are built and kept current). A feature sends the player to a tab through
// MallManager::ShowTarget before the menu shows its shop page; the form consumes it on opening. A chest's
// successful opening plays the chest reveal (form 269), any other purchase shows the common reward form.
#include <any>
#include <memory>

#include "framework/EventHandler.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/shop/ui/BoxGiftPanel.h"
#include "game/shop/ui/ExchangePanels.h"
#include "game/shop/ui/MallPanels.h"
#include "game/ui/FGuiForm.h"

namespace uikit {
class Button;
class Controller;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class GameTimer;

class MallForm : public FGuiForm {
public:
    static constexpr int TabRoleShop = 0;
    static constexpr int TabBoxGift = 1;
    static constexpr int TabVideo = 2;
    static constexpr int TabDiamond = 3;
    static constexpr int TabTrialLand = 4;
    static constexpr int VideoTabRedTag = 3000;
    static constexpr int BoxTabRedTag = 3001;
    static constexpr int SoundTab = 10001;

    MallForm();
    MallForm(const MallForm& other);
    ~MallForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void RefreshTop();
    void OnPanelSwitch(int target);
    // The tab buttons: a tab already shown does nothing.
    void OnTabClick(int target);
    void ToDiamondPanel() { OnTabClick(TabDiamond); }
    void OnTrialLandClick();
    void RefreshTime();
    void OnGiftRefreshEvent(int giftType);

    int ShownTab() const;
    BoxGiftPanel& BoxGifts() { return m_BoxGiftPanel; }
    VideoGiftPanel& VideoGifts() { return m_VideoGiftPanel; }
    DiamondMallPanel& Diamonds() { return m_DiamondPanel; }
    RoleShopPanel& RoleShop() { return m_RoleShopPanel; }
    TrialLandShopPanel& TrialLandShop() { return m_TrialLandShop; }
    uikit::TextField* MoneyText() const { return m_TextMoney; }
    uikit::TextField* DiamondText() const { return m_TextDiamond; }
    uikit::TextField* GoldText() const { return m_TextGold; }

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnBuyComplete(void* sender, const fw::GameEventArgs& e);
    void OnRefreshGift(void* sender, const fw::GameEventArgs& e);
    void OnExchangeGiftRefreshBtnEvent(void* sender, const fw::GameEventArgs& e);
    void OnAdsCheck(void* sender, const fw::GameEventArgs& e);
    void OnUINotifyEvent(void* sender, const fw::GameEventArgs& e);
    void OnNothing(void* sender, const fw::GameEventArgs& e);
    uikit::Button* ButtonOf(int tab) const;
    void SubscribeRedTags();
    void UnSubscribeRedTags();

    std::shared_ptr<GameTimer> m_GameTimer;
    uikit::Transition* m_OpenAnim[2] = {};
    uikit::TextField* m_TextDiamond = nullptr;
    uikit::TextField* m_TextMoney = nullptr;
    uikit::TextField* m_TextGold = nullptr;
    uikit::Controller* m_PanelSwitch = nullptr;
    uikit::Button* m_DiamondBtn = nullptr;
    uikit::Button* m_TrialLandBtn = nullptr;
    uikit::Button* m_VideoBtn = nullptr;
    uikit::Button* m_BoxGiftBtn = nullptr;
    uikit::Button* m_RoleShopBtn = nullptr;
    uikit::Button* m_SelectBtn = nullptr;
    uikit::Controller* m_TrialCtrl = nullptr;
    VideoGiftPanel m_VideoGiftPanel;
    BoxGiftPanel m_BoxGiftPanel;
    DiamondMallPanel m_DiamondPanel;
    RoleShopPanel m_RoleShopPanel;
    TrialLandShopPanel m_TrialLandShop;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
