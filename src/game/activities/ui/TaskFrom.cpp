/*
 * Shows the daily, weekly and achievement tasks in one form with three tabs, lets the player claim
 * tasks and activity boxes, and plays the entry and reward animations. Daily and weekly tasks
 * share one TaskListPanel, which pairs a task list with the activity bar and is reopened with type
 * 1 or 2; achievements have a TaskPanel of their own with a video button. Claims go to
 * TaskManager, and the outcome comes back through database events, whose handlers show the reward
 * and refresh the panels. Lists draw from the copies that Refresh fetches, so Open must set the
 * task type before Refresh.
 */
#include "game/activities/ui/TaskFrom.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "framework/text/Text.h"
#include "framework/time/TimeSpan.h"
#include "game/activities/TaskManager.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ISDKCalls.h"
#include "game/core/TextUtility.h"
#include "game/core/UIEffectComponent.h"
#include "game/core/utility/CommonUtility.h"
#include "game/database/events/DBTaskAchieveRewardReceiveEvent.h"
#include "game/database/events/DBTaskActivityRewardReceiveEvent.h"
#include "game/database/events/DBTaskDailyRefreshEvent.h"
#include "game/database/events/DBTaskDailyRewardReceiveEvent.h"
#include "game/heroes/CommonGetRewardFormData.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/AdOffer.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/PermanentManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropCollectAnimEventArgs.h"
#include "game/ui/PropItem.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/RewardItemList.h"
#include "game/ui/UIExtension.h"
#include "tween/TweenManager.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/Image.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/UITween.h"

namespace game {

namespace {

constexpr int SoundBox = 120001;
constexpr int SoundTaskLevel = 120002;
constexpr int SoundReceive = 120004;
constexpr int SoundGoTo = 120005;
constexpr int SoundClose = 120006;
constexpr int SoundDaily = 120007;
constexpr int SoundWeek = 120008;
constexpr int SoundAchievement = 120009;
constexpr int BoxEffectId = 10051;
constexpr int ActivityItemId = 4002;
// Task types count from 1 (daily 1, weekly 2, achievement 3), tab indexes from 0, so this type
// belongs to tab 2.
constexpr int AchievementType = 3;
// The activity points land on the bar before it moves.
constexpr float ActivityLandDelay = 0.9f;
constexpr const char* VideoPosName = "成就任务奖励X5";
constexpr int VideoPosId = 1008;
constexpr int RedTagIds[3] = {2002, 2003, 2004};

// A null parent passes through as null, so a path lookup can hang on an earlier one that found
// nothing.
template <class T> T* At(uikit::GComponent* parent, std::string_view path) {
    return parent != nullptr ? dynamic_cast<T*>(parent->ChildByPath(path)) : nullptr;
}

void SetText(uikit::GComponent* parent, std::string_view path, const std::string& text) {
    if (auto* field = At<uikit::TextField>(parent, path)) field->SetText(text);
}

void SetTitle(uikit::Button* button, const std::string& title) {
    if (button != nullptr) button->SetTitle(title);
}

// Without a tween manager the result is a default sequence; FadeIn and PlayRowAni test IsActive
// before they insert for that reason.
tween::Sequence NewSequence() {
    tween::TweenManager* tweens = tween::TweenManager::Current();
    return tweens != nullptr ? tweens->NewSequence() : tween::Sequence();
}

// Kills a sequence that still plays, completing it or not.
void KillPlaying(tween::Sequence& sequence, bool complete) {
    if (sequence.IsActive() && sequence.IsPlaying()) sequence.Kill(complete);
}

// The text of a total as the default float format writes it: 10, 2.5.
std::string TotalText(float total) {
    // to_string writes six decimals: 10 becomes "10.000000", is cut to "10." and then loses the
    // point, while 2.5 ends as "2.5". For 0 the search stops at the point, so the leading zero
    // survives and the text is "0".
    std::string s = std::to_string(total);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Alpha goes to 0 at once, not at the start time, so the object is hidden while it waits for its
// place in the sequence.
void FadeIn(tween::Sequence& sequence, uikit::GObject& obj, float at, float duration) {
    obj.SetAlpha(0.0f);
    if (sequence.IsActive()) sequence.Insert(at, uikit::UITween::Alpha(obj, 1.0f, duration));
}

} // namespace

// ---- Task rows ----

TaskPanel::TaskPanel()
    : m_Subscriptions(
          {{AdsLoadedRefreshEvent::EventId(), fw::EventHandler::Of(this, &TaskPanel::OnCheckAds)}}) {}

TaskPanel::~TaskPanel() {
    m_Subscriptions.UnsubscribeAll();
}

// Clears the video lists because they hold pointers to widgets of the list bound before. The go
// flag picks the caption of the "go" button, showAd whether the rows offer the video claim.
void TaskPanel::Init(uikit::ListView* list, bool go, bool showAd) {
    m_CtrlAdsList.clear();
    m_btnVideoList.clear();
    m_List = list;
    m_Go = go;
    m_ShowAd = showAd;
    if (m_List != nullptr)
        m_List->SetItemRenderer([this](int index, uikit::GObject* item) { RenderItem(index, item); });
}

// Selects the type, scrolls to the top and subscribes; the rows themselves change with the next
// Refresh, which must come after this call.
void TaskPanel::Open(int taskType) {
    m_TaskType = taskType;
    if (m_List != nullptr) m_List->ScrollTo(0);
    m_Subscriptions.SubscribeAll();
}

void TaskPanel::Refresh() {
    m_VOTaskDailyProgressInfos = TaskManager::Instance().GetTaskProgressInfoList(m_TaskType);
    if (m_List != nullptr) m_List->SetItemCount(static_cast<int>(m_VOTaskDailyProgressInfos.size()));
}

void TaskPanel::CancelEvents() {
    m_Subscriptions.UnsubscribeAll();
}

// Returns the reward cells on screen for one task, or nothing when no row has its id. It pairs
// rows with the records of the last Refresh by index, so it has to run before the list is
// refreshed with newer records.
std::vector<uikit::GObject*> TaskPanel::CollectRewardAni(int taskId) const {
    std::vector<uikit::GObject*> items;
    if (m_List == nullptr) return items;
    const int rows = std::min(m_List->ItemCount(), static_cast<int>(m_VOTaskDailyProgressInfos.size()));
    for (int i = 0; i < rows; ++i) {
        if (m_VOTaskDailyProgressInfos[static_cast<size_t>(i)].TaskId != taskId) continue;
        auto* cells = At<uikit::ListView>(m_List->ChildAt(i)->AsCom(), "taskRewardItemList");
        if (cells == nullptr) break;
        for (int k = 0; k < cells->ItemCount(); ++k)
            items.push_back(cells->ChildAt(k));
        break;
    }
    return items;
}

void TaskPanel::PlayRowAni(tween::Sequence& sequence) const {
    if (m_List == nullptr) return;
    for (int i = 0; i < m_List->ItemCount(); ++i) {
        uikit::GObject* row = m_List->ChildAt(i);
        // Rows start 54 units to the left and come in one after the other: row 0 at 0.2 s, row 5
        // at 0.4 s, each sliding for 0.2 s and fading for 0.3 s.
        row->SetXY(-54.0f, row->Y());
        const float at = 0.2f + 0.04f * static_cast<float>(i);
        FadeIn(sequence, *row, at, 0.3f);
        if (sequence.IsActive()) sequence.Insert(at, uikit::UITween::MoveX(*row, 0.0f, 0.2f));
    }
}

// Fills one row from its record. The click handlers capture ids by value, so they don't depend on
// m_VOTaskDailyProgressInfos, which the next Refresh replaces.
void TaskPanel::RenderItem(int index, uikit::GObject* item) {
    uikit::GComponent* row = item != nullptr ? item->AsCom() : nullptr;
    if (row == nullptr || index < 0 || static_cast<size_t>(index) >= m_VOTaskDailyProgressInfos.size())
        return;
    const VOTaskProgressInfo& info = m_VOTaskDailyProgressInfos[static_cast<size_t>(index)];
    SetText(row, "title", info.TaskName);
    SetText(row, "reachd", LocalizedText("text_Levelpopup_Finished"));

    if (auto* barImage = At<uikit::Image>(row, "taskProgressBar.bar.bar")) {
        // The layout's x is read once, before the first tween moves a bar; a later read would take
        // a shifted bar for the empty position. All rows share the value.
        if (!m_HasSizex) {
            m_Sizex = barImage->X();
            m_HasSizex = true;
        }
        // The bar is offset by the missing share: with a start x of -200, progress 3 of 4 gives
        // part 0.75 and x -50, and a full bar rests at 0. A total of 0 counts as full, which also
        // avoids the division.
        const float part =
            info.TaskTotalProgress > 0.0f ? info.TaskCurrentProgress / info.TaskTotalProgress : 1.0f;
        // An older tween on the same bar would otherwise pull it towards its former target.
        uikit::UITween::KillTweensOf(*barImage);
        uikit::UITween::MoveX(*barImage, m_Sizex * (1.0f - part), 0.1f);
    }
    SetText(row, "taskProgressBar.bar.value",
            std::to_string(static_cast<int>(info.TaskCurrentProgress)) + "/" +
                TotalText(info.TaskTotalProgress));

    if (auto* cells = At<uikit::ListView>(row, "taskRewardItemList")) {
        // One RewardItemList per cell list, made at its first rendering and reused afterwards, so
        // Init runs once for each list view.
        std::unique_ptr<RewardItemList>& rewards = m_RewardLists[cells];
        if (!rewards) {
            rewards = std::make_unique<RewardItemList>();
            rewards->Init(cells);
        }
        rewards->Refresh(info.TaskRewardInfoList);
    }
    if (uikit::Controller* state = row->GetController("state")) state->SetSelectedIndex(info.TaskState);

    if (auto* goTo = At<uikit::Button>(row, "btnGoTo")) {
        SetTitle(goTo, LocalizedText(m_Go ? "text_Taskpopup_undone" : "text_Taskpopup_GO"));
        goTo->SetData(info.TaskType);
        const int kind = info.TaskType;
        goTo->SetClick([kind] {
            PlayFormSound(SoundGoTo);
            TaskManager::Instance().JumpUI(kind);
        });
    }
    if (auto* receive = At<uikit::Button>(row, "btnReceive")) {
        SetTitle(receive, LocalizedText("text_Taskpopup_receive"));
        receive->SetData(info.TaskId);
        const int taskId = info.TaskId;
        // m_TaskType is read at the click, while taskId is fixed at rendering. The false asks for
        // the plain claim; the video button's claim passes true.
        receive->SetClick([this, taskId] {
            PlayFormSound(SoundReceive);
            TaskManager::Instance().ReceiveTaskReward(m_TaskType, taskId, false);
        });
    }
    if (m_ShowAd) {
        RenderVideoButton(row, info.TaskId);
    } else if (auto* video = At<uikit::Button>(row, "btnVideo")) {
        video->SetVisible(false);
    }
}

void TaskPanel::RenderVideoButton(uikit::GComponent* row, int taskId) {
    auto* video = At<uikit::Button>(row, "btnVideo");
    if (video == nullptr) return;
    SetTitle(video, LocalizedText("text_Taskpopup_multipletimes"));
    video->SetData(taskId);
    uikit::Controller* loading = video->GetController("loadingAd");
    uikit::Controller* ticket = video->GetController("ticket");
    // Rows are rendered again on each Refresh, so a widget is added only if it isn't listed yet;
    // OnCheckAds goes through both lists.
    if (loading != nullptr &&
        std::find(m_CtrlAdsList.begin(), m_CtrlAdsList.end(), loading) == m_CtrlAdsList.end())
        m_CtrlAdsList.push_back(loading);
    if (std::find(m_btnVideoList.begin(), m_btnVideoList.end(), video) == m_btnVideoList.end())
        m_btnVideoList.push_back(video);
    auto* noAds = At<uikit::GObject>(video, "noAds");
    // After the purchase the button is ready at once, without loading or ticket look. Otherwise it
    // follows the loaded video: with a video ready and 2 tickets it is enabled, loadingAd is 0 and
    // ticket is 1; without a video it is disabled and loadingAd is 1.
    if (PermanentManager::Instance().HasBuy()) {
        if (noAds != nullptr) noAds->SetVisible(true);
        video->SetEnabled(true);
        if (loading != nullptr) loading->SetSelectedIndex(0);
        if (ticket != nullptr) ticket->SetSelectedIndex(0);
    } else {
        if (noAds != nullptr) noAds->SetVisible(false);
        const ISDKCalls* sdk = GameEntry::SDKCalls();
        const bool hasVideo = sdk != nullptr && sdk->HasRewardedVideo();
        video->SetEnabled(hasVideo);
        if (loading != nullptr) loading->SetSelectedIndex(hasVideo ? 0 : 1);
        if (ticket != nullptr)
            ticket->SetSelectedIndex(AdsTicketManager::Instance().GetAdsTicketNum() > 0 ? 1 : 0);
    }
    video->SetClick([this, video] { OnVideoClick(video); });
}

void TaskPanel::OnVideoClick(uikit::Button* button) {
    PlayFormSound(SoundReceive);
    const int* taskId = std::any_cast<int>(&button->Data());
    if (taskId == nullptr) return;
    const uikit::Controller* ticket = button->GetController("ticket");
    // The purchase is tested again because it may have happened since the row was rendered with
    // its ticket look.
    const bool ticketChoice =
        ticket != nullptr && ticket->SelectedIndex() == 1 && !PermanentManager::Instance().HasBuy();
    // Copies instead of this: the payment's callback can then claim the task even when the panel
    // is gone.
    const int taskType = m_TaskType;
    const int id = *taskId;
    AdOffer::Pay(ticketChoice, VideoPosName, VideoPosId,
                 [taskType, id] { TaskManager::Instance().ReceiveTaskReward(taskType, id, true); });
}

// Changes just the buttons that were rendered with a video claim; a panel without such claims has
// empty lists, so the event does nothing there.
void TaskPanel::OnCheckAds(void*, const fw::GameEventArgs& e) {
    const bool loaded = static_cast<const AdsLoadedRefreshEvent&>(e).isLoaded;
    for (uikit::Controller* loading : m_CtrlAdsList)
        loading->SetSelectedIndex(loaded ? 0 : 1);
    for (uikit::Button* button : m_btnVideoList)
        button->SetEnabled(loaded);
}

// ---- Activity bar ----

void ActivityBox::Init(uikit::Button* button) {
    m_Button = button;
    m_BoxStatu = button != nullptr ? button->GetController("statu") : nullptr;
    m_Num = At<uikit::TextField>(button, "value");
}

// Without a controller the box counts as state 0, so a click on it shows its rewards.
int ActivityBox::BtnStatu() const {
    return m_BoxStatu != nullptr ? m_BoxStatu->SelectedIndex() : 0;
}

void TaskActivityProgressColumn::Init(uikit::GComponent* root) {
    m_Root = root;
    if (root == nullptr) return;
    m_Progress = At<uikit::GComponent>(root, "progress");
    m_ShowReward = root->GetController("showReward");
    m_RewardList = At<uikit::ListView>(root, "reward.list");
    m_NowActivity = At<uikit::TextField>(m_Progress, "activity");
    SetText(m_Progress, "activityText", LocalizedText("text_Taskpopup_Activity"));
    m_ImageActivityProgres = At<uikit::Image>(m_Progress, "activityProgressBar.image");
    // Must be read before Refresh moves the image, as all later positions are computed from it.
    if (m_ImageActivityProgres != nullptr) m_Sizex = m_ImageActivityProgres->X();
    if (auto* close = At<uikit::Button>(root, "close")) close->SetClick([this] { HideReward(); });
    if (m_RewardList != nullptr)
        m_RewardList->SetItemRenderer([this](int index, uikit::GObject* item) {
            if (index < 0 || static_cast<size_t>(index) >= m_SelectReward.size()) return;
            const VOUIItemInfo info =
                RewardUtility::VOItemInfoToVOUIItemInfo(m_SelectReward[static_cast<size_t>(index)]);
            item->SetData(info);
            if (PropItem* cell = PropItem::On(item)) cell->Refresh(info, nullptr, 0);
        });
    UIEffectComponent* effects = GameEntry::UIEffect();
    for (int i = 0; i < static_cast<int>(m_Box.size()); ++i) {
        auto* button = At<uikit::Button>(root, fw::Text::Format("box_{0}", i));
        m_Box[static_cast<size_t>(i)].Init(button);
        if (button == nullptr) continue;
        button->SetData(i);
        button->SetClick([this, i] { OnBoxClick(i); });
        if (auto* effect = At<uikit::GGraph>(button, "effect"); effect != nullptr && effects != nullptr)
            effects->ShowUIEffect(BoxEffectId, *effect, nullptr);
    }
}

void TaskActivityProgressColumn::Open(int taskType) {
    m_TaskType = taskType;
    HideReward();
}

void TaskActivityProgressColumn::Refresh() {
    const TaskManager& tasks = TaskManager::Instance();
    std::optional<std::vector<VOTaskActivityProcess>> boxes =
        tasks.GetTaskActivityProcessInfoList(m_TaskType);
    // An empty optional leaves the bar and the boxes as they were.
    if (!boxes) return;
    m_VOTaskActivityProcesses = std::move(*boxes);
    const int points = tasks.GetCurrentTaskActivity(m_TaskType);
    if (m_NowActivity != nullptr) m_NowActivity->SetText(std::to_string(points));
    if (m_ImageActivityProgres != nullptr) {
        // 100 points fill the bar. With an m_Sizex of -300, 40 points give x -180; 120 points
        // would give +60 and push the image past its end, so min holds it at 0.
        const float x = std::min(m_Sizex * (1.0f - static_cast<float>(points) / 100.0f), 0.0f);
        uikit::UITween::KillTweensOf(*m_ImageActivityProgres);
        uikit::UITween::MoveX(*m_ImageActivityProgres, x, 0.5f);
    }
    // Boxes and records may differ in number; the surplus on either side stays untouched.
    const size_t shown = std::min(m_Box.size(), m_VOTaskActivityProcesses.size());
    for (size_t i = 0; i < shown; ++i) {
        const VOTaskActivityProcess& view = m_VOTaskActivityProcesses[i];
        ActivityBox& box = m_Box[i];
        if (box.m_Num != nullptr) box.m_Num->SetText(std::to_string(view.Progress));
        if (box.m_BoxStatu == nullptr) continue;
        // Through 0, so that the claimable look starts again.
        box.m_BoxStatu->SetSelectedIndex(0);
        box.m_BoxStatu->SetSelectedIndex(view.State);
    }
}

void TaskActivityProgressColumn::PlayAni(tween::Sequence& sequence) const {
    if (m_Progress != nullptr) FadeIn(sequence, *m_Progress, 0.2f, 0.2f);
    for (const ActivityBox& box : m_Box)
        if (box.m_Button != nullptr) FadeIn(sequence, *box.m_Button, 0.5f, 0.25f);
}

int TaskActivityProgressColumn::ShowReward() const {
    return m_ShowReward != nullptr ? m_ShowReward->SelectedIndex() : 0;
}

// The look of the box decides: 1 claims it, 0 opens the preview of its rewards, and other states
// just close an open preview.
void TaskActivityProgressColumn::OnBoxClick(int index) {
    PlayFormSound(SoundBox);
    if (index < 0 || static_cast<size_t>(index) >= m_VOTaskActivityProcesses.size()) return;
    // Copied before the count is set, because the preview's renderer reads m_SelectReward.
    m_SelectReward = m_VOTaskActivityProcesses[static_cast<size_t>(index)].RewardItemInfoList;
    switch (m_Box[static_cast<size_t>(index)].BtnStatu()) {
    case 1:
        TaskManager::Instance().ReceiveTaskActivityReward(m_TaskType, index);
        HideReward();
        break;
    case 0:
        if (m_RewardList != nullptr) m_RewardList->SetItemCount(static_cast<int>(m_SelectReward.size()));
        if (m_ShowReward != nullptr) m_ShowReward->SetSelectedIndex(1);
        break;
    default:
        HideReward();
        break;
    }
}

void TaskActivityProgressColumn::HideReward() {
    if (m_ShowReward != nullptr) m_ShowReward->SetSelectedIndex(0);
}

// ---- The daily and weekly panel ----

void TaskListPanel::Init(uikit::GComponent* root) {
    m_ActivityProgressColumn = At<uikit::GComponent>(root, "activityProgressColumn");
    m_TaskActivityProgressColumn.Init(m_ActivityProgressColumn);
    m_List.Init(At<uikit::ListView>(root, "dailyTaskList"), false, false);
}

void TaskListPanel::Open(int type) {
    m_TaskType = type;
    // Both parts learn the type before Refresh asks TaskManager for their data.
    m_TaskActivityProgressColumn.Open(type);
    m_List.Open(type);
    Refresh();
}

void TaskListPanel::Refresh() {
    m_TaskActivityProgressColumn.Refresh();
    m_List.Refresh();
}

void TaskListPanel::PlayListAni() {
    // The old run needn't be completed: PlayRowAni puts each current row back to its start
    // position and alpha.
    KillPlaying(m_Sq, false);
    m_Sq = NewSequence();
    m_List.PlayRowAni(m_Sq);
}

// ---- The form ----

GameEventSubscriptions::HandlerList TaskFrom::Handlers() {
    return {
        {DBTaskActivityRewardReceiveEvent::EventId(),
         fw::EventHandler::Of(this, &TaskFrom::OnActivityReward)},
        {DBTaskDailyRewardReceiveEvent::EventId(), fw::EventHandler::Of(this, &TaskFrom::OnDailyReward)},
        {DBTaskAchieveRewardReceiveEvent::EventId(), fw::EventHandler::Of(this, &TaskFrom::OnAchieveReward)},
        {DBTaskDailyRefreshEvent::EventId(), fw::EventHandler::Of(this, &TaskFrom::OnRefresh)}};
}

TaskFrom::TaskFrom() : m_Subscriptions(Handlers()) {}

// The subscriptions are built anew, since the other form's handlers are bound to that form.
TaskFrom::TaskFrom(const TaskFrom& other) : FGuiForm(other), m_Subscriptions(Handlers()) {}

TaskFrom::~TaskFrom() {
    m_Subscriptions.UnsubscribeAll();
}

void TaskFrom::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    auto* bg = At<uikit::GComponent>(UI, "bg");
    SetText(bg, "dailyTitle", LocalizedText("text_Taskpopup_Task"));
    if (auto* title = At<uikit::Loader>(bg, "TitleImg"))
        title->SetUrl(CommonUtilityUI::GetLocalizationImgUrl("rw_img_biaoti"));
    m_RefreshTime = At<uikit::TextField>(bg, "refreshTime");
    if (auto* level = At<uikit::Button>(bg, "btnTaskLevel")) {
        m_TaskLevel = At<uikit::TextField>(level, "title");
        level->SetClick([] {
            PlayFormSound(SoundTaskLevel);
            UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::TaskLevelDetailsFrom);
        });
    }
    m_SelectTask = UI->GetController("taskSwitchItem");
    m_DailyTaskPanel.Init(At<uikit::GComponent>(UI, "dailyTask"));
    // Both flags are true here and false for the daily and weekly list, which therefore hides its
    // video buttons.
    m_AchievementTaskList.Init(At<uikit::ListView>(UI, "achievementTaskList"), true, true);
    for (const char* close : {"btnReturn", "FullBg"})
        if (auto* button = At<uikit::Button>(UI, close))
            button->SetClick([this] {
                PlayFormSound(SoundClose);
                Close();
            });
    SetText(UI, "btnReturn.BtnText", LocalizedText("text_role_1_btn_return"));
    const char* tabs[3] = {"btnDailyTask", "btnWeekTask", "btnAchievementTask"};
    const char* titles[3] = {"text_Taskpopup_daily", "text_Taskpopup_zhou", "text_Taskpopup_Achievement"};
    for (size_t i = 0; i < m_Tabs.size(); ++i) {
        m_Tabs[i] = At<uikit::Button>(UI, tabs[i]);
        SetTitle(m_Tabs[i], LocalizedText(titles[i]));
    }
    if (m_Tabs[0] != nullptr) m_Tabs[0]->SetClick([this] { OpenDailyTask(); });
    if (m_Tabs[1] != nullptr) m_Tabs[1]->SetClick([this] { OpenWeekTask(); });
    if (m_Tabs[2] != nullptr) m_Tabs[2]->SetClick([this] { OpenAchievementTask(); });
}

void TaskFrom::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preloaded form doesn't subscribe or choose a tab; that waits for a real opening.
    if (IsPreLoadUI || UI == nullptr) return;
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10071, "1", "Int_任务界面");
    m_Subscriptions.SubscribeAll();
    SubscribeRedTags();
    if (m_TaskLevel != nullptr)
        m_TaskLevel->SetText(
            "Lv." + std::to_string(std::max(1, PlayerManager::Instance().GetPlayerInfo().TaskLevel)));
    const int* asked = std::any_cast<int>(&userData);
    // A caller may ask for a tab by passing an int from 1 to 3; other data or other numbers fall
    // back to GetShowTask. A 2 selects tab index 1 and opens the shared panel with type 2, the
    // weekly tasks.
    const int tab =
        asked != nullptr && *asked >= 1 && *asked <= 3 ? *asked : TaskManager::Instance().GetShowTask();
    if (m_SelectTask != nullptr) m_SelectTask->SetSelectedIndex(tab - 1);
    m_CurrenPanel = tab - 1;
    if (tab == AchievementType) {
        m_AchievementTaskList.Open(AchievementType);
        m_AchievementTaskList.Refresh();
    } else {
        m_DailyTaskPanel.Open(tab);
    }
    PlayEntryAni();
}

void TaskFrom::PlayEntryAni() {
    KillPlaying(m_Sq, true);
    m_Sq = NewSequence();
    for (uikit::Button* tab : m_Tabs)
        if (tab != nullptr) FadeIn(m_Sq, *tab, 0.2f, 0.3f);
    if (uikit::GComponent* column = m_DailyTaskPanel.Column().Root()) FadeIn(m_Sq, *column, 0.2f, 0.2f);
    m_DailyTaskPanel.List().PlayRowAni(m_Sq);
    m_AchievementTaskList.PlayRowAni(m_Sq);
}

// Ids and tabs pair by index; OnClose unsubscribes the same ids.
void TaskFrom::SubscribeRedTags() {
    for (size_t i = 0; i < m_Tabs.size(); ++i)
        RedTagBinding::Subscribe(
            RedTagIds[i], m_Tabs[i] != nullptr ? At<uikit::GObject>(m_Tabs[i], "redTag.effect") : nullptr);
}

void TaskFrom::OnUpdate(float elapse, float realElapse) {
    FGuiForm::OnUpdate(elapse, realElapse);
    if (m_RefreshTime == nullptr || m_SelectTask == nullptr) return;
    // Keeps its default value on the achievement tab, which has no countdown of its own, and on
    // the daily tab when there is no clock.
    fw::TimeSpan left;
    if (m_SelectTask->SelectedIndex() == 0) {
        if (DateTimeComponent* clock = GameEntry::DateTime()) left = clock->GetRefreshTimeCountDown();
    } else if (m_SelectTask->SelectedIndex() == 1) {
        left = fw::TimeSpan(TaskManager::Instance().GetWeekRefresh());
    }
    m_RefreshTime->SetText(LocalizedText("text_Taskpopup_time", " ") +
                           TextUtility::GetRefreshTimeing(left).value_or(""));
}

void TaskFrom::OnClose(bool isShutdown, const std::any& userData) {
    // The form's own handlers and red tags are released before the base class closes the form, so
    // later events no longer reach them.
    m_Subscriptions.UnsubscribeAll();
    for (int id : RedTagIds)
        RedTagBinding::UnSubscribe(id);
    m_AchievementTaskList.CancelEvents();
    FGuiForm::OnClose(isShutdown, userData);
}

void TaskFrom::OpenDailyTask() {
    // Set even when the panel is already current, so the controller and m_CurrenPanel agree; a
    // repeated click then neither reloads the list nor replays its animation.
    if (m_SelectTask != nullptr) m_SelectTask->SetSelectedIndex(0);
    if (m_CurrenPanel == 0) return;
    OpenListTab(0, SoundDaily, 1);
}

void TaskFrom::OpenWeekTask() {
    if (m_SelectTask != nullptr) m_SelectTask->SetSelectedIndex(1);
    if (m_CurrenPanel == 1) return;
    OpenListTab(1, SoundWeek, 2);
}

// Daily and weekly tasks share one panel, so a tab change is a new Open with the other type; Open
// also refreshes, which gives PlayListAni the new rows to animate.
void TaskFrom::OpenListTab(int panel, int sound, int taskType) {
    // Completed, not cut: the entry sequence also fades the tabs and the activity column, and the
    // list animation that follows restarts only the rows, so a cut could leave the rest half
    // transparent.
    KillPlaying(m_Sq, true);
    m_CurrenPanel = panel;
    PlayFormSound(sound);
    m_DailyTaskPanel.Open(taskType);
    m_DailyTaskPanel.PlayListAni();
}

void TaskFrom::OpenAchievementTask() {
    if (m_SelectTask != nullptr) m_SelectTask->SetSelectedIndex(2);
    if (m_CurrenPanel == 2) return;
    m_CurrenPanel = 2;
    PlayFormSound(SoundAchievement);
    m_AchievementTaskList.Open(AchievementType);
    KillPlaying(m_AchievementSq, false);
    m_AchievementSq = NewSequence();
    m_AchievementTaskList.PlayRowAni(m_AchievementSq);
    m_AchievementTaskList.Refresh();
}

void TaskFrom::OnActivityReward(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBTaskActivityRewardReceiveEvent&>(e);
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS) {
        CommonUtilityUI::FlyUIText(args.Message);
        return;
    }
    if (!args.GetRewardFormData) return;
    // The panel refreshes when the reward data's callback runs, not right away. That can be after
    // the form is gone, so the callback tests the life token before it uses this. It has to be set
    // before the data is handed to ShowGetReward.
    args.GetRewardFormData->CallBack = [this, alive = UI->LifeToken()] {
        if (!alive.expired()) m_DailyTaskPanel.Refresh();
    };
    if (!args.GetRewardFormData->OriginUIItemInfos.empty())
        CommonUtilityUI::ShowGetReward(args.GetRewardFormData);
}

void TaskFrom::OnAchieveReward(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBTaskAchieveRewardReceiveEvent&>(e);
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS) {
        CommonUtilityUI::FlyUIText(args.Message);
        return;
    }
    if (!args.GetRewardFormData) return;
    // Same course as for the activity boxes, but the achievement list is the one to refresh.
    args.GetRewardFormData->CallBack = [this, alive = UI->LifeToken()] {
        if (!alive.expired()) m_AchievementTaskList.Refresh();
    };
    if (!args.GetRewardFormData->OriginUIItemInfos.empty())
        CommonUtilityUI::ShowGetReward(args.GetRewardFormData);
}

void TaskFrom::OnDailyReward(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBTaskDailyRewardReceiveEvent&>(e);
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS) {
        CommonUtilityUI::FlyUIText(args.Message);
        return;
    }
    std::vector<VOPropCollectAnimInfo> fly;
    bool points = false;
    // The cells and their positions are taken before the list refresh at the end, which may change
    // or reorder the rows.
    for (uikit::GObject* item : m_DailyTaskPanel.List().CollectRewardAni(args.TaskId)) {
        const auto* info = std::any_cast<VOUIItemInfo>(&item->Data());
        if (info == nullptr) continue;
        points = points || info->ID == ActivityItemId;
        fly.emplace_back(*info, item->ToSpaceOf({0.0f, 0.0f}, UI));
    }
    if (!fly.empty()) FireGameEvent(this, PropCollectAnimEventArgs::Create(fly));
    // With activity points among the rewards the bar waits 0.9 s for the icons to land; without
    // them nothing flies to it and it refreshes at once. The task list below doesn't wait in
    // either case.
    if (points)
        CommonUtility::DelayExecute(
            ActivityLandDelay,
            [this, alive = UI->LifeToken()] {
                if (!alive.expired()) m_DailyTaskPanel.Column().Refresh();
            },
            true);
    else
        m_DailyTaskPanel.Column().Refresh();
    m_DailyTaskPanel.List().Refresh();
}

void TaskFrom::OnRefresh(void*, const fw::GameEventArgs&) {
    // Reloads with the type last opened, so the shared panel stays on daily or weekly, whichever
    // was shown; the achievement list isn't touched.
    m_DailyTaskPanel.Refresh();
}

} // namespace game
