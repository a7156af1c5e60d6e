// The content check of the monster manual: every entry opens with a stage of the stage table and shows
// a first reward of three numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRMonsterManual.h"
#include "game/data/heroes/DRItem.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// Runs the whole content check but keeps only the lines that begin with "MonsterManual": rfind
// with position 0 matches at the start of the line or not at all. Findings about other tables,
// which the few rows added here may provoke, therefore never reach the comparisons.
std::vector<std::string> ManualLines(const tabletest::Tables& t) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : ContentCheck::Check(t.component, {})) {
        const std::string line = v.ToString();
        if (line.rfind("MonsterManual", 0) == 0) lines.push_back(line);
    }
    return lines;
}

TEST(MonsterManualContentCheck, AnEntryWithoutItsStageOrAThreeNumberRewardIsNamedByRowAndColumn) {
    tabletest::Tables t;
    t.Add<DRItem>(1002);
    t.Add<DRChapterStage>(1011);
    auto entry = [&](int id, int stage, const char* rewards) {
        t.Add<DRMonsterManual>(
            id,
            {{"UnlockStageId", std::to_string(stage)}, {"UnlockMonsterId", "10010"}, {"Rewards", rewards}});
    };
    // The sound entry: stage 1011 and item 1002 both have rows, and the reward has three numbers.
    entry(1, 1011, "[1,1002,10]");
    EXPECT_EQ(ManualLines(t), std::vector<std::string>{});

    // Row 1 stays in the table, so the second comparison also shows that it is still not reported.
    // Rows 2 to 4 each break one thing and get one line each: stage 1099 has no row, the reward
    // list is empty, and [1002,10] has two numbers.
    entry(2, 1099, "[1,1002,10]");
    entry(3, 1011, "");
    entry(4, 1011, "[1002,10]");
    EXPECT_EQ(ManualLines(t),
              (std::vector<std::string>{
                  "MonsterManual row 2, UnlockStageId: stage 1099 is not in the ChapterStage table",
                  "MonsterManual row 3, Rewards: an entry needs a reward of three numbers to show",
                  "MonsterManual row 4, Rewards: the reward entry [1002,10] grants nothing",
              }));
}

} // namespace
} // namespace game
