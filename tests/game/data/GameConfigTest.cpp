// The game configuration document, the battle constants and the key-value configuration parser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/ResourceComponent.h"
#include "game/data/CustomConfigHelper.h"
#include "game/data/DataAssetSource.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigError.h"
#include "support/TestPaths.h"

namespace game {
namespace {

const std::string kShipped =
    std::string(test_paths::SourceContent()) + "/Assets/GameMain/Configs/GameConfig.json";

std::string ReadShipped() {
    // A file that does not open gives an empty string here and no error; the JSON parser then
    // throws on the empty text in the test that asked for it.
    std::ifstream in(kShipped);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(GameConfig, ShippedDocumentHasEveryMemberAndLoads) {
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    // The reader is shared static state, so each test that sets one puts it back with ResetReader
    // before it ends.
    DataAssetSource::SetReader(DataAssetSource::FromDirectory(test_paths::SourceContent()));
    GameConfigComponent component;
    component.Load(nlohmann::json{{"configAsset", "Assets/GameMain/Configs/GameConfig.json"}});
    // Load takes the settings only; the info stays null until InitAssetData has read and parsed
    // the document.
    EXPECT_EQ(component.GameConfigInfo(), nullptr);
    component.InitAssetData();
    DataAssetSource::ResetReader();
    // A missing member is logged as a warning, so a count of 0 is what shows that the shipped
    // document has them all.
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 0u);
    const GameConfigInfo& info = *component.GameConfigInfo();
    EXPECT_GE(info.BATTLE_AUTO_CREATE_OUT_SIGHT_DISTANCE_LIST.size(), 2u);
    // With at least as many amounts as weights, an index into the weights is also valid in
    // ExpBallAddExp.
    EXPECT_GE(info.ExpBallAddExp.size(), info.ExpBallWeight.size());
    EXPECT_FALSE(info.BATTLE_BGM_BOSS.empty());
    EXPECT_GT(info.BATTLE_ENEMY_MAX_LIMIT, 0);
    // ASSERT and not EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(component.BattleConfigInfo(), nullptr);
    EXPECT_EQ(component.BattleConfigInfo()->MaxBattleRoleCount, 7);
}

TEST(GameConfig, ExactMemberNamesAndIntKeyedMapsInDocumentOrder) {
    // The odd spellings are the real keys: a name is matched letter for letter, so tidying "SEEk"
    // or "Dffset" on one side only would leave the member at its default.
    const std::string text = R"({"ELITE_BOSS_SEEk_INTERVAL_FRAME": 4, "BulletDffsetDistance": 0.25,
        "BATTLE_BGM_DICT": {"3": ["B"], "1": ["A", "C"]}, "BATTLE_ROLE_COMPOSE_WEIGHT_DICT": {"-2": 9},
        "STANDOUT_SCENES": ["S"], "Unknown": true})";
    std::vector<std::string> missing;
    const GameConfigInfo info = GameConfigComponent::Parse(text, "test", &missing);
    EXPECT_EQ(info.ELITE_BOSS_SEEk_INTERVAL_FRAME, 4);
    EXPECT_EQ(info.BulletDffsetDistance, 0.25f);
    std::vector<int> keys;
    for (const auto& [key, scenes] : info.BATTLE_BGM_DICT)
        keys.push_back(key);
    // 3 comes before 1 as in the text. A map sorted by key would give 1, 3 and fail here.
    EXPECT_EQ(keys, (std::vector<int>{3, 1}));
    EXPECT_EQ(*info.BATTLE_BGM_DICT.Find(1), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(*info.BATTLE_ROLE_COMPOSE_WEIGHT_DICT.Find(-2), 9);
    // Five of the 79 members are in the text, so 74 are reported missing. "Unknown" is not a
    // member: it neither fails the parse nor changes the count.
    EXPECT_EQ(missing.size(), 79u - 5u);
}

TEST(GameConfig, MissingMemberKeepsItsDefaultWithAWarningNamingIt) {
    auto document = nlohmann::ordered_json::parse(ReadShipped());
    // One member is taken out of the shipped document, so the single warning expected below can
    // only be about this one.
    document.erase("BATTLE_REVIVE_NUM");
    const std::string text = document.dump();
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    // The lambda ignores the path and holds text by reference, so text has to live until
    // ResetReader.
    DataAssetSource::SetReader([&](std::string_view) {
        return AssetBytes{true, {text.begin(), text.end()}, {}};
    });
    GameConfigComponent component;
    component.InitAssetData();
    DataAssetSource::ResetReader();
    // The value left by default is 0, and the load still succeeds.
    EXPECT_EQ(component.GameConfigInfo()->BATTLE_REVIVE_NUM, 0);
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "'BATTLE_REVIVE_NUM'"));
}

TEST(GameConfig, BrokenDocumentsFailNamingWhereAndWhat) {
    // Each pair is a document and a part of the error it must give. In the first, the stray comma
    // of the third line follows two spaces, the 21 characters of the quoted name, a colon and a
    // space, which puts it at column 26. Other cases cover numbers too large for a double, a whole
    // number written as a float just past 64 bits, and 100000 nested brackets against a depth
    // limit of 512.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\n  \"TEST_CHAPTER_INDEX\": 1,\n  \"ROLE_MAX_STAR_PHASE\": ,\n}", "line 3, column 26"},
        {R"({"TEST_CHAPTER_INDEX": "one"})", "member 'TEST_CHAPTER_INDEX' should be a 32-bit integer"},
        {R"({"BATTLE_BGM_DICT": {"x": []}})", "'BATTLE_BGM_DICT' has the key \"x\""},
        {R"({"ExpBallWeight": [1, 2.5]})", "member 'ExpBallWeight[1]'"},
        {R"([1, 2])", "should be a JSON object"},
        {"{\n  \"TEST_CHAPTER_INDEX\": 1e400\n}", "line 2, column"},
        {R"({"TEST_CHAPTER_INDEX": 1e400})", "number overflow"},
        {R"({"TEST_CHAPTER_INDEX": 9223372036854775808.0})", "should be a 32-bit integer"},
        {"{\"TEST_CHAPTER_INDEX\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "deeper than 512"},
        // The screen's enemy limit sizes the hit tests' buffer and caps the waves.
        {R"({"BATTLE_ENEMY_MAX_LIMIT": 10001})",
         "member 'BATTLE_ENEMY_MAX_LIMIT' is 10001, outside 0 to 10000, the enemies a battle holds at once"},
        {R"({"BATTLE_ENEMY_MAX_LIMIT": -1})", "member 'BATTLE_ENEMY_MAX_LIMIT' is -1, outside 0 to 10000"},
        // A level-up draws once per skill it offers.
        {R"({"RandomSkillCountLimit": 2147483647})",
         "member 'RandomSkillCountLimit' is 2147483647, outside 0 to 10, the skills one level-up offers"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            // Parse is called directly, without a component or reader; the null says that the
            // caller does not want the list of missing members.
            GameConfigComponent::Parse(text, "Assets/GameMain/Configs/GameConfig.json", nullptr);
            // Reached only when Parse returns, so a document that is wrongly accepted fails the
            // test by its text. An exception of another type is not caught below and fails it as
            // well.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const GameConfigError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(expected), std::string::npos) << what;
            // The name passed to Parse has to appear in each message, whatever the fault, so that
            // the log tells which document is broken.
            EXPECT_NE(what.find("GameConfig.json"), std::string::npos) << what;
        }
    }
}

TEST(GameConfig, UnreadableDocumentIsLoggedAndThrown) {
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    // The read itself succeeds and delivers the single byte '{', so the failure comes from the
    // parser and not from the reader.
    DataAssetSource::SetReader([](std::string_view) { return AssetBytes{true, {'{'}, {}}; });
    GameConfigComponent component;
    // EXPECT_THROW lets the test go on after a failure, so the reader is still reset on the next
    // line.
    EXPECT_THROW(component.InitAssetData(), GameConfigError);
    DataAssetSource::ResetReader();
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Fatal, "is not valid JSON"));
    // A failed parse leaves the info null; no half-filled configuration is kept.
    EXPECT_EQ(component.GameConfigInfo(), nullptr);
}

TEST(GameConfig, BattleCameraYawPerPlacement) {
    // The yaw table needs no loaded document, so a default-made object is enough.
    const BattleConfigInfo info;
    const std::vector<std::pair<CameraPosType, int>> cases = {
        {CameraPosType::FORT, 225},
        {CameraPosType::BACK, 45},
        {CameraPosType::LEFT, 135},
        {CameraPosType::RIGHT, 315},
        {CameraPosType::STRAIGHT_FORWARD, 180},
        {CameraPosType::STRAIGHT_BACKWARD, 0},
        {CameraPosType::STRAIGHT_LEFT, 90},
        {CameraPosType::STRAIGHT_RIGHT, -90},
    };
    // The numbers are compared as they are, not as angles: -90 and 270 face the same way, but only
    // -90 passes for STRAIGHT_RIGHT.
    for (const auto& [pos, yaw] : cases)
        EXPECT_EQ(info.GetYAngleOffset(pos), yaw);
    // 8 is none of the eight placements above; it must throw and not fall back to some yaw.
    EXPECT_THROW(info.GetYAngleOffset(static_cast<CameraPosType>(8)), std::out_of_range);
}

// A config store in memory that keeps the accepted pairs, so that a test can compare exactly what
// the helper has added before it stopped.
class MapConfig : public CustomConfigHelper::IConfigManager {
public:
    bool AddConfig(const std::string& name, const std::string& value) override {
        // False tells the helper that the pair was refused. An empty name is turned down before
        // the insert; for a name already present, emplace changes nothing, so the first value
        // stays.
        return !name.empty() && entries.emplace(name, value).second;
    }
    std::map<std::string, std::string> entries;
};

TEST(CustomConfig, TheHelperTakesTheResourceComponentAndTheStoreOrSaysWhichIsMissing) {
    fw::ResourceComponent resources;
    MapConfig store;
    const struct {
        fw::ResourceComponent* resources;
        MapConfig* store;
        // Compared as a whole list, so an extra fatal message fails the case just as a missing one
        // does.
        std::vector<std::string> fatal;
        bool takesStore;
    } cases[] = {
        {&resources, &store, {}, true},
        {&resources, nullptr, {"Config manager is invalid."}, false},
        // Without the resource component the helper takes nothing more.
        {nullptr, &store, {"Resource component is invalid."}, false},
    };
    for (const auto& c : cases) {
        // Made anew in each round, so messages of an earlier case do not count for this one.
        engine::MemorySink sink;
        engine::ScopedSink scoped(sink);
        CustomConfigHelper helper(c.resources, c.store);
        EXPECT_EQ(sink.TextsAt(engine::LogLevel::Fatal), c.fatal);
        EXPECT_EQ(helper.ResourceComponent(), c.resources);
        EXPECT_EQ(helper.ConfigManager() != nullptr, c.takesStore);
    }
}

TEST(CustomConfig, TextLinesStopAtTheFirstBadLine) {
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    fw::ResourceComponent resources;
    MapConfig config;
    CustomConfigHelper helper(&resources, &config);
    // The three columns of "A:B:C" end the parse: Speed was added before it and stays, Later is
    // never reached.
    EXPECT_FALSE(helper.ParseData(config, "# comment\nSpeed:3\nA:B:C\nLater:1\n", nullptr));
    EXPECT_EQ(config.entries, (std::map<std::string, std::string>{{"Speed", "3"}}));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning,
                              "Can not parse config line string \"A:B:C\" which column count is invalid."));
    MapConfig twice;
    // The lines are split at "\r\n" as well. The second X is refused by AddConfig, which the
    // helper turns into false and the warning below.
    EXPECT_FALSE(helper.ParseData(twice, "X:1\r\nX:2", nullptr));
    EXPECT_TRUE(
        sink.Contains(engine::LogLevel::Warning,
                      "Can not add config with config name \"X\" which may be invalid or duplicate."));
}

TEST(CustomConfig, BinaryPairsAndTruncatedBytes) {
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    fw::ResourceComponent resources;
    MapConfig config;
    CustomConfigHelper helper(&resources, &config);
    // Each string is a length byte and then its characters: 01 'a' and 02 '1' '0' give a = 10, 01
    // 'b' and 00 give b with an empty value.
    const std::vector<uint8_t> bytes = {0x01, 'a', 0x02, '1', '0', 0x01, 'b', 0x00};
    EXPECT_TRUE(helper.ParseData(config, bytes, 0, static_cast<int>(bytes.size()), nullptr));
    EXPECT_EQ(config.entries, (std::map<std::string, std::string>{{"a", "10"}, {"b", ""}}));
    MapConfig cut;
    // Four bytes end inside the first value: its length says 2 but only '1' is left. The read
    // error does not leave ParseData; it becomes false and a warning.
    EXPECT_FALSE(helper.ParseData(cut, bytes, 0, 4, nullptr));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "Can not parse config bytes with exception"));
    // Bytes handed to ReadData are text.
    const std::string text = "k:v";
    MapConfig fromText;
    EXPECT_TRUE(helper.ReadData(
        fromText, "cfg", std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
        0, 3, nullptr));
    EXPECT_EQ(fromText.entries.at("k"), "v");
    // A null asset is reported by the name it was asked for and gives false, with no exception.
    EXPECT_FALSE(helper.ReadData(fromText, "cfg", nullptr, nullptr));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "Config asset 'cfg' is invalid."));
}

} // namespace
} // namespace game
