#pragma once
// The survive-way task pages: one page of tasks at a time, starting at page 100001, whose total reward
// opens the next page. Kept in the "SurviveWay" module.
#include <optional>
#include <string>
#include <string_view>

#include "game/base/SingletonBase.h"
#include "game/database/DBSurviveWayInfo.h"
#include "game/database/DBTypes.h"

namespace game {

class SurviveWayManager : public SingletonBase<SurviveWayManager> {
    friend class SingletonBase<SurviveWayManager>;

public:
    static constexpr int FirstPageId = 100001;

    // Loads the module, or builds the first page; sets the page up; opens the next page when the
    // page reward was taken; saves. Safe to run again.
    void Init();
    // Undoes what Init subscribed.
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
    // A task of the page is complete and unclaimed. Answers false until the page's claims are built.
    bool HasRedTag() const { return false; }
    // The home page button's caption. Empty until the page's captions are built.
    std::string GetButtonTitle() const { return {}; }
    // Finished tasks of the page over all its tasks (0 for a page without tasks). A task is finished
    // when its progress has reached its total.
    float GetProgress() const;
    // Opens the survive-way form unless the page reward was received.
    void OpenSurviveWay() const;
    const DBRef<DBSurviveWayInfo>& GetDBData() const { return m_DBData; }

private:
    SurviveWayManager() = default;

    // Sets the tasks that follow the player's standing (hero levels, heroes owned) to the current values.
    void DealData();
    DBRef<DBSurviveWayTaskInfo> FindOpenTask(SurviveWayTaskEnum kind, int targetId) const;
    void SetProgress(DBSurviveWayTaskInfo& task, int value);

    DBRef<DBSurviveWayInfo> m_DBData;
};

} // namespace game
