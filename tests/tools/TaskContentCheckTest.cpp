// The content check of the task tables: kinds, target pairs, targets and their reward sets, stage
// targets that name a chapter, and the level rows' periods, task ids and box lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/meta/DRTaskDaily.h"
#include "game/data/meta/DRTaskLib.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// Fills small task, level, item and chapter tables, runs the content check over them once and
// compares the lines about tasks and levels with an exact list. Sound rows stand among the broken
// ones, so the list also shows what must not be reported. The level rows refer to task rows by id,
// and the task and box rewards refer to the item table, so a change to one row can alter the lines
// of another.
std::vector<std::string> TaskLines(const tabletest::Tables& t) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : ContentCheck::Check(t.component, {})) {
        const std::string line = v.ToString();
        // Two prefixes are needed because the two tables' names share no more than "Task", which
        // would let through other tables whose names begin that way.
        if (line.rfind("TaskLib", 0) == 0 || line.rfind("TaskDaily", 0) == 0) lines.push_back(line);
    }
    return lines;
}

TEST(TaskContentCheck, BrokenTaskAndLevelRowsAreNamedByTableRowAndColumn) {
    tabletest::Tables t;
    t.Add<DRItem>(1001);
    t.Add<DRChapterBase>(1, {{"Chapter", "1"}});
    // Five box lists joined by '*', the number a level row needs. Level rows 1 and 3 use it so
    // that their boxes add no lines.
    const std::string boxes = "[1001,1]*[1001,1]*[1001,1]*[1001,1]*[1001,1]";
    // Row 1 is sound. Row 2 has a kind one past the limit of 53, one target entry instead of two,
    // and no target values. Row 3 has two target values for one reward set, and its stage target
    // is chapter 7. Row 4 is its sound twin: chapter 1 is in the chapter table.
    t.Add<DRTaskLib>(1, {{"TaskCategory", "1"},
                         {"TaskType", "21"},
                         {"TaskRoleId", "0,0"},
                         {"TaskValues", "1"},
                         {"TaskReward", "[1,1001,1]"}})
        .Add<DRTaskLib>(2,
                        {{"TaskCategory", "1"}, {"TaskType", "54"}, {"TaskRoleId", "0"}, {"TaskReward", ""}})
        .Add<DRTaskLib>(3, {{"TaskCategory", "3"},
                            {"TaskType", "12"},
                            {"TaskRoleId", "3,7"},
                            {"TaskValues", "1,5"},
                            {"TaskReward", "[1,1001,1]"}})
        .Add<DRTaskLib>(4, {{"TaskCategory", "3"},
                            {"TaskType", "12"},
                            {"TaskRoleId", "3,1"},
                            {"TaskValues", "1"},
                            {"TaskReward", "[1,1001,1]"}});
    // Row 1 lists task 1, which fits, task 3 of another category and task 9, which is not there.
    // Row 2 has three box lists: the first is sound, the second holds three numbers instead of
    // two, the third names an item that is missing. Level 1 has a row of both periods, while row 3
    // leaves level 2 with period 1 alone.
    t.Add<DRTaskDaily>(1, {{"Tasktype", "1"},
                           {"DailyTaskLevel", "1"},
                           {"TaskLibIds", "1,3,9"},
                           {"DailyActivityRewards", boxes}})
        .Add<DRTaskDaily>(2, {{"Tasktype", "2"},
                              {"DailyTaskLevel", "1"},
                              {"TaskLibIds", ""},
                              {"DailyActivityRewards", "[1001,1]*[1,1001,1]*[1002,1]"}})
        .Add<DRTaskDaily>(3, {{"Tasktype", "1"},
                              {"DailyTaskLevel", "2"},
                              {"TaskLibIds", "1"},
                              {"DailyActivityRewards", boxes}});
    EXPECT_EQ(TaskLines(t),
              (std::vector<std::string>{
                  "TaskLib row 2, TaskType: kind 54 is not between 0 and 53",
                  "TaskLib row 2, TaskRoleId: needs two entries: target kind and target id",
                  "TaskLib row 2, TaskValues: has no target",
                  "TaskLib row 3, TaskReward: 1 reward sets for 2 targets",
                  "TaskLib row 3, TaskRoleId: chapter index 7 is no Chapter of the ChapterBase table",
                  "TaskDaily row 1, TaskLibIds: task 3 is of category 3, not 1",
                  "TaskDaily row 1, TaskLibIds: task 9 is not in the TaskLib table",
                  "TaskDaily row 2, DailyActivityRewards: 3 box lists, not 5",
                  "TaskDaily row 2, DailyActivityRewards: a box reward is not [item id, count]",
                  "TaskDaily row 2, DailyActivityRewards: item 1002 is not in the Item table",
                  "TaskDaily row 3, Tasktype: task level 2 has no row of period 2",
              }));
}

} // namespace
} // namespace game
