#pragma once
// View records of the survive-way page and its tasks, as the survive-way form shows them.
#include <string>
#include <vector>

#include "game/database/DBSurviveWayInfo.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class VOSurviveWayTaskInfo {
public:
    static constexpr int InProgress = 0;
    static constexpr int Claimable = 1;
    static constexpr int Claimed = 2;

    int TaskId = 0;
    SurviveWayTaskEnum TaskType{};
    int TargetId = 0;
    int CurrentProgress = 0;
    int TotalProgress = 0;
    std::vector<VOUIItemInfo> TaskReward;
    // 2 claimed, 1 complete and unclaimed, 0 in progress.
    int TaskStatus = InProgress;
    std::string TaskTip;
};

class VOSurviveWayInfo {
public:
    int PageId = 0;
    // The page number shown to the player.
    int PageIndex = 0;
    std::vector<VOUIItemInfo> PageReward;
    // Claimable first, then in progress, then claimed; page order within each group.
    std::vector<VOSurviveWayTaskInfo> Tasks;
    // Every task of the page is claimed.
    bool IsReceive = false;
};

} // namespace game
