// The content check of the shapes the card draws and the recruitment read: library weights per pool,
// four values per item entry, two per hero entry, three rate-up heroes per recruit library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRRecruitLib.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

using tabletest::Cells;

TEST(DrawLibraryContentCheck, MisshapenWeightsAndEntriesAreNamedByTableRowAndColumn) {
    tabletest::Tables t;
    t.Add<DRCardPool>(4001, Cells{{"LibWeight", "1,0,0,0,0"}, {"NormalLib", "[1001,1,2,100]"}})
        .Add<DRCardPool>(4002, Cells{{"LibWeight", "1,0,0,0"}, {"ExpItemLib", "[2001,1,100]"}});
    t.Add<DRRecruitLib>(1001, Cells{{"LibWeight", "1,0,0,0,0,0,0,0"},
                                    {"BigGuarantLib", "[1004,100]"},
                                    {"ProbabilityUp", "1004,1002,1001"}})
        .Add<DRRecruitLib>(1002, Cells{{"LibWeight", "1,0,0,0,0,0,0"},
                                       {"NormalLib", "[1001,1,2]"},
                                       {"Role3Lib", "[1004]"},
                                       {"BigGuarantLib", "[1004,100,1]"},
                                       {"ProbabilityUp", "1004,1002"}});
    // The item checks, which also read the recruit libraries, run over an item table.
    t.Add<DRItem>(1001, Cells{{"ItemType", "1"}})
        .Add<DRItem>(1002, Cells{{"ItemType", "1"}})
        .Add<DRItem>(1010, Cells{{"ItemType", "8"}})
        .Add<DRItem>(2001, Cells{{"ItemType", "3"}});
    std::vector<std::string> lines;
    for (const ContentViolation& v : ContentCheck::Check(t.component, {}))
        lines.push_back(v.ToString());
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "RecruitLib row 1002, LibWeight: LibWeight holds 7 weights; it needs 8, one per library",
                  "RecruitLib row 1002, NormalLib: an item entry is [item id, minimum, maximum, weight], not "
                  "[1001,1,2]",
                  "RecruitLib row 1002, Role3Lib: a hero entry is [hero id, weight], not [1004]",
                  "CardPool row 4002, LibWeight: LibWeight holds 4 weights; it needs 5, one per library",
                  "CardPool row 4002, ExpItemLib: an item entry is [item id, minimum, maximum, weight], not "
                  "[2001,1,100]",
                  "RecruitLib row 1002, BigGuarantLib: a hero entry is [hero id, weight], not [1004,100,1]",
                  "RecruitLib row 1002, ProbabilityUp: the rate-up list names 2 heroes; the recruit form "
                  "shows three",
              }));
}

} // namespace
} // namespace game
