// The spider stages' content check: the shipped stages pass, and the shipped scene with its trap node cut
// down, against a row whose opening wave draws from nothing, fails naming the row and the object.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/ContentCheck.h"
#include "game/data/battle/DRBattleBaseSpider.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/data/battle/DRDailyMissionStage.h"
#include "support/HeroTableFixture.h"
#include "support/TestPaths.h"

namespace game {
namespace {

// Builds a small content folder in the temp directory from shipped files, cuts the scene in it,
// fills in-memory tables that point at it, and compares the whole report of the spider stage check
// as one text. The folder must be complete before the check runs, because the check gets the
// tables and the folder's path together and matches one against the other. The helper joins the
// violations with a line break after each, so their order and number count as much as their
// wording.
std::string SpiderDescribe(const std::vector<ContentViolation>& violations) {
    std::string text;
    for (const auto& v : violations)
        text += v.ToString() + "\n";
    return text;
}

TEST(SpiderContentCheck, ATrapNodeWithTooFewPointsAForeignPointAndAnEmptyOpeningWaveAreRefused) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const fs::path dir = fs::temp_directory_path() / ("spiderscene-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Assets/GameMain/Configs/SceneConfig/SpiderMode");
    fs::create_directories(dir / "Assets/GameMain/Scenes");
    fs::copy_file(fs::path(test_paths::CompiledContent()) /
                      "Assets/GameMain/Configs/SceneConfig/SpiderMode/SceneConfig_2001.asset",
                  dir / "Assets/GameMain/Configs/SceneConfig/SpiderMode/SceneConfig_2001.asset");
    std::ifstream in(fs::path(test_paths::CompiledContent()) / "Assets/GameMain/Scenes/Spider01.scene");
    nlohmann::json scene = nlohmann::json::parse(in);
    // The loop takes the roots by reference, so the change lands in the parsed document. The new
    // array is built from copies of the first two children before it replaces the old one. The
    // scene configuration is left whole, which is why its points Trap_3, Trap_4 and Trap_5 no
    // longer find a node.
    for (nlohmann::json& root : scene["roots"])
        if (root["name"] == "毒物陷阱位置")
            root["children"] = nlohmann::json::array({root["children"][0], root["children"][1]});
    // The stream is a temporary, closed and flushed at the end of this statement, so the check
    // reads a complete file.
    std::ofstream(dir / "Assets/GameMain/Scenes/Spider01.scene") << scene.dump();
    testing::Tables tables;
    tables.Add<DRDailyMissionBase>(10002, {{"Type_", "1"}})
        .Add<DRDailyMissionStage>(1000201,
                                  {{"DailyMissionId", "10002"}, {"SceneConfigId", "2001"}, {"BattleId", "2"}})
        .Add<DRDailyMissionStage>(1000202,
                                  {{"DailyMissionId", "10002"}, {"SceneConfigId", "2001"}, {"BattleId", "7"}})
        .Add<DRDailyMissionStage>(1000203, {{"DailyMissionId", "10002"}})
        .Add<DRBattleBaseSpider>(2, {{"NaturalRefresh", "[8,1,0,0,0]"},
                                     {"NaturalRefreshLibNormal", "[10010,0]"},
                                     {"NaturalRefreshLibElite", "[30010,100]"},
                                     {"TrapNumber", "3"}});
    const std::string text = SpiderDescribe(ContentCheck::CheckSpiderStages(tables.component, dir));
    fs::remove_all(dir);
    // Stage 1000201 carries the scene violations: 2 children against a TrapNumber of 3. Stage
    // 1000202 uses the same scene but names battle row 7, which does not exist, so it gets that
    // one line and no scene lines. Stage 1000203 sets neither scene nor battle and is reported for
    // nothing.
    EXPECT_EQ(
        text,
        "BattleBaseSpider row 2, NaturalRefreshLibNormal: wave 0 opens the battle with 8 enemies from an "
        "empty library\n"
        "DailyMissionStage row 1000201, SceneConfigId: \"毒物陷阱位置\" in Spider01.scene has 2 children, "
        "fewer than BattleBaseSpider row 2's TrapNumber 3\n"
        "DailyMissionStage row 1000201, SceneConfigId: trap point \"Trap_3\" of scene configuration 2001 is "
        "no child of \"毒物陷阱位置\" in Spider01.scene\n"
        "DailyMissionStage row 1000201, SceneConfigId: trap point \"Trap_4\" of scene configuration 2001 is "
        "no child of \"毒物陷阱位置\" in Spider01.scene\n"
        "DailyMissionStage row 1000201, SceneConfigId: trap point \"Trap_5\" of scene configuration 2001 is "
        "no child of \"毒物陷阱位置\" in Spider01.scene\n"
        "DailyMissionStage row 1000202, BattleId: no BattleBaseSpider row 7\n");
}

} // namespace
} // namespace game
