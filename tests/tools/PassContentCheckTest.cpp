// The content check of the battle passes and growth funds: pass types, unlocking stages, reward triples
// and the pairing of the two growth funds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/meta/DRBattlePass.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// Keeps the lines in the order the check reports them. The first test compares the whole list, so
// wording, order and the absence of further findings all count.
std::vector<std::string> PassLines(const tabletest::Tables& t) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : ContentCheck::CheckBattlePasses(t.component))
        lines.push_back(v.ToString());
    return lines;
}

TEST(PassContentCheck, WrongTypesStagesRewardsAndUnpairedFundsAreNamedByTableRowAndColumn) {
    tabletest::Tables t;
    t.Add<DRChapterStage>(1011).Add<DRChapterStage>(1021);
    // Row 1 is sound and draws no line, while row 2 is wrong in three columns and draws three.
    // Rows 101 and 102 are levels 1 and 2 of fund 2; row 401 is the only level of fund 5. Level 1
    // therefore pairs 401 with 101, whose stages are 1021 and 1011, and row 102 is left without a
    // partner. That shows only in the level counts, 2 against 1, reported at row 401.
    t.Add<DRBattlePass>(1, {{"BattlePassType", "1"},
                            {"BattlePassCondition", "1011"},
                            {"BattlePassNormalReward", "[1,1002,50]"},
                            {"BattlePassSpecialReward", "[1,1002,150]"}})
        .Add<DRBattlePass>(2, {{"BattlePassType", "6"},
                               {"BattlePassCondition", "1031"},
                               {"BattlePassNormalReward", "[1,1002]"}})
        .Add<DRBattlePass>(101, {{"BattlePassType", "2"}, {"BattlePassCondition", "1011"}})
        .Add<DRBattlePass>(102, {{"BattlePassType", "2"}, {"BattlePassCondition", "1021"}})
        .Add<DRBattlePass>(401, {{"BattlePassType", "5"}, {"BattlePassCondition", "1021"}});
    EXPECT_EQ(
        PassLines(t),
        (std::vector<std::string>{
            "BattlePass row 2, BattlePassType: pass type 6 is not one of 1 to 5",
            "BattlePass row 2, BattlePassCondition: stage 1031 has no ChapterStage row",
            "BattlePass row 2, BattlePassNormalReward: reward 1 has 2 values, not the three of [kind, id, "
            "count]",
            "BattlePass row 401, BattlePassType: growth fund 2 has 2 levels and growth fund 5 has 1: the "
            "form pairs them level by level",
            "BattlePass row 401, BattlePassCondition: level 1 of growth fund 5 is unlocked by stage 1021, "
            "its pair 101 of growth fund 2 by stage 1011",
        }));
}

TEST(PassContentCheck, PairedFundsPassWithoutAStageTableToCheckAgainst) {
    tabletest::Tables t;
    // No chapter stage is added, so stage 1011 has no row here either, yet nothing is reported:
    // with that table absent the stage lookup is skipped. The pairing has nothing to report, as
    // each fund has one level and both levels name stage 1011.
    t.Add<DRBattlePass>(101, {{"BattlePassType", "2"}, {"BattlePassCondition", "1011"}})
        .Add<DRBattlePass>(401, {{"BattlePassType", "5"}, {"BattlePassCondition", "1011"}});
    EXPECT_TRUE(PassLines(t).empty());
}

} // namespace
} // namespace game
