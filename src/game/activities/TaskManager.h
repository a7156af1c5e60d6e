#pragma once
// Tasks and achievements: the daily and weekly task lists picked by the player's task level, their
// activity boxes, the achievement chain, the daily and weekly refreshes and online-time progress. Kept in
// the "Task" module.
#include <optional>
#include <string_view>
#include <vector>

#include "framework/time/DateTime.h"
#include "game/activities/TaskEnum.h"
#include "game/base/SingletonBase.h"
#include "game/database/DBTaskProgress.h"
#include "game/database/DBTypes.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class TaskManager : public SingletonBase<TaskManager> {
    friend class SingletonBase<TaskManager>;

public:
    // Ticks without a save after which a minute online is credited.
    static constexpr float SAVE_INTERVAL = 60.0f;

    // Loads and checks the module when it exists and the task feature is unlocked, else builds fresh
    // data; saves. Safe to run again.
    void Init();
    // Undoes what Init subscribed.
    void Clear();
    // The battle's kill statistics: normal and special enemies count as monsters killed, bosses and
    // elites as their own kinds; one save after them.
    void OnKillMonster(void* sender, const fw::GameEventArgs& e);
    // A dropped hero joining the squad counts as a collected air box.
    void OnCollectAirBox(void* sender, const fw::GameEventArgs& e);
    // A successful player level-up sets the player-level tasks to the new level; saves.
    void OnPlayerLevelUp(void* sender, const fw::GameEventArgs& e);
    // The once-a-second tick (also in battle): the daily and weekly refreshes and the online minute.
    // Nothing before Init.
    void Update();

    void LoadData(std::optional<std::string_view> source = std::nullopt);
    bool SaveData(bool updateRedTag);

    // A report applied to the daily, weekly and achievement lists: added to, or set as, the progress of
    // the first open record of that kind and target in each list.
    void AddTaskNormalProgress(TaskEnum kind, float amount, int targetId);
    void AddTaskNormalProgressNotSave(TaskEnum kind, float amount, int targetId);
    void UpdateTaskNormalProgress(TaskEnum kind, float value, int targetId);
    // Progress reports of the trial land.
    void GetTrialRoadLayer(int currentLayer);
    void GetTrialRoadChallengeCount(int challengeNum);

    const std::vector<DBRef<DBTaskProgress>>& DailyTaskProgressList() const {
        return m_DailyTaskProgressList;
    }
    const std::vector<DBRef<DBTaskProgress>>& TaskWeekProgressList() const { return m_TaskWeekProgressList; }
    const std::vector<DBRef<DBTaskProgress>>& TaskAchieveProgressList() const {
        return m_TaskAchieveProgressList;
    }
    const std::vector<DBRef<DBTaskActivityProgress>>& DailyTaskActivityProgressList() const {
        return m_DailyTaskActivityProgressList;
    }
    fw::DateTime DailyRefreshTime() const { return m_DailyRereshTime; }
    fw::DateTime WeekRefreshTime() const { return m_WeekRereshTime; }
    // What the menu's red dots ask: a daily task or daily activity box, a weekly task or box, an
    // achievement is claimable. The task pages' claims are not built yet, so nothing is claimable.
    bool HasDailyTaskReward() const { return false; }
    bool HasWeekTaskReward() const { return false; }
    bool HasAchieveTaskReward() const { return false; }
    bool IsInited() const { return m_IsInited; }

private:
    TaskManager() = default;

    void InitData();
    void CheckData();
    void CheckRefresh();
    void DailySetUp();
    void WeekSetUp();
    void Apply(std::vector<DBRef<DBTaskProgress>>& list, TaskEnum kind, float amount, int targetId, bool add);
    static std::vector<DBRef<DBTaskProgress>> BuildList(int type);
    static std::vector<DBRef<DBTaskActivityProgress>> BuildBoxes();

    float m_SaveIntervalTimer = 0.0f;
    bool m_IsInited = false;
    fw::DateTime m_DailyRereshTime;
    fw::DateTime m_WeekRereshTime;
    int m_CurrentDailyTaskActivity = 0;
    int m_CurrentWeekTaskActivity = 0;
    std::vector<DBRef<DBTaskProgress>> m_DailyTaskProgressList;
    std::vector<DBRef<DBTaskProgress>> m_TaskWeekProgressList;
    std::vector<DBRef<DBTaskProgress>> m_TaskAchieveProgressList;
    std::vector<DBRef<DBTaskActivityProgress>> m_DailyTaskActivityProgressList;
    std::vector<DBRef<DBTaskActivityProgress>> m_WeekTaskActivityProgressList;
};

} // namespace game
