#pragma once
// The survive-way task pages: one page of tasks at a time, starting at page 100001, whose total reward
// opens the next page. Kept in the "SurviveWay" module.
#include <optional>
#include <string>
#include <string_view>

#include "framework/GameEventArgs.h"
#include "game/activities/VOSurviveWayInfo.h"
#include "game/base/SingletonBase.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/database/DBSurviveWayInfo.h"
#include "game/database/DBTypes.h"

namespace game {

class SurviveWayManager : public SingletonBase<SurviveWayManager> {
    friend class SingletonBase<SurviveWayManager>;

public:
    static constexpr int FirstPageId = 100001;
    // The page reward after an advertisement (or a ticket) is this many times the listed counts.
    static constexpr int VideoFactor = 5;
    static constexpr const char* TaskRewardMethod = "求生之路任务奖励";
    static constexpr const char* PageRewardMethod = "求生之路篇章奖励";

    // Loads the module, or builds the first page; sets the page up; opens the next page when the
    // page reward was taken; subscribes the ten progress events; saves. Safe to run again.
    void Init();
    // Unsubscribes the ten progress events: nothing counts afterwards.
    void Clear();

    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    bool SaveData();
    // A new record of the page with one task record per task of the page row.
    void InitData(int pageId);
    // Moves on to the next page row, or marks the last page finished.
    void OpenNextPage();

    // Progress reports of the trial land: the layer cleared and today's challenge count.
    void GetTrialRoadLayer(int currentLayer);
    void GetTrialRoadChallengeCount(int challengeNum);
    // The first unclaimed task of that kind and target: progress set to the value, or raised by it,
    // never above the total; saves and fires DBSurviveWayRefreshEvent. No such task: nothing.
    void UpdateTaskNormalProgress(SurviveWayTaskEnum kind, int targetId, int value);
    void AddTaskNormalProgress(SurviveWayTaskEnum kind, int targetId, int value);

    bool ReceivePageReward() const { return m_DBData && m_DBData->ReceivePageReward; }
    // A task of the page is complete and unclaimed.
    bool HasRedTag() const;
    // The home page button's caption: the tip of the first claimable task, else of the first unclaimed
    // one, else of the first task, followed by its progress while incomplete or the completed mark.
    std::string GetButtonTitle() const;
    // Claimed tasks of the page over all its tasks (0 for a page without tasks).
    float GetProgress() const;

    // The view record of the current page (an empty record before Init).
    VOSurviveWayInfo GetSurviveWayVOData() const;
    // A task's tip: "text_survival_" and its kind, with the total and the target's name.
    static std::string TaskTip(const DBSurviveWayTaskInfo& task);
    // Claims a complete, unclaimed task's reward: granted, marked, saved, DBSurviveWayReceiveEvent.
    // Anything else, or a reward that cannot be granted (logged), changes nothing.
    void ReceiveTaskReward(const VOSurviveWayTaskInfo& task);
    // Claims the page reward once every task is claimed: at once without video; with video after a
    // rewarded advertisement (or a ticket), five times the counts. The next page opens first.
    void ReceiveTotalReward(const VOSurviveWayInfo& data, bool video);
    // Opens the survive-way form unless the page reward was received.
    void OpenSurviveWay() const;
    // A task's "go": the place where the task's kind is played (the hero screen, the mall, the hero,
    // main or relic page of the menu, hard mode, the trial land), or the unlock toast of a locked one.
    // The form closes when the place replaces it.
    static void Jump(SurviveWayTaskEnum type, int targetId);
    const DBRef<DBSurviveWayInfo>& GetDBData() const { return m_DBData; }

private:
    SurviveWayManager() = default;

    // Sets the tasks that follow the player's standing (hero levels, heroes owned, heroes and weapons
    // above level 39) to the current values.
    void DealData();
    void GrantPageReward(bool doubled);
    bool AllTasksClaimed() const;

    void OnRoleLevelUp(void* sender, const fw::GameEventArgs& e);
    void OnRoleBreakThrough(void* sender, const fw::GameEventArgs& e);
    void OnRoleUnlock(void* sender, const fw::GameEventArgs& e);
    void OnWeaponLevelUp(void* sender, const fw::GameEventArgs& e);
    void OnRoleStarUp(void* sender, const fw::GameEventArgs& e);
    void OnCommodityBuy(void* sender, const fw::GameEventArgs& e);
    void OnStagePass(void* sender, const fw::GameEventArgs& e);
    void OnSkillChip(void* sender, const fw::GameEventArgs& e);
    void OnRelicAdd(void* sender, const fw::GameEventArgs& e);
    void OnRelicBoxOpen(void* sender, const fw::GameEventArgs& e);
    DBRef<DBSurviveWayTaskInfo> FindOpenTask(SurviveWayTaskEnum kind, int targetId) const;
    void SetProgress(DBSurviveWayTaskInfo& task, int value);

    DBRef<DBSurviveWayInfo> m_DBData;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
