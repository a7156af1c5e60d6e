/*
 * Draws the sign-in cycle from the slots SigninManager returns and turns clicks into claims on
 * that manager. The form splits the slots over two rows and each row hands them to its cells. A
 * claim changes nothing on screen by itself: its result comes back as an event, and a successful
 * one makes the form read the slots again. The day found by that read, m_CurrentDay, links the
 * double button to its later claim and is checked again before use. Events are heard only between
 * a real open and the close, and the countdown runs from the form's update.
 */
#include "game/activities/ui/SigninForm.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/text/Text.h"
#include "framework/time/TimeSpan.h"
#include "game/activities/SigninManager.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameTimer.h"
#include "game/core/ISDKCalls.h"
#include "game/core/UIEffectComponent.h"
#include "game/core/utility/CommonUtility.h"
#include "game/database/events/DBSigninDailyRefreshEvent.h"
#include "game/database/events/DBSingninReceiveRewardEvent.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/PermanentManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/ItemGetWay.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/RoleEquipCultivateFormData.h"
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

using childviews::At;

namespace {

constexpr int SoundClose = 110004;
constexpr int SoundClaim = 110001;
constexpr int SoundDetail = 110002;
constexpr int SoundHero = 110003;
// The reward type of a slot that gives a hero. Such slots feed the titles, and the double button
// stays hidden while one is the claimable slot.
constexpr int HeroSlotType = 2;
// The first controller page of the double button: a video (or ad removal), a ticket, no video.
constexpr int PageVideo = 0;
constexpr int PageTicket = 1;
constexpr int PageNoVideo = 2;
// The hero cell shows its stars only from two stars on.
constexpr int StarsShownFrom = 2;

// Pads to at least two digits: 7 gives "07", 12 stays "12" and 100 keeps its three digits. A
// negative value would come out as "0-5", so the caller clamps the time first.
std::string TwoDigits(int value) {
    return fw::Text::Format("{0}{1}", value < 10 ? "0" : "", value);
}

} // namespace

// ---- Slot cells ----

void SigninItem::Init(uikit::GComponent* entry) {
    m_Entry = entry;
    m_Available = childviews::TransitionOf(entry, "available");
    m_Item = At<uikit::GComponent>(entry, "item");
    childviews::SetText(m_Item, "canGet", LocalizedText("text_sign_Available"));
    // The click holds this cell's address, so the cell must not move once it is set up; the fixed
    // arrays in the row and the form keep it in place.
    if (m_Item != nullptr) m_Item->SetClick([this] { OnClick(); });
}

// Keeps a copy of the slot, because the click acts on the state and day long after the caller's
// vector is gone. The day label is written first and the countdown, if there is one, goes over it
// at the end.
void SigninItem::Refresh(const VOSigninInfo& info, bool countdown) {
    m_Info = info;
    m_Countdown = countdown;
    if (m_Item == nullptr) return;
    const int day = info.SignDayIndex;
    // The day picks both backgrounds: day 3 takes signin_btn_2_3 and signin_btn_3.
    childviews::SetUrl(m_Item, "bg", fw::Text::Format("ui://Ui_Signin/signin_btn_2_{0}", day));
    childviews::SetUrl(m_Item, "bg2", fw::Text::Format("ui://Ui_Signin/signin_btn_{0}", day));
    childviews::SetPage(m_Item, info.SignState, "receive");
    // Stops a delay still waiting from an earlier refresh; otherwise the highlight could play on a
    // slot that has just been claimed, or twice on one still open.
    if (m_AvailableDelay) m_AvailableDelay->Destroy();
    m_AvailableDelay.reset();
    if (info.SignState == 1 && m_Available != nullptr) {
        uikit::Transition* available = m_Available;
        m_AvailableDelay = CommonUtility::DelayExecute(
            0.2f, [available] { available->Play(); }, true);
    }
    // Reward types count from 1 and pages from 0, so a hero slot of type 2 shows page 1.
    childviews::SetPage(m_Item, info.RewardInfo.RewardType - 1, "type");
    childviews::SetText(m_Item, "time", LocalizedText("text_sign_day2", day));
    const VORewardInfo& reward = info.RewardInfo;
    // An item wins over a hero when both are set. With neither, the icon and amount of the last
    // refresh stay as they were.
    if (reward.ItemInfo) {
        childviews::SetText(m_Item, "amount", std::to_string(reward.ItemInfo->Num));
        childviews::SetUrl(
            m_Item, "propIcon",
            RewardUtility::GetVOUIItemInfoIcon(RewardUtility::VORewardInfoToVOUIItemInfo(reward)));
    } else if (reward.RoleInfo) {
        const int roleId = reward.RoleInfo->RoleId;
        // The final 1 follows the id directly: hero 12 uses icon_role_121.
        childviews::SetUrl(m_Item, "roleIcon", fw::Text::Format("ui://Icon_Role/icon_role_{0}1", roleId));
        const int stars = reward.RoleInfo->RoleStar;
        if (auto* star = At<uikit::ListView>(m_Item, "star"))
            star->SetItemCount(stars < StarsShownFrom ? 0 : stars);
        // Shown by the same rule as the star list: one star gives an empty list and hides this
        // part, three stars give three entries and show it.
        childviews::SetShown(m_Item, "n53", stars >= StarsShownFrom);
    }
    // Puts the time left in place of the day label at once instead of waiting for the next update.
    Tick();
}

void SigninItem::Tick() {
    // A cell that does not count down leaves here, which keeps the day label Refresh wrote.
    if (!m_Countdown || m_Item == nullptr) return;
    const SigninManager& signin = SigninManager::Instance();
    fw::TimeSpan left = signin.SigninRefreshTime() - GameClock::Now();
    // The refresh time can pass before the daily refresh event redraws the cells; until then the
    // text rests at 00:00:00 and does not go negative.
    if (left.Ticks() < 0) left = fw::TimeSpan();
    // Whole hours over the full span, not the hour within a day: one day, two hours and five
    // minutes reads 26:05:00.
    const int hours = static_cast<int>(left.TotalHours());
    childviews::SetText(m_Item, "time",
                        fw::Text::Format("{0}:{1}:{2}", TwoDigits(hours), TwoDigits(left.Minutes()),
                                         TwoDigits(left.Seconds())));
}

void SigninItem::OnClick() {
    switch (m_Info.SignState) {
    case 0:
        PlayFormSound(SoundDetail);
        ItemGetWay::ShowReward(m_Info.RewardInfo);
        break;
    case 1:
        PlayFormSound(SoundClaim);
        // False asks for the plain reward. The cell keeps its look until the receive event makes
        // the form refresh.
        SigninManager::Instance().ReceiveSigninReward(m_Info.SignDayIndex, false);
        break;
    default:
        break;
    }
}

void SigninItemList::Init(uikit::ListView* list) {
    m_List = list;
    if (m_List == nullptr) return;
    // The count comes first, since the children taken below exist only once the list has been
    // filled.
    m_List->SetItemCount(SlotsPerList);
    for (int i = 0; i < SlotsPerList && i < m_List->ItemCount(); ++i)
        m_Items[static_cast<size_t>(i)].Init(m_List->ChildAt(i)->AsCom());
}

void SigninItemList::Refresh(const std::vector<VOSigninInfo>& slots, bool todaySigned,
                             int currentSigninDays) {
    // Stops at the shorter of cells and slots: surplus slots are not shown, and cells without a
    // slot keep their last content.
    for (size_t i = 0; i < m_Items.size() && i < slots.size(); ++i) {
        const VOSigninInfo& slot = slots[i];
        // With three days signed and today's claim done, day 4 counts down. Before today's claim
        // no cell does.
        const bool countdown =
            todaySigned && slot.SignDayIndex == currentSigninDays + 1 && slot.SignDayIndex != 1;
        if (m_List != nullptr && static_cast<int>(i) < m_List->ItemCount())
            m_List->ChildAt(static_cast<int>(i))->SetName(fw::Text::Format("day_{0}", slot.SignDayIndex));
        m_Items[i].Refresh(slot, countdown);
    }
}

void SigninItemList::Tick() {
    for (SigninItem& item : m_Items)
        item.Tick();
}

// ---- The form ----

GameEventSubscriptions::HandlerList SigninForm::Handlers() {
    return {{DBSingninReceiveRewardEvent::EventId(), fw::EventHandler::Of(this, &SigninForm::OnReceive)},
            {DBSigninDailyRefreshEvent::EventId(), fw::EventHandler::Of(this, &SigninForm::OnDailyRefresh)},
            {AdsLoadedRefreshEvent::EventId(), fw::EventHandler::Of(this, &SigninForm::OnAdsLoaded)}};
}

SigninForm::SigninForm() : m_Subscriptions(Handlers()) {}

// The handlers are built anew for the copy because they are bound to an object; copied ones would
// call the source form. The widget pointers start out null and are looked up by the copy's own
// OnInit.
SigninForm::SigninForm(const SigninForm& other) : FGuiForm(other), m_Subscriptions(Handlers()) {}

SigninForm::~SigninForm() {
    // Covers a form destroyed without a close, as the handlers would otherwise point at a dead
    // object.
    m_Subscriptions.UnsubscribeAll();
}

void SigninForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    childviews::OnClick(UI, "bg", [this] {
        PlayFormSound(SoundClose);
        Close();
    });
    m_Window = At<uikit::GComponent>(UI, "window");
    if (UIEffectComponent* effects = GameEntry::UIEffect()) {
        const std::pair<const char*, int> shown[] = {
            {"1007.effect", 10055}, {"1007.effect0", 10058}, {"1017.effect", 10062}, {"1017.effect0", 10056}};
        for (const auto& [path, id] : shown)
            if (auto* graph = At<uikit::GGraph>(m_Window, path)) effects->ShowUIEffect(id, *graph, nullptr);
    }
    m_IsFarstWeek = childviews::ControllerOf(m_Window, "isFarstWeek");
    m_RoleIcon = childviews::ControllerOf(m_Window, "roleIcon");
    m_Title = At<uikit::GComponent>(m_Window, "title");
    // Widget names count from 1 and the arrays from 0, so index 0 holds title1 and roleName1.
    for (int i = 0; i < 3; ++i) {
        childviews::SetText(m_Title, fw::Text::Format("give{0}", i + 1),
                            LocalizedText("text_sign_everyday2"));
        m_Titles[static_cast<size_t>(i)] = At<uikit::TextField>(m_Title, fw::Text::Format("title{0}", i + 1));
        m_RoleNames[static_cast<size_t>(i)] =
            At<uikit::TextField>(m_Title, fw::Text::Format("roleName{0}", i + 1));
    }
    childviews::OnClick(m_Window, "DetailsBtn", [this] { OnDetails(); });
    childviews::SetText(m_Window, "tips", LocalizedText("text_sign_hint"));
    m_Lists[0].Init(At<uikit::ListView>(m_Window, "List1"));
    m_Lists[1].Init(At<uikit::ListView>(m_Window, "List2"));
    // Emptied first so that a second initialization does not list the same transitions twice.
    m_OpenAni.clear();
    for (const char* path : {"", "1007", "1007.n4", "1017", "1017.n15", "1017.n10", "title.star"}) {
        // The empty path stands for the window itself. Owners without the transition are left out,
        // so OnOpen can play the list with no null checks.
        uikit::GObject* owner =
            *path == '\0' ? static_cast<uikit::GObject*>(m_Window) : At<uikit::GObject>(m_Window, path);
        if (uikit::Transition* open = childviews::TransitionOf(owner, "OpenAni")) m_OpenAni.push_back(open);
    }
    m_DoubleReward = At<uikit::Button>(m_Window, "DoubleReward");
    if (m_DoubleReward != nullptr) {
        m_DoubleReward->SetTitle(LocalizedText("text_sign_Double"));
        m_DoubleReward->SetClick([this] { OnDoubleReward(); });
    }
}

void SigninForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload open stops before subscribing, so it plays nothing, reports no guide event and
    // hears no events.
    if (IsPreLoadUI || UI == nullptr) return;
    m_Subscriptions.SubscribeAll();
    for (uikit::Transition* open : m_OpenAni)
        open->Play();
    Refresh();
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10074, "1", "Int_签到界面");
}

void SigninForm::OnClose(bool isShutdown, const std::any& userData) {
    // Done before the base class closes, so that no event can redraw the form while it is going
    // away.
    m_Subscriptions.UnsubscribeAll();
    FGuiForm::OnClose(isShutdown, userData);
}

void SigninForm::OnUpdate(float elapse, float realElapse) {
    FGuiForm::OnUpdate(elapse, realElapse);
    for (SigninItemList& list : m_Lists)
        list.Tick();
}

void SigninForm::Refresh() {
    const SigninManager& signin = SigninManager::Instance();
    const std::vector<VOSigninInfo> slots = signin.GetAllSigninInfo();
    // Eight slots split into four and four. With only three, the first row gets all of them and
    // the second an empty range, which keeps the iterators inside the vector.
    const size_t half = std::min<size_t>(SigninItemList::SlotsPerList, slots.size());
    m_Lists[0].Refresh({slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(half)},
                       signin.GetIsTodaySigned(), signin.GetCurrentSigninDays());
    m_Lists[1].Refresh({slots.begin() + static_cast<std::ptrdiff_t>(half), slots.end()},
                       signin.GetIsTodaySigned(), signin.GetCurrentSigninDays());
    m_CurrentDay.reset();
    bool heroSlot = false;
    for (const VOSigninInfo& slot : slots)
        if (slot.SignState == 1) {
            // The first claimable slot in order is the one the double button claims.
            m_CurrentDay = slot.SignDayIndex;
            heroSlot = slot.RewardInfo.RewardType == HeroSlotType;
            break;
        }
    // Visibility must be settled before the next call, which skips a hidden button.
    if (m_DoubleReward != nullptr) m_DoubleReward->SetVisible(m_CurrentDay.has_value() && !heroSlot);
    RefreshDoubleButton();
    RefreshTitles(slots);
}

void SigninForm::RefreshDoubleButton() {
    if (m_DoubleReward == nullptr || !m_DoubleReward->Visible()) return;
    // A player who bought ad removal keeps the video page with the "noAds" mark. For others a
    // ticket goes before a loaded video, and the no-video page is left when there is neither.
    const bool adFree = PermanentManager::Instance().HasBuy();
    childviews::SetShown(m_DoubleReward, "noAds", adFree);
    int page = PageVideo;
    if (!adFree) {
        const ISDKCalls* sdk = GameEntry::SDKCalls();
        page = AdsTicketManager::Instance().GetAdsTicketNum() >= 1 ? PageTicket
               : sdk != nullptr && sdk->HasRewardedVideo()         ? PageVideo
                                                                   : PageNoVideo;
    }
    childviews::SetPage(m_DoubleReward, page);
}

void SigninForm::RefreshTitles(const std::vector<VOSigninInfo>& slots) {
    std::vector<const VOSigninInfo*> heroes;
    // Gathers the heroes still to come; a slot in state 2 no longer counts.
    for (const VOSigninInfo& slot : slots)
        if (slot.RewardInfo.RewardType == HeroSlotType && slot.SignState != 2) heroes.push_back(&slot);
    // Cleared before the search, so the details button does nothing when no hero is left.
    m_RoleId.reset();
    std::string title;
    std::string roleName;
    if (!heroes.empty()) {
        childviews::SetPage(m_RoleIcon, heroes.size() == 2 ? 0 : 1);
        childviews::SetPage(m_IsFarstWeek, 0);
        const VOSigninInfo& first = *heroes.front();
        if (first.RewardInfo.RoleInfo) {
            m_RoleId = first.RewardInfo.RoleInfo->RoleId;
            roleName = first.RewardInfo.RoleInfo->RoleName;
        }
        // Counted from the days already signed: a hero on day 7 after three signed days gives 4.
        const int daysLeft = first.SignDayIndex - SigninManager::Instance().GetCurrentSigninDays();
        title = LocalizedText("text_sign_info_notice",
                              fw::Text::Format("[color=#ffd266][size=50]{0}[/size][/color]", daysLeft));
    } else {
        title = LocalizedText("text_sign_everyday1");
        roleName = LocalizedText("text_sign_everyday3");
        childviews::SetPage(m_RoleIcon, 0);
        childviews::SetPage(m_IsFarstWeek, 1);
    }
    for (uikit::TextField* field : m_Titles)
        if (field != nullptr) field->SetText(title);
    for (uikit::TextField* field : m_RoleNames)
        if (field != nullptr) field->SetText(roleName);
}

void SigninForm::OnDetails() {
    if (!m_RoleId) return;
    PlayFormSound(SoundHero);
    RoleEquipCultivateFormData data;
    data.InterfaceSource = 1;
    data.RoleId = *m_RoleId;
    data.RoleList = {*m_RoleId};
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RoleEquipCultivateForm, data);
}

void SigninForm::OnDoubleReward() {
    auto claim = [this] { ClaimDoubled(); };
    // Without a ticket, or with ad removal bought, there is no ticket choice to offer and the call
    // goes straight to ShowAds.
    const bool direct =
        AdsTicketManager::Instance().GetAdsTicketNum() < 1 || PermanentManager::Instance().HasBuy();
    // Takes the claim by value because the advertisement's callback can run after this method has
    // returned. Only a successful viewing claims.
    auto showAds = [claim] {
        if (ISDKCalls* sdk = GameEntry::SDKCalls())
            sdk->ShowAds(
                [claim](bool success, const std::string&) {
                    if (success) claim();
                },
                DoubleAdPosName, DoubleAdPosId);
    };
    if (direct)
        showAds();
    else
        AdsTicketManager::Instance().OpenTicketFormOrJustUse(showAds, claim, nullptr);
}

void SigninForm::ClaimDoubled() {
    if (!m_CurrentDay) return;
    // Reads the stored slot again, since the day may have been claimed or replaced while the
    // advertisement or ticket form was up.
    const DBRef<DBSigninInfo> slot = SigninManager::Instance().GetDBSignInfo(*m_CurrentDay);
    if (!slot || slot->signState != 1) return;
    PlayFormSound(SoundClaim);
    // The day is copied out before the member is emptied. Emptying it ahead of the request makes a
    // second callback stop at the first check until a refresh finds a claimable day again.
    const int day = *m_CurrentDay;
    m_CurrentDay.reset();
    SigninManager::Instance().ReceiveSigninReward(day, true);
}

void SigninForm::OnReceive(void*, const fw::GameEventArgs& e) {
    const auto& receive = static_cast<const DBSingninReceiveRewardEvent&>(e);
    // A failed claim only shows its message; the slots have not changed, so nothing is redrawn.
    if (receive.ResponseResult == DBResponseResultEnum::FAILURE) {
        CommonUtilityUI::FlyUIText(receive.Message);
        return;
    }
    if (receive.GetRewardFormData) CommonUtilityUI::ShowGetReward(receive.GetRewardFormData);
    Refresh();
}

void SigninForm::OnDailyRefresh(void*, const fw::GameEventArgs&) {
    Refresh();
}

void SigninForm::OnAdsLoaded(void*, const fw::GameEventArgs& e) {
    if (m_DoubleReward == nullptr) return;
    childviews::SetPage(m_DoubleReward,
                        static_cast<const AdsLoadedRefreshEvent&>(e).isLoaded ? PageVideo : PageNoVideo);
}

} // namespace game
