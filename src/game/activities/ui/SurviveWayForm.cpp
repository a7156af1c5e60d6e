/*
 * Shows one page of survival tasks with its page reward and, on top of it, a panel of shortcuts to
 * gifts, heroes and offers. The form takes a snapshot of the page from SurviveWayManager, passes
 * each task to a row and sends claims back to the manager; successful receive and refresh events
 * make it take a new snapshot. A row's go button either opens the jump panel, through a callback
 * the form supplies, or leaves the jump to the manager. The jump panel holds a subscription of its
 * own, so the form closes it whenever the form itself opens or closes.
 */
#include "game/activities/ui/SurviveWayForm.h"

#include <algorithm>
#include <utility>

#include "framework/text/Text.h"
#include "game/activities/SurviveWayManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DataTableUtility.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/heroes/DRNewRoleBase.h"
#include "game/database/events/DBRoleUnlockEvent.h"
#include "game/database/events/DBSurviveWayReceiveEvent.h"
#include "game/database/events/DBSurviveWayRefreshEvent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/shop/AdVideoExchangeGiftModule.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/FirstImpulseModule.h"
#include "game/shop/MallManager.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/VipManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "game/ui/RoleEquipCultivateFormData.h"
#include "game/ui/UIExtension.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

using childviews::At;

namespace {

constexpr int SoundClick = 10001;
constexpr int SoundRefused = 10400;
// The "loadingAd" pages of the double button as the form's refresh sets them.
constexpr int PageNoVideo = 0;
constexpr int PageVideo = 1;
constexpr int PageTicket = 2;
// The same controller as the advertisement-loaded event sets it.
constexpr int PageLoaded = 0;
constexpr int PageNotLoaded = 1;
// The cultivation form opened from the jump panel counts as opened from an activity.
constexpr int JumpInterfaceSource = 2;

// Valid only for events derived from DBResponseEvent, because the cast is not checked. The
// advertisement event is read through its own type instead.
bool Succeeded(const fw::GameEventArgs& e) {
    return static_cast<const DBResponseEvent&>(e).ResponseResult == DBResponseResultEnum::SUCCESS;
}

// Fills one reward widget, or hides it when the list is shorter: with two items, the widget at
// index 2 disappears. The bounds test comes before the items are read, so an empty list hides them
// all.
void ShowItem(uikit::GObject* widget, const std::vector<VOUIItemInfo>& items, size_t index) {
    if (widget == nullptr) return;
    widget->SetVisible(index < items.size());
    if (index >= items.size()) return;
    if (PropItem* cell = PropItem::On(widget)) cell->Refresh(items[index], nullptr, 0);
}

// No SDK counts as purchases switched off.
bool PurchasesOn() {
    const ISDKCalls* sdk = GameEntry::SDKCalls();
    return sdk != nullptr && sdk->GetInpSwitch();
}

// A hero the jump panel offers: its row is shipped and the player does not own it yet.
bool HeroToWin(int roleId) {
    return DataTableUtility::LenientRow<DRNewRoleBase>(roleId) != nullptr &&
           !NewRoleManager::Instance().IsRoleUnlock(roleId);
}

// The click of a shortcut whose place may be locked: the place with the click sound, or the refusal
// sound and the toast of the place's unlock condition.
std::function<void()> Gated(bool open, std::vector<int> condition, std::function<void()> go) {
    // The lock state and condition are fixed when the entry is built. An unlock that happens while
    // the panel is open takes effect at the panel's next Refresh.
    return [open, condition = std::move(condition), go = std::move(go)] {
        if (open) {
            PlayFormSound(SoundClick);
            go();
        } else {
            PlayFormSound(SoundRefused);
            CommonUtilityUI::FlyUI_UnLock_Text(condition);
        }
    };
}

} // namespace

// ---- Jump panel ----

SurviveJumpPanel::SurviveJumpPanel()
    : m_Subscriptions(
          {{DBRoleUnlockEvent::EventId(), fw::EventHandler::Of(this, &SurviveJumpPanel::OnRoleUnlock)}}) {}

// Lets go of the hero event even if the panel was never closed, since its handler is bound to this
// object.
SurviveJumpPanel::~SurviveJumpPanel() {
    m_Subscriptions.UnsubscribeAll();
}

// Only looks up widgets and sets fixed texts; the entries wait for Open. Without a root the
// pointers stay null, which the other methods check for.
void SurviveJumpPanel::Init(uikit::GComponent* root) {
    m_Root = root;
    if (m_Root == nullptr) return;
    m_OpenAni = childviews::TransitionOf(m_Root, "OpenAni");
    auto* panel = At<uikit::GComponent>(m_Root, "panel");
    childviews::SetText(panel, "title", LocalizedText("text_survival_channel"));
    m_List = At<uikit::ListView>(panel, "list");
    childviews::SetText(m_Root, "tip", LocalizedText("text_battle_2_continue"));
    childviews::OnClick(m_Root, "bg", [this] { Close(); });
}

// Subscribes before filling the list, so a hero unlocked from here on leads to a new list.
void SurviveJumpPanel::Open() {
    m_Subscriptions.SubscribeAll();
    m_Open = true;
    if (m_Root != nullptr) m_Root->SetVisible(true);
    if (m_OpenAni != nullptr) m_OpenAni->Play();
    Refresh();
}

// Builds the entries from the current state each time, so an offer that no longer applies drops
// out. Their order here is the order on screen.
void SurviveJumpPanel::Refresh() {
    const FunctionUnlockManager& unlocks = FunctionUnlockManager::Instance();
    const DRGameBasic& basic = DataTableUtility::GetDRGameBasic();
    // Emptied first, or each refresh would add the same shortcuts again.
    m_Entries.clear();
    if (unlocks.IsDaricGiftUnlock() && MallManager::AdVideoExchangeGift().HasGift(DaricGiftId))
        m_Entries.push_back({"text_survival_WatchG", [] {
                                 PlayFormSound(SoundClick);
                                 MallManager::AdVideoExchangeGift().OpenDaricGift(false);
                             }});
    // The hero shortcuts go once the hero is owned, which is why the unlock event refreshes this
    // list.
    if (HeroToWin(GemHeroId))
        m_Entries.push_back({"text_survival_Gemunlock", [] {
                                 PlayFormSound(SoundClick);
                                 UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RoleEquipCultivateForm,
                                                         std::any(RoleEquipCultivateFormData{
                                                             .InterfaceSource = JumpInterfaceSource,
                                                             .RoleId = GemHeroId,
                                                             .RoleList = {GemHeroId}}));
                             }});
    // Listed even while sign-in is locked; the click then names the unlock condition instead of
    // opening the form.
    if (HeroToWin(SigninHeroId))
        m_Entries.push_back({"text_survival_Signin",
                             Gated(unlocks.IsSigninUnlock(), basic.SigninUnlock(),
                                   [] { UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::SigninForm); })});
    // Opens only when the feature is unlocked and purchases are switched on; the entry itself
    // depends only on the pack still being there.
    if (MallManager::FirstGift().HasFirstGift(FirstChargePackId))
        m_Entries.push_back(
            {"text_survival_Novice",
             Gated(unlocks.IsFirstChargeUnlock() && PurchasesOn(), basic.FirstChargeUnlock(),
                   [] { UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::FirstImpulseForm); })});
    // Left out for a player who already has ad removal or whose VIP level is above 1.
    if (!PermanentManager::Instance().HasBuy() && !VipManager::Instance().IsVipLevelGreaterThan(1))
        m_Entries.push_back({"text_survival_advertising",
                             Gated(unlocks.IsPermanentAdFreeGiftUnlock(), basic.PermanentAdFreeGiftUnlock(),
                                   [] { PermanentManager::Instance().OpenUiPermanentAdForm(1); })});
    if (m_List == nullptr) return;
    m_List->SetItemCount(static_cast<int>(m_Entries.size()));
    // Bound by both counts, so neither a missing child nor a missing entry is reached.
    for (int i = 0; i < m_List->ItemCount() && i < static_cast<int>(m_Entries.size()); ++i) {
        uikit::GObject* item = m_List->ChildAt(i);
        const VOSurviveWayJumpData& entry = m_Entries[static_cast<size_t>(i)];
        // The text key doubles as the child's name, so an entry can be told apart whatever its
        // position.
        item->SetName(entry.Title);
        childviews::SetText(item, "jump", LocalizedText(entry.Title));
        childviews::SetText(item, "goto", LocalizedText("text_item_btn_jump"));
        childviews::OnClick(item, "goto", entry.OpenAction);
    }
}

// The sound is optional because the form also closes the panel as part of its own opening and
// closing, where no click took place.
void SurviveJumpPanel::Close(bool sound) {
    m_Subscriptions.UnsubscribeAll();
    m_Open = false;
    if (sound) PlayFormSound(SoundClick);
    if (m_Root != nullptr) m_Root->SetVisible(false);
}

// A failed unlock leaves ownership as it was, so the list stays.
void SurviveJumpPanel::OnRoleUnlock(void*, const fw::GameEventArgs& e) {
    if (Succeeded(e)) Refresh();
}

// ---- Task rows ----

void SurviveWayTaskItem::Init(uikit::GComponent* root, std::function<void()> openJump) {
    m_Root = root;
    // The row does not know the jump panel; it keeps this callback and calls it for the hero task.
    m_OpenJump = std::move(openJump);
    if (m_Root == nullptr) return;
    m_Status = childviews::ControllerOf(m_Root, "status");
    m_Tip = At<uikit::TextField>(m_Root, "tip");
    m_Progress = At<uikit::TextField>(m_Root, "progress");
    // Reward names count from 0 here: the first widget is reward0.
    for (size_t i = 0; i < m_Rewards.size(); ++i)
        m_Rewards[i] = At<uikit::GObject>(m_Root, fw::Text::Format("reward{0}", i));
    if (auto* receive = At<uikit::Button>(m_Root, "receive")) {
        receive->SetTitle(LocalizedText("text_survival_receive"));
        // Reads m_Data at the time of the click, so one handler set here serves each later
        // refresh. It holds the row's address, which stays fixed in the form's array.
        receive->SetClick([this] {
            PlayFormSound(SoundClick);
            SurviveWayManager::Instance().ReceiveTaskReward(m_Data);
        });
    }
    if (auto* go = At<uikit::Button>(m_Root, "go")) {
        go->SetTitle(LocalizedText("text_survival_go"));
        go->SetClick([this] { OnGo(); });
    }
}

// Keeps a copy of the task for the two buttons, then redraws the row from it.
void SurviveWayTaskItem::Refresh(const VOSurviveWayTaskInfo& data) {
    m_Data = data;
    if (m_Progress != nullptr)
        m_Progress->SetText(fw::Text::Format("({0}/{1})", data.CurrentProgress, data.TotalProgress));
    // Keeps the status within the three pages: a value of 5 shows page 2 and -1 shows page 0.
    childviews::SetPage(m_Status, std::clamp(data.TaskStatus, 0, 2));
    if (m_Tip != nullptr) m_Tip->SetText(data.TaskTip);
    // Runs over the widgets, not the rewards: spare widgets are hidden, and rewards beyond the
    // last widget are not shown.
    for (size_t i = 0; i < m_Rewards.size(); ++i)
        ShowItem(m_Rewards[i], data.TaskReward, i);
}

void SurviveWayTaskItem::OnGo() {
    PlayFormSound(SoundClick);
    // Collecting heroes has several possible sources, so it opens the list of shortcuts; other
    // task types go to a single place by type and target.
    if (m_Data.TaskType == SurviveWayTaskEnum::GetRoleNum) {
        if (m_OpenJump) m_OpenJump();
        return;
    }
    SurviveWayManager::Jump(m_Data.TaskType, m_Data.TargetId);
}

// ---- The form ----

GameEventSubscriptions::HandlerList SurviveWayForm::Handlers() {
    return {
        {DBSurviveWayReceiveEvent::EventId(), fw::EventHandler::Of(this, &SurviveWayForm::OnReceiveEvent)},
        {DBSurviveWayRefreshEvent::EventId(), fw::EventHandler::Of(this, &SurviveWayForm::OnRefreshEvent)},
        {AdsLoadedRefreshEvent::EventId(), fw::EventHandler::Of(this, &SurviveWayForm::OnAdsLoaded)}};
}

SurviveWayForm::SurviveWayForm() : m_Subscriptions(Handlers()) {}

// Copies only the base part. The subscriptions are built for this object, since copied handlers
// would call the source form, and the rows and jump panel start fresh until OnInit.
SurviveWayForm::SurviveWayForm(const SurviveWayForm& other) : FGuiForm(other), m_Subscriptions(Handlers()) {}

SurviveWayForm::~SurviveWayForm() {
    // Needed when the form is destroyed without a close, because the handlers keep its address.
    m_Subscriptions.UnsubscribeAll();
}

void SurviveWayForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    // Set up before the rows, whose callbacks below open it.
    m_Jump.Init(At<uikit::GComponent>(UI, "jump"));
    m_Main = At<uikit::GComponent>(UI, "main");
    m_OpenAni = childviews::TransitionOf(m_Main, "OpenAni");
    m_PageReward = childviews::ControllerOf(m_Main, "pageReward");
    for (size_t i = 0; i < m_Rewards.size(); ++i)
        m_Rewards[i] = At<uikit::GObject>(m_Main, fw::Text::Format("reward{0}", i));
    if (auto* receive = At<uikit::Button>(m_Main, "receiveBtn")) {
        receive->SetTitle(LocalizedText("text_survival_receive"));
        receive->SetClick([this] { OnReceive(false); });
    }
    m_DoubleBtn = At<uikit::Button>(m_Main, "doubleBtn");
    if (m_DoubleBtn != nullptr) {
        // Both reward buttons end in the same method; the flag alone tells the doubled claim from
        // the plain one.
        m_DoubleBtn->SetClick([this] { OnReceive(true); });
        m_LoadingAd = childviews::ControllerOf(m_DoubleBtn, "loadingAd");
    }
    m_Page = At<uikit::TextField>(m_Main, "page");
    for (int i = 0; i < TaskRows; ++i)
        m_Tasks[static_cast<size_t>(i)].Init(At<uikit::GComponent>(m_Main, fw::Text::Format("task{0}", i)),
                                             [this] { m_Jump.Open(); });
    childviews::SetUrl(m_Main, "title", CommonUtilityUI::GetLocalizationImgUrl("qs_icon_biaoti"));
    childviews::SetText(m_Main, "rewardText", LocalizedText("text_survival_reward"));
    // One action shared by the background and the close button, so both sound and act alike.
    auto close = [this] {
        PlayFormSound(SoundClick);
        Close();
    };
    childviews::OnClick(UI, "bg", close);
    childviews::OnClick(m_Main, "close", close);
}

void SurviveWayForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload open ends here, before it reports the guide event, subscribes or asks the manager
    // for data.
    if (IsPreLoadUI || UI == nullptr) return;
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10072, "1", "Int_求生之路界面");
    if (m_OpenAni != nullptr) m_OpenAni->Play();
    // Hides a panel left visible by the layout or an earlier use, without the click sound.
    m_Jump.Close(false);
    m_Subscriptions.SubscribeAll();
    // Comes after subscribing and may close the form again at once, when the manager reports the
    // page reward as received.
    Refresh();
}

void SurviveWayForm::OnClose(bool isShutdown, const std::any& userData) {
    m_Subscriptions.UnsubscribeAll();
    // Also ends the panel's hero subscription, which would otherwise outlive the closed form.
    m_Jump.Close(false);
    FGuiForm::OnClose(isShutdown, userData);
}

// Redraws everything from one new snapshot, which the reward buttons later use as well.
void SurviveWayForm::Refresh() {
    SurviveWayManager& way = SurviveWayManager::Instance();
    // Checked before any data is fetched: once this is true the form closes and its widgets are
    // left alone.
    if (way.ReceivePageReward()) {
        Close();
        return;
    }
    m_Data = way.GetSurviveWayVOData();
    for (size_t i = 0; i < m_Rewards.size(); ++i)
        ShowItem(m_Rewards[i], m_Data.PageReward, i);
    // Page 1 means the page reward can be claimed. OnAdsLoaded reads this page back, so the value
    // has to stay in step with its test.
    childviews::SetPage(m_PageReward, m_Data.IsReceive ? 1 : 0);
    if (m_Page != nullptr) m_Page->SetText(LocalizedText("text_survival_piece", m_Data.PageIndex));
    const ISDKCalls* sdk = GameEntry::SDKCalls();
    // A ticket in hand goes before a loaded video; with neither, or with no SDK, the no-video page
    // is shown.
    childviews::SetPage(m_LoadingAd, AdsTicketManager::Instance().GetAdsTicketNum() > 0 ? PageTicket
                                     : sdk != nullptr && sdk->HasRewardedVideo()        ? PageVideo
                                                                                        : PageNoVideo);
    for (size_t i = 0; i < m_Tasks.size(); ++i) {
        SurviveWayTaskItem& row = m_Tasks[i];
        // Rows without a task are hidden: three tasks leave the rows from index 3 on invisible.
        // Tasks beyond the last row are not drawn.
        if (row.Root() != nullptr) row.Root()->SetVisible(i < m_Data.Tasks.size());
        if (i < m_Data.Tasks.size()) row.Refresh(m_Data.Tasks[i]);
    }
}

void SurviveWayForm::OnReceive(bool video) {
    // Tests the snapshot of the last Refresh. A page not yet complete gets only the refusal sound,
    // and no request is sent.
    if (!m_Data.IsReceive) {
        PlayFormSound(SoundRefused);
        return;
    }
    PlayFormSound(SoundClick);
    // Hands over the whole snapshot with the choice of video; the result comes back as the receive
    // event.
    SurviveWayManager::Instance().ReceiveTotalReward(m_Data, video);
}

void SurviveWayForm::OnReceiveEvent(void*, const fw::GameEventArgs& e) {
    if (!Succeeded(e)) return;
    const auto& receive = static_cast<const DBSurviveWayReceiveEvent&>(e);
    // The reward window is optional: a successful receive without reward data still refreshes the
    // page.
    if (receive.Reward) CommonUtilityUI::ShowGetReward(receive.Reward);
    Refresh();
}

void SurviveWayForm::OnRefreshEvent(void*, const fw::GameEventArgs& e) {
    if (Succeeded(e)) Refresh();
}

void SurviveWayForm::OnAdsLoaded(void*, const fw::GameEventArgs& e) {
    // Video loading matters only while the page reward can be claimed, so on other pages the event
    // changes nothing.
    if (childviews::PageOf(m_Main, "pageReward") != 1) return;
    const bool loaded = static_cast<const AdsLoadedRefreshEvent&>(e).isLoaded;
    childviews::SetPage(m_LoadingAd, loaded ? PageLoaded : PageNotLoaded);
    if (m_DoubleBtn != nullptr) m_DoubleBtn->SetEnabled(loaded);
}

} // namespace game
