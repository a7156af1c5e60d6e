// The content check of the hero-team limit the ready-battle form reads from each chapter stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/battle/DRChapterStage.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

using tabletest::Cells;

TEST(ReadyBattleContentCheck, AStageLimitOutsideOneToFiveHeroesIsNamedByRowAndColumn) {
    tabletest::Tables t;
    // Covers both limits and the nearest values beyond them: 1 and 5 are allowed, 0 and 6 are not.
    // A change of either bound by one breaks the expected list.
    t.Add<DRChapterStage>(1011, Cells{{"BattleRoleLimited", "1"}})
        .Add<DRChapterStage>(1021, Cells{{"BattleRoleLimited", "5"}})
        .Add<DRChapterStage>(1031, Cells{{"BattleRoleLimited", "0"}})
        .Add<DRChapterStage>(1041, Cells{{"BattleRoleLimited", "6"}});
    std::vector<std::string> lines;
    for (const ContentViolation& v : ContentCheck::CheckReadyBattleLimits(t.component))
        lines.push_back(v.ToString());
    // Comparing the whole list also proves that rows 1011 and 1021 draw no line.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ChapterStage row 1031, BattleRoleLimited: 0 heroes is outside 1 to 5",
                         "ChapterStage row 1041, BattleRoleLimited: 6 heroes is outside 1 to 5"}));
}

} // namespace
} // namespace game
