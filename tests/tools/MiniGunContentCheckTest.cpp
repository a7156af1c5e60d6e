// The content check of the mini-gun's strength rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/battle/DRMiniGun.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

using tabletest::Cells;

// Runs CheckMiniGunRows over a table with gaps and a zero interval, then over one without faults.
// Row ids carry the total hero level: 10002 is level 2.
std::vector<std::string> Lines(const std::vector<ContentViolation>& violations) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : violations)
        lines.push_back(v.ToString());
    return lines;
}

TEST(MiniGunContentCheck, ALevelWithoutItsRowBelowTheHighestAndARowThatNeverFiresAreNamed) {
    tabletest::Tables t;
    // The highest row, 10005, sets how far gaps are looked for, so 10002 and 10004 are missing but
    // 10006 is not. Row 10003 counts as present despite its zero interval, and its own fault is
    // listed before the gaps.
    t.Add<DRMiniGun>(10001, Cells{{"AttackSpeed", "0.2"}})
        .Add<DRMiniGun>(10003, Cells{{"AttackSpeed", "0"}})
        .Add<DRMiniGun>(10005, Cells{{"AttackSpeed", "0.2"}});
    EXPECT_EQ(
        Lines(ContentCheck::CheckMiniGunRows(t.component)),
        (std::vector<std::string>{
            "MiniGun row 10003, AttackSpeed: 0 seconds between volleys; the turret needs a positive interval",
            "MiniGun row 10002: missing below row 10005: a team of total hero level 2 has no turret",
            "MiniGun row 10004: missing below row 10005: a team of total hero level 4 has no turret",
        }));
}

TEST(MiniGunContentCheck, RowsFromTheFirstLevelUpToTheHighestPass) {
    tabletest::Tables t;
    // Ids 10001 to 10004 leave no gap.
    for (int id = 10001; id <= 10004; ++id)
        t.Add<DRMiniGun>(id, Cells{{"AttackSpeed", "0.15"}});
    EXPECT_TRUE(ContentCheck::CheckMiniGunRows(t.component).empty());
}

} // namespace
} // namespace game
