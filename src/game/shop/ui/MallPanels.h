#pragma once
// The mall's panels and gift cells: the coloured title bar at the head of a panel, the gift cell base
// (reward icon, title, discount state and buy button), the diamond top-ups, the advertisement gifts
// (the free diamonds on top, the other gifts listed below) with their cells, and the online gift's cell.
// The mall form hosts the panels; each is bound to its authored component.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/shop/VOOnLineGiftInfo.h"
#include "game/shop/VOVideoGiftInfo.h"
#include "game/shop/VoDiamondInfo.h"

namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class Image;
class ListView;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class PropItem;

class MallTitleComponent {
public:
    // Binds the bar's background "bg" and text "title"; a title that is not empty is set at once.
    void Init(uikit::GComponent* root, const std::string& title, const std::string& imgCol);
    // The bar's colour from "#rrggbb" (an unreadable colour leaves the authored one) and its text from the
    // localization key.
    void SetTitle(const std::string& title, const std::string& imgCol);

    uikit::Image* m_Img = nullptr;
    uikit::TextField* m_Title = nullptr;
};

class OnLineGiftItemBase {
public:
    virtual ~OnLineGiftItemBase() = default;
    // Binds the cell's "main" part (its controller "Discount", its "title" and the reward view on its
    // "item") and the "buyBtn", whose click runs BuyBtn.
    virtual void Init(uikit::GComponent* root, bool bInBlackMarket);
    virtual void BuyBtn() {}

    uikit::TextField* m_Title = nullptr;
    uikit::Button* m_BuyBnt = nullptr;
    PropItem* m_Reward = nullptr;
    uikit::Controller* m_CtrlDiscount = nullptr;
};

// The diamond tab: one cell per top-up offer, its double-reward badge while the offer's first purchases
// last.
class DiamondMallPanel {
public:
    static constexpr int m_TextEffectId = 10024;

    void Init(uikit::GComponent* root);
    void Open();
    void Refresh();
    void OnGiftRefreshEvent(int itemType);
    void Close() {}

    // The purchase labels of an offer: its position, its kind and its name.
    static std::string BuyPos(const VoDiamondInfo& offer);
    static std::string PurName(const VoDiamondInfo& offer);

    uikit::GComponent* Panel() const { return m_Panel; }
    uikit::ListView* List() const { return m_DiamondList; }
    const std::vector<std::shared_ptr<VoDiamondInfo>>& Offers() const { return m_VOCommodityInfos; }
    const MallTitleComponent& Title() const { return m_Title; }

private:
    void OnItemRenderer(int index, uikit::GObject* item);
    void OnClickItem(uikit::Button* button);

    uikit::GComponent* m_Panel = nullptr;
    uikit::Transition* m_OpenTopAni = nullptr;
    MallTitleComponent m_Title;
    uikit::ListView* m_DiamondList = nullptr;
    std::vector<std::shared_ptr<VoDiamondInfo>> m_VOCommodityInfos;
};

// One listed advertisement gift.
class VideoGiftItem : public OnLineGiftItemBase {
public:
    static constexpr int StatusNoAds = 0;
    static constexpr int StatusWatch = 1;
    static constexpr int StatusTicket = 2;
    static constexpr int StatusCooling = 3;

    void Init(uikit::GComponent* root, bool bInBlackMarket) override;
    void Refresh(std::shared_ptr<VOVideoGiftInfo> data);
    void BuyBtn() override;
    void RefreshTime();

    std::shared_ptr<VOVideoGiftInfo> m_Data;
    uikit::Controller* m_SoldoutStatu = nullptr;
    uikit::Controller* m_Status = nullptr;
    uikit::TextField* m_Time = nullptr;
    uikit::GObject* m_RedTag = nullptr;
};

// The advertisement tab: the free diamonds gift on top, the other gifts in a list of rows of four.
class VideoGiftPanel {
public:
    static constexpr int FreeBtnRedTag = 2009;
    static constexpr int CtrlReady = 0;
    static constexpr int CtrlCooling = 1;
    static constexpr int CtrlSoldOut = 2;
    static constexpr int CtrlNoAds = 3;
    static constexpr float RowHeight = 242.f;

    void Init(uikit::GComponent* panel);
    void Open();
    void Close() { m_IsOpen = false; }
    void Refresh();
    bool CheckTicketStatus();
    void RefresTime();
    void FreeBtn();
    void OnGiftRefreshEvent(int itemType);
    void CheckAds(bool isLoaded);
    void SubscribeRedTag();
    void UnSubscribeRedTag();

    // The list's height for that many other gifts: a row of 242 for every whole four.
    static float ListHeight(int otherGifts);

    int BuyPage() const;
    uikit::ListView* OtherList() const { return m_OtherGift; }
    uikit::Button* FreeButton() const { return m_Buy; }
    const std::shared_ptr<VOVideoGiftInfo>& DiamondData() const { return m_DiamondData; }
    VideoGiftItem* ItemOf(uikit::GObject* cell);

private:
    void OnItemRender(int index, uikit::GObject* obj);

    bool m_IsOpen = false;
    MallTitleComponent m_Title, m_OtherTitle;
    uikit::Transition* m_AniOpen = nullptr;
    uikit::TextField* m_RefreshText = nullptr;
    uikit::TextField* m_RefreshText1 = nullptr;
    uikit::TextField* m_ContentText = nullptr;
    uikit::TextField* m_Num = nullptr;
    uikit::Controller* m_CtrlBuy = nullptr;
    uikit::Button* m_Buy = nullptr;
    uikit::Controller* m_CtrlAds = nullptr;
    uikit::Controller* m_CtrlTicket = nullptr;
    uikit::ListView* m_OtherGift = nullptr;
    std::map<uikit::GObject*, std::unique_ptr<VideoGiftItem>> m_Pool;
    std::vector<std::shared_ptr<VOVideoGiftInfo>> m_OtherData;
    std::shared_ptr<VOVideoGiftInfo> m_DiamondData;
};

// The online gift's cell: the current gift of the day's chain, ready, counting down or finished.
class OnLineGiftItem0 : public OnLineGiftItemBase {
public:
    static constexpr int BuyBtnRedTag = 2011;

    void Init(uikit::GComponent* root, bool bInBlackMarket) override;
    void Refresh();
    void UpDate();
    void BuyBtn() override;
    void SubscribeRedTag();
    void UnSubscribeRedTag();

    uikit::Controller* m_Statu = nullptr;
    uikit::TextField* m_RefreshTime = nullptr;
    std::shared_ptr<VOOnLineGiftInfo> m_Data;
};

} // namespace game
