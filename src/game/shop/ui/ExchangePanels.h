#pragma once
// The exchange shops' views: the offer cell every exchange shop shares, the panel base with a refresh
// button and its two kinds (a hero-strengthening panel, the trial-land shop), the fixed hero-shop panel,
// and the hero shop page, one panel per exchange panel in a vertical list. The mall form hosts the page
// and the trial-land shop; each is bound to its authored component.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/shop/VOExchangeGiftData.h"
#include "game/shop/ui/MallPanels.h"
#include "tween/Sequence.h"

namespace uikit {
class Loader;
class Transition;
} // namespace uikit

namespace game {

// One offer of an exchange shop: its reward, its currency and price, its discount and whether any is
// left today.
class ExchangeGiftItem : public OnLineGiftItemBase {
public:
    static constexpr int SoundBuy = 40201;

    void Init(uikit::GComponent* root, bool inBlackMarket) override;
    void Refresh(std::shared_ptr<VOExchangeGiftData> data);
    // Buys the offer; short of its currency it opens the quick diamonds (diamonds) or flies a hint, and
    // the shop is not asked.
    void BuyBtn() override;

    // "12.5" for a price of 12.5, "50" for 50.
    static std::string PriceText(float price);
    // The discount shown for a price factor: 0.5 reads "50%", 0.8 "20%".
    static std::string DiscountText(float ratio);

    std::function<void()> m_ToDiamond;
    uikit::Controller* m_Soldout = nullptr;
    uikit::Controller* m_Surprise = nullptr;
    uikit::Controller* m_CtrlBtn = nullptr;
    uikit::Loader* m_ItemType = nullptr;
    uikit::Loader* m_OrgPriceImg = nullptr;
    uikit::TextField* m_OrgPrice = nullptr;
    uikit::TextField* m_Price = nullptr;
    uikit::TextField* m_Discount = nullptr;
    uikit::TextField* m_Discount1 = nullptr;
    bool inBlackMarket = false;
    std::shared_ptr<VOExchangeGiftData> m_Data;
};

// A panel of offers with a refresh button; its kinds say which shop it shows and what a refresh does.
class ExchangeGiftPanelBase {
public:
    // The cells of a row; each row of four is this high.
    static constexpr int CellsPerRow = 4;
    static constexpr float RowHeight = 242.f;
    // The cell fade of an animated refresh: out at once, back in one after another.
    static constexpr float FadeTime = 0.1f;
    static constexpr float FadeStep = 0.04f;
    // The refresh button's pages.
    static constexpr int PageFree = 0;
    static constexpr int PageCost = 2;
    static constexpr int PageSpent = 3;

    virtual ~ExchangeGiftPanelBase();
    virtual int GiftType() const = 0;
    virtual void Init(uikit::GComponent* root, std::function<void()> toDiamond);
    virtual void RefreshBtn() {}

    void SetTitle(const std::string& title, const std::string& bgColor);
    void Refresh(std::shared_ptr<VOExchangePanelInfo> data, bool anim);
    void RefreshTime();

    // The list's height for that many offers: a row of 242 for every whole four.
    static float ListHeight(int offers);
    // The refresh button's page after that many refreshes today.
    static int RefreshPage(int refreshTimes);

    uikit::GComponent* Root() const { return m_Root; }
    uikit::ListView* List() const { return m_List; }
    uikit::Button* RefreshButton() const { return m_BtnRefresh; }
    const std::shared_ptr<VOExchangePanelInfo>& Data() const { return m_Data; }
    const tween::Sequence& Anim() const { return m_Anim; }
    ExchangeGiftItem* ItemOf(uikit::GObject* cell);

protected:
    void OnItemRender(int index, uikit::GObject* obj);

    bool m_IsOpen = false;
    bool m_PropAnim = false;
    tween::Sequence m_Anim;
    uikit::GComponent* m_Root = nullptr;
    uikit::Controller* m_CtrlFreeBtn = nullptr;
    uikit::Controller* m_CtrlFreeTip = nullptr;
    uikit::Controller* m_CtrlAds = nullptr;
    uikit::TextField* m_RefreshTime = nullptr;
    uikit::ListView* m_List = nullptr;
    uikit::Button* m_BtnRefresh = nullptr;
    MallTitleComponent m_Title;
    std::function<void()> m_ToDiamond;
    std::map<uikit::GObject*, std::unique_ptr<ExchangeGiftItem>> m_Pool;
    std::shared_ptr<VOExchangePanelInfo> m_Data;
};

// A hero-strengthening panel: its refresh re-rolls the shop's panels.
class RoleShopPanelItem1 : public ExchangeGiftPanelBase {
public:
    int GiftType() const override { return 5; }
    void RefreshBtn() override;
};

// A fixed hero-shop panel: its offers from the table, no refresh and no running timer.
class RoleShopPanelItem0 {
public:
    void Init(uikit::GComponent* root, std::function<void()> toDiamond);
    void SetTitle(const std::string& title, const std::string& bgColor);
    void Refresh(std::vector<std::shared_ptr<VOExchangeGiftData>> list);

    uikit::ListView* List() const { return m_List; }
    ExchangeGiftItem* ItemOf(uikit::GObject* cell);

private:
    void OnItemRender(int index, uikit::GObject* obj);

    MallTitleComponent m_Title;
    uikit::TextField* m_RefreshTime = nullptr;
    uikit::ListView* m_List = nullptr;
    std::function<void()> m_ToDiamond;
    std::map<uikit::GObject*, std::unique_ptr<ExchangeGiftItem>> m_Pool;
    std::vector<std::shared_ptr<VOExchangeGiftData>> m_Data;
};

// The hero shop page: one entry per exchange panel, the hero-strengthening panels first.
class RoleShopPanel {
public:
    static constexpr const char* RefreshPanelItem = "refreshPanel";
    static constexpr const char* NormalPanelItem = "normalPanel";
    static constexpr const char* RefreshPanelColour = "#599351";
    static constexpr const char* NormalPanelColour = "#5b8f85";
    // The panel type that the page does not show.
    static constexpr int HiddenPanelType = 6;

    void Init(uikit::GComponent* root, std::function<void()> toDiamond);
    void Open();
    void Refresh();
    void RefreshTime();
    void RefreshGift(int type);
    void OnRefreshBtnEvent(int shopType, int panelType);
    void Close() {}

    uikit::ListView* List() const { return m_RoleShopList; }
    const std::vector<std::shared_ptr<VOExchangePanelInfo>>& AllData() const { return m_AllData; }
    // The hero-strengthening panel shown for a panel type; none when it is not shown.
    RoleShopPanelItem1* RefreshPanelOf(int panelType) const;
    RoleShopPanelItem0* NormalPanelOf(uikit::GObject* entry) const;

private:
    std::string GetSource(int index) const;
    void OnRender(int index, uikit::GObject* entry);
    std::vector<std::shared_ptr<VOExchangePanelInfo>> ShownPanels() const;

    uikit::Transition* m_OpenAnim = nullptr;
    std::function<void()> m_ToDiamond;
    uikit::ListView* m_RoleShopList = nullptr;
    std::map<uikit::GObject*, std::unique_ptr<RoleShopPanelItem0>> m_RoleItem0Pool;
    std::map<uikit::GObject*, std::unique_ptr<RoleShopPanelItem1>> m_RoleItem1Pool;
    std::map<int, RoleShopPanelItem1*> m_RefreshRTime;
    std::vector<std::shared_ptr<VOExchangePanelInfo>> m_AllData;
};

// The trial-land shop as a mall tab: one refreshable panel of the trial-land offers.
class TrialLandShopPanel : public ExchangeGiftPanelBase {
public:
    int GiftType() const override { return 6; }
    void Init(uikit::GComponent* root, std::function<void()> toDiamond) override;
    void Open();
    void RefreshGift(int type);
    void OnRefreshBtnEvent(int giftType);
    void Close() { m_IsOpen = false; }
    void RefreshBtn() override;

    bool IsOpen() const { return m_IsOpen; }
    uikit::Transition* OpenAnim() const { return m_OpenAnim; }

private:
    uikit::Transition* m_OpenAnim = nullptr;
};

} // namespace game
