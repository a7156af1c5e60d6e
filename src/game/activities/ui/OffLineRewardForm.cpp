/*
 * Shows the rewards gathered while the player was away, and offers quick hang-ups through a panel
 * inside the form. The form's Refresh takes a snapshot from the manager into m_Info, from which
 * the lists, the counters and the panel are filled. Clicks only send requests to the managers; the
 * results come back as events, and OnHangupEvent and OnReceiveEvent then refresh the form. A timer
 * renews the two time texts, and m_Sq plays the rewards' pop-in. The panel keeps its own copy of
 * the snapshot and listens to its events only between Show and Hide.
 */
#include "game/activities/ui/OffLineRewardForm.h"

#include <filesystem>
#include <string>
#include <utility>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/VideoPlayer.h"
#include "framework/time/TimeSpan.h"
#include "game/activities/OffLineRewardManager.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameTimer.h"
#include "game/core/GameTimerComponent.h"
#include "game/core/ISDKCalls.h"
#include "game/core/TextUtility.h"
#include "game/database/events/DBItemUpdateEvent.h"
#include "game/database/events/DBOffLineRewardHangupEvent.h"
#include "game/database/events/DBOffLineRewardReceiveEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/AdOffer.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/PermanentManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropCollectAnimEventArgs.h"
#include "game/ui/PropItem.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/UIExtension.h"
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

using childviews::At;
using childviews::ControllerOf;
using childviews::SetShown;
using childviews::SetText;

constexpr int SoundButton = 10102;
constexpr int SoundError = 10400;
constexpr int SoundClose = 10002;
constexpr int SoundPopIn = 10101;
constexpr int SoundPanelClose = 100000;
constexpr int SoundPanelButton = 140002;
constexpr int BattleEnergyFormId = 306;

OffLineRewardManager& Offline() {
    return OffLineRewardManager::Instance();
}

void SetPage(uikit::Controller* controller, int page) {
    if (controller != nullptr) controller->SetSelectedIndex(page);
}

// Without a tween manager this returns a default sequence, so users test IsActive before adding to
// it.
tween::Sequence NewSequence() {
    tween::TweenManager* tweens = tween::TweenManager::Current();
    return tweens != nullptr ? tweens->NewSequence() : tween::Sequence();
}

void Kill(tween::Sequence& sequence) {
    if (sequence.IsActive()) sequence.Kill(false);
}

// The battle clip's address: the streaming assets' folder and the file, as a regular path.
std::string ClipAddress() {
    // Without an app the bare clip name is returned. Otherwise folder and file are joined, dot
    // segments are folded and forward slashes are used: "data/./clips" with "a.mp4" would give
    // "data/clips/a.mp4".
    const engine::App* app = engine::App::Current();
    if (app == nullptr) return OffLineRewardForm::FightClip;
    return (app->StreamingPath() / OffLineRewardForm::FightClip).lexically_normal().generic_string();
}

// Takes a plain number so that forms known here only by id, such as BattleEnergyFormId, open the
// same way as named ones.
void OpenForm(int id, const std::any& data = {}) {
    UIExtension::OpenUIForm(GameEntry::UI(), static_cast<UIFormId>(id), data);
}

} // namespace

// ---- The quick hang-up panel ----

QuickHangUpPanel::QuickHangUpPanel(uikit::GComponent* root)
    : UIPanelLogicBase(root),
      m_Subscriptions(
          {{AdsLoadedRefreshEvent::EventId(), fw::EventHandler::Of(this, &QuickHangUpPanel::OnAdsLoaded)},
           {DBItemUpdateEvent::EventId(), fw::EventHandler::Of(this, &QuickHangUpPanel::OnItemUpdate)}}) {}

// The handlers are bound to this panel, so they must be gone before it is.
QuickHangUpPanel::~QuickHangUpPanel() {
    m_Subscriptions.UnsubscribeAll();
}

void QuickHangUpPanel::OnInitUI(uikit::GComponent* root) {
    if (root == nullptr) return;
    SetText(root, "Title", LocalizedText("text_hangup_pay"));
    SetText(root, "Tips", LocalizedText("text_hangup_hint1"));
    // The backdrop and the close button share one action.
    for (const char* close : {"bg", "CloseBtn"})
        childviews::OnClick(root, close, [this] {
            PlayFormSound(SoundPanelClose);
            Hide();
        });
    m_RewardList = At<uikit::ListView>(root, "rewardList");
    if (m_RewardList != nullptr)
        m_RewardList->SetItemRenderer([this](int index, uikit::GObject* item) {
            // The row is read from m_Items when the cell is drawn, so Refresh fills m_Items before
            // it sets the count.
            if (index < 0 || static_cast<size_t>(index) >= m_Items.size()) return;
            if (PropItem* cell = PropItem::On(item))
                cell->Refresh(m_Items[static_cast<size_t>(index)], nullptr, 0);
        });
    m_AdRewardBtn = At<uikit::Button>(root, "AdRewardBtn");
    if (m_AdRewardBtn != nullptr) {
        m_AdRewardBtn->SetTitle(LocalizedText("text_hangup_free"));
        m_AdRewardBtn->SetClick([this] { OnAdReward(); });
    }
    m_EnergyBtn = At<uikit::Button>(root, "EnergyBtn");
    if (m_EnergyBtn != nullptr) m_EnergyBtn->SetClick([this] { OnEnergy(); });
    m_EnergyTips = At<uikit::TextField>(root, "EnergyTips");
    m_ShowCtrl = ControllerOf(root);
    m_LoadingAd = root->GetController("loadingAd");
    // The first transition serves as the show animation; the count is checked because a root may
    // have none.
    m_ShowAni = root->TransitionCount() > 0 ? root->TransitionAt(0) : nullptr;
    // The panel starts hidden and appears through Show.
    root->SetVisible(false);
}

void QuickHangUpPanel::OnClose() {
    // Hiding first drops the snapshot and the subscriptions before the base closes.
    Hide();
    UIPanelLogicBase::OnClose();
}

bool QuickHangUpPanel::IsShown() const {
    return m_UIRoot != nullptr && m_UIRoot->Visible();
}

// May be called while the panel is already visible, as happens after a quick hang-up: the
// animation replays and the new snapshot replaces the old one.
void QuickHangUpPanel::Show(const VOOffLineRewardInfo& info) {
    if (m_UIRoot == nullptr) return;
    m_UIRoot->SetVisible(true);
    if (m_ShowAni != nullptr) m_ShowAni->Play();
    m_Info = info;
    // The check keeps a repeated Show from subscribing the handlers a second time.
    if (!m_Subscriptions.IsSubscribed()) m_Subscriptions.SubscribeAll();
    // Comes after m_Info is set, because Refresh returns at once without it.
    Refresh();
}

void QuickHangUpPanel::Hide() {
    if (m_UIRoot != nullptr) m_UIRoot->SetVisible(false);
    // With the snapshot gone, a Refresh that arrives after hiding does nothing.
    m_Info.reset();
    m_Subscriptions.UnsubscribeAll();
}

void QuickHangUpPanel::Refresh() {
    if (m_UIRoot == nullptr || !m_Info) return;
    BattleEnergyManager& energy = BattleEnergyManager::Instance();
    // Without an energy row the cost is 0.
    const int cost = energy.DrEnergy() != nullptr ? energy.DrEnergy()->Hangingconsumption() : 0;
    const std::string costText = std::to_string(cost);
    if (m_EnergyBtn != nullptr)
        m_EnergyBtn->SetTitle("X" + (energy.GetCurrentEnergyNum() < cost
                                         ? "[color=#BD253E]" + costText + "[/color]"
                                         : costText));
    if (m_EnergyTips != nullptr)
        m_EnergyTips->SetText(LocalizedText("text_hangup_frequency", m_Info->HangUpNum_Energy));
    // The page belongs to the button's second controller, hence the test for more than one.
    if (m_Info->HangUpNum_Energy == 0 && m_EnergyBtn != nullptr && m_EnergyBtn->ControllerCount() > 1)
        SetPage(m_EnergyBtn->ControllerAt(1), 1);
    if (m_Info->HangUpNum_Ad == 0) SetPage(m_ShowCtrl, 1);
    if (m_AdRewardBtn != nullptr) {
        // Page 1 means a ticket can pay. Page 0 covers both a purchase and having no ticket, so
        // OnAdsLoaded has to ask HasBuy separately.
        uikit::Controller* icon = m_AdRewardBtn->GetController("IconCtrl");
        if (PermanentManager::Instance().HasBuy()) {
            SetPage(icon, 0);
            SetShown(m_AdRewardBtn, "noAds", true);
        } else {
            SetShown(m_AdRewardBtn, "noAds", false);
            SetPage(icon, AdsTicketManager::Instance().GetAdsTicketNum() > 0 ? 1 : 0);
        }
    }
    m_Items = Offline().FastHangupPreview();
    if (m_RewardList != nullptr) m_RewardList->SetItemCount(static_cast<int>(m_Items.size()));
}

void QuickHangUpPanel::OnAdReward() {
    PlayFormSound(SoundPanelButton);
    // A purchase takes precedence over tickets: three tickets give true without the purchase and
    // false with it.
    const bool ticketChoice =
        !PermanentManager::Instance().HasBuy() && AdsTicketManager::Instance().GetAdsTicketNum() > 0;
    // The callback captures nothing from the panel, so it can run after the panel has been hidden
    // or destroyed.
    AdOffer::Pay(ticketChoice, AdPosName, AdPosId, [] { Offline().FastHangUpAd(); });
}

void QuickHangUpPanel::OnEnergy() {
    // The remaining runs are checked before any energy is spent, so a click with none left costs
    // nothing.
    if (Offline().GetFastHangupNumEnergy() < 1) {
        PlayFormSound(SoundError);
        return;
    }
    PlayFormSound(SoundPanelButton);
    // The run is requested only once the energy has been consumed; if that fails, the energy form
    // opens instead.
    if (BattleEnergyManager::Instance().ConsumeEnergyHangUp())
        Offline().FastHangUpEnergy();
    else
        OpenForm(BattleEnergyFormId);
}

void QuickHangUpPanel::OnAdsLoaded(void*, const fw::GameEventArgs&) {
    if (PermanentManager::Instance().HasBuy() || m_AdRewardBtn == nullptr) return;
    uikit::Controller* icon = m_AdRewardBtn->GetController("IconCtrl");
    // The loading page matters only while the panel is on page 0 and the button would play a
    // video, meaning no purchase and no ticket icon. Page 0 then stands for a video that is ready
    // and page 1 for none, which includes having no SDK.
    if (m_ShowCtrl != nullptr && m_ShowCtrl->SelectedIndex() == 0 && icon != nullptr &&
        icon->SelectedIndex() == 0) {
        const ISDKCalls* sdk = GameEntry::SDKCalls();
        SetPage(m_LoadingAd, sdk != nullptr && sdk->HasRewardedVideo() ? 0 : 1);
    }
}

void QuickHangUpPanel::OnItemUpdate(void*, const fw::GameEventArgs& e) {
    // The energy amount decides the colour of the cost, so updates of other items are ignored.
    if (static_cast<const DBItemUpdateEvent&>(e).ItemId == EnergyItemId) Refresh();
}

// ---- The form ----

GameEventSubscriptions::HandlerList OffLineRewardForm::Handlers() {
    return {{DBOffLineRewardHangupEvent::EventId(),
             fw::EventHandler::Of(this, &OffLineRewardForm::OnHangupEvent)},
            {DBOffLineRewardReceiveEvent::EventId(),
             fw::EventHandler::Of(this, &OffLineRewardForm::OnReceiveEvent)}};
}

OffLineRewardForm::OffLineRewardForm() : m_Subscriptions(Handlers()) {}

// The copy takes only the base and binds the handlers to itself; copied ones would still call the
// source form.
OffLineRewardForm::OffLineRewardForm(const OffLineRewardForm& other)
    : UIFormBase(other), m_Subscriptions(Handlers()) {}

OffLineRewardForm::~OffLineRewardForm() {
    m_Subscriptions.UnsubscribeAll();
    // The timer's actions hold a raw this, so it is destroyed along with the form.
    if (m_GameTimer) m_GameTimer->Destroy();
}

void OffLineRewardForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    m_VideoPlayer = GetGameObject().GetComponent<engine::VideoPlayer>();
    // Set before the UI check, so the player gets its clip address even when the form has no UI.
    if (m_VideoPlayer != nullptr) m_VideoPlayer->Url = ClipAddress();
    if (UI == nullptr) return;
    m_OpenAni = UI->GetTransition("OpenAni");
    m_RewardCtrl = UI->GetController("reward");
    m_Time = At<uikit::TextField>(UI, "time");
    m_RewardTitleList = At<uikit::ListView>(UI, "rewardTitleList");
    if (m_RewardTitleList != nullptr)
        m_RewardTitleList->SetItemRenderer(
            [this](int index, uikit::GObject* item) { RenderTitle(index, item); });
    m_RewardList = At<uikit::ListView>(UI, "rewardList");
    if (m_RewardList != nullptr)
        m_RewardList->SetItemRenderer([this](int index, uikit::GObject* item) { RenderReward(index, item); });
    m_HangupNum = At<uikit::TextField>(UI, "hangupNum");
    m_HangupBtn = At<uikit::Button>(UI, "hangupBtn");
    if (m_HangupBtn != nullptr) {
        m_HangupStatu = m_HangupBtn->GetController("statu");
        SetText(m_HangupBtn, "free", LocalizedText("text_hangup_free"));
        m_HangupBtn->SetClick([this] { OnHangup(); });
    }
    m_QuickHangUpBtn = At<uikit::Button>(UI, "QuickHangUpBtn");
    if (m_QuickHangUpBtn != nullptr) {
        m_QuickHangUpBtn->SetTitle(LocalizedText("text_hangup_pay"));
        m_QuickHangUpBtn->SetClick([this] {
            PlayFormSound(SoundButton);
            ShowQuickHangUpPanel();
        });
    }
    m_ReceiveBtn = At<uikit::Button>(UI, "receiveBtn");
    if (m_ReceiveBtn != nullptr) {
        m_ReceiveBtn->SetTitle(LocalizedText("text_hangup_receive"));
        m_ReceiveBtn->SetClick([this] { OnReceive(); });
    }
    childviews::SetUrl(UI, "title", CommonUtilityUI::GetLocalizationImgUrl("set_img_lixianshou"));
    SetText(UI, "timeTitle", LocalizedText("text_hangup_time"));
    SetText(UI, "tip", LocalizedText("text_hangup_tips"));
    SetText(UI, "rewardText", LocalizedText("text_hangup_title"));
    SetText(UI, "noRewardText", LocalizedText("text_hangup_hint2"));
    SetText(UI, "hangupTip", LocalizedText("text_hangup_hint1"));
    // The player's render target becomes the loader's picture, which is how the clip appears
    // inside the form.
    if (m_VideoPlayer != nullptr) childviews::SetUrl(UI, "fightRender", m_VideoPlayer->Target);
    if (auto* close = At<uikit::Button>(UI, "closeBtn")) {
        SetText(close, "BtnText", LocalizedText("text_role_1_btn_return"));
        close->SetClick([this] {
            PlayFormSound(SoundClose);
            Close();
        });
    }
    // The panel is added even when its root isn't found; its methods check the root themselves.
    // OnOpen uses m_Panel without a check, relying on this line having run whenever UI exists.
    m_Panel = &AddPanel<QuickHangUpPanel>(At<uikit::GComponent>(UI, "QuickHangUpPanel"));
}

void OffLineRewardForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    if (IsPreLoadUI || UI == nullptr) return;
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10032, "1", "Int_挂机界面");
    if (m_VideoPlayer != nullptr && !m_VideoPlayer->IsPlaying()) m_VideoPlayer->Play();
    // Set before Refresh, because RenderReward animates the items only while this flag is true.
    m_IsOpen = true;
    if (m_OpenAni != nullptr) m_OpenAni->Play();
    // Clears whatever an earlier opening left in the panel, before the open data decides whether
    // to show it.
    m_Panel->Hide();
    m_Subscriptions.SubscribeAll();
    RedTagBinding::Subscribe(QuickHangUpRedTag, m_QuickHangUpBtn != nullptr
                                                    ? At<uikit::GObject>(m_QuickHangUpBtn, "redTag.effect")
                                                    : nullptr);
    // Has to precede the panel's Show below, which is handed the m_Info filled here.
    Refresh();
    // any_cast matches the exact type, and a string literal put into std::any is stored as const
    // char*. Both forms are therefore tried, and the character pointer is also checked for null.
    const auto* text = std::any_cast<std::string>(&userData);
    const auto* chars = std::any_cast<const char*>(&userData);
    if ((text != nullptr && *text == OpenQuickHangUpPanelData) ||
        (chars != nullptr && *chars != nullptr && std::string(*chars) == OpenQuickHangUpPanelData))
        m_Panel->Show(m_Info);
    if (m_GameTimer) {
        m_GameTimer->Restart();
    } else if (GameTimerComponent* timers = GameEntry::GameTimer()) {
        m_GameTimer = timers->CreateTimer();
        m_GameTimer->IntervalTime = 1;
        m_GameTimer->Times = -1;
        // Start and interval both write the times, so the texts are set as soon as the timer
        // starts.
        m_GameTimer->OnStartAction += [this](GameTimer&, const std::any&) { RefreshTime(); };
        m_GameTimer->OnIntervalAction += [this](GameTimer&, const std::any&) { RefreshTime(); };
        m_GameTimer->Start();
    }
}

void OffLineRewardForm::OnClose(bool isShutdown, const std::any& userData) {
    // A preloaded form started none of this in OnOpen, so there is nothing to undo.
    if (!IsPreLoadUI) {
        Kill(m_Sq);
        if (m_GameTimer) {
            m_GameTimer->Destroy();
            // Cleared so that the next OnOpen creates a new timer instead of restarting a
            // destroyed one.
            m_GameTimer.reset();
        }
        m_Subscriptions.UnsubscribeAll();
        RedTagBinding::UnSubscribe(QuickHangUpRedTag);
        if (m_VideoPlayer != nullptr) m_VideoPlayer->Stop();
    }
    UIFormBase::OnClose(isShutdown, userData);
}

void OffLineRewardForm::Refresh() {
    // The previous pop-in is stopped first, so its pending steps don't run against the cells about
    // to be refilled.
    Kill(m_Sq);
    m_Sq = NewSequence();
    // The delay goes in before the reward list is filled, since RenderReward appends its steps to
    // this sequence. The first item thus pops in after 0.4.
    if (m_Sq.IsActive()) m_Sq.AppendDelay(0.4f);
    m_Info = Offline().GetViewData();
    const bool accrued = Offline().OffLineMinutes() >= 1;
    if (accrued) {
        if (m_RewardList != nullptr) m_RewardList->SetItemCount(static_cast<int>(m_Info.Reward.size()));
        // Cleared after the first real filling, so later refreshes draw the items at once. An
        // opening with nothing gathered leaves the flag set, and the pop-in waits for the first
        // filling that has rewards.
        m_IsOpen = false;
    } else if (m_RewardList != nullptr) {
        m_RewardList->SetItemCount(0);
    }
    if (m_RewardTitleList != nullptr)
        m_RewardTitleList->SetItemCount(static_cast<int>(m_Info.TitleReward.size()));
    SetPage(m_RewardCtrl, accrued ? 1 : 0);
    // The limit is HangupNum plus one. With HangupNum 3, none taken shows 4 left on page 1, two
    // taken shows 2 left on page 2, and four taken shows 0 left on page 0 with the cooling title.
    const int taken = Offline().GetFastHangupNum();
    if (m_HangupNum != nullptr)
        m_HangupNum->SetText(LocalizedText("text_hangup_frequency", m_Info.HangupNum - taken + 1));
    RefreshTime();
    SetText(m_HangupBtn, "num", std::to_string(m_Info.HangupDiam));
    if (taken == 0) {
        SetPage(m_HangupStatu, 1);
        if (m_HangupBtn != nullptr) m_HangupBtn->SetTitle(LocalizedText("text_hangup_pay"));
    } else if (taken < m_Info.HangupNum + 1) {
        SetPage(m_HangupStatu, 2);
        if (m_HangupBtn != nullptr) m_HangupBtn->SetTitle(LocalizedText("text_hangup_pay"));
    } else {
        SetPage(m_HangupStatu, 0);
        if (m_HangupBtn != nullptr) m_HangupBtn->SetTitle(LocalizedText("text_hangup_cooling"));
    }
}

void OffLineRewardForm::RefreshTime() {
    if (m_Time != nullptr) m_Time->SetText(TextUtility::GetTimeString(Offline().GetOffLineTime(), 1));
    // Without a clock the time span keeps its default value, and a countdown that yields no text
    // is written as an empty string.
    fw::TimeSpan left;
    if (DateTimeComponent* clock = GameEntry::DateTime()) left = clock->GetRefreshTimeCountDown();
    SetText(m_HangupBtn, "time", TextUtility::GetRefreshTimeing(left).value_or(""));
}

void OffLineRewardForm::RenderTitle(int index, uikit::GObject* item) {
    if (index < 0 || static_cast<size_t>(index) >= m_Info.TitleReward.size()) return;
    const VOItemInfo& info = m_Info.TitleReward[static_cast<size_t>(index)];
    childviews::SetUrl(item, "icon", info.Icon);
    SetText(item, "num", "+" + UIExtension::GetString(static_cast<float>(info.Num), 0));
    // Only these two item ids get the per-30-minutes suffix.
    if (info.Id == 3007 || info.Id == 2007) SetText(item, "text", "/30m");
}

void OffLineRewardForm::RenderReward(int index, uikit::GObject* item) {
    if (index < 0 || static_cast<size_t>(index) >= m_Info.Reward.size() || item == nullptr) return;
    const VOUIItemInfo& info = m_Info.Reward[static_cast<size_t>(index)];
    // The stored data is read back by OnReceiveEvent with an any_cast to VOUIItemInfo, so the type
    // put in here must stay exactly that.
    item->SetData(info);
    if (PropItem* cell = PropItem::On(item)) cell->Refresh(info, nullptr, 0);
    // Outside the first filling, or without a running sequence, the item is left as drawn. Hiding
    // it with no sequence to show it again would lose it.
    if (!m_IsOpen || !m_Sq.IsActive()) return;
    // The first filling after the opening pops the items in one after another.
    item->SetVisible(false);
    // The step runs later, when the list may already have dropped the item. The life token is
    // tested before the raw pointer is touched.
    m_Sq.AppendCall([item, alive = item->LifeToken()] {
        if (alive.expired()) return;
        item->SetScale(1.5f, 1.5f);
        item->SetVisible(true);
        PlayFormSound(SoundPopIn);
    });
    // Each item shrinks from 1.5 to normal size in 0.1 before the next item's call, which gives
    // the one-by-one rhythm.
    m_Sq.Append(uikit::UITween::Scale(*item, engine::Vector2(1.f, 1.f), 0.1f));
}

void OffLineRewardForm::OnHangup() {
    // Page 0 is the cooling state set by Refresh. It only selects the sound here; the request goes
    // to the manager in both cases.
    PlayFormSound(m_HangupStatu != nullptr && m_HangupStatu->SelectedIndex() == 0 ? SoundError : SoundButton);
    Offline().FastHangup();
}

void OffLineRewardForm::OnReceive() {
    PlayFormSound(SoundButton);
    // Uses the same one-minute threshold as Refresh, so with no rewards on show the button just
    // closes the form.
    if (Offline().OffLineMinutes() >= 1)
        Offline().Receive(false);
    else
        Close();
}

void OffLineRewardForm::ShowQuickHangUpPanel() {
    if (m_Panel != nullptr) m_Panel->Show(m_Info);
}

void OffLineRewardForm::OnHangupEvent(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBOffLineRewardHangupEvent&>(e);
    if (args.ResponseResult == DBResponseResultEnum::FAILURE) return;
    if (args.Reward) OpenForm(static_cast<int>(UIFormId::CommonGetRewardForm), args.Reward);
    // Refresh renews m_Info first, so the panel shows the counts left after this hang-up. The
    // panel is shown here even if it was hidden before.
    Refresh();
    ShowQuickHangUpPanel();
}

void OffLineRewardForm::OnReceiveEvent(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBOffLineRewardReceiveEvent&>(e);
    if (args.ResponseResult == DBResponseResultEnum::FAILURE) return;
    // The flying items are collected before the Refresh at the end, which refills or empties the
    // list they are read from.
    std::vector<VOPropCollectAnimInfo> fly;
    if (m_RewardList != nullptr)
        for (int i = 0; i < m_RewardList->ChildCount(); ++i) {
            uikit::GObject* item = m_RewardList->ChildAt(i);
            // Hidden items, such as those still waiting for their pop-in, are skipped, as are
            // items whose data is of another type.
            const auto* info =
                item != nullptr && item->Visible() ? std::any_cast<VOUIItemInfo>(&item->Data()) : nullptr;
            if (info == nullptr) continue;
            // The flight starts at the origin of the item's first child, or of the item itself
            // when it has none, converted to the form's coordinates.
            uikit::GObject* first = item->AsCom() != nullptr && item->AsCom()->ChildCount() > 0
                                        ? item->AsCom()->ChildAt(0)
                                        : item;
            fly.emplace_back(*info, first->ToSpaceOf({0.0f, 0.0f}, UI));
        }
    // The event is fired only when there is something to fly; the refresh follows either way.
    if (!fly.empty()) FireGameEvent(this, PropCollectAnimEventArgs::Create(fly));
    Refresh();
}

} // namespace game
