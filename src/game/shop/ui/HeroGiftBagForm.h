#pragma once
// The hero gift bag (310): the hero pack sold once for money, whose purchase grants its contents at once
// and opens a daily reward collected once per daily period from the same button; beside it the
// hero-pack slot of the cards' daily free gift. Opened by the menu without data.
#include <any>
#include <vector>

#include "game/ui/UIFormBase.h"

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

class DRRechargeLib;
class DRSuperCardGiftBagLib;

class HeroGiftBagForm : public UIFormBase {
public:
    // The buy button's pages.
    static constexpr int BtnBuy = 0;
    static constexpr int BtnReceive = 1;
    static constexpr int BtnReceived = 2;

    HeroGiftBagForm() = default;
    HeroGiftBagForm(const HeroGiftBagForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void UpdateUI();
    static bool CanGetAward();
    void BuyGift();
    void BuyResult(bool success, int cardId, const std::vector<std::vector<int>>& rewards,
                   const std::string& msg = {});
    void GetAward();
    void FreeGiftBtn();
    void CloseBtn();

    uikit::Button* BuyButton() const { return buyButton; }
    uikit::Button* FreeGift() const { return m_FreeGiftBtn; }
    uikit::ListView* BuyList() const { return buyList; }
    uikit::ListView* GetList() const { return getList; }
    int BuyPage() const;
    int FreePage() const;
    bool IsBuy() const { return isBuy; }
    bool IsGet() const { return isGet; }

private:
    void GetItem(uikit::GObject* cell, const std::vector<int>& entry, bool done);
    void RenderList(uikit::ListView* list, const std::vector<std::vector<int>>& entries, bool done);
    void OnBuyButton();

    uikit::TextField* title = nullptr;
    uikit::TextField* introduce = nullptr;
    uikit::GComponent* buyCom = nullptr;
    uikit::GComponent* getCom = nullptr;
    uikit::TextField* buyTitle = nullptr;
    uikit::TextField* getTitle = nullptr;
    uikit::ListView* buyList = nullptr;
    uikit::ListView* getList = nullptr;
    uikit::Button* buyButton = nullptr;
    uikit::Button* closeButton = nullptr;
    uikit::Controller* m_CtrlFree = nullptr;
    uikit::Button* m_FreeGiftBtn = nullptr;
    uikit::GObject* m_RedTag = nullptr;
    const DRSuperCardGiftBagLib* dayAward = nullptr;
    const DRRechargeLib* giftData = nullptr;
    uikit::Transition* showAni1 = nullptr;
    uikit::Transition* showAni2 = nullptr;
    bool isBuy = false;
    bool isGet = false;
};

} // namespace game
