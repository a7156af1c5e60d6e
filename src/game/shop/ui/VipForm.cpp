/*
 * Shows one VIP grade at a time, with its daily gift, privilege gift, privileges and a bar for
 * browsing the grades. Refresh(id) stores the grade's data in m_VoInfo, and the item renderers,
 * texts and buy button all draw from it. A click on the bar calls Refresh with another grade's id,
 * while a DBVipReceiveEvent calls it again with the id on show. Purchases and claims are handed to
 * VipManager and do not alter the form directly. OnUpdate keeps the showIcon page in step with the
 * scrolling of the bar.
 */
#include "game/shop/ui/VipForm.h"

#include <cmath>
#include <string>

#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ISDKCalls.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DRVip.h"
#include "game/database/events/DBVipReceiveEvent.h"
#include "game/shop/MallManager.h"
#include "game/shop/VOVipInfo.h"
#include "game/shop/VipManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/MenuPanelIndexEnum.h"
#include "game/ui/PropItem.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UINotifyEventArgs.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/ProgressBar.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetPage;
using formchildren::SetShown;
using formchildren::SetText;

constexpr int SoundClick = 50202;
constexpr int SoundClose = 140007;
constexpr int SoundBuy = 70400;
constexpr int SoundClaim = 150004;
// Appended to the description of a privilege whose icon flag is set, so it has to stay in the
// markup that text field understands.
constexpr const char* NoAdsIcon = "<img src='ui://k4mt6u60dznh2i'width='30' height='30'/>";
// The flowing light over a free gift of the first three grades.
constexpr float FlowLightTime = 1.f;

// Returns null for an unknown id. RefreshTexts depends on that to recognise the top level.
const DRVip* RowById(int id) {
    for (const DRVip* row : VipManager::GetAllDrData())
        if (row != nullptr && row->Id() == id) return row;
    return nullptr;
}

// Null means that the privilege has no badge; RenderPrivilege then empties the loader.
const char* PrivilegeIconImage(int showType) {
    switch (showType) {
    case VOPrevilegeInfo::Preview:
        return "PREVIEW";
    case VOPrevilegeInfo::New:
        return "NEW";
    case VOPrevilegeInfo::Raised:
        return "PROMOTE";
    default:
        return nullptr;
    }
}

// Without an SDK object, purchases count as switched off.
bool PurchaseSwitchOn() {
    const ISDKCalls* sdk = GameEntry::SDKCalls();
    return sdk != nullptr && sdk->GetInpSwitch();
}

} // namespace

VipForm::VipForm()
    : m_Subscriptions({{DBVipReceiveEvent::EventId(), fw::EventHandler::Of(this, &VipForm::OnVipReceive)}}) {}

// Binds a subscription of its own to the new object; sharing the other form's would deliver events
// there. The widgets and m_VoInfo are not copied.
VipForm::VipForm(const VipForm& other)
    : FGuiForm(other),
      m_Subscriptions({{DBVipReceiveEvent::EventId(), fw::EventHandler::Of(this, &VipForm::OnVipReceive)}}) {}

// Also covers destruction without a preceding OnClose, after which the event system would call a
// dead form.
VipForm::~VipForm() {
    m_Subscriptions.UnsubscribeAll();
}

void VipForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    // Comes before the UI test, so the player's own grade is loaded even if there is no UI. OnOpen
    // later chooses the grade to show.
    m_VoInfo = VipManager::Instance().GetVOVipInfo(VipManager::Instance().GetPlayerCurrentVipId());
    if (UI == nullptr) return;
    m_board = At<uikit::GComponent>(UI, "board");
    m_privilegeTips = At<uikit::TextField>(UI, "privilegeTips");
    m_GListDailyGift = At<uikit::ListView>(UI, "DailyGiftList");
    m_GlistPrevilegeGift = At<uikit::ListView>(UI, "PrevilegeGiftList");
    m_GlistPrevilege = At<uikit::ListView>(UI, "PrevilegeList");
    m_SelectBar = At<uikit::ListView>(UI, "SelectBar");
    m_BuyBtn = At<uikit::Button>(UI, "BuyBtn");
    m_SoldOutText = At<uikit::TextField>(UI, "BuyBtn.soldOut");
    // The controller belongs to the buy button, so it stays null when that button is missing, and
    // its users test for this.
    if (m_BuyBtn != nullptr) m_PrevilegeGiftCtrl = m_BuyBtn->GetController("Statu");
    m_Title = At<uikit::TextField>(UI, "Title");
    m_MyLevTxt = At<uikit::TextField>(UI, "MyVipLv");
    m_TipMax = At<uikit::GComponent>(UI, "Tip");
    if (m_TipMax != nullptr) m_MaxCtrl = m_TipMax->ControllerAt(0);
    m_TipTxt = At<uikit::TextField>(UI, "Tip.num");
    m_TipTxt1 = At<uikit::TextField>(UI, "Tip.num1");
    m_TipTxt2 = At<uikit::TextField>(UI, "Tip.num2");
    m_Progress = At<uikit::ProgressBar>(UI, "Progress");
    m_ProgressTxt = At<uikit::TextField>(UI, "ProgressTxt");
    m_RechargeBtn = At<uikit::Button>(UI, "RechargeBtn");
    m_BackBtn = At<uikit::Button>(UI, "BackBtn");
    m_Discount = At<uikit::GComponent>(UI, "Discount");
    m_DiscountIcon = At<uikit::TextField>(UI, "Discount.text");
    m_OldPrice = At<uikit::TextField>(UI, "OldPrice");
    m_orgPriceTitle = At<uikit::TextField>(UI, "orgPriceTitle");
    m_showAdCtrl = UI->GetController("showIcon");
    m_introPanel = At<uikit::GComponent>(UI, "introPanel");

    SetText(UI, "RechargeBtn", LocalizedText("text_vip_recharge"));
    SetText(UI, "BackBtn", LocalizedText("text_role_1_btn_return"));
    SetText(UI, "DailyTitle", LocalizedText("text_vip_Daily"));
    SetText(UI, "EffectTitle", LocalizedText("text_vip_VIPeffect"));
    SetText(UI, "PackTitle", LocalizedText("text_vip_PrivilegePack"));
    SetText(m_introPanel, "title", LocalizedText("text_vip_IntroTitle"));
    SetText(m_introPanel, "content", LocalizedText("text_vip_IntroContent"));
    SetText(m_TipMax, "upperlimit", LocalizedText("text_vip_upperlimit"));
    if (m_orgPriceTitle != nullptr) m_orgPriceTitle->SetText(LocalizedText("text_shop_1_originalprice"));

    if (m_introPanel != nullptr) m_introPanel->SetVisible(false);
    if (auto* intro = At<uikit::Button>(UI, "IntroBtn")) {
        intro->SetClick([this] {
            PlayFormSound(SoundClick);
            if (m_introPanel == nullptr) return;
            m_introPanel->SetVisible(true);
            if (uikit::Transition* t0 = m_introPanel->GetTransition("t0")) t0->Play();
        });
    }
    // Shared by the panel's close button and its bg button, so both behave alike.
    auto hideIntro = [this] {
        PlayFormSound(SoundClose);
        if (m_introPanel != nullptr) m_introPanel->SetVisible(false);
    };
    if (auto* close = At<uikit::Button>(m_introPanel, "closeBtn")) close->SetClick(hideIntro);
    if (auto* bg = At<uikit::Button>(m_introPanel, "bg")) bg->SetClick(hideIntro);
    if (m_RechargeBtn != nullptr) m_RechargeBtn->SetClick([this] { OnRecharge(); });
    if (m_BackBtn != nullptr) m_BackBtn->SetClick([this] { OnBack(); });
    if (m_BuyBtn != nullptr) m_BuyBtn->SetClick([this] { OnBuy(); });
    // The four renderers are set here because Refresh sets the item counts, and the lists need
    // their renderers by then.
    if (m_SelectBar != nullptr)
        m_SelectBar->SetItemRenderer([this](int i, uikit::GObject* item) { RenderBarItem(i, item); });
    if (m_GListDailyGift != nullptr)
        m_GListDailyGift->SetItemRenderer([this](int i, uikit::GObject* item) { RenderDailyItem(i, item); });
    if (m_GlistPrevilegeGift != nullptr)
        m_GlistPrevilegeGift->SetItemRenderer(
            [this](int i, uikit::GObject* item) { RenderGiftItem(i, item); });
    if (m_GlistPrevilege != nullptr)
        m_GlistPrevilege->SetItemRenderer([this](int i, uikit::GObject* item) { RenderPrivilege(i, item); });
}

void VipForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preloaded form neither subscribes nor reports the guide event; it gets its content at the
    // real opening.
    if (IsPreLoadUI) return;
    m_Subscriptions.SubscribeAll();
    VipManager& vip = VipManager::Instance();
    // A player without a grade looks at what grade 1 brings.
    const int id =
        vip.GetPlayerCurrentVipGrade() == 0 ? vip.GetPlayerVIpIdByGrade(1) : vip.GetPlayerCurrentVipId();
    Refresh(id);
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10033, "1", "Int_VIP界面");
}

// The handler is removed before the base class closes the form, so a late VIP event cannot redraw
// it.
void VipForm::OnClose(bool isShutdown, const std::any& userData) {
    m_Subscriptions.UnsubscribeAll();
    FGuiForm::OnClose(isShutdown, userData);
}

void VipForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    FGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // Polled on each update because the bar can scroll at any time. m_AdsFreeItem is a borrowed
    // pointer to a bar item, set by RenderBarItem; while it is null the page keeps its last value.
    if (m_AdsFreeItem != nullptr && m_showAdCtrl != nullptr && m_SelectBar != nullptr)
        m_showAdCtrl->SetSelectedIndex(m_SelectBar->IsChildInView(m_AdsFreeItem) ? 1 : 0);
}

// An id without data leaves the grade on show unchanged.
void VipForm::Refresh(int id) {
    std::shared_ptr<VOVipInfo> info = VipManager::Instance().GetVOVipInfo(id);
    if (info == nullptr) return;
    // Must precede the item counts below: the renderers index the vectors of m_VoInfo, and with
    // the old grade still in place the index could run past their end.
    m_VoInfo = std::move(info);
    if (m_GListDailyGift != nullptr)
        m_GListDailyGift->SetItemCount(static_cast<int>(m_VoInfo->DaliyReward.size()));
    if (m_GlistPrevilegeGift != nullptr)
        m_GlistPrevilegeGift->SetItemCount(static_cast<int>(m_VoInfo->PrivilegeReward.size()));
    if (m_GlistPrevilege != nullptr) {
        m_GlistPrevilege->SetItemCount(static_cast<int>(m_VoInfo->PrivilegeList.size()));
        // Otherwise a new grade would open at the scroll position left by the previous one.
        m_GlistPrevilege->ScrollTo(0);
    }
    if (m_SelectBar != nullptr) {
        // Cleared before the bar is filled, because RenderBarItem records an item only while this
        // is null. A pointer kept from the last filling might name an item that now shows another
        // grade.
        m_AdsFreeItem = nullptr;
        // Grades 1 upward: the bar has no item for grade 0.
        const int count = static_cast<int>(m_VoInfo->AllVipPreviewInfo.size()) - 1;
        // The map counts grade 0 as well: 11 entries for grades 0 to 10 give 10 items. An empty
        // map would give -1, which is raised to 0.
        m_SelectBar->SetItemCount(count > 0 ? count : 0);
        // Grade 3 sits at index 2. Grade 0 gives -1, which marks no item.
        LevelBtnClickEvent(m_VoInfo->Grade - 1);
    }
    RefreshTexts();
    RefreshBuyButton();
}

// Mixes two viewpoints: progress and remaining experience belong to the player, whereas title,
// discount, old price and privilege tip follow the grade on show. m_VoInfo must not be null, which
// Refresh ensures.
void VipForm::RefreshTexts() {
    const VOVipInfo& info = *m_VoInfo;
    // Relies on VIP ids being consecutive; no row at the next id means that the player is at the
    // top.
    const DRVip* next = RowById(VipManager::Instance().GetPlayerCurrentVipId() + 1);
    if (next != nullptr) {
        if (m_MaxCtrl != nullptr) m_MaxCtrl->SetSelectedIndex(0);
        // With 120 experience and a threshold of 500 the text reads 120/500, the bar stands at 24
        // and 380 is shown as missing.
        const int threshold = next->Levelupexperience();
        if (m_ProgressTxt != nullptr)
            m_ProgressTxt->SetText(std::to_string(info.PlayerExp) + "/" + std::to_string(threshold));
        // A threshold of 0 gives a full bar instead of a division by zero.
        if (m_Progress != nullptr)
            m_Progress->SetValue(threshold > 0 ? 100.0 * info.PlayerExp / threshold : 100.0);
        if (m_TipTxt1 != nullptr)
            m_TipTxt1->SetText("[color=#ffde72]" + std::to_string(threshold - info.PlayerExp) + "[/color] " +
                               LocalizedText("text_vip_upgrade2"));
    } else {
        // The top level: experience keeps gathering over no further threshold.
        if (m_MaxCtrl != nullptr) m_MaxCtrl->SetSelectedIndex(1);
        if (m_Progress != nullptr) m_Progress->SetValue(100.0);
        if (m_ProgressTxt != nullptr) m_ProgressTxt->SetText(std::to_string(info.PlayerExp) + "/0");
    }
    if (m_Title != nullptr) m_Title->SetText("VIP " + std::to_string(info.Grade));
    if (m_MyLevTxt != nullptr) m_MyLevTxt->SetText(std::to_string(info.PlayerGrade));
    if (m_TipTxt != nullptr) m_TipTxt->SetText(LocalizedText("text_vip_upgrade1"));
    if (m_TipTxt2 != nullptr)
        m_TipTxt2->SetText(" [color=#ffde72]VIP" + std::to_string(info.PlayerGrade + 1) + "[/color]");
    // The tag is shown while the gift can be bought or the grade is still out of reach, but not
    // for a free gift, where a discount says nothing.
    if (m_Discount != nullptr)
        m_Discount->SetVisible((info.CanBuyPrevilegeGift || info.GradeStatus == VOVipInfo::Above) &&
                               info.Price != 0);
    if (m_DiscountIcon != nullptr)
        m_DiscountIcon->SetText(DiscountText(info.Grade, info.Price, info.OriginPrice));
    if (m_OldPrice != nullptr) m_OldPrice->SetText(std::to_string(info.OriginPrice));
    if (m_privilegeTips != nullptr) {
        const DRVip* shown = RowById(info.VipId);
        m_privilegeTips->SetText(
            LocalizedText("text_vip_illustrate", shown != nullptr ? shown->Levelupexperience() : 0));
    }
}

// The result is cut, not rounded: a price of 100 against an original 300 is 66.67 off and gives
// 66%. Grade 0 returns a bare 0 without the percent sign.
std::string VipForm::DiscountText(int grade, int price, int originPrice) {
    if (grade == 0) return "0";
    // A gift without an original price has nothing taken off.
    if (originPrice <= 0) return "0%";
    // The cast prevents integer division, which would turn 100 / 300 into 0 and the discount into
    // 100.
    const double off = (1.0 - static_cast<double>(price) / originPrice) * 100.0;
    return std::to_string(static_cast<int>(std::trunc(off))) + "%";
}

// Page 0 shows the price, page 1 the text that reads either claim or sold out. The title is set in
// both cases.
void VipForm::RefreshBuyButton() {
    if (m_BuyBtn == nullptr) return;
    const VOVipInfo& info = *m_VoInfo;
    m_BuyBtn->SetTitle(std::to_string(info.Price));
    const bool canBuy = info.CanBuyPrevilegeGift;
    const bool freeGift = info.Price == 0 && canBuy;
    int page = 0;
    if (info.GradeStatus == VOVipInfo::Above) {
        SetShown(m_BuyBtn, "unlock", false);
        // The button stays clickable for a grade not yet reached, so that OnBuy can tell the
        // player which grade is needed.
        m_BuyBtn->SetEnabled(true);
        page = freeGift ? 1 : 0;
    } else {
        // Only a paid gift that can still be bought gets page 0. A price of 0 with canBuy gives
        // page 1, enabled, with the claim text; a price of 680 without canBuy gives page 1,
        // disabled, with the sold-out text.
        page = canBuy && !freeGift ? 0 : 1;
        m_BuyBtn->SetEnabled(canBuy);
    }
    if (m_PrevilegeGiftCtrl != nullptr) m_PrevilegeGiftCtrl->SetSelectedIndex(page);
    if (m_SoldOutText != nullptr) m_SoldOutText->SetVisible(page == 1);
    if (m_SoldOutText != nullptr)
        m_SoldOutText->SetText(
            LocalizedText(freeGift ? "text_shop_1_btn_claim" : "text_shop_ads_btn_soldout"));
}

// A grade above the player's ends in a message and sends no request. A free gift takes the same
// route as a paid one, with price 0. The button is redrawn when OnVipReceive runs.
void VipForm::OnBuy() {
    if (m_VoInfo == nullptr) return;
    if (m_VoInfo->GradeStatus == VOVipInfo::Above) {
        CommonUtilityUI::FlyUIText(LocalizedText("text_vip_unlock", m_VoInfo->Grade));
        return;
    }
    PlayFormSound(SoundBuy);
    VipManager::Instance().BuyCommodity(m_VoInfo->Price);
}

// Does nothing at all, not even a sound, while purchases are switched off.
void VipForm::OnRecharge() {
    if (!PurchaseSwitchOn()) return;
    // Set before the menu is opened, so that the target is already there when the mall page
    // appears.
    MallManager::Instance().ShowTarget = 3;
    PlayFormSound(SoundClick);
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::MenuForm, std::any(MenuPanelIndexEnum::Mall));
    Close();
}

void VipForm::OnBack() {
    Close();
    // Sent after Close, so that listeners run when the closing has already been requested.
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::CheckGuidFingerShow, {}));
    PlayFormSound(SoundClose);
}

// Index 0 is grade 1. A grade missing from the preview map leaves its item as it was.
void VipForm::RenderBarItem(int index, uikit::GObject* item) {
    uikit::GComponent* com = item != nullptr ? item->AsCom() : nullptr;
    if (com == nullptr || m_VoInfo == nullptr) return;
    const int grade = index + 1;
    const auto found = m_VoInfo->AllVipPreviewInfo.find(grade);
    if (found == m_VoInfo->AllVipPreviewInfo.end()) return;
    const VOPreviewInfo& preview = found->second;
    com->SetName("lv_" + std::to_string(grade));
    SetText(com, "num", std::to_string(grade));
    // Each item starts unmarked; LevelBtnClickEvent marks the chosen one after the bar is filled.
    SetPage(com, "chosen", 0);
    SetPage(com, "showIcon", preview.isShowAdFreeIcon ? 1 : 0);
    // Keeps the first item with the icon only; OnUpdate watches that one.
    if (preview.isShowAdFreeIcon && m_AdsFreeItem == nullptr) m_AdsFreeItem = item;
    SetShown(com, "myLevel", grade == m_VoInfo->PlayerGrade);
    SetPage(com, "showRole", preview.RoleIconId >= 1 ? 1 : 0);
    // The icon name is the hero id followed by a 1: id 1005 gives icon_role_10051. Without a hero
    // the url is emptied, as the item may have shown one before.
    if (auto* icon = At<uikit::Loader>(com, "roleIcon"))
        icon->SetUrl(preview.RoleIconId >= 1
                         ? DataTableUtility::UiItemUrl(
                               "Icon_Role", "icon_role_" + std::to_string(preview.RoleIconId) + "1")
                         : std::string());
    // Only the player's own grade can carry the dot, whichever grade is on show.
    SetShown(com, "redDot",
             grade == m_VoInfo->PlayerGrade && VipManager::Instance().IsShowRedtag_PrevilegeGift());
    // Captures the grade and looks up its id at the click; the whole form is then refreshed, this
    // bar included.
    com->SetClick([this, grade] {
        PlayFormSound(SoundClick);
        Refresh(VipManager::Instance().GetPlayerVIpIdByGrade(grade));
    });
}

// Called from Refresh once the items exist, since it walks them to mark one and unmark the others.
void VipForm::LevelBtnClickEvent(int index) {
    if (m_SelectBar == nullptr || m_VoInfo == nullptr) return;
    for (int i = 0; i < m_SelectBar->ItemCount(); ++i)
        SetPage(m_SelectBar->ChildAt(i)->AsCom(), "chosen", i == index ? 1 : 0);
    m_SelectBar->SetSelectedIndex(index);
    auto* effect = At<uikit::GGraph>(m_BuyBtn, "effect");
    if (effect == nullptr) return;
    // Hidden first, so that the light of the grade shown before does not remain.
    effect->SetVisible(false);
    const int grade = index + 1;
    const bool freeAndBuyable = m_VoInfo->Price == 0 && m_VoInfo->CanBuyPrevilegeGift;
    // Index 0 to 2 stands for grades 1 to 3, and the player must have reached the grade.
    if (index >= 0 && index < 3 && m_VoInfo->PlayerGrade >= grade && m_PrevilegeGiftCtrl != nullptr &&
        m_PrevilegeGiftCtrl->SelectedIndex() == 1 && freeAndBuyable) {
        effect->SetVisible(true);
        UIExtension::AddFlowLightEffect(*effect, FlowLightTime);
    }
}

// For the player's own grade the gift is due while HasFreeGift holds, which gives the dot and the
// click; afterwards the item shows as received. Lower grades show as received throughout, higher
// ones do not.
void VipForm::RenderDailyItem(int index, uikit::GObject* item) {
    uikit::GComponent* com = item != nullptr ? item->AsCom() : nullptr;
    if (com == nullptr || m_VoInfo == nullptr) return;
    const VOVipInfo& info = *m_VoInfo;
    com->SetName("item_" + std::to_string(index));
    const bool own = info.GradeStatus == VOVipInfo::Current;
    const bool due = own && VipManager::Instance().HasFreeGift();
    SetPage(com, "c1", own ? 0 : 1);
    SetPage(com, "received", info.GradeStatus == VOVipInfo::Below || (own && !due) ? 1 : 0);
    SetShown(com, "redDot", due);
    if (PropItem* cell = PropItem::On(com->FindChild("PropItem"))) {
        // The index is within range because Refresh takes the item count from this same vector.
        const VOUIItemInfo& reward = info.DaliyReward[static_cast<size_t>(index)];
        cell->Refresh(reward, &reward, 0);
    }
    // A click on any item claims the daily gift as a whole, not that item alone. The else branch
    // matters because items are reused: a handler from an earlier rendering would otherwise still
    // claim.
    if (due) {
        com->SetClick([] {
            PlayFormSound(SoundClaim);
            VipManager::Instance().CollectDaliyGift();
        });
    } else {
        com->ClearClick();
    }
}

// Refresh sizes this list by PrivilegeReward, so the two must stay matched for the index to be
// valid.
void VipForm::RenderGiftItem(int index, uikit::GObject* item) {
    if (m_VoInfo == nullptr) return;
    if (PropItem* cell = PropItem::On(item)) {
        const VOUIItemInfo& reward = m_VoInfo->PrivilegeReward[static_cast<size_t>(index)];
        cell->Refresh(reward, &reward, 0);
    }
}

void VipForm::RenderPrivilege(int index, uikit::GObject* item) {
    uikit::GComponent* com = item != nullptr ? item->AsCom() : nullptr;
    if (com == nullptr || m_VoInfo == nullptr) return;
    const VOPrevilegeInfo& privilege = m_VoInfo->PrivilegeList[static_cast<size_t>(index)];
    // The type's numeric value is used as the page, so the values and the order of the layout's
    // pages must agree.
    SetPage(com, "type", privilege.showType);
    SetText(com, "desc", privilege.icon ? privilege.desc + NoAdsIcon : privilege.desc);
    if (auto* icon = At<uikit::Loader>(com, "icon")) {
        const char* image = PrivilegeIconImage(privilege.showType);
        // The empty url removes a badge left from an earlier use of the item.
        icon->SetUrl(image != nullptr ? CommonUtilityUI::GetLocalizationImgUrl(image) : std::string());
    }
}

// Redraws the grade on show, not the player's own, so someone browsing keeps their place. The
// event's content is not read; Refresh fetches the current data from VipManager.
void VipForm::OnVipReceive(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    if (m_VoInfo != nullptr) Refresh(m_VoInfo->VipId);
}

} // namespace game
