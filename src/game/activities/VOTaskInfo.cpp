/*
 * Builds the display records of the task forms from a database progress record and its table row.
 * The two task constructors copy the record's numbers, derive the texts and rewards from the row
 * and share one reward parser, while the activity box finds its row through the player's task
 * level. The records are filled once at construction and do not follow later changes of progress.
 */
#include "game/activities/VOTaskInfo.h"

#include <algorithm>

#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/DBTaskProgress.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/ui/LocalizedText.h"

namespace game {

namespace {

// The entry of the targets equal to the stage's total, 0 when none is.
int StageTarget(const DRTaskLib& row, float total) {
    // The total is stored as a float and the targets are integers, so it is truncated before the
    // comparison.
    const int wanted = static_cast<int>(total);
    for (int value : row.TaskValues())
        if (value == wanted) return value;
    return 0;
}

// Entries that do not parse are dropped, so the result can be shorter than the set.
std::vector<VORewardInfo> Parsed(const RewardUtility::Entries& set) {
    std::vector<VORewardInfo> rewards;
    for (const auto& reward : RewardUtility::ParseRewardInfo(set))
        if (reward) rewards.push_back(*reward);
    return rewards;
}

} // namespace

// The first role entry selects the kind of target and the second names it. Task type 12 with roles
// {2, 5} and a total of 30 takes "text_Task_12" and fills in "text_name_role_5" and 30, provided
// 30 is among the row's targets; otherwise the number is 0.
std::string VOTaskProgressInfo::BuildName(const DRTaskLib& row, float total) {
    const int value = StageTarget(row, total);
    const std::string key = "text_Task_" + std::to_string(row.TaskType());
    const auto& roles = row.TaskRoleId();
    const int kind = roles.empty() ? 0 : roles[0];
    const int target = roles.size() > 1 ? roles[1] : 0;
    switch (kind) {
    case 0:
        return LocalizedText(key, value);
    case 1:
        return LocalizedText(key, LocalizedText("text_Dailycopy_title_" + std::to_string(target)), value);
    case 2:
        return LocalizedText(key, LocalizedText("text_name_role_" + std::to_string(target)), value);
    case 3: {
        // The target of a stage kind is the chapter index the passes carry.
        const DRChapterBase* chapter = DataTableUtility::GetDRChapterBaseByIndex(target);
        // This kind fills in only the chapter, without the stage's target; an unknown index is
        // shown as the raw number.
        return LocalizedText(key, chapter != nullptr ? chapter->Chapter() : target);
    }
    case 5:
        return LocalizedText(key, LocalizedText("text_Atlas_" + std::to_string(target)), value);
    case 6:
        return LocalizedText(key, LocalizedText("text_relics_" + std::to_string(target)), value);
    default:
        return {};
    }
}

// The upper bound is raised to at least 0 because std::clamp is undefined when it lies below the
// lower one. Row keeps a plain pointer, so the table row must outlive this record.
VOTaskProgressInfo::VOTaskProgressInfo(const DBTaskProgress& record, const DRTaskLib& row)
    : TaskId(record.taskId), TaskType(row.TaskType()), TaskCategory(row.TaskCategory()),
      TaskName(BuildName(row, record.taskTotalProgress)),
      TaskCurrentProgress(
          std::clamp(record.taskCurrentProgress, 0.0f, std::max(0.0f, record.taskTotalProgress))),
      TaskTotalProgress(record.taskTotalProgress), TaskActivity(row.TaskActivity()),
      TaskState(record.taskState), Row(&row) {
    if (!row.TaskReward().empty()) TaskRewardInfoList = Parsed(row.TaskReward()[0]);
    if (TaskActivity != 0)
        TaskRewardInfoList.insert(TaskRewardInfoList.begin(),
                                  VORewardInfo(VOItemInfo(ItemIdEnum::DAILY_MISSION_SCORE, TaskActivity)));
}

VOTaskActivityProcess::VOTaskActivityProcess(const DBTaskActivityProgress& box, int taskType)
    : Index(box.index), Progress(box.progressValue), State(box.state) {
    // A task level of 0 or less is read as level 1.
    const int level = std::max(1, PlayerManager::Instance().GetPlayerInfo().TaskLevel);
    const DRTaskDaily& row = DataTableUtility::GetDRTaskDailyByLevel(taskType, level);
    const auto& lists = row.DailyActivityRewards();
    // A box index outside the row's lists leaves the rewards empty.
    if (Index >= 0 && Index < static_cast<int>(lists.size()))
        RewardItemInfoList = RewardUtility::ParseRewardItemInfo(lists[static_cast<size_t>(Index)]);
}

// With targets 10, 20 and 30, a progress of 25 gives index 1, while exactly 20 still gives 0.
int VOTaskAchieveProgressInfo::GetRewardIndex(const DRTaskLib& row, float progress) {
    int index = 0;
    const auto& values = row.TaskValues();
    for (size_t i = 0; i < values.size(); ++i)
        if (static_cast<float>(values[i]) < progress) index = static_cast<int>(i);
    return index;
}

VOTaskAchieveProgressInfo::VOTaskAchieveProgressInfo(const DBTaskProgress& record, const DRTaskLib& row)
    : TaskId(record.taskId), TaskType(row.TaskType()), TaskCurrentProgress(record.taskCurrentProgress),
      TaskTotalProgress(record.taskTotalProgress), TaskState(record.taskState) {
    const int index = GetRewardIndex(row, record.taskCurrentProgress);
    // The row may hold fewer reward sets than targets; the list then stays empty.
    if (index < static_cast<int>(row.TaskReward().size()))
        TaskRewardInfoList = Parsed(row.TaskReward()[static_cast<size_t>(index)]);
}

} // namespace game
