#pragma once
// What the task forms show of a task, an activity box and an achievement stage.
#include <optional>
#include <string>
#include <vector>

#include "game/heroes/VOItemInfo.h"
#include "game/heroes/VORewardInfo.h"

namespace game {

class DBTaskProgress;
class DBTaskActivityProgress;
class DRTaskLib;

// One task record with its row: the name built from the row's kind and target, the progress clamped to
// the stage's target, and the rewards of the first set with the activity points in front.
class VOTaskProgressInfo {
public:
    int TaskId = 0;
    int TaskType = 0;
    int TaskCategory = 0;
    std::string TaskName;
    float TaskCurrentProgress = 0.0f;
    float TaskTotalProgress = 0.0f;
    std::vector<VORewardInfo> TaskRewardInfoList;
    int TaskActivity = 0;
    int TaskState = 0;
    const DRTaskLib* Row = nullptr;

    VOTaskProgressInfo() = default;
    VOTaskProgressInfo(const DBTaskProgress& record, const DRTaskLib& row);

    // The record's name: the localized "text_Task_{kind}" filled in by the row's target kind.
    static std::string BuildName(const DRTaskLib& row, float total);
};

// One activity box: its threshold, state and the rewards of the period's row at the player's task level.
class VOTaskActivityProcess {
public:
    int Index = 0;
    int Progress = 0;
    int State = 0;
    std::vector<VOItemInfo> RewardItemInfoList;

    VOTaskActivityProcess() = default;
    VOTaskActivityProcess(const DBTaskActivityProgress& box, int taskType);
};

// An achievement stage with the reward set its progress has passed.
class VOTaskAchieveProgressInfo {
public:
    int TaskId = 0;
    int TaskType = 0;
    std::string TaskName;
    std::string TaskDesc;
    float TaskCurrentProgress = 0.0f;
    float TaskTotalProgress = 0.0f;
    int TaskState = 0;
    std::vector<VORewardInfo> TaskRewardInfoList;

    VOTaskAchieveProgressInfo() = default;
    VOTaskAchieveProgressInfo(const DBTaskProgress& record, const DRTaskLib& row);

    // The highest stage index whose target is strictly below the progress, else 0.
    static int GetRewardIndex(const DRTaskLib& row, float progress);
};

} // namespace game
