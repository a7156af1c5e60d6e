// The content check of the road-of-trial layers against their scene configurations and scene, and of the
// trial's enemy libraries, whose wave rows count only at exactly seven numbers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRDailyMissionStage.h"
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

using tabletest::Cells;

std::vector<std::string> Lines(const std::vector<ContentViolation>& violations) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : violations)
        lines.push_back(v.ToString());
    return lines;
}

// Creates the parent folders first, because an ofstream does not create them. The temporary stream
// closes at the end of its statement, so the file is complete on return.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Builds a scene configuration with two weather presets, so the valid indexes are 0 and 1. The
// list inside commonInfo always says "Born"; specialBorn goes into the outer list of the same
// name, which lets a test put an unknown object there. The scene name and object are pasted in
// unescaped and must not contain quotes.
std::string Config(int id, const std::string& scene, const std::string& specialBorn) {
    return R"({"format":"sceneconfig/1","class":"RoadOfTrialModeSceneConfigInfo","baseInfo":{
        "commonInfo":{"SceneConfigId":)" +
           std::to_string(id) + R"(,"sceneName":")" + scene + R"(","playerBornPosNameList":["Born"]},
        "styleScenes":[null],"weathers":[null,null],
        "playerBornPosNameList":[")" +
           specialBorn + R"("],"bornInfoList":[{"bornGroupName":"Group1"}]}})";
}

// A temporary content folder with configurations 61 and 63 and their two scenes; 62 is
// deliberately left without a file. Both scenes hold only the objects "Born" and "Group1", so
// "Nowhere" of configuration 63 cannot be found. Although dir is declared last, it is initialised
// before the constructor body uses it. The process id keeps simultaneous test processes apart, and
// the destructor deletes the folder.
struct TrialContent {
    TrialContent() {
        Write(dir / ContentCheck::RoadOfTrialSceneConfigPath(61), Config(61, "Trial", "Born"));
        Write(dir / ContentCheck::RoadOfTrialSceneConfigPath(63), Config(63, "Other", "Nowhere"));
        const std::string scene =
            R"({"format":"scene/1","name":"Trial","roots":[{"name":"Born"},{"name":"Group1"}]})";
        Write(dir / "Assets/GameMain/Scenes/Trial.scene", scene);
        Write(dir / "Assets/GameMain/Scenes/Other.scene", scene);
    }
    ~TrialContent() { std::filesystem::remove_all(dir); }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("trial-looks-" + std::to_string(::getpid()));
};

// All layers share difficulty 1, so the scene of each is compared with that of the first layer.
Cells Layer(int layer, int config, const std::string& look) {
    return Cells{{"PushTowerdifficulty", "1"},
                 {"PushTowerlayers", std::to_string(layer)},
                 {"SceneConfigId", std::to_string(config)},
                 {"SceneConfig", look}};
}

TEST(RoadOfTrialContentCheck, ALayerWhoseLookOrConfigurationDoesNotFitIsNamedByTableRowAndObject) {
    TrialContent content;
    tabletest::Tables t;
    // Row 1 is sound, and its weather index 1 is the last valid one; row 4 uses 2, the first
    // beyond the two presets. Row 2 names configuration 62, which has no file, and row 3 has a
    // word where a flag belongs. Row 5 has a readable look, but its configuration 63 causes two
    // findings: another scene than the first layer's, and an object missing from that scene. The
    // daily stage gives no scene configuration at all.
    t.Add<DRBattleBaseRoadOfTrial>(1, Layer(1, 61, "BACK,false,false,0,1"))
        .Add<DRBattleBaseRoadOfTrial>(2, Layer(2, 62, "BACK,false,false,0,0"))
        .Add<DRBattleBaseRoadOfTrial>(3, Layer(3, 61, "BACK,maybe,false,0,0"))
        .Add<DRBattleBaseRoadOfTrial>(4, Layer(4, 61, "BACK,false,false,0,2"))
        .Add<DRBattleBaseRoadOfTrial>(5, Layer(5, 63, "FORT,true,true,0,0"))
        .Add<DRDailyMissionStage>(500001, Cells{{"DailyMissionId", "10005"}});
    const std::vector<std::string> lines =
        Lines(ContentCheck::CheckRoadOfTrialLooks(content.dir, t.component));
    ASSERT_EQ(lines.size(), 6u) << ::testing::PrintToString(lines);
    // The first three findings are matched by fragments, which leaves the rest of their wording
    // open; the last three are compared in full.
    EXPECT_NE(lines[0].find("BattleBaseRoadOfTrial row 2, SceneConfigId: scene configuration 62: "),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("BattleBaseRoadOfTrial row 3, SceneConfig:"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("'maybe' is not true or false"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("BattleBaseRoadOfTrial row 4, SceneConfig:"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("weather preset index 2 is outside the 2 presets"), std::string::npos)
        << lines[2];
    EXPECT_EQ(lines[3],
              "BattleBaseRoadOfTrial row 5, SceneConfigId: scene configuration 63 plays in scene Other, "
              "the difficulty's first layer in Trial: the battle loads one scene");
    EXPECT_EQ(lines[4], "SceneConfig row 63, playerBornPosNameList: no object \"Nowhere\" in Other.scene");
    EXPECT_EQ(lines[5], "DailyMissionStage row 500001, SceneConfigId: the trial land's stage names no scene "
                        "configuration: its battle cannot start");
}

TEST(RoadOfTrialContentCheck, AnEnemyLibraryWaveRowOfOtherThanSevenNumbersIsNamed) {
    tabletest::Tables t;
    // Waves are counted from 0: the first entry has seven numbers and passes, the second has eight
    // and is reported as wave 1. The normal and elite libraries are filled for both waves, so only
    // the length is at fault.
    t.Add<DRRoadOfTrialEnemyLib>(3, Cells{{"NaturalRefresh", "[1,0,0,0,0,0,0][2,0,0,0,0,0,0,0]"},
                                          {"NaturalRefreshLibNormal", "[10010,100]*[10010,100]"},
                                          {"NaturalRefreshLibElite", "[30010,100]*[30010,100]"}});
    EXPECT_EQ(
        Lines(ContentCheck::CheckModeWaves(t.component)),
        (std::vector<std::string>{"RoadOfTrialEnemyLib row 3, NaturalRefresh: wave 1 is [2,0,0,0,0,0,0,0]; "
                                  "the mode reads exactly 7 numbers"}));
}

} // namespace
} // namespace game
