/*
 * Draws the exchange shops as grids of offer cells and passes their clicks to the exchange module.
 * Data comes from that module as shared view objects, goes into a panel's Refresh, and reaches the
 * cells through the list's item renderer, so a panel stores its data before it sets the item
 * count. Cells and sub-panels are built on first render and pooled by their UI object, which means
 * a pooled object can later be bound to different data. The hero-shop page nests two kinds of
 * panel in one outer list, while the trial-land tab is a single refreshable panel. Init has to run
 * before any other call, since it looks up the widgets.
 */
#include "game/shop/ui/ExchangePanels.h"

#include <cmath>
#include <fmt/format.h>

#include "framework/text/Text.h"
#include "game/core/GameClock.h"
#include "game/core/TextUtility.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/ExchangeGiftModule.h"
#include "game/shop/MallManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "game/ui/QuickBuyOrGetItemManager.h"
#include "tween/TweenManager.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"
#include "uikit/UITween.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetText;

// The panel type fills the placeholder: type 3 gives "RolePanel3".
constexpr const char* PanelTitleKey = "RolePanel{0}";

uikit::GComponent* ComAt(uikit::GComponent* parent, const char* path) {
    uikit::GObject* obj = parent != nullptr ? parent->FindByPath(path) : nullptr;
    return obj != nullptr ? obj->AsCom() : nullptr;
}

uikit::Controller* ControllerOf(uikit::GComponent* com, const char* name) {
    return com != nullptr ? com->GetController(name) : nullptr;
}

// A layout without the controller simply skips that state, so callers need no check of their own.
void SetPage(uikit::Controller* controller, int page) {
    if (controller != nullptr) controller->SetSelectedIndex(page);
}

std::string CurrencyIcon(int moneyId) {
    return DataTableUtility::UiItemUrl("CommonRes", "c_icon_" + std::to_string(moneyId));
}

std::string PanelTitle(int panelType) {
    return fw::Text::Format(PanelTitleKey, panelType);
}

// Computed afresh from the clock on each call; nothing is cached, so the text moves on only when a
// panel's RefreshTime is called again.
std::string RefreshLeft() {
    return LocalizedText("text_shop_1_refresh",
                         TextUtility::GetRefreshTimeing3(GameClock::NextDayRefreshTime() - GameClock::Now()));
}

} // namespace

// ---- Offer cell ----

void ExchangeGiftItem::Init(uikit::GComponent* root, bool bInBlackMarket) {
    // The base runs first because the lookups below start from m_BuyBnt, which this method reads
    // but does not set.
    OnLineGiftItemBase::Init(root, bInBlackMarket);
    inBlackMarket = bInBlackMarket;
    if (root == nullptr) return;
    m_Soldout = root->GetController("soldout");
    m_Surprise = root->GetController("surprise");
    if (m_BuyBnt != nullptr) {
        m_CtrlBtn = m_BuyBnt->GetController("Discount");
        m_ItemType = At<uikit::Loader>(m_BuyBnt, "icon");
        m_OrgPriceImg = At<uikit::Loader>(m_BuyBnt, "orgicon");
        m_OrgPrice = At<uikit::TextField>(m_BuyBnt, "orgPrice");
        m_Price = At<uikit::TextField>(m_BuyBnt, "price");
        m_Discount = At<uikit::TextField>(m_BuyBnt, "discount.value");
        m_Discount1 = At<uikit::TextField>(m_BuyBnt, "discount.value1");
        SetText(m_BuyBnt, "orgPricetext", LocalizedText("text_shop_1_originalprice"));
    }
    SetText(root, "soldout.title", LocalizedText("text_shop_ads_btn_soldout"));
}

std::string ExchangeGiftItem::PriceText(float price) {
    return fmt::format("{}", price);
}

// The ratio is the share of the price still paid, so 0.8 shows as 20%. Rounding matters: in float,
// (1 - 0.8) * 100 comes out just below 20, and a plain cast to int would show 19%.
std::string ExchangeGiftItem::DiscountText(float ratio) {
    return std::to_string(std::lround((1.f - ratio) * 100.f)) + "%";
}

// Null data leaves the widgets as they were, and BuyBtn then does nothing beyond its sound. The
// cell shares the offer object with the panel's list instead of copying it.
void ExchangeGiftItem::Refresh(std::shared_ptr<VOExchangeGiftData> data) {
    m_Data = std::move(data);
    if (!m_Data) return;
    if (!m_Data->RewardInfoList.empty()) {
        const VOUIItemInfo& first = m_Data->RewardInfoList.front();
        if (m_Reward != nullptr) m_Reward->Refresh(first, nullptr, 0);
        if (m_Title != nullptr) m_Title->SetText(first.ItemName);
    }
    const std::string icon = CurrencyIcon(m_Data->MoneyId);
    if (m_ItemType != nullptr) m_ItemType->SetUrl(icon);
    if (m_OrgPriceImg != nullptr) m_OrgPriceImg->SetUrl(icon);
    const bool left = m_Data->Surplus > 0;
    // A ratio of 0 stands for "no discount". DiscountText would turn it into 100%, so the pages
    // below are chosen from this flag and not from the text.
    const bool discounted = m_Data->Ratio != 0.f;
    SetPage(m_Soldout, left ? 1 : 0);
    SetPage(m_CtrlBtn, discounted ? 1 : 0);
    // The button's discount page depends on the discount alone, while the cell's discount and
    // surprise pages also need stock. A discounted offer with Surplus 0 gets sold-out page 0,
    // button page 1 and cell discount page 0.
    SetPage(m_CtrlDiscount, discounted && left ? 1 : 0);
    SetPage(m_Surprise, m_Data->Surprise && left ? 1 : 0);
    if (m_Price != nullptr) m_Price->SetText(PriceText(m_Data->Price));
    if (m_Discount != nullptr) m_Discount->SetText(DiscountText(m_Data->Ratio));
    if (m_Discount1 != nullptr) m_Discount1->SetText(DiscountText(m_Data->Ratio));
    // Written even without a discount: the cell may have shown a discounted offer before, and its
    // old price would otherwise stay in the field.
    if (m_OrgPrice != nullptr) m_OrgPrice->SetText(discounted ? PriceText(m_Data->OrgPrice) : "");
}

void ExchangeGiftItem::BuyBtn() {
    PlayFormSound(SoundBuy);
    if (!m_Data) return;
    // Each kind of shortage has its own answer: diamonds open the quick purchase, gold gives a
    // fixed hint, and any other currency is named in the message. All three end the click before
    // the offer is touched or sent.
    if (!ItemManager::Instance().IsEnoughItem(m_Data->MoneyId, static_cast<int>(m_Data->Price))) {
        if (m_Data->MoneyId == static_cast<int>(ItemIdEnum::Diamond)) {
            QuickBuyOrGetItemManager::OpenQuickBuyOrGetForm();
        } else if (m_Data->MoneyId == static_cast<int>(ItemIdEnum::Gold)) {
            CommonUtilityUI::FlyUIText(LocalizedText("text_shop_1_hint3"));
        } else {
            const std::string name = ItemManager::Instance().GetItemInfo(m_Data->MoneyId).Name;
            CommonUtilityUI::FlyUIText(fw::Text::Format(LocalizedText("text_role_1_prompt_lackitem"), name));
        }
        return;
    }
    // The loop edits the shared offer itself, and Buy below receives that same object, so the
    // rewrite has to come first. Rewards with another ID keep their icon and number.
    if (m_Data->Id == ExchangeGiftModule::SurpriseOfferId) {
        // The surprise offer showed its diamonds in disguise; the reward form shows the real ones.
        for (VOUIItemInfo& reward : m_Data->RewardInfoList)
            if (reward.ID == ExchangeGiftModule::DisguisedItem) {
                reward.Icon =
                    DataTableUtility::UiItemUrl("Icon_Prop", "icon_item_" + std::to_string(reward.ID));
                reward.ShowNumber = reward.Number();
            }
    }
    MallManager::ExchangeModule().Buy(m_Data);
}

// ---- Panel base ----

ExchangeGiftPanelBase::~ExchangeGiftPanelBase() {
    // Stops a fade that is still running, so that it does not outlast the panel that started it.
    if (m_Anim.IsActive()) m_Anim.Kill();
}

void ExchangeGiftPanelBase::Init(uikit::GComponent* root, std::function<void()> toDiamond) {
    m_Root = root;
    m_ToDiamond = std::move(toDiamond);
    if (root == nullptr) return;
    m_BtnRefresh = At<uikit::Button>(root, "refreshBtn");
    m_CtrlFreeBtn = ControllerOf(m_BtnRefresh, "Satau");
    m_CtrlFreeTip = root->GetController("freeTip");
    m_CtrlAds = root->GetController("loadingAd");
    m_RefreshTime = At<uikit::TextField>(root, "refreshTime.refreshTime");
    m_List = At<uikit::ListView>(root, "list");
    if (m_BtnRefresh != nullptr) {
        // This click handler and the renderer below capture the bare this pointer. The panel must
        // therefore keep its address and live as long as the widgets can call back.
        m_BtnRefresh->SetClick([this] { RefreshBtn(); });
        SetText(m_BtnRefresh, "tip", LocalizedText("text_shop_1_refresh3"));
        SetText(m_BtnRefresh, "refresh", LocalizedText("text_shop_1_refresh2"));
    }
    SetText(root, "tip", LocalizedText("text_shop_1_refresh1"));
    m_Title.Init(ComAt(root, "title"), "", "");
    if (m_List != nullptr)
        m_List->SetItemRenderer([this](int index, uikit::GObject* obj) { OnItemRender(index, obj); });
}

void ExchangeGiftPanelBase::SetTitle(const std::string& title, const std::string& bgColor) {
    m_Title.SetTitle(title, bgColor);
}

float ExchangeGiftPanelBase::ListHeight(int offers) {
    return RowHeight * static_cast<float>(offers / CellsPerRow);
}

// Zero or fewer refreshes are free, 1 up to and including RoleShopRefreshLimit cost diamonds, and
// anything above the limit is spent.
int ExchangeGiftPanelBase::RefreshPage(int refreshTimes) {
    if (refreshTimes <= 0) return PageFree;
    return refreshTimes <= ExchangeGiftModule::RoleShopRefreshLimit ? PageCost : PageSpent;
}

// Order matters here. The previous fade is killed and a new sequence made before the list is
// filled, because OnItemRender inserts into m_Anim and reads m_PropAnim and m_Data. Without a
// tween manager an empty Sequence stands in, which is why the renderer tests IsActive first.
void ExchangeGiftPanelBase::Refresh(std::shared_ptr<VOExchangePanelInfo> data, bool anim) {
    m_PropAnim = anim;
    if (m_Anim.IsActive()) m_Anim.Kill();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    m_Anim = tweens != nullptr ? tweens->NewSequence() : tween::Sequence();
    m_Data = std::move(data);
    if (!m_Data) return;
    const int count = static_cast<int>(m_Data->GiftList.size());
    if (m_List != nullptr) {
        m_List->SetSize(m_List->Width(), ListHeight(count));
        m_List->SetItemCount(count);
    }
    const int page = RefreshPage(m_Data->RefreshTimes);
    SetPage(m_CtrlFreeBtn, page);
    // The price grows with each refresh already made: after 1 it is one RefreshStep, after 3 it is
    // three. On the free and spent pages the title is left alone.
    if (page == PageCost && m_BtnRefresh != nullptr)
        m_BtnRefresh->SetTitle(std::to_string(m_Data->RefreshTimes * ExchangeGiftModule::RefreshStep));
    // This threshold is separate from RoleShopRefreshLimit: 9 refreshes select page 1 and 10
    // select page 0, whatever page the button is on.
    SetPage(m_CtrlFreeTip, m_Data->RefreshTimes < 10 ? 1 : 0);
    RefreshTime();
}

void ExchangeGiftPanelBase::RefreshTime() {
    if (m_RefreshTime != nullptr) m_RefreshTime->SetText(RefreshLeft());
}

void ExchangeGiftPanelBase::OnItemRender(int index, uikit::GObject* obj) {
    if (obj == nullptr || !m_Data || index < 0 || static_cast<size_t>(index) >= m_Data->GiftList.size())
        return;
    // The key is the UI object, not the index. The first lookup inserts an empty slot that is
    // filled just below; later renders reuse the cell for whichever offer the object now shows.
    // Holding it by unique_ptr keeps the cell's address fixed while the map grows.
    std::unique_ptr<ExchangeGiftItem>& cell = m_Pool[obj];
    if (!cell) {
        cell = std::make_unique<ExchangeGiftItem>();
        cell->Init(obj->AsCom(), false);
        cell->m_ToDiamond = m_ToDiamond;
    }
    cell->Refresh(m_Data->GiftList[static_cast<size_t>(index)]);
    // The new offer is already in the cell when the fade starts. All cells fade out together at
    // time 0, then return one after another: cell 0 starts at FadeTime, cell 3 at 3 * FadeStep +
    // FadeTime.
    if (m_PropAnim && m_Anim.IsActive()) {
        m_Anim.Insert(0.f, uikit::UITween::Alpha(*obj, 0.f, FadeTime));
        m_Anim.Insert(static_cast<float>(index) * FadeStep + FadeTime,
                      uikit::UITween::Alpha(*obj, 1.f, FadeTime));
    }
}

// Uses find so that asking about an object that was never rendered gives null and adds no empty
// slot to the pool.
ExchangeGiftItem* ExchangeGiftPanelBase::ItemOf(uikit::GObject* cell) {
    auto found = m_Pool.find(cell);
    return found != m_Pool.end() ? found->second.get() : nullptr;
}

// ---- Hero-strengthening panel ----

void RoleShopPanelItem1::RefreshBtn() {
    if (m_Data) MallManager::ExchangeModule().RefreshBlackMartketGift(*m_Data);
}

// ---- Fixed hero-shop panel ----

void RoleShopPanelItem0::Init(uikit::GComponent* root, std::function<void()> toDiamond) {
    m_ToDiamond = std::move(toDiamond);
    if (root == nullptr) return;
    m_Title.Init(ComAt(root, "title"), "", "");
    m_RefreshTime = At<uikit::TextField>(root, "refreshTime.refreshTime");
    m_List = At<uikit::ListView>(root, "list");
    if (m_List != nullptr)
        m_List->SetItemRenderer([this](int index, uikit::GObject* obj) { OnItemRender(index, obj); });
}

void RoleShopPanelItem0::SetTitle(const std::string& title, const std::string& bgColor) {
    m_Title.SetTitle(title, bgColor);
}

// The list is kept as a member because the renderer reads it by index whenever the list asks for a
// cell, not only during this call.
void RoleShopPanelItem0::Refresh(std::vector<std::shared_ptr<VOExchangeGiftData>> list) {
    m_Data = std::move(list);
    const int count = static_cast<int>(m_Data.size());
    if (m_List != nullptr) {
        m_List->SetSize(m_List->Width(), ExchangeGiftPanelBase::ListHeight(count));
        m_List->SetItemCount(count);
    }
}

void RoleShopPanelItem0::OnItemRender(int index, uikit::GObject* obj) {
    if (obj == nullptr || index < 0 || static_cast<size_t>(index) >= m_Data.size()) return;
    std::unique_ptr<ExchangeGiftItem>& cell = m_Pool[obj];
    if (!cell) {
        cell = std::make_unique<ExchangeGiftItem>();
        // Cells of the fixed shop are flagged as black-market cells; those of the refreshable
        // panels pass false.
        cell->Init(obj->AsCom(), true);
        cell->m_ToDiamond = m_ToDiamond;
    }
    cell->Refresh(m_Data[static_cast<size_t>(index)]);
}

ExchangeGiftItem* RoleShopPanelItem0::ItemOf(uikit::GObject* cell) {
    auto found = m_Pool.find(cell);
    return found != m_Pool.end() ? found->second.get() : nullptr;
}

// ---- Hero shop page ----

void RoleShopPanel::Init(uikit::GComponent* root, std::function<void()> toDiamond) {
    m_ToDiamond = std::move(toDiamond);
    if (root == nullptr) return;
    m_OpenAnim = root->TransitionCount() > 0 ? root->TransitionAt(0) : nullptr;
    // The outer list has to be the root's first child. If it is missing or of another type the
    // cast gives null, and the page then skips all its list work.
    uikit::GObject* first = root->ChildCount() > 0 ? root->ChildAt(0) : nullptr;
    m_RoleShopList = dynamic_cast<uikit::ListView*>(first);
    if (m_RoleShopList != nullptr) {
        m_RoleShopList->SetItemSource([this](int index) { return GetSource(index); });
        m_RoleShopList->SetItemRenderer([this](int index, uikit::GObject* entry) { OnRender(index, entry); });
    }
}

// The entries are refreshed before scrolling, so the target is checked against the current list.
// Target 0 goes to the top and plays the opening animation; a later one is scrolled to without it,
// and one at or beyond the child count is ignored.
void RoleShopPanel::Open() {
    Refresh();
    const int target = MallManager::Instance().ShowRolePanelTarget;
    if (m_RoleShopList != nullptr) {
        if (target == 0) {
            m_RoleShopList->ScrollTo(0);
            m_RoleShopList->SetScrollPosY(0.f);
            if (m_OpenAnim != nullptr) m_OpenAnim->Play();
        } else if (target < m_RoleShopList->ChildCount()) {
            m_RoleShopList->ScrollTo(target);
        }
    }
    // The target serves one opening only; the next one starts at the top unless it is set again.
    MallManager::Instance().ShowRolePanelTarget = 0;
}

std::vector<std::shared_ptr<VOExchangePanelInfo>> RoleShopPanel::ShownPanels() const {
    std::vector<std::shared_ptr<VOExchangePanelInfo>> panels =
        MallManager::ExchangeModule().GetRoleShopRoleVOData();
    // Drops the first panel of the hidden type from the local vector. The break is required, since
    // erase invalidates the iterator the loop would go on using.
    for (auto it = panels.begin(); it != panels.end(); ++it)
        if (*it && (*it)->PanelType == HiddenPanelType) {
            panels.erase(it);
            break;
        }
    return panels;
}

void RoleShopPanel::Refresh() {
    // Pooled panels can be bound to another panel type on the next render, so the old
    // type-to-panel links are dropped first and OnRender registers them again.
    m_RefreshRTime.clear();
    m_AllData = ShownPanels();
    if (m_RoleShopList != nullptr) m_RoleShopList->SetItemCount(static_cast<int>(m_AllData.size()));
}

// Must decide by the same ShopType test as OnRender, or an entry would be built from one layout
// and bound by the other panel class. An index out of range falls back to the normal item.
std::string RoleShopPanel::GetSource(int index) const {
    const bool refreshable =
        index >= 0 && static_cast<size_t>(index) < m_AllData.size() &&
        m_AllData[static_cast<size_t>(index)]->ShopType == ExchangeGiftModule::RoleShopType;
    return std::string("ui://Ui_Mall/") + (refreshable ? RefreshPanelItem : NormalPanelItem);
}

void RoleShopPanel::OnRender(int index, uikit::GObject* entry) {
    if (entry == nullptr || index < 0 || static_cast<size_t>(index) >= m_AllData.size()) return;
    const std::shared_ptr<VOExchangePanelInfo>& data = m_AllData[static_cast<size_t>(index)];
    if (data->ShopType == ExchangeGiftModule::RoleShopType) {
        std::unique_ptr<RoleShopPanelItem1>& panel = m_RoleItem1Pool[entry];
        if (!panel) {
            panel = std::make_unique<RoleShopPanelItem1>();
            panel->Init(entry->AsCom(), m_ToDiamond);
        }
        // A non-owning link that lets OnRefreshBtnEvent reach the panel by type; m_RoleItem1Pool
        // owns the object.
        m_RefreshRTime[data->PanelType] = panel.get();
        panel->SetTitle(PanelTitle(data->PanelType), RefreshPanelColour);
        panel->Refresh(data, false);
    } else {
        std::unique_ptr<RoleShopPanelItem0>& panel = m_RoleItem0Pool[entry];
        if (!panel) {
            panel = std::make_unique<RoleShopPanelItem0>();
            panel->Init(entry->AsCom(), m_ToDiamond);
        }
        panel->SetTitle(PanelTitle(data->PanelType), NormalPanelColour);
        panel->Refresh(data->GiftList);
    }
}

// Runs over the pool and not over m_RefreshRTime, so panels without a current type link are
// updated too. The fixed panels are not touched.
void RoleShopPanel::RefreshTime() {
    for (auto& [entry, panel] : m_RoleItem1Pool)
        panel->RefreshTime();
}

void RoleShopPanel::RefreshGift(int type) {
    if (type == ExchangeGiftModule::FixedShopType || type == ExchangeGiftModule::RoleShopType) Refresh();
}

// Redraws just the panel that was refreshed, with the fade, and leaves the outer list's item count
// alone. m_AllData is fetched again first, so a panel that has no link yet shows the new offers
// once it is rendered.
void RoleShopPanel::OnRefreshBtnEvent(int shopType, int panelType) {
    if (shopType != ExchangeGiftModule::RoleShopType) return;
    m_AllData = ShownPanels();
    for (const std::shared_ptr<VOExchangePanelInfo>& data : m_AllData) {
        if (!data || data->PanelType != panelType) continue;
        auto found = m_RefreshRTime.find(panelType);
        if (found != m_RefreshRTime.end() && found->second != nullptr) found->second->Refresh(data, true);
        return;
    }
}

RoleShopPanelItem1* RoleShopPanel::RefreshPanelOf(int panelType) const {
    auto found = m_RefreshRTime.find(panelType);
    return found != m_RefreshRTime.end() ? found->second : nullptr;
}

RoleShopPanelItem0* RoleShopPanel::NormalPanelOf(uikit::GObject* entry) const {
    auto found = m_RoleItem0Pool.find(entry);
    return found != m_RoleItem0Pool.end() ? found->second.get() : nullptr;
}

// ---- Trial-land shop ----

void TrialLandShopPanel::Init(uikit::GComponent* root, std::function<void()> toDiamond) {
    // The opening animation belongs to the root, while the widgets the base looks up sit under its
    // "panel" child. With a null root the base still stores toDiamond and then returns.
    m_OpenAnim = root != nullptr && root->TransitionCount() > 0 ? root->TransitionAt(0) : nullptr;
    ExchangeGiftPanelBase::Init(root != nullptr ? root->ComponentByPath("panel") : nullptr,
                                std::move(toDiamond));
}

void TrialLandShopPanel::Open() {
    m_IsOpen = true;
    if (m_OpenAnim != nullptr) m_OpenAnim->Play();
    Refresh(MallManager::ExchangeModule().GetTrialLandShopVOData(), false);
}

void TrialLandShopPanel::RefreshGift(int type) {
    if (type == GiftType()) Refresh(MallManager::ExchangeModule().GetTrialLandShopVOData(), false);
}

// Fetches the same data as RefreshGift but asks for the fade, which marks a refresh of the offers
// as opposed to a plain update.
void TrialLandShopPanel::OnRefreshBtnEvent(int giftType) {
    if (giftType == GiftType()) Refresh(MallManager::ExchangeModule().GetTrialLandShopVOData(), true);
}

void TrialLandShopPanel::RefreshBtn() {
    // Short of diamonds the tab offers the quick purchase of diamonds.
    if (m_Data)
        MallManager::ExchangeModule().RefreshShopGift(
            *m_Data, [] { QuickBuyOrGetItemManager::OpenQuickBuyOrGetForm(); });
}

} // namespace game
