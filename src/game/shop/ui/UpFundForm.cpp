/*
 * Shows two battle passes as one ladder and turns clicks on a row's three buttons into collect
 * requests. Refresh copies both passes from BattlePassManager into m_Data_Special and
 * m_Data_Super; the rows, the click handlers and the pop-up read these copies. A request changes
 * nothing in the form by itself: the event handlers call Refresh once a result reports success.
 * The subscriptions run from OnOpen to OnClose, and OnInit must have wired the widgets before
 * either.
 */
#include "game/shop/ui/UpFundForm.h"

#include <string>

#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/UIEffectComponent.h"
#include "game/database/events/DBBattlePassBuyEvent.h"
#include "game/database/events/DBBattlePassCollectRewardEvent.h"
#include "game/database/events/DBBattlePassRefreshEvent.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/BattlePassManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "game/ui/UIExtension.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetPage;
using formchildren::SetShown;
using formchildren::SetText;

constexpr int SoundClose = 140007;
constexpr int SoundBuyOpen = 140002;
constexpr int SoundRow = 140003;

// FreeTaken still counts, since the premium reward of such a level can remain. Code that cares
// only for the free reward tests Unlocked instead.
bool Claimable(int status) {
    return status == BattlePassManager::Unlocked || status == BattlePassManager::FreeTaken;
}

// Returns void, so a handler can show the message and leave in one return statement.
void Toast(const char* key) {
    CommonUtilityUI::FlyUIText(LocalizedText(key));
}

// Shows only the first item of the line; an empty line hands a null item to the cell. A row
// without that button is skipped.
void FillButton(uikit::GComponent* row, const char* name, const std::vector<VOUIItemInfo>& line, int page,
                bool dot) {
    auto* button = At<uikit::Button>(row, name);
    if (button == nullptr) return;
    if (uikit::Controller* c = button->ControllerAt(0)) c->SetSelectedIndex(page);
    SetShown(button, "redTag.effect", dot);
    passui::FillRewardCell(button, line.empty() ? nullptr : &line.front());
}

} // namespace

// ---- Pop-up ----

UpFundPopupPanel::UpFundPopupPanel(UpFundForm& form, uikit::GComponent* popup)
    : PassPopupPanel(
          popup, false, [&form] { form.ClosePopup(); },
          [this] { BattlePassManager::Instance().BuyBattlePass(m_battlePassType); }) {
    // The buy callback reads m_battlePassType when it runs, not at construction, so one panel can
    // serve both funds. It and the close callback hold references to the panel and the form, so
    // neither may be called after these are gone.
    if (m_Root == nullptr) return;
    // The pop-up's glow, made once: a graph that already shows one keeps it.
    if (auto* graph = At<uikit::GGraph>(m_Root, "effect"))
        if (graph->NativeObject() == nullptr)
            if (UIEffectComponent* effects = GameEntry::UIEffect())
                effects->ShowUIEffect(UpFundForm::m_PopupEffectId, *graph, nullptr);
    SetText(m_Root, "null", LocalizedText("text_FundPopup_none"));
    SetText(m_Root, "totalRewardTitle.title", LocalizedText("text_FundPopup_copywriting1"));
    SetText(m_Root, "currentRewardTitle.title", LocalizedText("text_FundPopup_copywriting2"));
    SetText(m_Root, "tips", LocalizedText("text_FundPopup_closure"));
    SetText(m_Root, "tips1", LocalizedText("text_GrowthFund_copywriting3"));
}

// ---- Form ----

UpFundForm::UpFundForm()
    : m_Subscriptions(
          {{DBBattlePassRefreshEvent::EventId(), fw::EventHandler::Of(this, &UpFundForm::OnRefreshEvent)},
           {DBBattlePassCollectRewardEvent::EventId(),
            fw::EventHandler::Of(this, &UpFundForm::OnCollectEvent)},
           {DBBattlePassBuyEvent::EventId(), fw::EventHandler::Of(this, &UpFundForm::OnBuyEvent)}}) {}

// The handlers are bound to this object, so the copy builds its own subscriptions; taking over the
// other's would send events to the other form. Widgets, fund data and pop-up are not copied and
// stay empty until OnInit and Refresh.
UpFundForm::UpFundForm(const UpFundForm& other)
    : FGuiForm(other),
      m_Subscriptions(
          {{DBBattlePassRefreshEvent::EventId(), fw::EventHandler::Of(this, &UpFundForm::OnRefreshEvent)},
           {DBBattlePassCollectRewardEvent::EventId(),
            fw::EventHandler::Of(this, &UpFundForm::OnCollectEvent)},
           {DBBattlePassBuyEvent::EventId(), fw::EventHandler::Of(this, &UpFundForm::OnBuyEvent)}}) {}

// Covers a form destroyed without OnClose: its handlers would otherwise stay registered with a
// dead object.
UpFundForm::~UpFundForm() {
    m_Subscriptions.UnsubscribeAll();
}

// Looks the widgets up once. A widget may be missing from the layout, which is why the later
// methods test the pointers before use.
void UpFundForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_BuyVip = UI->GetController("buyVip");
    m_BuyVip2 = UI->GetController("buyVip2");
    m_OpenPopup = UI->GetController("OpenPopup");
    m_Diamond = At<uikit::TextField>(UI, "topCom.diamond");
    m_Money = At<uikit::TextField>(UI, "topCom.money");
    m_BtnBuy = At<uikit::Button>(UI, "buyBtn");
    m_BtnBuy2 = At<uikit::Button>(UI, "buyBtn2");
    m_ListReward = At<uikit::ListView>(UI, "rewardList");
    m_Popup = std::make_unique<UpFundPopupPanel>(*this, UI->ComponentByPath("popup"));
    if (auto* close = At<uikit::Button>(UI, "bottomCom.closeBtn")) {
        SetText(close, "BtnText", LocalizedText("text_role_1_btn_return"));
        close->SetClick([this] {
            PlayFormSound(SoundClose);
            Close();
        });
    }
    // The buttons only open the pop-up; the purchase itself starts from the pop-up's own callback.
    if (m_BtnBuy != nullptr) m_BtnBuy->SetClick([this] { OpenPopup(FirstFund); });
    if (m_BtnBuy2 != nullptr) m_BtnBuy2->SetClick([this] { OpenPopup(SecondFund); });
    passui::AddBuySheen(m_BtnBuy);
    passui::AddBuySheen(m_BtnBuy2);
    // The renderer has to be in place before Refresh sets the item count.
    if (m_ListReward != nullptr)
        m_ListReward->SetItemRenderer([this](int i, uikit::GObject* item) { RenderRow(i, item); });
    if (auto* title = At<uikit::Loader>(UI, "title"))
        title->SetUrl(CommonUtilityUI::GetLocalizationImgUrl("battlePassTitle"));
    SetText(UI, "tips", LocalizedText("text_GrowthFund_copywriting1"));
    SetText(UI, "tips2", LocalizedText("text_GrowthFund_copywriting2"));
    SetText(UI, "Free", LocalizedText("text_GrowthFund_free"));
    SetText(UI, "vip1", LocalizedText("text_GrowthFund_bought"));
    SetText(UI, "vip2", LocalizedText("text_GrowthFund_bought"));
}

void UpFundForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // Preloading stops here, otherwise a form that nobody sees would send the guide event and
    // react to pass events.
    if (IsPreLoadUI) return;
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10068, "1", "Int_基金界面");
    m_Subscriptions.SubscribeAll();
    // Page 1 shows the pop-up and page 0 hides it. The form may have been closed with page 1 still
    // set.
    if (m_OpenPopup != nullptr) m_OpenPopup->SetSelectedIndex(0);
    Refresh();
}

// Unsubscribes first, so that no pass event reaches the form while the base class closes it.
void UpFundForm::OnClose(bool isShutdown, const std::any& userData) {
    m_Subscriptions.UnsubscribeAll();
    FGuiForm::OnClose(isShutdown, userData);
}

// Replaces both copies, so references into the old ones must not be kept across a call. A fund
// without data leaves its button and bought page as they were.
void UpFundForm::Refresh() {
    BattlePassManager& pass = BattlePassManager::Instance();
    m_Data_Special = pass.GetVOBattlePassInfo(FirstFund);
    m_Data_Super = pass.GetVOBattlePassInfo(SecondFund);
    const ItemManager& items = ItemManager::Instance();
    if (m_Diamond != nullptr) m_Diamond->SetText(std::to_string(items.GetItemNum(ItemIdEnum::Diamond)));
    if (m_Money != nullptr) m_Money->SetText(UIExtension::GetString(items.GetItemNum(ItemIdEnum::Bill)));
    if (m_Data_Special) {
        if (m_BuyVip != nullptr) m_BuyVip->SetSelectedIndex(m_Data_Special->BuyVip ? 1 : 0);
        if (m_BtnBuy != nullptr) m_BtnBuy->SetTitle(m_Data_Special->Price);
    }
    if (m_Data_Super) {
        if (m_BuyVip2 != nullptr) m_BuyVip2->SetSelectedIndex(m_Data_Super->BuyVip ? 1 : 0);
        if (m_BtnBuy2 != nullptr) m_BtnBuy2->SetTitle(m_Data_Super->Price);
    }
    // The first fund alone sets the number of rows. With 30 levels there and 28 in the second
    // fund, Pair refuses rows 28 and 29 and RenderRow leaves them unfilled.
    if (m_ListReward != nullptr)
        m_ListReward->SetItemCount(m_Data_Special ? static_cast<int>(m_Data_Special->Reward.size()) : 0);
}

void UpFundForm::OpenPopup(int type) {
    PlayFormSound(SoundBuyOpen);
    if (m_OpenPopup != nullptr) m_OpenPopup->SetSelectedIndex(1);
    if (m_Popup == nullptr) return;
    m_Popup->PlayOpen();
    // Any type other than SecondFund selects the first fund. The pop-up is filled only if that
    // fund has data.
    const std::optional<VOBattlePassInfo>& data = type == SecondFund ? m_Data_Super : m_Data_Special;
    if (data) m_Popup->Refresh(*data, type);
}

void UpFundForm::ClosePopup() {
    if (m_OpenPopup != nullptr) m_OpenPopup->SetSelectedIndex(0);
}

// Gives 1 while the pop-up is open, 0 while it is closed and -1 without the controller.
int UpFundForm::PopupPage() const {
    return m_OpenPopup != nullptr ? m_OpenPopup->SelectedIndex() : -1;
}

// Depends on its arguments alone. For row 0 with status1 Unlocked and the first fund not bought,
// rowPage is 3, vipPage is 0 and only the free button has a dot of the first fund's two; once the
// fund is bought, vipPage becomes 1 and vipDot is set too.
UpFundForm::RowLook UpFundForm::LookOf(int row, int status1, int status2, bool bought1, bool bought2) {
    using M = BattlePassManager;
    RowLook look{};
    // The first row has its own pages, 0 for locked and 3 otherwise; the other rows use 1 and 2.
    look.rowPage = row == 0 ? (status1 == M::Locked ? 0 : 3) : (status1 == M::Locked ? 1 : 2);
    // The status value itself serves as the page, so renumbering Unlocked or FreeTaken would
    // change what the free button shows.
    look.normalPage = status1 == M::AllTaken ? 2 : Claimable(status1) ? status1 : 0;
    // Page 2 is taken, 1 collectable, and 0 covers both a locked level and a fund not yet bought.
    look.vipPage = status1 == M::AllTaken ? 2 : Claimable(status1) ? (bought1 ? 1 : 0) : 0;
    // The comparison relies on the order of the status values: whatever lies above Locked counts
    // as reached.
    look.vip2Page = status2 == M::AllTaken ? 2 : status2 > M::Locked ? (bought2 ? 1 : 0) : 0;
    look.normalDot = status1 == M::Unlocked;
    look.vipDot = Claimable(status1) && bought1;
    look.vip2Dot = Claimable(status2) && bought2;
    return look;
}

// Success also guarantees that both optionals hold a value, so callers may then dereference
// m_Data_Special and m_Data_Super untested. On failure the two outputs stay untouched.
bool UpFundForm::Pair(int row, VOBattlePassRewardInfo& first, VOBattlePassRewardInfo& second) const {
    if (!m_Data_Special || !m_Data_Super || row < 0) return false;
    const auto index = static_cast<size_t>(row);
    if (index >= m_Data_Special->Reward.size() || index >= m_Data_Super->Reward.size()) return false;
    first = m_Data_Special->Reward[index];
    second = m_Data_Super->Reward[index];
    return true;
}

void UpFundForm::RenderRow(int index, uikit::GObject* item) {
    uikit::GComponent* row = item != nullptr ? item->AsCom() : nullptr;
    VOBattlePassRewardInfo first;
    VOBattlePassRewardInfo second;
    if (row == nullptr || !Pair(index, first, second)) return;
    row->SetName(fw::Text::Format("row_{0}", index));
    SetText(row, "stage", first.Stage);
    const RowLook look =
        LookOf(index, first.Statu, second.Statu, m_Data_Special->BuyVip, m_Data_Super->BuyVip);
    if (uikit::Controller* c = row->ControllerAt(0)) c->SetSelectedIndex(look.rowPage);
    FillButton(row, "normal", first.NormalReward, look.normalPage, look.normalDot);
    FillButton(row, "vip", first.VipReward, look.vipPage, look.vipDot);
    FillButton(row, "vip2", second.VipReward, look.vip2Page, look.vip2Dot);
    // The handlers keep the row index, not the rewards, so a click reads the fund data as of the
    // latest Refresh.
    if (auto* b = At<uikit::Button>(row, "normal")) b->SetClick([this, index] { OnNormal(index); });
    if (auto* b = At<uikit::Button>(row, "vip")) b->SetClick([this, index] { OnVip(index); });
    if (auto* b = At<uikit::Button>(row, "vip2")) b->SetClick([this, index] { OnVip2(index); });
}

// The sound comes before the status checks, so a refused click is heard as well.
void UpFundForm::OnNormal(int row) {
    VOBattlePassRewardInfo first;
    VOBattlePassRewardInfo second;
    if (!Pair(row, first, second)) return;
    PlayFormSound(SoundRow);
    if (first.Statu == BattlePassManager::FreeTaken) return;
    if (first.Statu == BattlePassManager::Locked) return Toast("text_GrowthFund_hint1");
    // With the second fund bought, one click asks for this level of both funds together.
    if (m_Data_Super->BuyVip) return CollectPair(row);
    BattlePassManager::Instance().CollectReward(first);
}

// A FreeTaken level goes through here, as its premium reward is still open. Locked is tested
// before the purchase, so a locked level of an unbought fund shows hint1, not hint2.
void UpFundForm::OnVip(int row) {
    VOBattlePassRewardInfo first;
    VOBattlePassRewardInfo second;
    if (!Pair(row, first, second)) return;
    PlayFormSound(SoundRow);
    if (first.Statu == BattlePassManager::AllTaken) return;
    if (first.Statu == BattlePassManager::Locked) return Toast("text_GrowthFund_hint1");
    if (!m_Data_Special->BuyVip) return Toast("text_GrowthFund_hint2");
    if (m_Data_Super->BuyVip) return CollectPair(row);
    BattlePassManager::Instance().CollectReward(first);
}

// Leaves the status and purchase checks to CollectPair.
void UpFundForm::OnVip2(int row) {
    if (!m_Data_Super) return;
    PlayFormSound(SoundRow);
    CollectPair(row);
}

// The second fund decides whether the pair may be collected; the first fund's status matters only
// when both are AllTaken. With the first AllTaken and the second Unlocked and bought, the request
// still goes out and carries both levels.
void UpFundForm::CollectPair(int row) {
    VOBattlePassRewardInfo first;
    VOBattlePassRewardInfo second;
    if (!Pair(row, first, second)) return;
    if (first.Statu == BattlePassManager::AllTaken && second.Statu == BattlePassManager::AllTaken) return;
    if (second.Statu == BattlePassManager::Locked) return Toast("text_GrowthFund_hint1");
    if (!m_Data_Super->BuyVip) return Toast("text_GrowthFund_hint2");
    BattlePassManager::Instance().CollectReward(std::vector<VOBattlePassRewardInfo>{first, second});
}

// The cast relies on the constructor pairing this handler with the matching event id. A failed
// response keeps the data already shown.
void UpFundForm::OnRefreshEvent(void*, const fw::GameEventArgs& e) {
    if (static_cast<const DBBattlePassRefreshEvent&>(e).ResponseResult == DBResponseResultEnum::SUCCESS)
        Refresh();
}

// A successful result may come without a reward; the reward form is then skipped, but the rows are
// still refreshed.
void UpFundForm::OnCollectEvent(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBBattlePassCollectRewardEvent&>(e);
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS) return;
    if (args.Reward != nullptr) CommonUtilityUI::ShowGetReward(args.Reward);
    Refresh();
}

// A failed purchase returns early and leaves the pop-up open. After a success the form is brought
// up to date before the reward is shown.
void UpFundForm::OnBuyEvent(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBBattlePassBuyEvent&>(e);
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS) return;
    ClosePopup();
    Refresh();
    passui::ShowVipExpReward(args.BattlePassType);
}

} // namespace game
