// The content check of the modes' wave rows, weight lists and runaway trigger libraries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/battle/DRBattleBaseMiniGun.h"
#include "game/data/battle/DRBattleBaseRunaway.h"
#include "game/data/battle/DRBattleBaseSpider.h"
#include "game/data/battle/DRBattleBaseStory.h"
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

using tabletest::Cells;

TEST(ModeWavesContentCheck,
     ShortRowsMissingListsListsOfNoWeightAndEmptyTriggerLibrariesAreNamedByRowAndColumn) {
    tabletest::Tables t;
    t.Add<DRBattleBaseMiniGun>(1, Cells{{"NaturalRefresh", "[2,0,0,0,0,0][3,1,0,0,0]"},
                                        {"NaturalRefreshLibNormal", "[10010,100]*[10010,100]"},
                                        {"NaturalRefreshLibElite", "[30010,100]*[30010,100]"}})
        .Add<DRBattleBaseSpider>(2, Cells{{"NaturalRefresh", "[2,0,0,0,0][2,1,0,0,0]"},
                                          {"NaturalRefreshLibNormal", "[10010,100]"},
                                          {"NaturalRefreshLibElite", "[30010,100]*[30010,0]"}})
        .Add<DRRoadOfTrialEnemyLib>(3, Cells{{"NaturalRefresh", "[1,0,0,0,0,0,0]"},
                                             {"NaturalRefreshLibNormal", "[10010,100]"},
                                             {"NaturalRefreshLibElite", ""}})
        .Add<DRBattleBaseStory>(4, Cells{{"NaturalRefresh", "[1,0,0,0,0,0,1]"},
                                         {"NaturalRefreshLibNormal", "[10010,100]"},
                                         {"NaturalRefreshLibElite", "[30010,100]"}})
        .Add<DRBattleBaseRunaway>(5, Cells{{"TriggerRefreshLib", "[10010,100]*[0,0]"}});
    std::vector<std::string> lines;
    for (const ContentViolation& v : ContentCheck::CheckModeWaves(t.component))
        lines.push_back(v.ToString());
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "BattleBaseMiniGun row 1, NaturalRefresh: wave 1 is [3,1,0,0,0]; the mode reads 6 numbers",
                  "RoadOfTrialEnemyLib row 3, NaturalRefreshLibElite: 0 weight lists for 1 waves",
                  "BattleBaseSpider row 2, NaturalRefreshLibNormal: 1 weight lists for 2 waves",
                  "BattleBaseSpider row 2, NaturalRefreshLibElite: wave 1 draws 1 enemies from a list that "
                  "weighs nothing",
                  "BattleBaseRunaway row 5, TriggerRefreshLib: trigger wave 2 has no monsters to draw",
              }));
}

} // namespace
} // namespace game
