#pragma once
// Tasks and achievements: the daily and weekly task lists picked by the player's task level, their
// activity boxes, the achievement chain, the daily and weekly refreshes and online-time progress. Kept in
// the "Task" module.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/time/DateTime.h"
#include "game/activities/TaskEnum.h"
#include "game/activities/VOTaskInfo.h"
#include "game/base/SingletonBase.h"
#include "game/core/GameEventSubscriptions.h"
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
    // data; seeds the achievements from the heroes; saves; subscribes the progress events. Safe to run
    // again.
    void Init();
    // Undoes what Init subscribed.
    void Clear();
    // The once-a-second tick (also in battle): the daily and weekly refreshes and the online minute.
    // Nothing before Init.
    void Update();

    void LoadData(std::optional<std::string_view> source = std::nullopt);
    bool SaveData(bool updateRedTag);

    // ---- Claims: each answers with its change event ----
    // Type 3 claims an achievement stage, 1 and 2 a daily or weekly task.
    void ReceiveTaskReward(int taskType, int taskId, bool video);
    void ReceiveTaskDailyReward(int taskType, int taskId);
    // The current stage of an achievement; a video claim grants five times the stage's counts.
    void ReceiveTaskAchieveReward(int taskId, bool video);
    // An activity box of the day (1) or the week (2).
    void ReceiveTaskActivityReward(int taskType, int index);

    // ---- Views and queries ----
    // The tasks of category 1, 2 or 3: claimable first, then open, then claimed; stored order within.
    std::vector<VOTaskProgressInfo> GetTaskProgressInfoList(int taskType) const;
    // The five boxes of period 1 or 2 in box order; none for another value.
    std::optional<std::vector<VOTaskActivityProcess>> GetTaskActivityProcessInfoList(int taskType) const;
    // The period's points; -1 for a value other than 1 or 2.
    int GetCurrentTaskActivity(int taskType) const;
    // The tab to show first: achievements when one is claimable, else the day, else the week, else 1.
    int GetShowTask() const;
    // Ticks until the weekly refresh.
    int64_t GetWeekRefresh() const;
    bool HasDailyTaskReward() const;
    bool HasWeekTaskReward() const;
    bool HasAchieveTaskReward() const;
    bool IsInited() const { return m_IsInited; }

    // ---- Progress ----
    // A report applied to the daily, weekly and achievement lists: added to, or set as, the progress of
    // the first open record of that kind and target in each list.
    void AddTaskNormalProgress(TaskEnum kind, float amount, int targetId);
    void AddTaskNormalProgressNotSave(TaskEnum kind, float amount, int targetId);
    void UpdateTaskNormalProgress(TaskEnum kind, float value, int targetId);
    void OnLineTime();
    // Progress reports of the trial land.
    void GetTrialRoadLayer(int currentLayer);
    void GetTrialRoadChallengeCount(int challengeNum);

    // ---- The go-to button of a task row ----
    void JumpUI(int typeIndex);
    void CloseTask();

    // ---- Event handlers ----
    void OnRecruitResponse(void* sender, const fw::GameEventArgs& e);
    void OnVideoPlay(void* sender, const fw::GameEventArgs& e);
    void OnWeaponUp(void* sender, const fw::GameEventArgs& e);
    void OnRoleLevelUp(void* sender, const fw::GameEventArgs& e);
    void OnRoleStarUp(void* sender, const fw::GameEventArgs& e);
    void OnWeaponStarUp(void* sender, const fw::GameEventArgs& e);
    // The battle's kill statistics: normal and special enemies count as monsters killed, bosses and
    // elites as their own kinds; one save after them.
    void OnKillMonster(void* sender, const fw::GameEventArgs& e);
    void OnSignInSuccess(void* sender, const fw::GameEventArgs& e);
    void OnStagePass(void* sender, const fw::GameEventArgs& e);
    void OnPlayerLevelUp(void* sender, const fw::GameEventArgs& e);
    void OnRoleSkillLevelUp(void* sender, const fw::GameEventArgs& e);
    void OnRoleSkillUnlock(void* sender, const fw::GameEventArgs& e);
    void OnDiamondRecharge(void* sender, const fw::GameEventArgs& e);
    void OnRoleUnLock(void* sender, const fw::GameEventArgs& e);
    void OnConsumptionDiamond(void* sender, const fw::GameEventArgs& e);
    void OnRoleBreakThrough(void* sender, const fw::GameEventArgs& e);
    void OnMissionSwipe(void* sender, const fw::GameEventArgs& e);
    void OnHangup(void* sender, const fw::GameEventArgs& e);
    void OnReceiveOffLineReward(void* sender, const fw::GameEventArgs& e);
    // A dropped hero joining the squad counts as a collected air box.
    void OnCollectAirBox(void* sender, const fw::GameEventArgs& e);
    void OnChipRelate(void* sender, const fw::GameEventArgs& e);
    void OnRelicAddEvent(void* sender, const fw::GameEventArgs& e);
    void OnRelicBoxOpen(void* sender, const fw::GameEventArgs& e);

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
    const std::vector<DBRef<DBTaskActivityProgress>>& WeekTaskActivityProgressList() const {
        return m_WeekTaskActivityProgressList;
    }
    fw::DateTime DailyRefreshTime() const { return m_DailyRereshTime; }
    fw::DateTime WeekRefreshTime() const { return m_WeekRereshTime; }

private:
    TaskManager() = default;

    void SubscribeEvents();
    void UnSubscribeEvents();
    void InitData();
    void SeedAchievements();
    void AddTaskActivity(int taskType, int points);
    void CheckData();
    void CheckRefresh();
    void DailySetUp();
    void WeekSetUp();
    // The addition to the three lists; whether a record took it.
    bool Add(TaskEnum kind, float amount, int targetId);
    // Whether a record took the report.
    bool Apply(std::vector<DBRef<DBTaskProgress>>& list, TaskEnum kind, float amount, int targetId, bool add);
    static std::vector<DBRef<DBTaskProgress>> BuildList(int type);
    static std::vector<DBRef<DBTaskActivityProgress>> BuildBoxes();
    std::vector<DBRef<DBTaskProgress>>* ListOf(int taskType);
    const std::vector<DBRef<DBTaskProgress>>* ListOf(int taskType) const;
    std::vector<DBRef<DBTaskActivityProgress>>* BoxesOf(int taskType);
    const std::vector<DBRef<DBTaskActivityProgress>>* BoxesOf(int taskType) const;

    GameEventSubscriptions m_Subscriptions;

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
