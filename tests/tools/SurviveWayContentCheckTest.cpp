// The content check of the survive-way tables: five tasks and two rewards a page, task kinds, the
// targets a kind can match, and the ways of naming a target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRNewRoleBase.h"
#include "game/data/meta/DRSurviveWayPage.h"
#include "game/data/meta/DRSurviveWayTask.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// Runs the content check on hand-made tables twice: first with sound rows, where no line may
// appear, then with broken pages and tasks added to the same tables. Because the tables keep
// growing, the second run sees the good rows again, and the empty first result shows that they add
// nothing to the second list. The line helper keeps just the violations of the survive-way tables,
// and the task helper fills the columns that stay sound.
std::vector<std::string> SurviveWayLines(const tabletest::Tables& t) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : ContentCheck::Check(t.component, {})) {
        const std::string line = v.ToString();
        // A reverse search that starts at position 0 can match there alone, so this is a prefix
        // test. It lets both SurviveWayPage and SurviveWayTask through.
        if (line.rfind("SurviveWay", 0) == 0) lines.push_back(line);
    }
    return lines;
}

// The task value and the two rewards are the same sound cells for all tasks, so a violation can
// come only from the kind, the target or the target type. Both rewards name item 1001, which the
// test has to add.
void AddTask(tabletest::Tables& t, int id, int kind, int target, int targetType = 0) {
    t.Add<DRSurviveWayTask>(id, {{"SurvivalTasktype", std::to_string(kind)},
                                 {"SurvivalTaskRoleId", std::to_string(target)},
                                 {"SurvivalTaskValues", "1"},
                                 {"SurvivalTaskreward", "[1,1001,1][1,1001,2]"},
                                 {"TargetType", std::to_string(targetType)}});
}

TEST(SurviveWayContentCheck, BrokenPagesAndTasksAreNamedByTableRowAndColumn) {
    tabletest::Tables t;
    // The same id stands in two tables for two uses: the item backs the rewards, the hero is the
    // target of tasks 1 and 5.
    t.Add<DRItem>(1001);
    t.Add<DRNewRoleBase>(1001);
    // Good rows: one of each kind of target.
    AddTask(t, 1, 1, 1001, 1);
    AddTask(t, 2, 13, 4, 2);
    AddTask(t, 3, 19, 6001);
    AddTask(t, 4, 9, 0);
    AddTask(t, 5, 14, 1001, 1);
    t.Add<DRSurviveWayPage>(100001, {{"Survivaltask", "1,2,3,4,5"}, {"Survivalreward", "[1001,1][1001,2]"}});
    EXPECT_EQ(SurviveWayLines(t), std::vector<std::string>{});

    // Kinds 20 and 0 lie one step outside the range 1 to 19 on either side.
    AddTask(t, 6, 20, 0);
    AddTask(t, 7, 0, 0);
    AddTask(t, 8, 1, 0, 1);
    AddTask(t, 9, 12, 1999, 1);
    AddTask(t, 10, 13, 6, 2);
    AddTask(t, 11, 19, 1001);
    AddTask(t, 12, 2, 1001);
    AddTask(t, 13, 3, 0, 4);
    // The first page is short in both lists and gives two lines. The second has five tasks and two
    // rewards, so its one fault is the unknown task 99.
    t.Add<DRSurviveWayPage>(100002, {{"Survivaltask", "6,7,8,9"}, {"Survivalreward", "[1001,1]"}});
    t.Add<DRSurviveWayPage>(100003,
                            {{"Survivaltask", "10,11,12,13,99"}, {"Survivalreward", "[1001,1][1001,2]"}});
    EXPECT_EQ(
        SurviveWayLines(t),
        (std::vector<std::string>{
            "SurviveWayPage row 100002, Survivaltask: a page lists 4 tasks; it needs five",
            "SurviveWayPage row 100002, Survivalreward: a page gives 1 rewards; it needs two",
            "SurviveWayPage row 100003, Survivaltask: task 99 is not in the SurviveWayTask table",
            "SurviveWayTask row 6, SurvivalTasktype: kind 20 is not between 1 and 19",
            "SurviveWayTask row 7, SurvivalTasktype: kind 0 is not between 1 and 19",
            "SurviveWayTask row 8, SurvivalTaskRoleId: kind 1 counts for a hero; the target is 0",
            "SurviveWayTask row 9, SurvivalTaskRoleId: hero 1999 is not in the NewRoleBase table",
            "SurviveWayTask row 10, SurvivalTaskRoleId: kind 13 counts a relic quality (1 to 5), not 6",
            "SurviveWayTask row 11, SurvivalTaskRoleId: kind 19 counts a relic box key (6001 to 6003), not "
            "1001",
            "SurviveWayTask row 12, SurvivalTaskRoleId: kind 2 has no target; 1001 can never match",
            "SurviveWayTask row 13, TargetType: target type 4 is not between 0 and 3",
        }));
}

} // namespace
} // namespace game
