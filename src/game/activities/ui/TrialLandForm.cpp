/*
 * Shows the trial land screen: layer progress, challenges left, an exchange shop and two overlay
 * panels for daily and help rewards. The form and both panels keep the data last read from
 * TrialLandManager, and their list renderers index into it, so a Refresh stores the data before it
 * sets an item count. Purchases and claims are requested from the managers; the results come back
 * as events to the form, which shows the reward and refreshes itself or the panel concerned. The
 * event subscriptions are made in OnOpen and dropped in OnClose.
 */
#include "game/activities/ui/TrialLandForm.h"

#include "game/activities/ui/TrialLandChildren.h"
#include <algorithm>
#include <string>

#include "framework/text/Text.h"
#include "game/activities/DailyMissionManager.h"
#include "game/activities/TrialLandManager.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/campaign/MenuReadyBattleFormData.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/TextUtility.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/database/events/DBExchangeGiftRefreshEvent.h"
#include "game/database/events/DBItemUpdateEvent.h"
#include "game/database/events/DBMallGiftRefreshEvent.h"
#include "game/database/events/DBTrialLandDailyRewardReceivedEvent.h"
#include "game/database/events/DBTrialLandHelpRewardReceivedEvent.h"
#include "game/database/events/DBTrialLandRefreshEvent.h"
#include "game/heroes/CommonGetRewardFormData.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/ExchangeGiftModule.h"
#include "game/shop/MallManager.h"
#include "game/shop/VOMallBaseInfo.h"
#include "game/shop/ui/ExchangePanels.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "game/ui/QuickBuyOrGetItemManager.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/UIExtension.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using triallandchildren::FirstController;
using triallandchildren::Need;
using triallandchildren::SetPage;
using triallandchildren::SetText;

void SetTitle(uikit::Button* button, const std::string& title) {
    if (button != nullptr) button->SetTitle(title);
}

uikit::Transition* FirstTransition(uikit::GComponent* com) {
    return com != nullptr ? com->TransitionAt(0) : nullptr;
}

void Play(uikit::Transition* transition) {
    if (transition != nullptr) transition->Play();
}

// Bounds-checked read for the list renderers: an index outside the list gives null, and the
// renderer leaves the cell alone. The sign is tested before the cast, since -1 as a size_t would
// be a huge number. The pointer leads into the list and must not be kept past a change to it.
template <class T> const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

} // namespace

// ---- Daily rewards ----

void TrialLandDialyRewardPanel::Init(uikit::GComponent* root) {
    // With no root the panel stays unbound, and Open and Close then do nothing. Children that are
    // not found stay null, which is why the later methods test them one by one.
    m_Root = root;
    if (root == nullptr) return;
    m_MainPanel = root->ComponentByPath("dailyReward");
    m_OpenAnim = FirstTransition(root);
    SetText(m_MainPanel, "title", LocalizedText("text_trial_Daily"));
    m_ProgressImg = Need<uikit::GGraph>(m_MainPanel, "progressCom.progressImg");
    // The full width is measured here, before any Refresh has resized the bar. Reading it later
    // would take an already shortened bar as the full one, and it would shrink further with each
    // refresh.
    if (m_ProgressImg != nullptr) m_ProgressWidth = m_ProgressImg->Width();
    m_ProgressText = Need<uikit::TextField>(m_MainPanel, "progressCom.progressText");
    m_RewardList = Need<uikit::ListView>(m_MainPanel, "rewardList");
    if (m_RewardList != nullptr)
        m_RewardList->SetItemRenderer([this](int index, uikit::GObject* item) { OnItemRender(index, item); });
    m_ReceiveBtn = Need<uikit::Button>(m_MainPanel, "receive");
    if (m_ReceiveBtn != nullptr) {
        m_ReceiveBtn->SetTitle(LocalizedText("text_trial_receive"));
        m_BtnCtrl = FirstController(m_ReceiveBtn);
        m_ReceiveBtn->SetClick([this] { ReceiveReward(); });
    }
    m_RewardTipCtrl = FirstController(m_MainPanel);
    m_RewardTipsCom = m_MainPanel != nullptr ? m_MainPanel->ComponentByPath("rewardInfo") : nullptr;
    m_RewardTipsList = Need<uikit::ListView>(m_RewardTipsCom, "list");
    if (m_RewardTipsList != nullptr)
        m_RewardTipsList->SetItemRenderer(
            [this](int index, uikit::GObject* cell) { OnRewardTipsRender(index, cell); });
    if (auto* close = Need<uikit::GObject>(m_MainPanel, "close")) close->SetClick([this] { Close(); });
    if (auto* bg = Need<uikit::GObject>(root, "bg")) bg->SetClick([this] { Close(); });
    if (auto* tipsClose = Need<uikit::GGraph>(m_MainPanel, "tipsClose"))
        tipsClose->SetClick([this] { CloseRewardTip(); });
}

void TrialLandDialyRewardPanel::Open() {
    if (m_Root == nullptr) return;
    m_Root->SetVisible(true);
    // Puts away a tip left open on the last visit, so the panel opens on its plain page.
    CloseRewardTip();
    Refresh();
    Play(m_OpenAnim);
}

void TrialLandDialyRewardPanel::Refresh() {
    // The new data has to be in place before the item count is set, because OnItemRender reads its
    // entries from m_ViewData.
    m_ViewData = TrialLandManager::Instance().GetTrialLandDailyRewardInfo();
    if (m_RewardList != nullptr) m_RewardList->SetItemCount(static_cast<int>(m_ViewData.DailyReward.size()));
    SetPage(m_BtnCtrl, m_ViewData.HasReward ? 1 : 0);
    if (m_ProgressImg != nullptr) {
        // The bar is the cleared share of the full width: layer 3 of 12 on a bar 400 wide gives
        // 0.25 and a width of 100. A total of 0 gives an empty bar instead of a division by zero.
        const float part = m_ViewData.TotalLayer > 0 ? static_cast<float>(m_ViewData.CurrentLayer) /
                                                           static_cast<float>(m_ViewData.TotalLayer)
                                                     : 0.f;
        m_ProgressImg->SetSize(m_ProgressWidth * part, m_ProgressImg->Height());
    }
    if (m_ProgressText != nullptr)
        m_ProgressText->SetText(fw::Text::Format("{0}/{1}", m_ViewData.CurrentLayer, m_ViewData.TotalLayer));
}

void TrialLandDialyRewardPanel::OnItemRender(int index, uikit::GObject* item) {
    const VOTrialLandDailyRewardItemInfo* reward = At(m_ViewData.DailyReward, index);
    uikit::GComponent* button = item != nullptr ? item->AsCom() : nullptr;
    if (reward == nullptr || button == nullptr) return;
    // Page 1 marks a reward already claimed; any other status shows page 0.
    SetPage(FirstController(button), reward->Status == VOTrialLandDailyRewardItemInfo::Claimed ? 1 : 0);
    SetText(button, "layer", LocalizedText("text_trial_Clearance", reward->Layer));
    // The icon is found by its position among the children, not by name, so moving children about
    // in the descriptor would break it. The cast skips a child that is not a loader.
    if (auto* icon = dynamic_cast<uikit::Loader*>(button->ChildAt(1)))
        icon->SetUrl(DataTableUtility::UiItemUrl("Icon_Prop", "trialLandDailyReward_" +
                                                                  std::to_string(reward->GiftIconId)));
    // The reward travels with the button, so a click reads what was last rendered there and needs
    // no index. OnItemClick relies on this exact type being stored.
    button->SetData(*reward);
    button->SetClick([this, button] { OnItemClick(button); });
}

void TrialLandDialyRewardPanel::OnItemClick(uikit::GObject* button) {
    // Gives null when the button carries no reward of this type, and the click is then ignored.
    const auto* reward = std::any_cast<VOTrialLandDailyRewardItemInfo>(&button->Data());
    if (reward == nullptr) return;
    // The tip's list is rendered from this copy, not from m_ViewData, so a refresh of the panel
    // while the tip is open does not pull the entries away. It must be set before the item count
    // below.
    m_BtnData = *reward;
    SetPage(m_RewardTipCtrl, 1);
    if (m_RewardTipsCom != nullptr && m_MainPanel != nullptr) {
        // The tip and the clicked button have different parents, so the button's corner is
        // converted into the main panel's coordinates before the fixed offset is added.
        const engine::Vector2 at = button->ToSpaceOf({0.f, 0.f}, m_MainPanel);
        m_RewardTipsCom->SetXY(at.x + TipsOffsetX, at.y + TipsOffsetY);
    }
    if (m_RewardTipsList != nullptr)
        m_RewardTipsList->SetItemCount(static_cast<int>(m_BtnData.RewardInfo.size()));
}

void TrialLandDialyRewardPanel::OnRewardTipsRender(int index, uikit::GObject* cell) {
    const VOUIItemInfo* info = At(m_BtnData.RewardInfo, index);
    uikit::GComponent* com = cell != nullptr ? cell->AsCom() : nullptr;
    if (info == nullptr || com == nullptr) return;
    if (PropItem* item = PropItem::On(com->ChildAt(0))) item->Refresh(*info, nullptr, 0);
}

void TrialLandDialyRewardPanel::ReceiveReward() {
    // Passes on the data last read and changes nothing on the panel itself. The result reaches the
    // form in OnDailyRewardReceived, which shows the reward and refreshes this panel.
    TrialLandManager::Instance().ReceiveDailyReward(m_ViewData);
}

void TrialLandDialyRewardPanel::Close() {
    if (m_Root != nullptr) m_Root->SetVisible(false);
}

void TrialLandDialyRewardPanel::CloseRewardTip() {
    // Page 0 hides the tip and page 1, set in OnItemClick, shows it.
    SetPage(m_RewardTipCtrl, 0);
}

// ---- Help rewards ----

float TrialLandHelpRewardPanel::ListHeight(int rewards) {
    // RowHeight is the step from one row to the next, gap included, and the last row has no gap
    // below it: three rows need 3 x RowHeight - RowGap.
    return static_cast<float>(rewards) * RowHeight - RowGap;
}

// Turns progress, counted in rewards, into the length of the bar. The bar starts at the first
// reward, so one row is taken off: progress 1 gives 0, 2.5 gives 1.5 x RowHeight, and 0.4 would be
// negative and is raised to 0.
float TrialLandHelpRewardPanel::ProgressHeight(float progress) {
    // Below the first reward the bar is empty rather than negative.
    return std::max(0.f, progress * RowHeight - RowHeight);
}

void TrialLandHelpRewardPanel::Init(uikit::GComponent* root) {
    m_Root = root;
    if (root == nullptr) return;
    uikit::GComponent* panel = root->ComponentByPath("panel");
    m_OpenAnim = FirstTransition(root);
    // The list and the progress bar share one component inside the scrolling one, so they scroll
    // together. A missing parent makes the children below it null as well.
    m_ScrollCom = panel != nullptr ? panel->ComponentByPath("scroll") : nullptr;
    m_RewardListCom = m_ScrollCom != nullptr ? m_ScrollCom->ComponentByPath("rewardCom") : nullptr;
    m_Progress = Need<uikit::GGraph>(m_RewardListCom, "progress");
    m_RewardList = Need<uikit::ListView>(m_RewardListCom, "reward");
    if (m_RewardList != nullptr)
        m_RewardList->SetItemRenderer([this](int index, uikit::GObject* row) { OnItemRender(index, row); });
    SetText(panel, "text_0", LocalizedText("text_trial_towertitle2"));
    SetText(panel, "text_1", LocalizedText("text_trial_towertitle3"));
    if (auto* title = Need<uikit::Loader>(panel, "title"))
        title->SetUrl(CommonUtilityUI::GetLocalizationImgUrl("slzlzl"));
    if (auto* bg = Need<uikit::GObject>(root, "bg")) bg->SetClick([this] { Close(); });
    SetText(root, "closeTip", LocalizedText("text_battle_2_continue"));
}

void TrialLandHelpRewardPanel::Open() {
    if (m_Root == nullptr) return;
    m_Root->SetVisible(true);
    // Scrolling to the top belongs to opening and is left out of Refresh, so the refresh after a
    // purchase does not send the player back to the first row.
    if (m_ScrollCom != nullptr) m_ScrollCom->Scroll().ToTop();
    Refresh();
    Play(m_OpenAnim);
}

void TrialLandHelpRewardPanel::Refresh() {
    m_ViewData = TrialLandManager::Instance().GetTrialLandHelpRewardInfo();
    const int rows = static_cast<int>(m_ViewData.Rewards.size());
    // The content is made as tall as its rows, since it is this component, not the list alone,
    // that lies inside the scrolling one.
    if (m_RewardListCom != nullptr) m_RewardListCom->SetSize(m_RewardListCom->Width(), ListHeight(rows));
    if (m_Progress != nullptr) m_Progress->SetSize(m_Progress->Width(), ProgressHeight(m_ViewData.Progress));
    if (m_RewardList != nullptr) m_RewardList->SetItemCount(rows);
}

void TrialLandHelpRewardPanel::OnItemRender(int index, uikit::GObject* item) {
    const VOTrialLandHelpRewardItemInfo* reward = At(m_ViewData.Rewards, index);
    uikit::GComponent* row = item != nullptr ? item->AsCom() : nullptr;
    if (reward == nullptr || row == nullptr) return;
    // The row knows two states, while the buy button below uses the status itself as its page:
    // status 2 gives row page 1 and button page 2. A new status value therefore needs a page on
    // the button.
    SetPage(FirstController(row), reward->RewardStatus > 0 ? 1 : 0);
    SetText(row, "layer", std::to_string(reward->Layer));
    SetText(row, "layertext", LocalizedText("text_trial_requirements"));
    SetText(row, "orgDiamond.number", std::to_string(reward->OriginalPrice));
    if (auto* buy = Need<uikit::Button>(row, "buy")) {
        buy->SetData(reward->Id);
        SetText(buy, "title_0", LocalizedText("text_trial_insufficient"));
        SetText(buy, "title_1", LocalizedText("text_shop_ads_btn_soldout"));
        SetPage(FirstController(buy), reward->RewardStatus);
        SetText(buy, "diamond.number", std::to_string(reward->CurrentPrice));
        // The click holds the id by value. A pointer to the reward would dangle once Refresh
        // replaces m_ViewData.
        const int id = reward->Id;
        buy->SetClick([id] { TrialLandManager::Instance().BuyHelpReward(id); });
    }
    if (auto* cells = Need<uikit::ListView>(row, "reward")) {
        // The inner list's renderer owns a copy of the items for the same reason: it stays
        // attached to the cell and may run after m_ViewData has been replaced. It is set before
        // the item count, so the cells are filled from this row's items.
        const std::vector<VOUIItemInfo> items = reward->Reward;
        cells->SetItemRenderer([items](int i, uikit::GObject* cell) {
            const VOUIItemInfo* info = At(items, i);
            uikit::GComponent* com = cell != nullptr ? cell->AsCom() : nullptr;
            if (info == nullptr || com == nullptr) return;
            if (PropItem* prop = PropItem::On(com->ChildAt(0))) prop->Refresh(*info, nullptr, 0);
        });
        cells->SetItemCount(static_cast<int>(items.size()));
    }
}

void TrialLandHelpRewardPanel::Close() {
    if (m_Root != nullptr) m_Root->SetVisible(false);
}

// ---- The form ----

GameEventSubscriptions::HandlerList TrialLandForm::Handlers() {
    return {
        {DBCommodityBuyEvent::EventId(), fw::EventHandler::Of(this, &TrialLandForm::OnCommodityBuy)},
        {DBTrialLandRefreshEvent::EventId(), fw::EventHandler::Of(this, &TrialLandForm::OnTrialLandRefresh)},
        {DBTrialLandDailyRewardReceivedEvent::EventId(),
         fw::EventHandler::Of(this, &TrialLandForm::OnDailyRewardReceived)},
        {DBTrialLandHelpRewardReceivedEvent::EventId(),
         fw::EventHandler::Of(this, &TrialLandForm::OnHelpRewardReceived)},
        {DBMallGiftRefreshEvent::EventId(), fw::EventHandler::Of(this, &TrialLandForm::OnMallGiftRefresh)},
        {DBExchangeGiftRefreshEvent::EventId(),
         fw::EventHandler::Of(this, &TrialLandForm::OnExchangeGiftRefresh)},
        {DBItemUpdateEvent::EventId(), fw::EventHandler::Of(this, &TrialLandForm::OnItemUpdate)}};
}

TrialLandForm::TrialLandForm() : m_Subscriptions(Handlers()) {}

// A copy builds its own handler list. Copied handlers would still be bound to the other form and
// would call into it.
TrialLandForm::TrialLandForm(const TrialLandForm& other) : FGuiForm(other), m_Subscriptions(Handlers()) {}

TrialLandForm::~TrialLandForm() {
    // The handlers point at this object, so they must be gone before it is, even if OnClose did
    // not run. After an ordinary close this is a second call.
    m_Subscriptions.UnsubscribeAll();
}

void TrialLandForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    // The component for the current layer and the shop's panel are parents for later lookups. If
    // one is missing, the lookups below it give null and that part of the screen stays idle.
    uikit::GComponent* current = UI->ComponentByPath("currentLayer");
    m_Layer = Need<uikit::TextField>(current, "layer");
    m_Tip0 = Need<uikit::TextField>(current, "tips");
    SetText(current, "currentLayer", LocalizedText("text_trial_currentlevel"));
    m_BtnBegin = Need<uikit::Button>(current, "beginBattleBtn");
    if (m_BtnBegin != nullptr) {
        m_BtnBegin->SetTitle(LocalizedText("text_main_btn_startbattle"));
        m_CtrlBeginBtn = FirstController(m_BtnBegin);
        m_BtnBegin->SetClick([this] { OnBeginBattle(); });
    }
    m_Tip = Need<uikit::TextField>(UI, "tips");

    uikit::GComponent* shop = UI->ComponentByPath("shop");
    uikit::GComponent* panel = shop != nullptr ? shop->ComponentByPath("panel") : nullptr;
    m_BtnRefresh = Need<uikit::Button>(panel, "refreshBtn");
    if (m_BtnRefresh != nullptr) {
        m_CtrlRefresh = FirstController(m_BtnRefresh);
        m_BtnRefresh->SetClick([this] { OnRefreshExchangePropBtn(); });
        SetText(m_BtnRefresh, "refresh", LocalizedText("text_shop_1_refresh2"));
        SetText(m_BtnRefresh, "tip", LocalizedText("text_shop_1_refresh3"));
    }
    m_Gold = Need<uikit::TextField>(panel, "gold");
    m_PropList = Need<uikit::ListView>(panel, "propItemList");
    if (m_PropList != nullptr)
        m_PropList->SetItemRenderer(
            [this](int index, uikit::GObject* cell) { OnPropItemRender(index, cell); });
    SetText(panel, "exchange", LocalizedText("text_trial_exchange"));

    m_DailyBtn = Need<uikit::Button>(UI, "dailyRewardBtn");
    if (m_DailyBtn != nullptr) {
        m_DailyBtn->SetTitle(LocalizedText("text_trial_Dailyreward"));
        m_DailyBtnCtrl = FirstController(m_DailyBtn);
        m_DailyBtn->SetClick([this] { OnDailyRewardBtn(); });
    }
    m_HelpRewardBtn = Need<uikit::Button>(UI, "helpRewardBtn");
    if (m_HelpRewardBtn != nullptr) {
        m_HelpRewardBtn->SetTitle(LocalizedText("text_trial_Climbing"));
        m_HelpRewardBtn->SetClick([this] { OnHelpRewardBtn(); });
    }
    if (auto* title = Need<uikit::Loader>(UI, "title"))
        title->SetUrl(CommonUtilityUI::GetLocalizationImgUrl("TrialLandTitle"));
    if (auto* close = Need<uikit::Button>(UI, "closeBtn")) {
        SetText(close, "BtnText", LocalizedText("text_role_1_btn_return"));
        close->SetClick([this] { OnCloseBtn(); });
    }
    // The three opening transitions belong to the form, the layer component and the shop, and
    // OnOpen starts them together. A missing one is held as null and skipped.
    m_OpenAnim = {FirstTransition(UI), FirstTransition(current), FirstTransition(shop)};
    // Both panels are bound here once; later openings just show and hide them.
    m_DailyRewardPanel.Init(UI->ComponentByPath("dailyReward"));
    m_HelpRewardPanel.Init(UI->ComponentByPath("helpReward"));
}

void TrialLandForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload stops here, before any subscription, so a form that is not on show does not react
    // to events.
    if (IsPreLoadUI || UI == nullptr) return;
    m_Subscriptions.SubscribeAll();
    // The red tag binding gets null when the button or its effect child is missing. OnClose takes
    // both bindings back by the same tag names.
    RedTagBinding::Subscribe(DailyRedTag,
                             m_DailyBtn != nullptr ? m_DailyBtn->ChildByPath("redtag.effect") : nullptr);
    RedTagBinding::Subscribe(
        HelpRedTag, m_HelpRewardBtn != nullptr ? m_HelpRewardBtn->ChildByPath("redtag.effect") : nullptr);
    for (uikit::Transition* open : m_OpenAnim)
        Play(open);
    Refresh();
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(GuideId, "1", GuideName);
}

void TrialLandForm::OnClose(bool isShutdown, const std::any& userData) {
    // The overlays are closed with the form, so the next opening starts on the main screen. Events
    // and red tags are released before the base class closes.
    m_DailyRewardPanel.Close();
    m_HelpRewardPanel.Close();
    m_Subscriptions.UnsubscribeAll();
    RedTagBinding::UnSubscribe(DailyRedTag);
    RedTagBinding::UnSubscribe(HelpRedTag);
    FGuiForm::OnClose(isShutdown, userData);
}

// Reads everything again and redraws the whole form. Most events end up here, so it has to be
// repeatable: it sets values from the data and adds nothing up.
void TrialLandForm::Refresh() {
    m_ViewData = TrialLandManager::Instance().GetVOTrialLandInfo();
    // The shop data is optional; without it the list is emptied and the refresh count below is
    // taken as 0.
    const int gifts = m_ViewData.ShopData ? static_cast<int>(m_ViewData.ShopData->GiftList.size()) : 0;
    if (m_PropList != nullptr) m_PropList->SetItemCount(gifts);
    if (m_Layer != nullptr)
        m_Layer->SetText(std::to_string(m_ViewData.CurrentLayer) + "/" +
                         std::to_string(m_ViewData.TotalLayer));
    if (m_Tip != nullptr) {
        // The tip appears once the present layers are passed. It names the first layer beyond
        // them: with a total of 20 it speaks of layer 21 and the stage that unlocks it.
        m_Tip->SetVisible(m_ViewData.Pass);
        if (m_ViewData.Pass)
            m_Tip->SetText(
                LocalizedText("text_trial_tips", m_ViewData.NextLayerUnlockStage, m_ViewData.TotalLayer + 1));
    }
    const int total = m_ViewData.TotalChallengeNumber;
    // CurrentChallengeNumber counts the challenges used, while the text shows those left: 1 used
    // of 3 reads 2/3 on button page 1, and 3 used of 3 reads 0/3 in the other colour on page 0.
    const int left = total - m_ViewData.CurrentChallengeNumber;
    const bool anyLeft = m_ViewData.CurrentChallengeNumber < total;
    SetPage(m_CtrlBeginBtn, anyLeft ? 1 : 0);
    if (m_Tip0 != nullptr)
        m_Tip0->SetText(LocalizedText("text_trial_Numberchallenges") +
                        TextUtility::FGUIChangeTextColor(anyLeft ? LeftColour : NoneLeftColour,
                                                         fw::Text::Format("{0}/{1}", left, total)));
    if (m_Gold != nullptr)
        m_Gold->SetText(std::to_string(ItemManager::Instance().GetItemNum(ItemIdEnum::Gold)));

    const int refreshTimes = m_ViewData.ShopData ? m_ViewData.ShopData->RefreshTimes : 0;
    const int page = ExchangeGiftPanelBase::RefreshPage(refreshTimes);
    SetPage(m_CtrlRefresh, page);
    // The button's title is a price, so it is written on the cost page alone. It grows with the
    // number of refreshes made: after 2 it is twice RefreshStep.
    if (page == ExchangeGiftPanelBase::PageCost)
        SetTitle(m_BtnRefresh, std::to_string(refreshTimes * ExchangeGiftModule::RefreshStep));

    BattleEnergyManager& energy = BattleEnergyManager::Instance();
    const int cost = energy.BattleCost(DailyMissionType::ROADOFTRIAL);
    // The cost is wrapped in a colour tag when the energy held does not cover it. Holding 3
    // against a cost of 5 colours the 5; holding exactly 5 leaves it plain.
    const std::string costText =
        energy.GetCurrentEnergyNum() < cost
            ? "[color=" + std::string(ShortColour) + "]" + std::to_string(cost) + "[/color]"
            : std::to_string(cost);
    SetText(m_BtnBegin, "EnergyNum", "X " + costText);
}

void TrialLandForm::OnPropItemRender(int index, uikit::GObject* cell) {
    if (cell == nullptr || !m_ViewData.ShopData) return;
    const auto& gifts = m_ViewData.ShopData->GiftList;
    // The index is checked before the pool is touched, because the lookup below creates an entry
    // for a cell it does not know.
    if (index < 0 || static_cast<size_t>(index) >= gifts.size()) return;
    // One item view is kept per cell and made the first time the cell is rendered. When the list
    // renders the cell again, for the same gift or another, Init is skipped and the view is filled
    // anew.
    std::unique_ptr<ExchangeGiftItem>& item = m_Pool[cell];
    if (!item) {
        item = std::make_unique<ExchangeGiftItem>();
        item->Init(cell->AsCom(), false);
    }
    item->Refresh(gifts[static_cast<size_t>(index)]);
}

ExchangeGiftItem* TrialLandForm::ItemOf(uikit::GObject* cell) const {
    // Uses find instead of the index operator, so asking for an unknown cell gives null and leaves
    // no empty entry behind.
    auto found = m_Pool.find(cell);
    return found != m_Pool.end() ? found->second.get() : nullptr;
}

// Goes through the conditions in order: challenges left, then energy, then a stage to play.
// Without a challenge it plays a sound, without energy it opens the energy form, and without a
// stage it does nothing.
void TrialLandForm::OnBeginBattle() {
    if (m_ViewData.CurrentChallengeNumber >= m_ViewData.TotalChallengeNumber) {
        PlayFormSound(SoundNoChallenge);
        return;
    }
    BattleEnergyManager& energy = BattleEnergyManager::Instance();
    // Judged on the energy held now, not on the count last read.
    energy.GetCurrentEnergyNum();
    if (!energy.IsEnoughEnergy(DailyMissionType::ROADOFTRIAL)) {
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BattleEnergyForm, DailyMissionType::ROADOFTRIAL);
        return;
    }
    const VODailyMissionInfo mission =
        DailyMissionManager::Instance().GetDailyMissionInfo(m_ViewData.DailyID);
    if (mission.DailyMissionStageInfoList.empty()) return;
    // A copy of the first stage, so setting State affects the data given to the next form and not
    // the mission info. It has to be set before VOStageInfo is built from the copy.
    VODailyMissionStageInfo stage = mission.DailyMissionStageInfoList.front();
    stage.State = 1;
    MenuReadyBattleFormData data;
    data.BattleMode = BattleModeEnum::ROADOFTRIAL;
    data.StageInfo = VOStageInfo(stage);
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::MenuReadyBattleForm, data);
    PlayFormSound(SoundClick);
}

void TrialLandForm::OnRefreshExchangePropBtn() {
    PlayFormSound(SoundClick);
    if (!m_ViewData.ShopData) return;
    // Nothing is redrawn here: the form follows the exchange refresh event. The callback captures
    // nothing from the form, so it may run after the form has closed, and it opens the quick buy
    // form when the SDK is present and its switch is on.
    MallManager::ExchangeModule().RefreshShopGift(*m_ViewData.ShopData, [] {
        const ISDKCalls* sdk = GameEntry::SDKCalls();
        if (sdk != nullptr && sdk->GetInpSwitch()) QuickBuyOrGetItemManager::OpenQuickBuyOrGetForm();
    });
}

void TrialLandForm::OnDailyRewardBtn() {
    m_DailyRewardPanel.Open();
}

void TrialLandForm::OnHelpRewardBtn() {
    m_HelpRewardPanel.Open();
}

void TrialLandForm::OnCloseBtn() {
    Close();
    PlayFormSound(SoundClick);
}

void TrialLandForm::OnCommodityBuy(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBCommodityBuyEvent&>(e);
    // The event reports purchases of other gift types too, so those are filtered out along with
    // failures. CommodityInfo may be null and is tested before its type is read.
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS || !args.CommodityInfo ||
        args.CommodityInfo->Type != ShopGiftType)
        return;
    if (args.GetRewardFormData) CommonUtilityUI::ShowGetReward(args.GetRewardFormData);
    Refresh();
}

void TrialLandForm::OnTrialLandRefresh(void*, const fw::GameEventArgs&) {
    Refresh();
    // The daily panel is refreshed even while hidden, which costs a redraw but does not make it
    // visible.
    m_DailyRewardPanel.Refresh();
}

void TrialLandForm::OnDailyRewardReceived(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBTrialLandDailyRewardReceivedEvent&>(e);
    // Reward and result are judged separately: a reward is shown if there is one, and a message
    // appears if the claim did not succeed. The panel is refreshed in both cases, so its button
    // matches the manager's state after a failure as well.
    if (args.DailyReward) CommonUtilityUI::ShowGetReward(args.DailyReward);
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS) CommonUtilityUI::FlyUIText(args.Message);
    m_DailyRewardPanel.Refresh();
}

void TrialLandForm::OnHelpRewardReceived(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBTrialLandHelpRewardReceivedEvent&>(e);
    // Handled like the daily reward, but it refreshes the help panel, whose rows then show their
    // new status.
    if (args.Reward) CommonUtilityUI::ShowGetReward(args.Reward);
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS) CommonUtilityUI::FlyUIText(args.Message);
    m_HelpRewardPanel.Refresh();
}

void TrialLandForm::OnMallGiftRefresh(void*, const fw::GameEventArgs& e) {
    // The shop's own daily renewal comes as the mall's type 11; the form follows it as it does type 5.
    const int type = static_cast<const DBMallGiftRefreshEvent&>(e).GiftType;
    if (type == MallGiftType || type == MallRenewalGiftType) Refresh();
}

void TrialLandForm::OnExchangeGiftRefresh(void*, const fw::GameEventArgs& e) {
    // Exchange shops of other types raise the same event and are ignored.
    if (static_cast<const DBExchangeGiftRefreshEvent&>(e).GiftType == ShopGiftType) Refresh();
}

void TrialLandForm::OnItemUpdate(void*, const fw::GameEventArgs& e) {
    // A change in energy can switch the cost on the begin button between plain and coloured, so
    // the form is redrawn.
    if (static_cast<const DBItemUpdateEvent&>(e).ItemId == static_cast<int>(ItemIdEnum::Battle_Energy))
        Refresh();
}

} // namespace game
