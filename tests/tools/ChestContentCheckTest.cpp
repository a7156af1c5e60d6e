// The content check of the mall's chests: the three chest rows and the card pools their openings draw
// from at player level 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRRechargeLib.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// Runs the chest check alone and turns each violation into its printed line, in the order found,
// so the tests can compare the whole list at once.
std::vector<std::string> ChestLines(const tabletest::Tables& t) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : ContentCheck::CheckChests(t.component))
        lines.push_back(v.ToString());
    return lines;
}

// The pool is open at player level 1 unless the caller passes a higher unlock level.
void AddPool(tabletest::Tables& t, int id, int group, int unlock = 1) {
    t.Add<DRCardPool>(
        id, {{"CardRewardGroup", std::to_string(group)}, {"CardRewardUnlock", std::to_string(unlock)}});
}

TEST(ChestContentCheck, ChestsWithoutTheirPoolsAtTheFirstLevelAreNamedByRowAndColumn) {
    tabletest::Tables t;
    t.Add<DRRechargeLib>(12001, {{"RechargeType", "12"}, {"RechargeItem", "[1,1,1]"}})
        .Add<DRRechargeLib>(12002, {{"RechargeType", "12"}, {"RechargeItem", "[1,2,1]"}})
        .Add<DRRechargeLib>(12003, {{"RechargeType", "12"}, {"RechargeItem", "[1,3,10]"}});
    // The free chest needs no guaranteed group; group 20 opens only at level 5; group 300 is missing.
    AddPool(t, 1, 1);
    // The second number of RechargeItem gives the groups: for 2 they are 2, 20 (guaranteed) and
    // 200 (fragments). Pools 1 and 100 serve chest 12001, 2 and 200 half of 12002, 3 and 30 half
    // of 12003.
    AddPool(t, 2, 100);
    AddPool(t, 3, 2);
    AddPool(t, 4, 20, 5);
    AddPool(t, 5, 200);
    AddPool(t, 6, 3);
    AddPool(t, 7, 30);
    EXPECT_EQ(ChestLines(t),
              (std::vector<std::string>{
                  "RechargeLib row 12002, RechargeItem: its guaranteed group (every tenth opening) 20 has no "
                  "CardPool row at player level 1",
                  "RechargeLib row 12003, RechargeItem: its hero-fragment group (the extra draw) 300 has no "
                  "CardPool row at player level 1",
              }));
}

// The four rows draw from the same groups 1, 10 and 100, which are all filled below, so the count
// of chests is the one thing wrong and the line names the last row.
TEST(ChestContentCheck, AFourthChestRowIsNamed) {
    tabletest::Tables t;
    for (int id = 12001; id <= 12004; ++id)
        t.Add<DRRechargeLib>(id, {{"RechargeType", "12"}, {"RechargeItem", "[1,1,1]"}});
    AddPool(t, 1, 1);
    AddPool(t, 2, 10);
    AddPool(t, 3, 100);
    EXPECT_EQ(ChestLines(t),
              (std::vector<std::string>{"RechargeLib row 12004, RechargeType: the mall sells three "
                                        "chests (rows of type 12), not 4"}));
}

} // namespace
} // namespace game
