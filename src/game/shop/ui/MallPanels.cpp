/*
 * Fills the shop's panels and gift cells from MallManager's data and hands taps back to it as
 * purchases, advertisement plays or gift claims. Init looks up the controls and wires the clicks,
 * so it has to come before the refresh calls. A panel's Refresh stores new data first and then
 * sets the list's item count, whose renderer reads that stored data by index. Controller pages
 * double as state: the advertisement buttons decide what a tap does from the page on show. The
 * time methods rewrite countdown texts without fetching data again.
 */
#include "game/shop/ui/MallPanels.h"

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/TextUtility.h"
#include "game/core/UIEffectComponent.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/UIExtension.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GGraph.h"
#include "uikit/Image.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetShown;
using formchildren::SetText;

constexpr int SoundBuy = 40201;
// Gift types as the refresh events carry them; the diamond type also selects the offers to fetch.
constexpr int DiamondType = 1;
constexpr int VideoGiftType = 3;
// Mark left in an effect graph's data to show that its effect was already requested.
constexpr const char* EffectWrapper = "effect";

// Accepts "#" and six hex digits: "#e2a633" passes, "#fff" and an empty text don't.
bool IsHtmlColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return false;
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

void AddSheen(uikit::GComponent* parent, const char* path) {
    if (auto* graph = At<uikit::GGraph>(parent, path)) UIExtension::AddFlowLightEffect(*graph, 0.f);
}

// The component's transition of that name; none, quietly, when it has no such transition.
uikit::Transition* NamedTransition(uikit::GComponent* com, std::string_view name) {
    for (int i = 0; com != nullptr && i < com->TransitionCount(); ++i)
        if (com->TransitionAt(i)->Name() == name) return com->TransitionAt(i);
    return nullptr;
}

// Without an SDK there is no advertisement, so the buttons fall back to their no-ads state.
bool AdAvailable() {
    const ISDKCalls* sdk = GameEntry::SDKCalls();
    return sdk != nullptr && sdk->HasRewardedVideo();
}

bool AdFree() {
    return PermanentManager::Instance().GetIsBuyPermanent();
}

// Tells whether an end time is set, not whether it still lies ahead. A passed end counts as
// cooling until the data clears it, so the countdowns compare it with the clock themselves.
bool Cooling(const VOVideoGiftInfo& gift) {
    return gift.CDTiem != fw::DateTime();
}

std::string MinutesSeconds(const fw::DateTime& end) {
    fw::TimeSpan left = end - GameClock::Now();
    // An end already passed reads as zero rather than as a negative time.
    if (left < fw::TimeSpan::Zero()) left = fw::TimeSpan::Zero();
    return TextUtility::GetTimeString(left, 2);
}

} // namespace

// ---- Title bar ----

void MallTitleComponent::Init(uikit::GComponent* root, const std::string& title, const std::string& imgCol) {
    m_Img = At<uikit::Image>(root, "bg");
    m_Title = At<uikit::TextField>(root, "title");
    // With an empty title the colour isn't applied either; both can be set later through SetTitle.
    if (!title.empty()) SetTitle(title, imgCol);
}

void MallTitleComponent::SetTitle(const std::string& title, const std::string& imgCol) {
    // A text that isn't a full colour leaves the bar in the colour it has.
    if (m_Img != nullptr && IsHtmlColour(imgCol)) m_Img->SetColor(imgCol);
    // The title is a localization key, not the text to show.
    if (m_Title != nullptr) m_Title->SetText(LocalizedText(title));
}

// ---- Gift cell base ----

void OnLineGiftItemBase::Init(uikit::GComponent* root, bool bInBlackMarket) {
    (void)bInBlackMarket;
    // The derived Init methods go on after this returns, so they test root again for themselves.
    if (root == nullptr) return;
    uikit::GComponent* main =
        root->FindByPath("main") != nullptr ? root->FindByPath("main")->AsCom() : nullptr;
    // Title, reward and discount sit under "main", while the button hangs directly on the root and
    // is found even without "main".
    if (main != nullptr) {
        m_CtrlDiscount = main->GetController("Discount");
        m_Title = At<uikit::TextField>(main, "title");
        m_Reward = PropItem::On(main->FindByPath("item"));
    }
    m_BuyBnt = At<uikit::Button>(root, "buyBtn");
    // The click holds a plain pointer to this cell object, so the object must stay at its address
    // as long as the button can be tapped.
    if (m_BuyBnt != nullptr) m_BuyBnt->SetClick([this] { BuyBtn(); });
}

// ---- Diamond tab ----

void DiamondMallPanel::Init(uikit::GComponent* root) {
    if (root == nullptr) return;
    uikit::GObject* panel = root->FindByPath("diamondPanel");
    m_Panel = panel != nullptr ? panel->AsCom() : nullptr;
    // The opening transition belongs to the root, not to diamondPanel.
    m_OpenTopAni = NamedTransition(root, "OpenAni");
    // Looked up inside m_Panel, which therefore has to be set first.
    m_DiamondList = At<uikit::ListView>(m_Panel, "list");
    uikit::GObject* title = m_Panel != nullptr ? m_Panel->FindByPath("title") : nullptr;
    m_Title.Init(title != nullptr ? title->AsCom() : nullptr, "text_shop_1_tab_gems", "#e2a633");
    if (m_DiamondList != nullptr)
        m_DiamondList->SetItemRenderer(
            [this](int index, uikit::GObject* item) { OnItemRenderer(index, item); });
}

void DiamondMallPanel::Open() {
    if (m_OpenTopAni != nullptr) m_OpenTopAni->Play();
    Refresh();
}

void DiamondMallPanel::Refresh() {
    // Replaced before the item count is set, since the renderer checks its index against this list
    // and takes the offers from it.
    m_VOCommodityInfos = MallManager::GetAllVOCommodityInfoByType<VoDiamondInfo>(DiamondType);
    if (m_DiamondList != nullptr) m_DiamondList->SetItemCount(static_cast<int>(m_VOCommodityInfos.size()));
}

void DiamondMallPanel::OnGiftRefreshEvent(int itemType) {
    // Events for other gift types don't touch this tab.
    if (itemType == DiamondType) Refresh();
}

std::string DiamondMallPanel::BuyPos(const VoDiamondInfo& offer) {
    // The first reward stands for the offer; an offer without rewards is reported with 0.
    const int count = offer.RewardInfoList.empty() ? 0 : offer.RewardInfoList.front().Number();
    return "商店-" + UIExtension::GetString(count, ",") + "宝石";
}

// The offer's id closes the name, so offer 3 gives "宝石充值3".
std::string DiamondMallPanel::PurName(const VoDiamondInfo& offer) {
    return "宝石充值" + std::to_string(offer.Id);
}

void DiamondMallPanel::OnItemRenderer(int index, uikit::GObject* item) {
    uikit::GComponent* cell = item != nullptr ? item->AsCom() : nullptr;
    // An index beyond the current offers leaves the cell as it is instead of reading past the
    // list.
    if (cell == nullptr || index < 0 || static_cast<size_t>(index) >= m_VOCommodityInfos.size()) return;
    const std::shared_ptr<VoDiamondInfo>& offer = m_VOCommodityInfos[static_cast<size_t>(index)];
    if (auto* buy = At<uikit::Button>(cell, "buyBtn")) {
        // The button carries the shared pointer itself. OnClickItem casts to exactly this type, so
        // a change here has to be made there as well.
        buy->SetData(offer);
        buy->SetClick([this, buy] { OnClickItem(buy); });
        buy->SetTitle(offer->Price);
        if (auto* effect = At<uikit::GGraph>(buy, "effect")) {
            // The button's effect is made once per cell: a graph already holding it is left as it is.
            const auto* made = std::any_cast<std::string>(&effect->Data());
            if (made == nullptr || *made != EffectWrapper) {
                effect->SetData(std::string(EffectWrapper));
                if (UIEffectComponent* effects = GameEntry::UIEffect())
                    effects->ShowUIEffect(m_TextEffectId, *effect, nullptr);
            }
        }
    }
    // The picture is chosen by offer id, so offer 3 needs an icon_3 in the Ui_Mall package.
    if (auto* icon = At<uikit::Loader>(cell, "diamond"))
        icon->SetUrl("ui://Ui_Mall/icon_" + std::to_string(offer->Id));
    // Page 1 while preferential purchases are left: with one allowed, 0 < 1 shows it, and after
    // the first purchase 1 < 1 fails and page 0 comes up.
    formchildren::SetPage(cell, "first", offer->PurchasedTimes < offer->PreferentialTimes ? 1 : 0);
    const int count = offer->RewardInfoList.empty() ? 0 : offer->RewardInfoList.front().Number();
    SetText(cell, "num", UIExtension::GetString(count, ","));
    SetText(cell, "extra", LocalizedText("text_shop_1_copywriting"));
    SetText(cell, "giveaway", "+" + UIExtension::GetString(offer->Ratio, ","));
    SetText(cell, "giveaway1", "+" + UIExtension::GetString(offer->Ratio, ","));
    SetText(cell, "VipExp.title", std::to_string(offer->vipExp));
    AddSheen(cell, "effect");
}

void DiamondMallPanel::OnClickItem(uikit::Button* button) {
    PlayFormSound(SoundBuy);
    const auto* clicked = std::any_cast<std::shared_ptr<VoDiamondInfo>>(&button->Data());
    // A button without an offer, or with an empty one, plays the sound and buys nothing.
    if (clicked == nullptr || !*clicked) return;
    for (const std::shared_ptr<VoDiamondInfo>& offer : m_VOCommodityInfos)
        if (offer->Id == (*clicked)->Id) {
            MallManager::DiamondMall().BuyCommodity(offer, BuyPos(*offer), "宝石", PurName(*offer));
            return;
        }
}

// ---- Listed advertisement gift ----

void VideoGiftItem::Init(uikit::GComponent* root, bool bInBlackMarket) {
    // The base finds m_BuyBnt, which the lookups below depend on.
    OnLineGiftItemBase::Init(root, bInBlackMarket);
    if (root == nullptr) return;
    m_SoldoutStatu = root->GetController("statu");
    if (m_BuyBnt != nullptr) {
        m_Status = m_BuyBnt->GetController("btnStatus");
        m_Time = At<uikit::TextField>(m_BuyBnt, "time");
        m_RedTag = m_BuyBnt->FindByPath("redTag.effect");
        AddSheen(m_BuyBnt, "effect");
        m_BuyBnt->SetTitle(LocalizedText("text_shop_1_Free"));
    }
    SetText(root, "soldout.title", LocalizedText("text_shop_ads_btn_soldout"));
}

void VideoGiftItem::Refresh(std::shared_ptr<VOVideoGiftInfo> data) {
    m_Data = std::move(data);
    // With no data the cell keeps its last look, and BuyBtn ignores taps because m_Data is null.
    if (!m_Data) return;
    if (!m_Data->RewardInfoList.empty()) {
        const VOUIItemInfo& first = m_Data->RewardInfoList.front();
        if (m_Title != nullptr) m_Title->SetText(first.ItemName);
        if (m_Reward != nullptr) m_Reward->Refresh(first, nullptr, 0);
    }
    const bool available = m_Data->Surplus > 0;
    if (m_SoldoutStatu != nullptr) m_SoldoutStatu->SetSelectedIndex(available ? 1 : 0);
    int status = StatusNoAds;
    // Cooling is tested first, so it holds for players with the permanent purchase as well. Such a
    // player otherwise gets the watch page, whatever tickets or advertisements there are.
    if (Cooling(*m_Data)) {
        status = StatusCooling;
        SetShown(m_BuyBnt, "noAds", false);
    } else if (AdFree()) {
        SetShown(m_BuyBnt, "noAds", true);
        if (m_BuyBnt != nullptr) m_BuyBnt->SetEnabled(true);
        status = StatusWatch;
    } else {
        SetShown(m_BuyBnt, "noAds", false);
        const bool ad = AdAvailable();
        // A ticket goes before an advertisement: with one ticket and an advertisement ready the
        // page is StatusTicket, and BuyBtn passes the ticket flag as true.
        status = AdsTicketManager::Instance().GetAdsTicketNum() > 0 ? StatusTicket
                 : ad                                               ? StatusWatch
                                                                    : StatusNoAds;
        if (available && m_BuyBnt != nullptr) m_BuyBnt->SetEnabled(ad);
    }
    if (m_Status != nullptr) m_Status->SetSelectedIndex(status);
}

void VideoGiftItem::BuyBtn() {
    // The page set by Refresh is the state a tap acts on; cooling and no-ads pages do nothing, and
    // neither does a button without the controller.
    const int status = m_Status != nullptr ? m_Status->SelectedIndex() : StatusNoAds;
    if (!m_Data || (status != StatusWatch && status != StatusTicket)) return;
    MallManager::VideoGift().PlayVideo(m_Data, "广告道具", 1001, status == StatusTicket);
}

void VideoGiftItem::RefreshTime() {
    // Written while the end lies ahead; without a cooldown the text is left alone.
    if (m_Data && m_Time != nullptr && Cooling(*m_Data) && m_Data->CDTiem > GameClock::Now())
        m_Time->SetText(MinutesSeconds(m_Data->CDTiem));
}

// ---- Advertisement tab ----

void VideoGiftPanel::Init(uikit::GComponent* panel) {
    if (panel == nullptr) return;
    uikit::GObject* upperObj = panel->FindByPath("videoGiftPanel");
    uikit::GObject* lowerObj = panel->FindByPath("otherPanel");
    uikit::GComponent* upper = upperObj != nullptr ? upperObj->AsCom() : nullptr;
    uikit::GComponent* lower = lowerObj != nullptr ? lowerObj->AsCom() : nullptr;
    // Finds a child as a component and gives null when the parent or the child is missing, so an
    // absent half of the panel doesn't stop the other from being set up.
    auto child = [](uikit::GComponent* com, const char* path) -> uikit::GComponent* {
        uikit::GObject* obj = com != nullptr ? com->FindByPath(path) : nullptr;
        return obj != nullptr ? obj->AsCom() : nullptr;
    };
    m_Title.Init(child(upper, "title"), "text_shop_btn_ads", "#cc7c3f");
    m_OtherTitle.Init(child(lower, "title"), "text_Backpack_Props", "#cc7c3f");
    m_AniOpen = panel->TransitionCount() > 0 ? panel->TransitionAt(0) : nullptr;
    m_RefreshText = At<uikit::TextField>(upper, "time.refreshTime");
    m_RefreshText1 = At<uikit::TextField>(lower, "refreshTime.refreshTime");
    m_ContentText = At<uikit::TextField>(upper, "content");
    m_Num = At<uikit::TextField>(upper, "num");
    m_CtrlAds = upper != nullptr ? upper->GetController("loadingAd") : nullptr;
    m_Buy = At<uikit::Button>(upper, "freeBtn");
    if (m_Buy != nullptr) {
        m_CtrlBuy = m_Buy->GetController("Enable");
        m_CtrlTicket = m_Buy->GetController("ticket");
        SetText(m_Buy, "free", LocalizedText("text_shop_1_Free"));
        SetText(m_Buy, "souldout", LocalizedText("text_shop_ads_btn_soldout"));
        AddSheen(m_Buy, "effect");
        m_Buy->SetClick([this] { FreeBtn(); });
    }
    SetText(upper, "name", LocalizedText("text_shop_1_gems"));
    m_OtherGift = At<uikit::ListView>(lower, "list");
    if (m_OtherGift != nullptr)
        m_OtherGift->SetItemRenderer([this](int index, uikit::GObject* obj) { OnItemRender(index, obj); });
}

void VideoGiftPanel::Open() {
    // Set before Refresh, because RefresTime returns at once until the panel has been opened.
    m_IsOpen = true;
    if (m_AniOpen != nullptr) m_AniOpen->Play();
    Refresh();
}

float VideoGiftPanel::ListHeight(int otherGifts) {
    return RowHeight * static_cast<float>(otherGifts / 4);
}

void VideoGiftPanel::Refresh() {
    if (m_CtrlAds != nullptr) m_CtrlAds->SetSelectedIndex(AdAvailable() ? 0 : 1);
    std::vector<std::shared_ptr<VOVideoGiftInfo>> views = MallManager::VideoGift().GetAllVOVideoInfo();
    // The first gift fills the large upper offer and the rest go to the list below: five gifts
    // make one upper offer and four cells.
    m_DiamondData = views.empty() ? nullptr : views.front();
    // Stepping past begin() is invalid for an empty vector, hence the separate case.
    m_OtherData.assign(views.empty() ? views.end() : views.begin() + 1, views.end());
    if (m_DiamondData) {
        if (m_ContentText != nullptr)
            m_ContentText->SetText(LocalizedText("text_shop_1_frequency") + "[color=#6ce45c] " +
                                   std::to_string(m_DiamondData->Surplus) + "[/color]");
        int page = CtrlReady;
        bool effect = false;
        // Sold out goes before cooling, so an offer with nothing left shows no countdown page even
        // if an end time is set.
        if (m_DiamondData->Surplus < 1) {
            page = CtrlSoldOut;
        } else if (Cooling(*m_DiamondData)) {
            page = CtrlCooling;
            SetShown(m_Buy, "noAds", false);
        } else if (AdFree()) {
            SetShown(m_Buy, "noAds", true);
        } else {
            SetShown(m_Buy, "noAds", false);
            effect = AdAvailable();
            page = effect ? CtrlReady : CtrlNoAds;
        }
        if (m_CtrlBuy != nullptr) m_CtrlBuy->SetSelectedIndex(page);
        if (page == CtrlCooling || page == CtrlNoAds || effect) SetShown(m_Buy, "effect", effect);
        if (m_Num != nullptr) m_Num->SetText("x" + UIExtension::GetString(m_DiamondData->RewardNum()));
    }
    const int others = static_cast<int>(m_OtherData.size());
    // The list is sized before it is filled, by the number of gifts without the upper one.
    if (m_OtherGift != nullptr) {
        m_OtherGift->SetSize(m_OtherGift->Width(), ListHeight(others));
        m_OtherGift->SetItemCount(others);
    }
    RefresTime();
    // Comes last because it reads the buy page that was set above.
    CheckTicketStatus();
}

// The result tells whether the buy page is ready, not whether a ticket is held; the ticket goes
// into the controller, page 1 for at least one and page 0 for none.
bool VideoGiftPanel::CheckTicketStatus() {
    if (BuyPage() != CtrlReady) {
        if (m_CtrlTicket != nullptr) m_CtrlTicket->SetSelectedIndex(0);
        return false;
    }
    if (m_CtrlTicket != nullptr)
        m_CtrlTicket->SetSelectedIndex(AdsTicketManager::Instance().GetAdsTicketNum() > 0 ? 1 : 0);
    return true;
}

void VideoGiftPanel::RefresTime() {
    if (!m_IsOpen) return;
    // Time left until the daily refresh; when no text can be made for it an empty one goes into
    // the localized line.
    const std::string left =
        TextUtility::GetRefreshTimeing(GameClock::NextDayRefreshTime() - GameClock::Now()).value_or("");
    if (m_RefreshText != nullptr) m_RefreshText->SetText(LocalizedText("text_shop_1_refresh", left));
    if (m_RefreshText1 != nullptr) m_RefreshText1->SetText(LocalizedText("text_shop_1_refresh", left));
    if (m_DiamondData && m_Buy != nullptr && Cooling(*m_DiamondData) &&
        m_DiamondData->CDTiem > GameClock::Now())
        m_Buy->SetTitle(MinutesSeconds(m_DiamondData->CDTiem));
    // Covers the cells built so far, which are in the pool from their first drawing on.
    for (auto& [cell, item] : m_Pool)
        item->RefreshTime();
}

void VideoGiftPanel::FreeBtn() {
    if (BuyPage() != CtrlReady || !m_DiamondData) return;
    PlayFormSound(SoundBuy);
    // Taken from the page on show, so the play request matches what the button displayed when it
    // was tapped.
    const bool ticket = m_CtrlTicket != nullptr && m_CtrlTicket->SelectedIndex() == 1;
    MallManager::VideoGift().PlayVideo(m_DiamondData, "广告宝石", 1003, ticket);
}

void VideoGiftPanel::OnItemRender(int index, uikit::GObject* obj) {
    if (obj == nullptr || index < 0 || static_cast<size_t>(index) >= m_OtherData.size()) return;
    // One item object per list cell, keyed by the cell. The first drawing creates an empty entry
    // and builds it; later drawings of that cell, perhaps for another gift, just refresh it. Init
    // and its button effect thus run once per cell, and the unique_ptr keeps the address that the
    // click captured.
    std::unique_ptr<VideoGiftItem>& item = m_Pool[obj];
    if (!item) {
        item = std::make_unique<VideoGiftItem>();
        item->Init(obj->AsCom(), false);
    }
    item->Refresh(m_OtherData[static_cast<size_t>(index)]);
}

void VideoGiftPanel::OnGiftRefreshEvent(int itemType) {
    if (itemType == VideoGiftType) Refresh();
}

void VideoGiftPanel::CheckAds(bool isLoaded) {
    // Same pages as in Refresh: 0 with an advertisement loaded, 1 without.
    if (m_CtrlAds != nullptr) m_CtrlAds->SetSelectedIndex(isLoaded ? 0 : 1);
    SetShown(m_Buy, "effect", isLoaded);
}

void VideoGiftPanel::SubscribeRedTag() {
    RedTagBinding::Subscribe(FreeBtnRedTag, m_Buy != nullptr ? m_Buy->FindByPath("redTag.effect") : nullptr);
}

void VideoGiftPanel::UnSubscribeRedTag() {
    RedTagBinding::UnSubscribe(FreeBtnRedTag);
}

int VideoGiftPanel::BuyPage() const {
    // -1 stands for a missing controller and is no page index, so callers comparing it with
    // CtrlReady treat the button as not ready.
    return m_CtrlBuy != nullptr ? m_CtrlBuy->SelectedIndex() : -1;
}

// Uses find, since the index operator would add an empty entry for an unknown cell. The pool keeps
// ownership of the returned item.
VideoGiftItem* VideoGiftPanel::ItemOf(uikit::GObject* cell) {
    auto found = m_Pool.find(cell);
    return found != m_Pool.end() ? found->second.get() : nullptr;
}

// ---- Online gift cell ----

void OnLineGiftItem0::Init(uikit::GComponent* root, bool bInBlackMarket) {
    // Has to come first: the button caption below needs the button found by the base.
    OnLineGiftItemBase::Init(root, bInBlackMarket);
    if (root == nullptr) return;
    m_Statu = root->GetController("statu");
    m_RefreshTime = At<uikit::TextField>(root, "refreshTime.time");
    if (m_BuyBnt != nullptr) m_BuyBnt->SetTitle(LocalizedText("text_shop_ads_btn_claim"));
    SetText(root, "soldout.title", LocalizedText("text_shop_ads_btn_soldout"));
}

void OnLineGiftItem0::Refresh() {
    m_Data = MallManager::OnLineGift().GetVOOnLineInfo();
    // After this m_Data is null, so taps and countdown updates do nothing until a later Refresh
    // finds a gift.
    if (!m_Data) return;
    // GiftStatu is used directly as the page index, so its values and the layout's pages have to
    // keep the same order.
    if (m_Statu != nullptr) m_Statu->SetSelectedIndex(m_Data->GiftStatu);
    if (m_Reward != nullptr && !m_Data->RewardInfoList.empty())
        m_Reward->Refresh(m_Data->RewardInfoList.front(), nullptr, 0);
    if (m_Title != nullptr) m_Title->SetText(LocalizedText("text_shop_1_Online"));
    // Writes the countdown at once, so a counting gift doesn't show an old time until the next
    // update.
    UpDate();
}

void OnLineGiftItem0::UpDate() {
    // The remaining time is asked from the manager at each call and written just in the counting
    // state; other states leave the text as it is.
    if (m_Data && m_Data->GiftStatu == VOOnLineGiftInfo::StatuCounting && m_RefreshTime != nullptr)
        m_RefreshTime->SetText(TextUtility::GetTimeString(MallManager::OnLineGift().GetTimeSpan(), 2));
}

void OnLineGiftItem0::BuyBtn() {
    if (m_Data) MallManager::OnLineGift().CollectGift(m_Data);
}

void OnLineGiftItem0::SubscribeRedTag() {
    RedTagBinding::Subscribe(BuyBtnRedTag,
                             m_BuyBnt != nullptr ? m_BuyBnt->FindByPath("redTag.effect") : nullptr);
}

// Ended by the tag alone, so it must be the same tag that SubscribeRedTag used.
void OnLineGiftItem0::UnSubscribeRedTag() {
    RedTagBinding::UnSubscribe(BuyBtnRedTag);
}

} // namespace game
