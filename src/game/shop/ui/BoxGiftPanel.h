#pragma once
// The mall's chest tab: the free, the classic and the supreme chest in three cells, each handing its
// click to the chest module. The cells show what an opening costs (an advertisement, a key or a price),
// the openings left to the next guaranteed draw, and the free chest's and the supreme chest's timers.
#include <functional>
#include <memory>
#include <string>

#include "game/shop/VOBoxGiftData.h"
#include "game/shop/ui/MallPanels.h"

namespace uikit {
class Button;
class Controller;
class GComponent;
class Loader;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class BoxGiftItemBase {
public:
    virtual ~BoxGiftItemBase() = default;
    // Binds the cell; "details" shows the key, "name" the chest's name by its position.
    virtual void Init(uikit::GComponent* root, int index, const std::string& details);
    virtual void Refresh(std::shared_ptr<VOBoxGiftData> data);
    virtual void Update() {}
    virtual void BuyBtn();

    uikit::GComponent* m_Root = nullptr;
    uikit::Button* m_BuyBtn = nullptr;
    uikit::TextField* m_Num = nullptr;
    uikit::TextField* m_Details = nullptr;
    std::shared_ptr<VOBoxGiftData> m_Data;
    // The cell offers an opening with a key.
    bool isKey = false;
};

// The free chest: an advertisement (or a ticket) a few times a day, with a cool-down between two.
class BoxGiftItem0 : public BoxGiftItemBase {
public:
    void Init(uikit::GComponent* root, int index, const std::string& details) override;
    void Refresh(std::shared_ptr<VOBoxGiftData> data) override;
    void Update() override;
    void BuyBtn() override;

    uikit::Controller* m_SoldOut = nullptr;
    uikit::Controller* m_CtrlAds = nullptr;
    uikit::TextField* m_FreeNum = nullptr;
    uikit::Controller* m_CtrlBtn = nullptr;
    uikit::Controller* m_CtrlTicket = nullptr;
    uikit::TextField* m_NextDayRefreshTime = nullptr;

private:
    void RefreshTicket();
};

// The classic chest: paid in its currency, or with one classic-chest key when one is held.
class BoxGiftItem1 : public BoxGiftItemBase {
public:
    void Init(uikit::GComponent* root, int index, const std::string& details) override;
    void Refresh(std::shared_ptr<VOBoxGiftData> data) override;
    void BuyBtn() override;

    uikit::Loader* m_MoneyIcon = nullptr;
    std::function<void()> m_ToDiamond;
    uikit::TextField* m_Details1 = nullptr;
};

// The supreme chest: free once its timer has run out, otherwise paid or opened with a supreme key.
class BoxGiftItem2 : public BoxGiftItemBase {
public:
    static constexpr int PageFree = 1;

    void Init(uikit::GComponent* root, int index, const std::string& details) override;
    void Refresh(std::shared_ptr<VOBoxGiftData> data) override;
    void Update() override;
    void BuyBtn() override;

    std::function<void()> m_ToDiamond;
    uikit::TextField* m_Tip = nullptr;
    uikit::Controller* m_CtrlBtn = nullptr;
    uikit::Loader* m_MoneyIcon = nullptr;
    uikit::TextField* m_Details1 = nullptr;

private:
    void RefreshTip();
};

class BoxGiftPanel {
public:
    static constexpr int FreeChestRedTag = 2012;
    static constexpr int ClassicChestRedTag = 2025;
    static constexpr int SupremeChestRedTag = 2014;

    void Init(uikit::GComponent* root, std::function<void()> toDiamond);
    void Open();
    void Refresh();
    // The cells' timers, while the tab is shown.
    void RefreshTime();
    void RefreshGift(int type);
    void SubscribeRedTag();
    void UnSubscribeRedTag();
    void Close() { m_IsOpen = false; }

    bool IsOpen() const { return m_IsOpen; }
    BoxGiftItem0& Box0() { return m_Box0; }
    BoxGiftItem1& Box1() { return m_Box1; }
    BoxGiftItem2& Box2() { return m_Box2; }

private:
    bool m_IsOpen = false;
    uikit::Transition* m_OpenAni = nullptr;
    BoxGiftItem0 m_Box0;
    BoxGiftItem1 m_Box1;
    BoxGiftItem2 m_Box2;
    MallTitleComponent m_Title;
};

} // namespace game
