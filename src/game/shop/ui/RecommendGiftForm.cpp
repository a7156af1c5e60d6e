/*
 * Shows the open gift offers as pages of a horizontal list and keeps buttons, dots and countdowns
 * in step with it. Refresh fetches the offers into m_Data and sets the list counts, and the cell
 * renderer then reads m_Data by index and records each countdown text in m_TextTiming. Scrolling
 * and the page buttons both end in RefreshPageState, which reads m_Page. Purchases go out through
 * the mall module, and their result comes back as an event that runs Refresh again. OnInit has to
 * find the widgets before OnOpen can fill them.
 */
#include "game/shop/ui/RecommendGiftForm.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/TextUtility.h"
#include "game/core/UIEffectComponent.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/database/events/DBRecommendGiftRefreshEvent.h"
#include "game/shop/MallManager.h"
#include "game/shop/RecommendGiftModule.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetPage;
using formchildren::SetText;

// Joined with the offer id to name a cell, so offer 31001 is found under "gift_31001"; the
// renderer and CellOf must build the same name.
constexpr const char* CellPrefix = "gift_";

// Gives an empty text when the formatter returns no value for the remaining span.
std::string TimeLeft(const fw::DateTime& end) {
    return TextUtility::GetRefreshTimeing(end - GameClock::Now()).value_or("");
}

// Fills the list at once, so the cells have to be drawn while SetItemCount runs.
void ShowRewards(uikit::ListView* list, const std::vector<VOUIItemInfo>& rewards) {
    if (list == nullptr) return;
    list->SetItemRenderer([&rewards](int i, uikit::GObject* item) {
        if (i >= 0 && static_cast<size_t>(i) < rewards.size())
            if (PropItem* cell = PropItem::On(item))
                cell->Refresh(rewards[static_cast<size_t>(i)], nullptr, 0);
    });
    list->SetItemCount(static_cast<int>(rewards.size()));
    // The renderer holds the rewards by reference. It is removed here because a later redraw could
    // otherwise read a vector that no longer exists.
    list->SetItemRenderer(nullptr);
}

} // namespace

RecommendGiftForm::RecommendGiftForm()
    : m_Subscriptions(
          {{DBCommodityBuyEvent::EventId(), fw::EventHandler::Of(this, &RecommendGiftForm::OnBuyComplet)},
           {DBRecommendGiftRefreshEvent::EventId(),
            fw::EventHandler::Of(this, &RecommendGiftForm::OnRefreshEvent)}}) {}

// The handlers are bound anew to this object; copied ones would call the form they came from.
// Widgets, offers, page and timer are not copied and start from their defaults, so the copy needs
// its own OnInit.
RecommendGiftForm::RecommendGiftForm(const RecommendGiftForm& other)
    : UIFormBase(other),
      m_Subscriptions(
          {{DBCommodityBuyEvent::EventId(), fw::EventHandler::Of(this, &RecommendGiftForm::OnBuyComplet)},
           {DBRecommendGiftRefreshEvent::EventId(),
            fw::EventHandler::Of(this, &RecommendGiftForm::OnRefreshEvent)}}) {}

RecommendGiftForm::~RecommendGiftForm() {
    // The handlers carry this form's address, so they must be unregistered before it goes away.
    m_Subscriptions.UnsubscribeAll();
}

void RecommendGiftForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    // Without a UI the widget pointers stay null, which the later methods check for.
    if (UI == nullptr) return;
    m_GListGift = At<uikit::ListView>(UI, "giftList");
    m_GListPage = At<uikit::ListView>(UI, "page");
    m_BtnLeft = At<uikit::Button>(UI, "left");
    m_BtnRight = At<uikit::Button>(UI, "right");
    SetText(UI, "tips", LocalizedText("text_sign_hint"));
    if (auto* close = At<uikit::Button>(UI, "closeBtn")) close->SetClick([this] { Close(); });
    if (m_BtnLeft != nullptr) m_BtnLeft->SetClick([this] { MovePage(-1); });
    if (m_BtnRight != nullptr) m_BtnRight->SetClick([this] { MovePage(1); });
    if (m_GListGift != nullptr) {
        m_GListGift->SetItemRenderer(
            [this](int index, uikit::GObject* item) { OnGiftListRender(index, item); });
        m_GListGift->AddScrollHandler([this] {
            const float width = m_GListGift->ViewWidth();
            // Rounds to the nearest page: with a width of 600, position 950 gives 1.58 and so page
            // 2, while 850 gives page 1. A width of zero keeps the old page and avoids the
            // division.
            if (width > 0.f) m_Page = static_cast<int>(std::lround(m_GListGift->ScrollPosX() / width));
            RefreshPageState();
        });
    }
}

void RecommendGiftForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    // A preload stops here, so it fetches no offers, starts no countdown and reports nothing.
    if (IsPreLoadUI) return;
    Refresh();
    ShowPage(0);
    m_GameTimer = 0.f;
    m_TimerOn = true;
    // Writes the countdowns now; the timer would bring the first update only after a full second.
    RefreshTime();
    if (UI != nullptr)
        if (uikit::Transition* open = UI->TransitionAt(0)) open->Play();
    if (m_GListGift != nullptr && m_GListGift->ItemCount() > 0)
        if (uikit::GComponent* first = m_GListGift->FindChildAt(0)->AsCom())
            if (uikit::Transition* t = first->TransitionAt(0)) t->Play();
    // The guide event is sent only when the offer with GuideGiftId is among those fetched by
    // Refresh above.
    const bool guided = std::ranges::any_of(m_Data, [](const auto& d) { return d->Id == GuideGiftId; });
    if (guided)
        if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10241, "1", "Int_超值礼包1界面");
}

void RecommendGiftForm::OnClose(bool isShutdown, const std::any& userData) {
    // Cleared before the base closes the form, so an update that still arrives leaves the
    // countdown texts alone.
    m_TimerOn = false;
    UIFormBase::OnClose(isShutdown, userData);
}

void RecommendGiftForm::OnUpdate(float elapse, float realElapse) {
    UIFormBase::OnUpdate(elapse, realElapse);
    if (!m_TimerOn) return;
    m_GameTimer += realElapse;
    // Keeps the fraction for the next frame: 0.4 s stored plus a 2.3 s frame gives two refreshes
    // and leaves 0.7 s. It counts real time, not the scaled value.
    while (m_GameTimer >= 1.f) {
        m_GameTimer -= 1.f;
        RefreshTime();
    }
}

void RecommendGiftForm::SubscribeEvents() {
    m_Subscriptions.SubscribeAll();
}

void RecommendGiftForm::UnsubscribeEvents() {
    m_Subscriptions.UnsubscribeAll();
}

void RecommendGiftForm::Refresh() {
    m_Data = MallManager::RecommendGift().GetRecommondGiftVOData();
    // Must come before the item counts are set, because drawing the cells appends to this list;
    // clearing it afterwards would drop the new countdowns.
    m_TextTiming.clear();
    if (m_Data.empty()) {
        Close();
        return;
    }
    const int count = static_cast<int>(m_Data.size());
    if (m_GListGift != nullptr) m_GListGift->SetItemCount(count);
    if (m_GListPage != nullptr) m_GListPage->SetItemCount(count);
    // At least one offer exists here, so the range is valid. If the form was on page 3 and two
    // offers remain, the page becomes 1.
    m_Page = std::clamp(m_Page, 0, count - 1);
    RefreshPageState();
}

// Hides the left button on the first page and the right one on the last, so a single offer shows
// neither. The dot of the current page gets controller page 1, the others 0.
void RecommendGiftForm::RefreshPageState() {
    const int count = static_cast<int>(m_Data.size());
    if (m_BtnLeft != nullptr) m_BtnLeft->SetVisible(m_Page != 0);
    if (m_BtnRight != nullptr) m_BtnRight->SetVisible(m_Page != count - 1);
    if (m_GListPage == nullptr) return;
    for (int i = 0; i < m_GListPage->ItemCount(); ++i)
        if (uikit::GComponent* dot = m_GListPage->FindChildAt(i)->AsCom())
            if (uikit::Controller* c = dot->ControllerAt(0)) c->SetSelectedIndex(i == m_Page ? 1 : 0);
}

// Does not check the page itself; callers pass 0 or a clamped value. The scroll handler turns the
// position back into the same page number: page 2 at width 600 is 1200, and 1200 / 600 is 2.
void RecommendGiftForm::ShowPage(int page) {
    m_Page = page;
    if (m_GListGift != nullptr)
        m_GListGift->SetScrollPosX(static_cast<float>(page) * m_GListGift->ViewWidth());
    RefreshPageState();
}

void RecommendGiftForm::MovePage(int delta) {
    // The inner max keeps the upper bound from falling to -1 with no offers, which std::clamp does
    // not allow. With three offers, moving by 1 from page 2 stays on 2.
    ShowPage(std::clamp(m_Page + delta, 0, std::max(0, static_cast<int>(m_Data.size()) - 1)));
}

void RecommendGiftForm::RefreshTime() {
    // Each pair shares ownership of its offer, so the end time stays readable after m_Data has
    // been replaced.
    for (const auto& [text, data] : m_TextTiming)
        if (text != nullptr) text->SetText(LocalizedText("text_shop_1_countdown", TimeLeft(data->EndTime)));
}

// Relies on the name given during rendering, so an offer whose cell has not been drawn yields
// null.
uikit::GComponent* RecommendGiftForm::CellOf(int giftId) const {
    if (m_GListGift == nullptr) return nullptr;
    uikit::GObject* cell = m_GListGift->FindChild(CellPrefix + std::to_string(giftId));
    return cell != nullptr ? cell->AsCom() : nullptr;
}

void RecommendGiftForm::OnGiftListRender(int index, uikit::GObject* item) {
    uikit::GComponent* cell = item != nullptr ? item->AsCom() : nullptr;
    if (cell == nullptr || index < 0 || static_cast<size_t>(index) >= m_Data.size()) return;
    // Takes a share of the offer, not a reference into m_Data, since the click handler below
    // outlives this call and Refresh may replace the vector.
    const std::shared_ptr<VORecommendGiftData> data = m_Data[static_cast<size_t>(index)];
    cell->SetName(CellPrefix + std::to_string(data->Id));
    // Gift types count from 1 and controller pages from 0, so type 1 selects page 0.
    SetPage(cell, "type", data->GiftType - 1);
    if (auto* title = At<uikit::Loader>(cell, "title"))
        title->SetUrl(
            CommonUtilityUI::GetLocalizationImgUrl("Gift_Title_" + std::to_string(data->TitleType)));
    if (auto* role = At<uikit::Loader>(cell, "role.icon")) role->SetUrl(data->RoleImage);
    if (auto* time = At<uikit::TextField>(cell, "timeText")) {
        time->SetText(TimeLeft(data->EndTime));
        m_TextTiming.emplace_back(time, data);
    }
    if (auto* buy = At<uikit::Button>(cell, "buy")) {
        SetText(buy, "discount", std::to_string(data->Ratio * 100) + "%");
        SetText(buy, "value", LocalizedText("text_shop_1_value"));
        buy->SetTitle(data->Price);
        buy->SetClick([this, data] { BuyBtn(data); });
    }
    // Page 0 is the layout with a second reward line, page 1 the one without; the second list is
    // read below only if it exists.
    SetPage(cell, "giftNumber", data->RewardInfoList2 ? 0 : 1);
    ShowRewards(At<uikit::ListView>(cell, "reward1"), data->RewardInfoList);
    if (data->RewardInfoList2) ShowRewards(At<uikit::ListView>(cell, "reward2"), *data->RewardInfoList2);
    if (auto* free = At<uikit::Button>(cell, "freeBtn")) {
        if (uikit::Controller* c = free->ControllerAt(0)) c->SetSelectedIndex(data->CollectClickGift ? 0 : 1);
        // Set on every render, as the click handler reads it back. any_cast matches the exact
        // type, so a different pointer type stored here would make the click do nothing.
        free->SetData(data);
        uikit::GObject* first = free->ChildCount() > 0 ? free->FindChildAt(0) : nullptr;
        // The child's name doubles as a marker: "effect" means the button has not been set up yet.
        // Renaming it below makes later renders skip this block, so the effect is not started
        // again on a reused cell.
        if (first != nullptr && first->Name() == "effect") {
            if (uikit::GObject* red = free->FindByPath("redTag.effect")) red->SetVisible(true);
            if (auto* graph = dynamic_cast<uikit::GGraph*>(first))
                if (UIEffectComponent* effects = GameEntry::UIEffect())
                    effects->ShowUIEffect(FreeGiftEffectId, *graph, nullptr);
            if (auto* title = At<uikit::Loader>(free, "title"))
                title->SetUrl(CommonUtilityUI::GetLocalizationImgUrl("freegift"));
            // The handler reads the offer from the button's data, so later renders of a reused cell
            // need not set it again.
            free->SetClick([this, free] {
                if (auto* shown = std::any_cast<std::shared_ptr<VORecommendGiftData>>(&free->Data()))
                    FreeGiftBtn(*shown);
            });
            first->SetName("effect1");
        }
    }
}

void RecommendGiftForm::FreeGiftBtn(const std::shared_ptr<VORecommendGiftData>& data) {
    MallManager::RecommendGift().ReceiveFreeGift(*data);
}

// Only starts the purchase; the page changes when OnBuyComplet receives the result.
void RecommendGiftForm::BuyBtn(const std::shared_ptr<VORecommendGiftData>& data) {
    MallManager::RecommendGift().BuyCommodity(data, RecommendGiftModule::BuyPosLabel(*data), "活动",
                                              RecommendGiftModule::PurNameLabel(*data));
}

void RecommendGiftForm::OnBuyComplet(void*, const fw::GameEventArgs& e) {
    const auto& bought = static_cast<const DBCommodityBuyEvent&>(e);
    // Purchases from other parts of the shop raise the same event, so anything that failed, has no
    // commodity or is of another type is ignored.
    if (bought.ResponseResult != DBResponseResultEnum::SUCCESS || !bought.CommodityInfo ||
        bought.CommodityInfo->Type != RecommendGiftModule::RecommendType)
        return;
    if (bought.GetRewardFormData) CommonUtilityUI::ShowGetReward(bought.GetRewardFormData);
    // Comes after the reward window because it closes the form when no offer is left.
    Refresh();
}

void RecommendGiftForm::OnRefreshEvent(void*, const fw::GameEventArgs& e) {
    if (static_cast<const DBRecommendGiftRefreshEvent&>(e).ResponseResult == DBResponseResultEnum::SUCCESS)
        Refresh();
}

} // namespace game
