#pragma once
// Form 224, the tasks: the daily and weekly tabs share one panel (the activity bar with its five boxes
// over the task list), the achievement tab has a list of its own whose rows also offer five times the
// reward for a watched advertisement. Opened from the menu (no user data) or by an item jump with the tab
// (1 daily, 2 weekly, 3 achievements) as an int.
#include <any>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "game/activities/VOTaskInfo.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/ui/FGuiForm.h"
#include "tween/Sequence.h"

namespace fw {
class GameEventArgs;
}

namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class Image;
class ListView;
class TextField;
} // namespace uikit

namespace game {

class RewardItemList;

// The task rows of one tab. The rows' advertisement buttons and their "loadingAd" controllers are
// registered once each, however often a row is rendered, and follow the advertisement notice while the
// panel is subscribed to it.
class TaskPanel {
public:
    TaskPanel();
    ~TaskPanel();
    TaskPanel(const TaskPanel&) = delete;
    TaskPanel& operator=(const TaskPanel&) = delete;

    // go: the go-to button reads "not done" (the achievements); showAd: the rows offer the x5 button.
    void Init(uikit::ListView* list, bool go, bool showAd);
    // Scrolls to the top and subscribes to the advertisement notice unless it already is.
    void Open(int taskType);
    // Renders every row of the manager's view of the tab.
    void Refresh();
    void CancelEvents();
    // The reward cells of the row that shows the task.
    std::vector<uikit::GObject*> CollectRewardAni(int taskId) const;
    // The rows slide in from the left one after the other, in the sequence.
    void PlayRowAni(tween::Sequence& sequence) const;

    int TaskType() const { return m_TaskType; }
    uikit::ListView* List() const { return m_List; }
    bool IsSubscribed() const { return m_Subscriptions.IsSubscribed(); }
    size_t RegisteredAdButtons() const { return m_btnVideoList.size(); }

private:
    void RenderItem(int index, uikit::GObject* item);
    void RenderVideoButton(uikit::GComponent* row, int taskId);
    void OnVideoClick(uikit::Button* button);
    void OnCheckAds(void* sender, const fw::GameEventArgs& e);

    int m_TaskType = 0;
    bool m_Go = false;
    bool m_ShowAd = false;
    uikit::ListView* m_List = nullptr;
    std::vector<uikit::Controller*> m_CtrlAdsList;
    std::vector<uikit::Button*> m_btnVideoList;
    float m_Sizex = 0.0f;
    bool m_HasSizex = false;
    std::vector<VOTaskProgressInfo> m_VOTaskDailyProgressInfos;
    std::map<const uikit::GObject*, std::unique_ptr<RewardItemList>> m_RewardLists;
    GameEventSubscriptions m_Subscriptions;
};

// One activity box: its button, its "statu" page (0 below its threshold, 1 claimable, 2 claimed) and its
// threshold text.
class ActivityBox {
public:
    void Init(uikit::Button* button);
    int BtnStatu() const;

    uikit::Button* m_Button = nullptr;
    uikit::Controller* m_BoxStatu = nullptr;
    uikit::TextField* m_Num = nullptr;
};

// The activity bar of the day or the week: the points, the fill that 100 points complete, the five boxes
// and the pop-up that shows what a box holds.
class TaskActivityProgressColumn {
public:
    void Init(uikit::GComponent* root);
    // Hides the reward pop-up.
    void Open(int taskType);
    void Refresh();
    // The bar and then each box fade in.
    void PlayAni(tween::Sequence& sequence) const;

    uikit::GComponent* Root() const { return m_Root; }
    const ActivityBox& Box(int index) const { return m_Box[static_cast<size_t>(index)]; }
    int ShowReward() const;
    const std::vector<VOItemInfo>& SelectReward() const { return m_SelectReward; }

private:
    void OnBoxClick(int index);
    void HideReward();

    uikit::GComponent* m_Root = nullptr;
    uikit::GComponent* m_Progress = nullptr;
    int m_TaskType = 0;
    uikit::Controller* m_ShowReward = nullptr;
    uikit::ListView* m_RewardList = nullptr;
    uikit::TextField* m_NowActivity = nullptr;
    uikit::Image* m_ImageActivityProgres = nullptr;
    float m_Sizex = 0.0f;
    std::array<ActivityBox, 5> m_Box;
    std::vector<VOTaskActivityProcess> m_VOTaskActivityProcesses;
    std::vector<VOItemInfo> m_SelectReward;
};

// The daily and weekly panel: the activity bar over the task list.
class TaskListPanel {
public:
    void Init(uikit::GComponent* root);
    void Open(int type);
    void Refresh();
    // Restarts the list's row animation in the panel's own sequence.
    void PlayListAni();

    TaskActivityProgressColumn& Column() { return m_TaskActivityProgressColumn; }
    TaskPanel& List() { return m_List; }
    int TaskType() const { return m_TaskType; }

private:
    int m_TaskType = 0;
    uikit::GComponent* m_ActivityProgressColumn = nullptr;
    TaskActivityProgressColumn m_TaskActivityProgressColumn;
    TaskPanel m_List;
    tween::Sequence m_Sq;
};

class TaskFrom : public FGuiForm {
public:
    TaskFrom();
    // A clone starts with panels of its own, bound at its own Init.
    TaskFrom(const TaskFrom& other);
    ~TaskFrom() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // The tab clicks; the one already shown does nothing.
    void OpenDailyTask();
    void OpenWeekTask();
    void OpenAchievementTask();

    int CurrentPanel() const { return m_CurrenPanel; }
    TaskListPanel& DailyTaskPanel() { return m_DailyTaskPanel; }
    TaskPanel& AchievementTaskList() { return m_AchievementTaskList; }

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OpenListTab(int panel, int sound, int taskType);
    void OnActivityReward(void* sender, const fw::GameEventArgs& e);
    void OnDailyReward(void* sender, const fw::GameEventArgs& e);
    void OnAchieveReward(void* sender, const fw::GameEventArgs& e);
    void OnRefresh(void* sender, const fw::GameEventArgs& e);
    void SubscribeRedTags();
    void PlayEntryAni();

    uikit::TextField* m_RefreshTime = nullptr;
    uikit::TextField* m_TaskLevel = nullptr;
    uikit::Controller* m_SelectTask = nullptr;
    TaskListPanel m_DailyTaskPanel;
    TaskPanel m_AchievementTaskList;
    std::array<uikit::Button*, 3> m_Tabs{}; // daily, weekly, achievements
    tween::Sequence m_Sq;
    tween::Sequence m_AchievementSq;
    int m_CurrenPanel = 0;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
