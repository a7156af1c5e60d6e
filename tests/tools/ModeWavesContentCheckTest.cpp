// The content check of the modes' wave rows, weight lists and runaway trigger libraries.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/battle/DRBattleBaseMiniGun.h"
#include "game/data/battle/DRBattleBaseRunaway.h"
#include "game/data/battle/DRBattleBaseSpider.h"
#include "game/data/battle/DRBattleBaseStory.h"
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"
#include "game/data/sceneconfig/SceneConfigAssetReader.h"
#include "game/data/sceneconfig/SceneConfigAssets.h"
#include "support/TableTestFixture.h"
#include "support/TestPaths.h"

namespace game {
namespace {

using tabletest::Cells;

// Checks the wave tables of the battle modes in two ways. The first test gives CheckModeWaves one
// row per mode and compares the whole list of violations, so their order counts too. The second
// reads a guard scene from the test data and checks that CheckStoryRefreshCircles finds the same
// fault whether it is given the parsed scene or a content folder to search.
TEST(ModeWavesContentCheck,
     ShortRowsMissingListsListsOfNoWeightAndEmptyTriggerLibrariesAreNamedByRowAndColumn) {
    tabletest::Tables t;
    // The modes read rows of different lengths: six numbers for the mini-gun, five for the spider
    // and seven for the trial and story rows. Waves count from 0, so the short [3,1,0,0,0] is wave
    // 1. The spider's wave 1 has 1 as its second number and so draws one elite, but its elite list
    // weighs 0. The story row is sound and yields no line.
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
    // The lines do not follow the order in which the rows were added: the trial row comes before
    // the spider row. Trigger waves count from 1, unlike the refresh waves, so the second list
    // "[0,0]" is wave 2.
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

// Turns violations into text so that a failed comparison shows readable lines.
std::vector<std::string> Lines(const std::vector<ContentViolation>& violations) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : violations)
        lines.push_back(v.ToString());
    return lines;
}

TEST(ModeWavesContentCheck,
     AStoryWaveOnARefreshCircleTheGuardSceneLacksIsNamedByRowAndColumnInEveryGuardScene) {
    const std::filesystem::path source = std::filesystem::path(test_paths::TestData()) / "mode-waves";
    std::ifstream in(source / "SceneConfig_Guard.asset");
    std::stringstream text;
    // Takes in the whole file at once, since the reader is given the text and not a path.
    text << in.rdbuf();
    ScenePresetLibrary presets;
    SceneConfigAssetReader reader(presets);
    // The test guard scene has the circles 1 to 6.
    const auto guard = reader.Read<GuardModeSceneConfigInfo>(text.str(), "SceneConfig_Guard.asset");
    tabletest::Tables t;
    // The last number of a wave is its refresh circle. The three waves name 1, 7 and 6, so only
    // the middle one, wave 1, falls outside the scene's circles; 6 is the highest that still
    // passes.
    t.Add<DRBattleBaseStory>(4, Cells{{"NaturalRefresh", "[4,1,0,0,3,0,1][6,2,0,0,3,0,7][8,0,0,0,0,0,6]"},
                                      {"NaturalRefreshLibNormal", "[10010,100]*[10010,100]*[10010,100]"},
                                      {"NaturalRefreshLibElite", "[30010,100]*[30010,100]*[30010,100]"}});
    // One expected list serves both calls below, which ties the folder search to the same result
    // as the parsed scene.
    const std::vector<std::string> expected = {"BattleBaseStory row 4, NaturalRefresh: wave 1 names refresh "
                                               "circle 7, which the guard scene GuardTest "
                                               "(configuration 2001) lacks"};
    EXPECT_EQ(Lines(ContentCheck::CheckStoryRefreshCircles(guard.baseInfo, t.component)), expected);

    // Over a content folder: every guard scene it holds is walked, other configurations are left out.
    const std::filesystem::path content =
        std::filesystem::temp_directory_path() / ("story-circles-" + std::to_string(::getpid()));
    const std::filesystem::path configs = content / "Assets/GameMain/Configs/SceneConfig";
    // The guard scene goes one folder deeper than the other configuration, so the search has to
    // descend into subfolders to find it.
    std::filesystem::create_directories(configs / "StoryMode");
    std::filesystem::copy_file(source / "SceneConfig_Guard.asset",
                               configs / "StoryMode/SceneConfig_Guard.asset");
    // This mini-gun configuration must add no line, neither beside the guard scene nor once it is
    // the only one left.
    std::filesystem::copy_file(source / "SceneConfig_MiniGun.asset", configs / "SceneConfig_MiniGun.asset");
    EXPECT_EQ(Lines(ContentCheck::CheckStoryRefreshCircles(content, t.component)), expected);
    // The faulty row stays in the table, but without a guard scene there is nothing to compare its
    // circles with, so the result must be empty.
    std::filesystem::remove(configs / "StoryMode/SceneConfig_Guard.asset");
    EXPECT_TRUE(ContentCheck::CheckStoryRefreshCircles(content, t.component).empty());
    std::filesystem::remove_all(content);
}

} // namespace
} // namespace game
