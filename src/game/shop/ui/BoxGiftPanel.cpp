/*
 * Fills the mall's chest tab, which holds a free, a classic and a supreme chest.
 * BoxGiftPanel.Refresh takes the views from the chest module and gives one to each cell; the cell
 * draws price, counts and cooldown from it and passes the same object back to the module when its
 * button is clicked. Between refreshes, RefreshTime only moves the countdown texts on. The cells
 * keep part of their state in the selected pages of their controllers, so a click acts on what the
 * player was shown. Init must come first, since it finds the widgets the rest works on.
 */
#include "game/shop/ui/BoxGiftPanel.h"

#include <cmath>

#include "framework/text/Text.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/TextUtility.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/QuickBuyOrGetItemManager.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/UIExtension.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetText;

constexpr int SoundBuy = 40201;
constexpr int ClassicIndex = 1;
constexpr int SupremeIndex = 2;

// A null parent gives null, so lookups can be chained without a check at each step.
uikit::GComponent* ComAt(uikit::GComponent* parent, const char* path) {
    uikit::GObject* obj = parent != nullptr ? parent->FindByPath(path) : nullptr;
    return obj != nullptr ? obj->AsCom() : nullptr;
}

uikit::Controller* ControllerOf(uikit::GComponent* com, const char* name) {
    return com != nullptr ? com->GetController(name) : nullptr;
}

void AddSheen(uikit::GComponent* parent, const char* path) {
    if (auto* graph = At<uikit::GGraph>(parent, path)) UIExtension::AddFlowLightEffect(*graph, 0.f);
}

// A price as the plain number: whole amounts without decimals.
std::string PriceText(float price) {
    // A price of 300.0 is written as 300, while 4.5 keeps its fraction and goes through Format.
    if (price == std::floor(price)) return std::to_string(static_cast<long long>(price));
    return fw::Text::Format("{0}", price);
}

std::string CommonIcon(int itemId) {
    return "ui://CommonRes/c_icon_" + std::to_string(itemId);
}

// Works for keys too: once OfferKey has put the key id and a price of 1 into the data, the same
// comparison counts keys instead of money.
bool Lacks(const VOBoxGiftData& data) {
    return ItemManager::Instance().GetItemNum(data.MoneyId) < static_cast<int>(data.Price);
}

// The openings left to the chest's next guaranteed draw.
std::string ToGuarantee(int index) {
    return LocalizedText("text_shop_1_must", BoxGiftModule::GuaranteeEvery -
                                                 MallManager::BoxGiftModule().GetBoxGiftBuyCount(index));
}

// A key held for the chest turns the view's price into one key, and the button into the key count.
bool OfferKey(BoxGiftItemBase& cell, uikit::Loader* icon, int keyId) {
    // Changes the shared data object itself, not just the display, so the later affordability
    // check and the purchase see the key as the price. It must run after the normal price and icon
    // are drawn, because it overwrites both. With three keys held the button reads 3/1.
    const int keys = ItemManager::Instance().GetItemNum(keyId);
    if (keys <= 0 || !cell.m_Data) return false;
    cell.isKey = true;
    cell.m_Data->MoneyId = keyId;
    cell.m_Data->Price = 1;
    if (icon != nullptr) icon->SetUrl("ui://Icon_Prop/icon_item_" + std::to_string(keyId));
    if (cell.m_BuyBtn != nullptr) cell.m_BuyBtn->SetTitle(std::to_string(keys) + "/1");
    return true;
}

// Positive while the moment lies ahead and negative once it has passed; the cells test this sign.
fw::TimeSpan Until(const fw::DateTime& moment) {
    return moment - GameClock::Now();
}

// The time left to a chest's refresh moment; none while the mall holds no chest record (before it
// started, as on a menu shown alone).
fw::TimeSpan UntilRefresh(fw::DateTime DBBoxGiftInfo::*moment) {
    // The member pointer picks which chest's moment to read. The zero span returned without a
    // record is neither above nor below zero, so the free chest does not count as cooling and the
    // supreme chest does not count as free.
    const DBBoxGiftInfo* record = MallManager::Instance().BoxGiftInfo().get();
    return record != nullptr ? Until(record->*moment) : fw::TimeSpan{};
}

} // namespace

// ---- Cells ----

void BoxGiftItemBase::Init(uikit::GComponent* root, int index, const std::string& details) {
    m_Root = root;
    m_BuyBtn = At<uikit::Button>(root, "buyBtn");
    m_Num = At<uikit::TextField>(root, "num");
    m_Details = At<uikit::TextField>(root, "details");
    if (m_Details != nullptr) m_Details->SetText(LocalizedText(details));
    // Any index other than 1 and 2 gets the free chest's name.
    const char* name = index == SupremeIndex   ? "Supremechest"
                       : index == ClassicIndex ? "classicchest"
                                               : "Freechest";
    SetText(root, "name", LocalizedText(std::string("text_shop_1_") + name));
    if (m_BuyBtn != nullptr) m_BuyBtn->SetClick([this] { BuyBtn(); });
}

void BoxGiftItemBase::Refresh(std::shared_ptr<VOBoxGiftData> data) {
    // The new pointer is stored even when it is null; the derived Refresh methods then stop and
    // leave the old texts in place.
    m_Data = std::move(data);
    if (m_Data && m_Num != nullptr) m_Num->SetText("x" + std::to_string(m_Data->Num));
}

void BoxGiftItemBase::BuyBtn() {
    PlayFormSound(SoundBuy);
    isKey = false;
}

// The free chest.

void BoxGiftItem0::Init(uikit::GComponent* root, int index, const std::string& details) {
    BoxGiftItemBase::Init(root, index, details);
    AddSheen(m_BuyBtn, "effect");
    SetText(m_BuyBtn, "free", LocalizedText("text_shop_1_Free"));
    SetText(root, "soldout.tip", LocalizedText("text_shop_1_countdown2"));
    m_SoldOut = ControllerOf(root, "soldout");
    m_CtrlAds = ControllerOf(root, "loadingAd");
    m_FreeNum = At<uikit::TextField>(root, "freeNum");
    m_CtrlBtn = ControllerOf(m_BuyBtn, "Enable");
    m_CtrlTicket = ControllerOf(m_BuyBtn, "ticket");
    m_NextDayRefreshTime = At<uikit::TextField>(root, "soldout.title");
    // Comes last because it reads the button and ticket controllers fetched above.
    RefreshTicket();
}

// Settles the button in steps: cooldown first, then the permanent purchase, then a ready video,
// then a ticket. Each of the first two ends the method, so the later steps run only for a chest
// that can be opened now by a player without that purchase.
void BoxGiftItem0::Refresh(std::shared_ptr<VOBoxGiftData> data) {
    BoxGiftItemBase::Refresh(std::move(data));
    if (!m_Data) return;
    // Page 1 stands for openings left and page 0 for none left.
    if (m_SoldOut != nullptr) m_SoldOut->SetSelectedIndex(m_Data->Surplus > 0 ? 1 : 0);
    if (m_FreeNum != nullptr) {
        const std::string count = m_Data->Surplus >= 1
                                      ? fw::Text::Format("[color=#6ce45c] {0}[/color]", m_Data->Surplus)
                                      : std::to_string(m_Data->Surplus);
        m_FreeNum->SetText(LocalizedText("text_shop_1_frequency") + count);
    }
    const fw::TimeSpan cooldown = UntilRefresh(&DBBoxGiftInfo::Box0RefreshTime);
    const bool cooling = cooldown.TotalSeconds() > 0;
    // Has to be set before the video check and RefreshTicket, which both read this page: 0 while
    // cooling, 1 when ready.
    if (m_CtrlBtn != nullptr) m_CtrlBtn->SetSelectedIndex(cooling ? 0 : 1);
    if (m_BuyBtn != nullptr) m_BuyBtn->SetTitle(TextUtility::GetRefreshTimeing3(cooldown));
    // Hidden on every pass and shown again only in the purchase branch, so the mark cannot linger
    // from an earlier state.
    formchildren::SetShown(m_BuyBtn, "noAds", false);
    if (cooling) return;
    if (PermanentManager::Instance().HasBuy()) {
        formchildren::SetShown(m_BuyBtn, "noAds", true);
        if (m_CtrlAds != nullptr) m_CtrlAds->SetSelectedIndex(0);
        return;
    }
    if (m_CtrlBtn != nullptr && m_CtrlBtn->SelectedIndex() != 0 && m_CtrlAds != nullptr) {
        const ISDKCalls* sdk = GameEntry::SDKCalls();
        // Page 0 means a video is ready; a missing SDK counts as having none and gives page 1.
        m_CtrlAds->SetSelectedIndex(sdk != nullptr && sdk->HasRewardedVideo() ? 0 : 1);
    }
    RefreshTicket();
}

// Moves the two countdown texts on and touches no controller. When the cooldown runs out the title
// is no longer written here, and the change to the ready page is made by the next Refresh.
void BoxGiftItem0::Update() {
    const fw::TimeSpan cooldown = UntilRefresh(&DBBoxGiftInfo::Box0RefreshTime);
    if (cooldown.TotalSeconds() > 0 && m_BuyBtn != nullptr)
        m_BuyBtn->SetTitle(TextUtility::GetTimeString(cooldown, 2));
    if (m_NextDayRefreshTime != nullptr)
        m_NextDayRefreshTime->SetText(TextUtility::GetTimeString(Until(GameClock::NextDayRefreshTime()), 1));
}

void BoxGiftItem0::RefreshTicket() {
    if (PermanentManager::Instance().HasBuy() || m_CtrlTicket == nullptr) return;
    // A ticket is offered only on a ready button, so page 1 needs both the ready page and at least
    // one ticket.
    const bool ready = m_CtrlBtn != nullptr && m_CtrlBtn->SelectedIndex() == 1;
    m_CtrlTicket->SetSelectedIndex(ready && AdsTicketManager::Instance().GetAdsTicketNum() > 0 ? 1 : 0);
}

void BoxGiftItem0::BuyBtn() {
    BoxGiftItemBase::BuyBtn();
    // Whether a ticket pays is taken from the page on display, not from a new ticket count, so the
    // player spends what the button offered.
    MallManager::BoxGiftModule().BuyBox0(m_Data,
                                         m_CtrlTicket != nullptr && m_CtrlTicket->SelectedIndex() == 1);
}

// The classic chest.

void BoxGiftItem1::Init(uikit::GComponent* root, int index, const std::string& details) {
    BoxGiftItemBase::Init(root, index, details);
    m_MoneyIcon = At<uikit::Loader>(m_BuyBtn, "icon");
    m_Details1 = At<uikit::TextField>(root, "details1");
    if (m_Details1 != nullptr) m_Details1->SetText(ToGuarantee(ClassicIndex));
}

void BoxGiftItem1::Refresh(std::shared_ptr<VOBoxGiftData> data) {
    BoxGiftItemBase::Refresh(std::move(data));
    if (!m_Data) return;
    if (m_BuyBtn != nullptr) m_BuyBtn->SetTitle(PriceText(m_Data->Price));
    if (m_MoneyIcon != nullptr) m_MoneyIcon->SetUrl(CommonIcon(m_Data->MoneyId));
    if (m_Details1 != nullptr) m_Details1->SetText(ToGuarantee(ClassicIndex));
    // Last on purpose: a held key replaces the money price and icon that were just drawn.
    OfferKey(*this, m_MoneyIcon, MallManager::ClassicChestKeyId);
}

void BoxGiftItem1::BuyBtn() {
    BoxGiftItemBase::BuyBtn();
    if (!m_Data) return;
    // Too little money, or too few keys after OfferKey, leads to the quick-buy form, and no
    // request goes to the module.
    if (Lacks(*m_Data)) {
        QuickBuyOrGetItemManager::OpenQuickBuyOrGetForm();
        return;
    }
    MallManager::BoxGiftModule().BuyBox1(m_Data);
}

// The supreme chest.

void BoxGiftItem2::Init(uikit::GComponent* root, int index, const std::string& details) {
    BoxGiftItemBase::Init(root, index, details);
    AddSheen(m_BuyBtn, "light");
    SetText(m_BuyBtn, "free", LocalizedText("text_shop_1_Free"));
    m_Tip = At<uikit::TextField>(root, "tip");
    m_CtrlBtn = ControllerOf(root, "Free");
    m_MoneyIcon = At<uikit::Loader>(m_BuyBtn, "icon");
    m_Details1 = At<uikit::TextField>(root, "details1");
    if (m_Details1 != nullptr) m_Details1->SetText(ToGuarantee(SupremeIndex));
}

void BoxGiftItem2::RefreshTip() {
    if (m_Tip == nullptr) return;
    m_Tip->SetText(LocalizedText("text_shop_1_Openforfree", TextUtility::GetRefreshTimeing3(UntilRefresh(
                                                                &DBBoxGiftInfo::Box2RefreshTime))));
}

void BoxGiftItem2::Refresh(std::shared_ptr<VOBoxGiftData> data) {
    BoxGiftItemBase::Refresh(std::move(data));
    if (!m_Data) return;
    // Strictly below zero, so the chest becomes free only after its moment has passed.
    const bool free = UntilRefresh(&DBBoxGiftInfo::Box2RefreshTime).TotalSeconds() < 0;
    if (m_CtrlBtn != nullptr) m_CtrlBtn->SetSelectedIndex(free ? PageFree : 0);
    if (m_MoneyIcon != nullptr) m_MoneyIcon->SetUrl(CommonIcon(m_Data->MoneyId));
    if (m_BuyBtn != nullptr) m_BuyBtn->SetTitle(PriceText(m_Data->Price));
    RefreshTip();
    if (m_Details1 != nullptr) m_Details1->SetText(ToGuarantee(SupremeIndex));
    // No key is offered while the chest is free, which keeps the data's normal price and leaves
    // the key out of a free opening.
    if (!free) OfferKey(*this, m_MoneyIcon, MallManager::SupremeChestKeyId);
}

void BoxGiftItem2::Update() {
    // The free page needs no countdown. Without the controller the tip is always updated, since
    // the page cannot be known.
    if (m_CtrlBtn == nullptr || m_CtrlBtn->SelectedIndex() != PageFree) RefreshTip();
}

void BoxGiftItem2::BuyBtn() {
    BoxGiftItemBase::BuyBtn();
    if (!m_Data) return;
    // Reads the page that was drawn instead of comparing times again, so a chest shown as free
    // skips the money check.
    const bool free = m_CtrlBtn != nullptr && m_CtrlBtn->SelectedIndex() == PageFree;
    if (!free && Lacks(*m_Data)) {
        QuickBuyOrGetItemManager::OpenQuickBuyOrGetForm();
        return;
    }
    MallManager::BoxGiftModule().BuyBox2(m_Data);
}

// ---- The tab ----

void BoxGiftPanel::Init(uikit::GComponent* root, std::function<void()> toDiamond) {
    // Keeps RefreshTime idle until Open, even if it is called as soon as the panel is set up.
    m_IsOpen = false;
    m_OpenAni = root != nullptr ? root->GetTransition("OpenAni") : nullptr;
    uikit::GComponent* cells = ComAt(root, "boxGiftPanel");
    m_Box0.Init(ComAt(cells, "box_0"), 0, "text_shop_1_ChestTips");
    m_Box1.Init(ComAt(cells, "box_1"), 1, "text_shop_1_ChestTips");
    m_Box2.Init(ComAt(cells, "box_2"), 2, "text_shop_1_mustwinhero");
    // The callback is copied for the classic chest first and moved into the supreme one second;
    // the other way round, the copy would be made from an emptied function.
    m_Box1.m_ToDiamond = toDiamond;
    m_Box2.m_ToDiamond = std::move(toDiamond);
    m_Title.Init(ComAt(root, "title"), "text_shop_1_chest", "#6760ae");
}

void BoxGiftPanel::Open() {
    // Set before Refresh, which ends in RefreshTime and would skip the countdowns while the flag
    // is false.
    m_IsOpen = true;
    if (m_OpenAni != nullptr) m_OpenAni->Play();
    Refresh();
}

void BoxGiftPanel::Refresh() {
    // Views are matched to cells by position: 0 free, 1 classic, 2 supreme. A shorter list leaves
    // the remaining cells as they were.
    const std::vector<std::shared_ptr<VOBoxGiftData>> views = MallManager::BoxGiftModule().GetVOInfo();
    if (views.size() > 0) m_Box0.Refresh(views[0]);
    if (views.size() > 1) m_Box1.Refresh(views[1]);
    if (views.size() > 2) m_Box2.Refresh(views[2]);
    RefreshTime();
}

void BoxGiftPanel::RefreshTime() {
    // The cells count no cooldown before the mall's record is loaded (see UntilRefresh).
    if (!m_IsOpen) return;
    // Only these two chests show a countdown; the classic one changes through Refresh alone.
    m_Box0.Update();
    m_Box2.Update();
}

void BoxGiftPanel::RefreshGift(int type) {
    // Changes to other kinds of gift do not concern this tab and cause no redraw.
    if (type == MallManager::BoxGiftType) Refresh();
}

void BoxGiftPanel::SubscribeRedTag() {
    // The dot sits inside each cell's buy button, so Init has to run before subscribing; until
    // then there is no button and the lookup gives null.
    auto dot = [](const BoxGiftItemBase& cell) {
        return cell.m_BuyBtn != nullptr ? cell.m_BuyBtn->FindByPath("redTag.effect") : nullptr;
    };
    RedTagBinding::Subscribe(FreeChestRedTag, dot(m_Box0));
    RedTagBinding::Subscribe(ClassicChestRedTag, dot(m_Box1));
    RedTagBinding::Subscribe(SupremeChestRedTag, dot(m_Box2));
}

// Releases the same three tags that SubscribeRedTag binds, so a tag added there has to be added
// here too.
void BoxGiftPanel::UnSubscribeRedTag() {
    RedTagBinding::UnSubscribe(FreeChestRedTag);
    RedTagBinding::UnSubscribe(ClassicChestRedTag);
    RedTagBinding::UnSubscribe(SupremeChestRedTag);
}

} // namespace game
