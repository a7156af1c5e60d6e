/*
 * Draws a week of daily rewards earned by watching advertisements, plus a panel listing the places
 * where advertisements can be watched. The main panel repaints its day cells, progress and extra
 * rewards from the record and config rows held by SevenDayAdRewardManager. Clicks on claimable
 * rewards go to that manager, and the picture changes only when an UpdateSevenDayAds notification
 * brings the form back to the main panel's Refresh. The panels reach the form through callbacks
 * bound by name, so missing data in Refresh ends in "CloseUI". The details panel takes its counts
 * once per opening and does not follow those notifications.
 */
#include "game/activities/ui/SevenDayAdRewardForm.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/activities/SevenDayAdRewardManager.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/DataTableUtility.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/heroes/RewardUtility.h"
#include "game/heroes/VOItemInfo.h"
#include "game/heroes/VONewRoleInfo.h"
#include "game/heroes/VORewardInfo.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/ItemGetWay.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UINotifyEventArgs.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Image.h"
#include "uikit/ListView.h"
#include "uikit/Transition.h"

namespace game {

using childviews::At;

namespace {

constexpr int SoundClose = 110004;
constexpr int SoundDay = 10102;
// First number of a reward triple {kind, id, count}. The day cells treat each other kind as a
// role, while the extra rewards tell kinds 6 and 7 apart.
constexpr int ItemReward = 1;
// The progress bar shows ten advertisements, 40 units each.
constexpr float UnitsPerAd = 40.f;
constexpr float ButtonOffset = 20.f;
constexpr int PiecePerRow = 5;

// A box is an item whose config row offers optional rewards, the first of them holding at least
// two numbers. The size test comes first because the later tests index the triple, and a missing
// item row simply means no box.
bool IsBox(const std::vector<int>& reward) {
    if (reward.size() < 3 || reward[0] != ItemReward) return false;
    const DRItem* item = DataTableUtility::LenientRow<DRItem>(reward[1]);
    return item != nullptr && !item->Optionalrewards().empty() && item->Optionalrewards().front().size() > 1;
}

// Starts the object's first transition with a repeat count of -1, which loops it. Null, a
// non-component or a component without transitions is ignored; callers hide the object when the
// effect is not wanted.
void PlayEndless(uikit::GObject* object) {
    auto* com = object != nullptr ? object->AsCom() : nullptr;
    if (com != nullptr && com->TransitionCount() > 0) com->TransitionAt(0)->Play(nullptr, -1);
}

// The icon of an extra reward by the triple's first number.
std::string OtherRewardIcon(const std::vector<int>& reward) {
    // Missing numbers count as 0. {6, 12, 3} gives "icon_piece_role_12", {7, 12, 3} gives
    // "icon_piece_weapon_121" because a literal 1 follows the id, and an empty triple gives
    // "icon_item_0".
    const int id = reward.size() > 1 ? reward[1] : 0;
    const int kind = reward.empty() ? 0 : reward[0];
    const std::string name = kind == 6   ? fw::Text::Format("icon_piece_role_{0}", id)
                             : kind == 7 ? fw::Text::Format("icon_piece_weapon_{0}1", id)
                                         : "icon_item_" + std::to_string(id);
    return "ui://Icon_Prop/" + name;
}

} // namespace

// ---- Day widget ----

void SevenDayAdRewardItem::Init(uikit::GComponent* root, int day, Preview preview) {
    m_Root = root;
    m_Day = day;
    m_Preview = std::move(preview);
    if (m_Root == nullptr) return;
    // Read once at set-up, so a later move of the root does not reach these copies.
    m_X = m_Root->X();
    m_Y = m_Root->Y();
    childviews::SetText(m_Root, "title", LocalizedText("text_7Day_time", day));
    childviews::SetText(m_Root, "text", LocalizedText("text_7Day_receive"));
    m_Root->SetClick([this] { OnClick(); });
}

// State 0 is not claimable yet, 1 can be claimed and 2 is already past; the number also picks the
// controller page, so the pages must keep this order. The reward and state are stored before the
// null test because OnClick works from them.
void SevenDayAdRewardItem::Update(const std::vector<int>& reward, int state) {
    m_Reward = reward;
    m_State = state;
    if (m_Root == nullptr) return;
    childviews::SetPage(m_Root, state);
    uikit::GObject* redTag = At<uikit::GObject>(m_Root, "redTag.effect");
    if (redTag != nullptr) {
        redTag->SetVisible(state == 1);
        if (state == 1) PlayEndless(redTag);
    }
    const int id = reward.size() > 1 ? reward[1] : 0;
    if (!reward.empty() && reward[0] == ItemReward) {
        const VOItemInfo item(id, reward.size() > 2 ? reward[2] : 0);
        childviews::SetText(m_Root, "prop.text", UIExtension::GetString(item.Num));
        childviews::SetUrl(m_Root, "prop.icon",
                           RewardUtility::GetVOUIItemInfoIcon(RewardUtility::VOItemInfoToVOUIItemInfo(item)));
    } else {
        // Roles show no count. The icon name ends in a literal 1, so id 12 gives "icon_role_121";
        // an empty triple also lands here, with id 0.
        childviews::SetText(m_Root, "prop.text", "");
        childviews::SetUrl(m_Root, "prop.icon", fw::Text::Format("ui://Icon_Role/icon_role_{0}1", id));
    }
}

// State 1 asks the manager for the reward, state 0 only previews it, and state 2 does nothing. The
// cell does not change its own state here; it keeps the old one until the next Update.
void SevenDayAdRewardItem::OnClick() {
    if (m_State == 1) {
        PlayFormSound(SoundDay);
        SevenDayAdRewardManager::Instance().GetReward(m_Day);
    } else if (m_State == 0) {
        PlayFormSound(SoundDay);
        // The box test must come before the size test: a box is itself a full item triple, so the
        // other order would show the plain reward and never its contents.
        if (IsBox(m_Reward)) {
            if (m_Preview) m_Preview(m_Day, m_Reward[1]);
        } else if (m_Reward.size() >= 3) {
            ItemGetWay::ShowReward(m_Reward[0] == ItemReward
                                       ? VORewardInfo(VOItemInfo(m_Reward[1], m_Reward[2]))
                                       : VORewardInfo(VONewRoleInfo(m_Reward[1])));
        }
    }
}

// ---- Main panel ----

void SevenDayAdMainPanel::OnInitUI(uikit::GComponent* root) {
    if (root == nullptr) return;
    m_Open = root->TransitionCount() > 0 ? root->TransitionAt(0) : nullptr;
    childviews::SetUrl(root, "icon", CommonUtilityUI::GetLocalizationImgUrl("SevenDayAds"));
    m_Progress = root->ControllerCount() > 0 ? root->ControllerAt(0) : nullptr;
    m_ProgressImage = At<uikit::Image>(root, "progress");
    childviews::SetText(root, "Tips1", LocalizedText("text_7Day_description2"));
    // The panel does not know its form. The callback names used here must match the strings bound
    // in SevenDayAdRewardForm::BindFunc.
    childviews::OnClick(root, "close", [this] {
        PlayFormSound(SoundClose);
        ExecuteCallback("CloseUI");
    });
    childviews::SetText(root, "AdDetailBtn", LocalizedText("text_7Day_details"));
    childviews::OnClick(root, "AdDetailBtn", [this] { ExecuteCallback("ShowSevenDayAdDetailsPanel"); });
    for (int k = 0; k < 2; ++k) {
        m_OtherReward[static_cast<size_t>(k)] =
            At<uikit::Button>(root, fw::Text::Format("OtherReward{0}", k + 1));
        if (uikit::Button* button = m_OtherReward[static_cast<size_t>(k)])
            button->SetClick([this, k] { OnOtherReward(k); });
    }
    // Days are numbered from 1 here and in the widgets, while the config rows are indexed from 0.
    // The lambda hands a click on an unclaimed box to ShowContents.
    for (int day = 1; day <= SevenDayAdRewardManager::DaysPerWeek; ++day)
        Day(day).Init(At<uikit::GComponent>(root, fw::Text::Format("day{0}", day)), day,
                      [this](int d, int itemId) { ShowContents(d, itemId); });
    m_CloseReward = At<uikit::GObject>(root, "closeReward");
    if (m_CloseReward != nullptr) m_CloseReward->SetClick([this] { HideContents(); });
    m_Reward = At<uikit::GComponent>(root, "reward");
    m_RewardList = At<uikit::ListView>(m_Reward, "list");
    if (m_RewardList != nullptr)
        m_RewardList->SetItemRenderer([this](int index, uikit::GObject* item) {
            // OnClose empties m_Contents before it sets the list to zero items, so a row drawn in
            // between must find nothing to read.
            if (index < 0 || static_cast<size_t>(index) >= m_Contents.size()) return;
            const VOItemInfo info = RewardUtility::ParseItemInfo(m_Contents[static_cast<size_t>(index)]);
            if (PropItem* cell = PropItem::On(At<uikit::GObject>(item, "item")))
                cell->Refresh(RewardUtility::VOItemInfoToVOUIItemInfo(info), nullptr, 0);
        });
}

void SevenDayAdMainPanel::OnClose() {
    UIPanelLogicBase::OnClose();
    m_Contents.clear();
    if (m_RewardList != nullptr) m_RewardList->SetItemCount(0);
}

// The contents popup is hidden first so that one left from an earlier opening does not reappear.
// Refresh comes last because it may close the form.
void SevenDayAdMainPanel::Show() {
    SetVisible(true);
    HideContents();
    if (m_Open != nullptr) m_Open->Play();
    Refresh();
}

// Closes the form when the data cannot be shown. TryRefresh can still fail on the current day's
// row after the cells have been redrawn.
void SevenDayAdMainPanel::Refresh() {
    if (TryRefresh()) return;
    PlayFormSound(SoundClose);
    ExecuteCallback("CloseUI");
}

bool SevenDayAdMainPanel::TryRefresh() {
    SevenDayAdRewardManager& seven = SevenDayAdRewardManager::Instance();
    const DBRef<DBSevenDayAdInfo>& info = seven.GetSevenDayAdInfo();
    const std::vector<const DRSevenDayConfigLib*>& rows = seven.DrInfo();
    if (!info || rows.size() < static_cast<size_t>(SevenDayAdRewardManager::DaysPerWeek)) return false;
    // A negative week number is read as week 0. The result indexes both SigninFollowup and
    // OtherRewards.
    const size_t week = static_cast<size_t>(std::max(info->SigninWeekNum, 0));
    // Each row is checked before anything is drawn, because the day loop below indexes
    // SigninFollowup by week without a test. Week 2, for example, needs at least three entries in
    // each row.
    for (int b = 0; b < SevenDayAdRewardManager::DaysPerWeek; ++b)
        if (rows[static_cast<size_t>(b)]->SigninFollowup().size() <= week) {
            fw::Log::Warning("七日广告：第{0}周没有配置（SevenDayConfigLib 行 {1}）", info->SigninWeekNum,
                             rows[static_cast<size_t>(b)]->Id());
            return false;
        }
    uikit::GComponent* root = Root();
    childviews::SetText(
        root, "title",
        LocalizedText(info->SigninWeekNum > 0 ? "text_7Day_description3" : "text_7Day_description1"));
    childviews::SetText(
        root, "Tips",
        LocalizedText("text_7Day_schedule", info->ToDayWatchAdCount, SevenDayAdRewardManager::DayRewardAds));
    // The controller has a page per advertisement watched; the clamp keeps extra views on the last
    // page.
    childviews::SetPage(m_Progress,
                        std::clamp(info->ToDayWatchAdCount, 0, SevenDayAdRewardManager::DayRewardAds));
    // With TotalSigninDays at 3, days 1 to 3 get state 2. Day 4 gets state 1 once today's reward
    // is open and enough advertisements were watched, otherwise 0. Days 5 to 7 stay at 0.
    for (int b = 0; b < SevenDayAdRewardManager::DaysPerWeek; ++b) {
        int state = 0;
        if (b < info->TotalSigninDays)
            state = 2;
        else if (b == info->TotalSigninDays && info->ToDayCanGetReward)
            state = info->ToDayWatchAdCount >= SevenDayAdRewardManager::DayRewardAds ? 1 : 0;
        Day(b + 1).Update(rows[static_cast<size_t>(b)]->SigninFollowup()[week], state);
    }
    const DRSevenDayConfigLib* current = seven.CurrentDayRow();
    if (current == nullptr || current->OtherRewards().size() <= week) return false;
    for (int k = 0; k < 2; ++k)
        RefreshOtherReward(k, current->RewardNode(), current->OtherRewards()[week]);
    return true;
}

// Expects the manager's record to exist, which TryRefresh has checked before calling. A missing
// entry in GetOtherRewardState counts as 0, so the button is shown; 1 hides it.
void SevenDayAdMainPanel::RefreshOtherReward(int index, const std::vector<int>& nodes,
                                             const std::vector<int>& reward) {
    uikit::Button* button = m_OtherReward[static_cast<size_t>(index)];
    if (button == nullptr) return;
    const DBRef<DBSevenDayAdInfo>& info = SevenDayAdRewardManager::Instance().GetSevenDayAdInfo();
    const int state = static_cast<size_t>(index) < info->GetOtherRewardState.size()
                          ? info->GetOtherRewardState[static_cast<size_t>(index)]
                          : 0;
    if (state == 1) {
        button->SetVisible(false);
        return;
    }
    button->SetVisible(true);
    const int node = static_cast<size_t>(index) < nodes.size() ? nodes[static_cast<size_t>(index)] : 0;
    const float progressX = m_ProgressImage != nullptr ? m_ProgressImage->X() : 0.f;
    // The node is a number of advertisements turned into a place on the bar: node 5 lands at 5 *
    // 40 - 20 = 180 units from the bar's left edge. The height is left as laid out.
    button->SetXY(progressX + static_cast<float>(node) * UnitsPerAd - ButtonOffset, button->Y());
    button->SetIcon(OtherRewardIcon(reward));
    button->SetTitle(UIExtension::GetString(reward.size() > 2 ? reward[2] : 0));
    const bool reached = info->ToDayWatchAdCount >= node;
    // OnOtherReward reads this back as exactly std::pair<int, bool>. With another type the cast
    // yields null, and each click would only show the "insufficient" text.
    button->SetData(std::make_pair(index, reached));
    if (uikit::GObject* redTag = At<uikit::GObject>(button, "redTag.effect")) {
        redTag->SetVisible(reached);
        if (reached) PlayEndless(redTag);
    }
}

// Decides from the flag stored at the last refresh, not from the current advertisement count. A
// button without data is treated as not reached.
void SevenDayAdMainPanel::OnOtherReward(int index) {
    uikit::Button* button = m_OtherReward[static_cast<size_t>(index)];
    const auto* data = button != nullptr ? std::any_cast<std::pair<int, bool>>(&button->Data()) : nullptr;
    if (data != nullptr && data->second)
        SevenDayAdRewardManager::Instance().GetOtherReward(index);
    else
        CommonUtilityUI::FlyUIText(LocalizedText("text_7Day_insufficient"));
}

void SevenDayAdMainPanel::ShowContents(int day, int itemId) {
    const DRItem* item = DataTableUtility::LenientRow<DRItem>(itemId);
    if (item == nullptr || m_Reward == nullptr) return;
    if (m_CloseReward != nullptr) m_CloseReward->SetVisible(true);
    m_Reward->SetVisible(true);
    // Must be filled before SetItemCount below, since the renderer reads the cells from
    // m_Contents.
    m_Contents = item->Optionalrewards();
    const int n = static_cast<int>(m_Contents.size());
    // Sizes the popup for rows of five. Three items give a width of 3 * 66 + 28 = 226 and a height
    // of 28 + 63 = 91; five give 358 by 91. Beyond five the width stays at 358 and the extra 28 of
    // height is dropped, so ten items are 2 * 63 = 126 high.
    const float q = static_cast<float>(n) / static_cast<float>(PiecePerRow);
    const float width = q > 1.f ? 358.f : static_cast<float>(n) * 66.f + 28.f;
    const float lines = q < 1.f ? 1.f : (n % PiecePerRow != 0 ? q + 1.f : q);
    const float height = (q > 1.f ? 0.f : 28.f) + (q < 1.f ? 63.f : lines * 63.f);
    if (m_RewardList != nullptr) {
        m_RewardList->SetSize(width, height);
        m_RewardList->SetItemCount(n);
    }
    const SevenDayAdRewardItem& widget = Day(day);
    // Subtracting the height puts the popup's bottom edge at the top of the day cell, so it grows
    // upwards. Day 4 is also shifted left by half the popup's width.
    m_Reward->SetXY(widget.X() + (day == 4 ? -width / 2.f : 0.f), widget.Y() - height);
}

void SevenDayAdMainPanel::HideContents() {
    if (m_CloseReward != nullptr) m_CloseReward->SetVisible(false);
    if (m_Reward != nullptr) m_Reward->SetVisible(false);
}

// ---- Details panel ----

int SevenDayAdDetailsPanel::WayOf(int position) {
    // Turns an advertisement position into the way number that ItemGetWay::GoToForm expects.
    // Several positions may share one way, as 1001 and 1003 do with 22. Position 1007 is
    // QuickHangUpPanel::AdPosId. A position added to the config needs a case here, or its button
    // passes 0.
    switch (position) {
    case 1001:
    case 1003:
        return 22;
    case 1002:
        return 11;
    case 1004:
        return 23;
    case 1005:
        return 26;
    case 1006:
        return 24;
    case 1007:
        return 29;
    case 1008:
        return 28;
    case 1009:
        return 25;
    case 1010:
        return 27;
    case 1011:
    case 1012:
        return 1;
    default:
        return 0;
    }
}

void SevenDayAdDetailsPanel::OnInitUI(uikit::GComponent* root) {
    if (root == nullptr) return;
    m_Open = root->TransitionCount() > 0 ? root->TransitionAt(0) : nullptr;
    childviews::OnClick(root, "bg", [this] {
        PlayFormSound(SoundClose);
        Hide();
    });
    childviews::SetText(root, "title", LocalizedText("text_7Day_path_details"));
    childviews::SetText(root, "Tips", LocalizedText("text_7Day_path_closure"));
    m_List = At<uikit::ListView>(root, "List");
    if (m_List != nullptr)
        m_List->SetItemRenderer([this](int index, uikit::GObject* item) { RenderRow(index, item); });
}

// Takes the watch counts once per opening; the rows then stay as they are until OnClose clears
// them. Show only displays what was gathered here.
void SevenDayAdDetailsPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    if (!m_Rows.empty()) return;
    const SevenDayAdRewardManager& seven = SevenDayAdRewardManager::Instance();
    for (const DRAdsPointConfigLib* row : DataTableUtility::GetAllAdsPointConfig())
        m_Rows.push_back({row->Id(), seven.GetOneAdsPointWatchCount(row->Id()), row->AdTotalCount()});
    // Sorts the least finished positions to the top: 2 of 5 is 0.4 and comes before 3 of 3. A
    // target of 0 counts as finished, which also avoids a division by zero. The stable sort keeps
    // the config order among equal ratios.
    auto ratio = [](const Row& r) {
        return r.target > 0 ? static_cast<float>(r.count) / static_cast<float>(r.target) : 1.f;
    };
    std::stable_sort(m_Rows.begin(), m_Rows.end(),
                     [&](const Row& a, const Row& b) { return ratio(a) < ratio(b); });
}

void SevenDayAdDetailsPanel::OnClose() {
    UIPanelLogicBase::OnClose();
    // Emptying the rows is what makes the next OnOpen count again, since it returns early while
    // any are left.
    m_Rows.clear();
    if (m_List != nullptr) m_List->SetItemCount(0);
}

void SevenDayAdDetailsPanel::Show() {
    SetVisible(true);
    if (m_Open != nullptr) m_Open->Play();
    if (m_List != nullptr) {
        // Setting the count here, after OnOpen has built and sorted the rows, is what fills the
        // list; the scroll brings back the least finished entries at the top.
        m_List->SetItemCount(static_cast<int>(m_Rows.size()));
        m_List->ScrollTo(0);
    }
}

void SevenDayAdDetailsPanel::Hide() {
    SetVisible(false);
}

void SevenDayAdDetailsPanel::RenderRow(int index, uikit::GObject* item) {
    if (index < 0 || static_cast<size_t>(index) >= m_Rows.size() || item == nullptr) return;
    const Row& row = m_Rows[static_cast<size_t>(index)];
    item->SetName(fw::Text::Format("point_{0}", row.id));
    if (const DRAdsPointConfigLib* config = DataTableUtility::GetAdsPointConfigById(row.id))
        childviews::SetText(item, "title", LocalizedText(config->AdTitle()));
    // Page 1 marks a finished position. A target of 0 is finished at once, in step with the full
    // bar below.
    childviews::SetPage(item, row.count >= row.target ? 1 : 0);
    if (auto* bar = At<uikit::Image>(item, "progress"))
        bar->SetFillAmount(row.target > 0
                               ? std::min(1.f, static_cast<float>(row.count) / static_cast<float>(row.target))
                               : 1.f);
    // The count shown is capped at the target, so 7 views of 5 read "5/5". The inner max keeps the
    // clamp's upper bound from falling below 0, which std::clamp does not allow.
    childviews::SetText(
        item, "progressText",
        fw::Text::Format("{0}/{1}", std::clamp(row.count, 0, std::max(row.target, 0)), row.target));
    childviews::SetText(item, "GoToBtn", LocalizedText("text_7Day_path_GO"));
    // Captured by value because the click handler outlives this call, and the row it came from is
    // gone once OnClose clears m_Rows.
    const int way = WayOf(row.id);
    childviews::OnClick(item, "GoToBtn", [way] {
        const std::vector<UIFormId> close = {UIFormId::SevenDayAdRewardForm};
        ItemGetWay::GoToForm(way, &close);
    });
}

// ---- The form ----

void SevenDayAdRewardForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    // Without a UI both panel pointers stay unset, which is why the later methods test them.
    if (UI == nullptr) return;
    m_Main = &AddPanel<SevenDayAdMainPanel>(At<uikit::GComponent>(UI, "MainPanel"));
    m_Details = &AddPanel<SevenDayAdDetailsPanel>(At<uikit::GComponent>(UI, "AdDetailsPanel"));
}

void SevenDayAdRewardForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    // A preload only builds the form: no panel is shown, no animation plays and no data is read.
    // On a real opening the details are hidden before the main panel appears, and Show may itself
    // close the form if the data is missing.
    if (IsPreLoadUI || UI == nullptr) return;
    if (m_Details != nullptr) m_Details->Hide();
    if (m_Main != nullptr) m_Main->Show();
}

void SevenDayAdRewardForm::BindFunc() {
    if (m_Main == nullptr) return;
    m_Main->BindCallback("CloseUI", [this] { Close(); });
    m_Main->BindCallback("ShowSevenDayAdDetailsPanel", [this] {
        if (m_Details != nullptr) m_Details->Show();
    });
}

void SevenDayAdRewardForm::SubscribeEvents() {
    SubscribeGameEvent(UINotifyEventArgs::EventId(),
                       fw::EventHandler::Of(this, &SevenDayAdRewardForm::OnNotify));
}

// Must name the same event id, object and method as SubscribeEvents, so that the handler removed
// is the one that was added.
void SevenDayAdRewardForm::UnsubscribeEvents() {
    UnsubscribeGameEvent(UINotifyEventArgs::EventId(),
                         fw::EventHandler::Of(this, &SevenDayAdRewardForm::OnNotify));
}

void SevenDayAdRewardForm::OnNotify(void*, const fw::GameEventArgs& e) {
    // The cast relies on this handler being subscribed under the id of UINotifyEventArgs alone.
    // Other notify types are ignored, and the refresh may close the form.
    const auto& notify = static_cast<const UINotifyEventArgs&>(e);
    if (notify.NotifyType == UINotifyType::UpdateSevenDayAds && m_Main != nullptr) m_Main->Refresh();
}

} // namespace game
