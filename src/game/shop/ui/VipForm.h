#pragma once
// Form 280, the VIP levels: one level at a time with the player's progress, the level's daily package
// (claimed on the player's own level), its privilege gift bought with diamonds, and its privileges; the
// level bar shows every grade from 1 up and switches the shown level. Showing a level makes its record
// the one the VIP manager claims and buys on.
#include <any>
#include <memory>
#include <string>

#include "game/core/GameEventSubscriptions.h"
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
class ProgressBar;
class TextField;
} // namespace uikit

namespace game {

class VOVipInfo;

class VipForm : public FGuiForm {
public:
    VipForm();
    VipForm(const VipForm& other);
    ~VipForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // Shows the level of the VIP row id.
    void Refresh(int id);
    // The buy button's press: buys the shown gift, or tells that the level is not reached yet.
    void OnBuy();
    void OnRecharge();
    void OnBack();

    const std::shared_ptr<VOVipInfo>& Shown() const { return m_VoInfo; }
    uikit::ListView* LevelBar() const { return m_SelectBar; }
    uikit::Button* BuyButton() const { return m_BuyBtn; }
    uikit::ListView* DailyList() const { return m_GListDailyGift; }
    uikit::ListView* PrivilegeList() const { return m_GlistPrevilege; }
    uikit::ListView* GiftList() const { return m_GlistPrevilegeGift; }
    // The level-bar item of the first grade with the no-advertisement icon, or null.
    uikit::GObject* AdsFreeItem() const { return m_AdsFreeItem; }

    // The discount badge's text: "0" at grade 0, else the share taken off the original price.
    static std::string DiscountText(int grade, int price, int originPrice);

private:
    void RefreshTexts();
    void RefreshBuyButton();
    void RenderBarItem(int index, uikit::GObject* item);
    void RenderDailyItem(int index, uikit::GObject* item);
    void RenderGiftItem(int index, uikit::GObject* item);
    void RenderPrivilege(int index, uikit::GObject* item);
    void LevelBtnClickEvent(int index);
    void OnVipReceive(void* sender, const fw::GameEventArgs& e);

    uikit::TextField* m_privilegeTips = nullptr;
    uikit::ListView* m_GListDailyGift = nullptr;
    uikit::ListView* m_GlistPrevilegeGift = nullptr;
    uikit::ListView* m_GlistPrevilege = nullptr;
    uikit::ListView* m_SelectBar = nullptr;
    uikit::Button* m_BuyBtn = nullptr;
    uikit::TextField* m_SoldOutText = nullptr;
    uikit::Controller* m_PrevilegeGiftCtrl = nullptr;
    uikit::TextField* m_Title = nullptr;
    uikit::TextField* m_MyLevTxt = nullptr;
    uikit::Controller* m_MaxCtrl = nullptr;
    uikit::GComponent* m_TipMax = nullptr;
    uikit::TextField* m_TipTxt = nullptr;
    uikit::TextField* m_TipTxt1 = nullptr;
    uikit::TextField* m_TipTxt2 = nullptr;
    uikit::ProgressBar* m_Progress = nullptr;
    uikit::TextField* m_ProgressTxt = nullptr;
    uikit::Button* m_RechargeBtn = nullptr;
    uikit::Button* m_BackBtn = nullptr;
    uikit::GComponent* m_Discount = nullptr;
    uikit::TextField* m_DiscountIcon = nullptr;
    uikit::TextField* m_OldPrice = nullptr;
    uikit::TextField* m_orgPriceTitle = nullptr;
    uikit::GComponent* m_board = nullptr;
    uikit::Controller* m_showAdCtrl = nullptr;
    uikit::GComponent* m_introPanel = nullptr;
    std::shared_ptr<VOVipInfo> m_VoInfo;
    uikit::GObject* m_AdsFreeItem = nullptr;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
