/*
 * Checks that scene configuration assets survive being written to JSON text and read back, and
 * that broken assets and look presets are refused with messages that locate the trouble. The
 * fixture keeps preset files in a map and feeds them to a preset library, which the asset reader
 * consults whenever an asset refers to a preset by path. Round-trip tests run from filled
 * structure to text and back, while the error tests start from handwritten JSON. Misspelt members
 * of an asset are only collected for a warning, but unknown members of a preset are an error.
 * Tests that call the static parsers directly need no fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/sceneconfig/IVcamSetting.h"
#include "game/data/sceneconfig/SceneConfigAssetReader.h"
#include "game/data/sceneconfig/SceneConfigAssetWriter.h"
#include "game/data/sceneconfig/SceneConfigAssets.h"
#include "game/data/sceneconfig/SceneConfigError.h"
#include "support/PresetText.h"

namespace game {
namespace {

constexpr const char* StylePath = "Assets/GameMain/Configs/Presets/Style_A.asset";
constexpr const char* WeatherPath = "Assets/GameMain/Configs/Presets/Weather_A.asset";

// Gives each test its own files, library and reader, so no preset cached by one test reaches
// another.
class SceneConfigAssetFormat : public ::testing::Test {
protected:
    SceneConfigAssetFormat() {
        files[StylePath] = presettest::PresetText(IStyleScene::Class, {{"fogRange", 0.5}});
        files[WeatherPath] = presettest::PresetText(IWeather::Class, {{"isRain", true}});
        // The callback looks in the map at the time of the call, so a test may add files after
        // construction. It holds a pointer to the fixture, which owns the library and therefore
        // lives as long as the callback is needed.
        presets.SetReader(
            [this](std::string_view path, std::string* error) -> std::optional<std::vector<uint8_t>> {
                // Counted before the search, so attempts that find no file count too. The
                // round-trip test uses the number to show that presets are shared and not read
                // again.
                ++reads;
                auto it = files.find(std::string(path));
                if (it == files.end()) {
                    *error = "no such file";
                    return std::nullopt;
                }
                return std::vector<uint8_t>(it->second.begin(), it->second.end());
            });
    }

    // Each text is read under the same asset name, which is the name the error tests look for. The
    // reader is reused from call to call within a test.
    template <class T> T Read(const std::string& text) { return reader.Read<T>(text, "Test.asset"); }
    // Returns the message of a refused asset, or "no error" when it was accepted. That text does
    // not contain the asset name, so an asset accepted by mistake fails the caller's check.
    std::string ErrorOf(const std::string& text) {
        try {
            Read<ChapterModeSceneConfigInfo>(text);
        } catch (const SceneConfigError& e) {
            return e.what();
        }
        return "no error";
    }
    // Wraps the given JSON as the common part of an otherwise minimal chapter asset. This is why
    // the member paths expected below start with baseInfo.commonInfo.
    static std::string Chapter(const std::string& commonInfo) {
        return R"({"format":"sceneconfig/1","class":"ChapterModeSceneConfigInfo","baseInfo":{"commonInfo":)" +
               commonInfo + "}}";
    }

    std::map<std::string, std::string> files;
    int reads = 0;
    // Must stay above the reader: members are initialised in the order they are declared, and the
    // reader is constructed from this library.
    ScenePresetLibrary presets;
    SceneConfigAssetReader reader{presets};
};

// Fills every field of the common part with a value other than its default.
SaveBaseConfigInfo FullCommonInfo(const std::shared_ptr<const IStyleScene>& style,
                                  const std::shared_ptr<const IWeather>& weather) {
    // A field left at its default would compare equal after a round trip even if the writer or the
    // reader had forgotten it. A new field of the common part therefore needs a value here, or its
    // loss goes unnoticed.
    SaveBaseConfigInfo c;
    c.SceneConfigId = 7;
    c.sceneName = "Chapter01";
    c.cameraPosType = CameraPosType::STRAIGHT_LEFT;
    c.guidPointName = "Guide";
    c.weatherInfo = {SceneStyle::Night, true, WEATHERLEVEL::大沙尘, true, style, weather};
    c.isBossWar = true;
    c.bossWarInfo.bossBornPosNameList = {"BossGroup"};
    c.bossWarInfo.transferPosNameList = {"Tp1", "Tp2"};
    c.bossWarInfo.closeIntersectionNameList = {"Wall"};
    c.bossWarInfo.weatherInfo.artType = SceneStyle::Dusk;
    // The style reference is empty while the weather reference is set, so the round trip covers an
    // absent preset beside a present one.
    c.bossWarInfo.bossChangeStateInfo = {
        {"B2"}, {"P2"}, {"Fx"}, {SceneStyle::Dusk, false, WEATHERLEVEL::中雪, false, {}, weather}};
    // The second name is not ASCII, which checks that such names pass through the text unchanged.
    c.playerBornPosNameList = {"PlayerBornPos1", "玩家出生点"};
    c.stageTriggerNum = 5;
    c.triggerNameList = {"T1"};
    c.modeNameList = {"Rock"};
    // The first entry has each field filled; the second has an empty rally name and
    // value-initialised enums, so sparse entries are covered as well.
    c.bornInfoList = {{"Group1", EnemyBronType::SPLITOUT, "Rally", EnemyRallyType::RUN},
                      {"Group2", {}, "", {}}};
    c.airDropPointNameList = {"AirDrop"};
    return c;
}

TEST_F(SceneConfigAssetFormat, EveryKindOfAssetReadsBackWhatWasWritten) {
    // Loading both presets here accounts for the two reads expected at the end. The assets read
    // back later must find them in the library by path.
    auto style = presets.Get<IStyleScene>(StylePath);
    auto weather = presets.Get<IWeather>(WeatherPath);
    const SaveBaseConfigInfo common = FullCommonInfo(style, weather);

    // Takes any kind of asset by value, puts the full common part into that copy and compares it
    // with what the reader makes of the written text. The caller fills just the part that is
    // particular to its mode.
    auto roundTrip = [&](auto asset) {
        using T = decltype(asset);
        asset.baseInfo.commonInfo = common;
        const std::string text = SceneConfigAssetWriter::ToText(asset);
        EXPECT_EQ(Read<T>(text), asset) << text;
        // An empty list shows that the writer produced no member name the reader does not know.
        EXPECT_TRUE(reader.UnknownMembers().empty());
    };
    roundTrip(ChapterModeSceneConfigInfo{});
    roundTrip(MiniGunModeSceneConfigInfo{});
    SpiderModeSceneConfigInfo spider;
    spider.baseInfo.spiderCocoonPointNameList = {"Cocoon"};
    spider.baseInfo.poisonTrapPointNameList = {"Trap1", "Trap2"};
    roundTrip(spider);
    GuardModeSceneConfigInfo guard;
    guard.baseInfo.CarShowPointNameList = {"Car"};
    guard.baseInfo.MonsterRefreshCircleInfoList = {{4, "Group1"}};
    roundTrip(guard);
    SearchModeSceneConfigInfo search;
    search.baseInfo.CollectionRefreshPointNameList = {"C1", "C2"};
    search.baseInfo.PatrolRefreshInfoList = {{"Group1", "Patrol1"}};
    roundTrip(search);
    RunawayModeSceneConfigInfo runaway;
    runaway.baseInfo.pickupPoints = {"Pick"};
    runaway.baseInfo.endPointName = "End";
    roundTrip(runaway);
    // This mode has a playerBornPosNameList and a bornInfoList of its own, beside the lists of the
    // same names in the common part. They get different values here, so a mix-up between the two
    // levels would break the comparison.
    RoadOfTrialModeSceneConfigInfo trial;
    trial.baseInfo.styleScenes = {style, style};
    trial.baseInfo.weathers = {weather};
    trial.baseInfo.playerBornPosNameList = {"Special"};
    trial.baseInfo.bornInfoList = {{"G", EnemyBronType::STANDOUT, "", EnemyRallyType::WALK}};
    roundTrip(trial);
    // Each preset file was read once and is shared by every reference to it.
    EXPECT_EQ(reads, 2);
}

// An enum may be given as its number or its name, even within one object: bornType is 2 and
// rallyType is "RUN" in the same entry. A null styleScene is accepted and means no preset.
TEST_F(SceneConfigAssetFormat, EnumsReadByNameOrNumberAndAbsentMembersKeepTheirDefaults) {
    auto asset = Read<ChapterModeSceneConfigInfo>(Chapter(
        R"({"cameraPosType":3, "weatherInfo":{"artType":"Dusk","weatherLevel":"中雨","styleScene":null},
            "bossWarInfo":{"weatherInfo":{}}, "bornInfoList":[{"bornGroupName":"G","bornType":2,"rallyType":"RUN"}]})"));
    const auto& c = asset.baseInfo.commonInfo;
    EXPECT_EQ(c.cameraPosType, CameraPosType::RIGHT);
    EXPECT_EQ(c.weatherInfo.artType, SceneStyle::Dusk);
    EXPECT_EQ(c.weatherInfo.weatherLevel, WEATHERLEVEL::中雨);
    // The text does not mention stageTriggerNum, so the value 2 comes from the structure's own
    // default.
    EXPECT_EQ(c.stageTriggerNum, 2);
    // An object that is present but empty equals a default one, just as if it had been left out.
    EXPECT_EQ(c.bossWarInfo.weatherInfo, WeatherInfo{});
    ASSERT_EQ(c.bornInfoList.size(), 1u);
    EXPECT_EQ(c.bornInfoList[0].bornType, EnemyBronType::CLIMBOUT);
    EXPECT_EQ(c.bornInfoList[0].rallyType, EnemyRallyType::RUN);
}

// A misspelt name does not stop the read. The member it was meant for keeps its default, so this
// list is the only sign of the mistake. Each entry is a full path with array indexes, and the
// expected order is not that of the text, where stageTriggerNumber comes first.
TEST_F(SceneConfigAssetFormat, MisspeltMembersAreListedForAWarning) {
    Read<ChapterModeSceneConfigInfo>(
        Chapter(R"({"stageTriggerNumber":3, "bornInfoList":[{"bornGroup":"G"}]})"));
    EXPECT_EQ(reader.UnknownMembers(),
              (std::vector<std::string>{"baseInfo.commonInfo.bornInfoList[0].bornGroup",
                                        "baseInfo.commonInfo.stageTriggerNumber"}));
}

// `count` names of scene objects, as the items of a JSON array.
std::string SceneObjectNames(int count) {
    std::string names;
    // The comma goes before each item except the first, so a count of 2 gives "T0","T1" with none
    // at the end.
    for (int i = 0; i < count; ++i)
        names += (i > 0 ? ",\"T" : "\"T") + std::to_string(i) + "\"";
    return names;
}

// Expected texts are fragments, since parts of a message such as the byte of a syntax error are
// not fixed here. The cases run from damaged JSON through wrong format, class and member types to
// limits on size and depth, and end with presets that cannot be used. A number has two ways to
// fail: 4294967296 is valid JSON but too large for the field, while 1e400 is already refused as
// JSON.
TEST_F(SceneConfigAssetFormat, ABrokenAssetNamesTheFileAndWhereItWentWrong) {
    // A valid weather preset, stored so that the last case can refer to it where a style is
    // expected.
    files["Assets/Wrong.asset"] = presettest::PresetText(IWeather::Class);
    struct Case {
        std::string text;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{
             {R"({"format":"sceneconfig/1",)", "Test.asset: invalid JSON at byte"},
             {R"({"format":"sceneconfig/2","class":"ChapterModeSceneConfigInfo"})", "member 'format'"},
             {R"({"format":"sceneconfig/1","class":"SpiderModeSceneConfigInfo"})",
              "member 'class' is \"SpiderModeSceneConfigInfo\""},
             {Chapter(R"({"stageTriggerNum":"2"})"),
              "member 'baseInfo.commonInfo.stageTriggerNum': expected an integer"},
             {Chapter(R"({"bornInfoList":[{},{"bornType":"FLYOUT"}]})"),
              "member 'baseInfo.commonInfo.bornInfoList[1].bornType'"},
             {Chapter(R"({"triggerNameList":"T1"})"),
              "member 'baseInfo.commonInfo.triggerNameList': expected an array"},
             {Chapter(R"({"stageTriggerNum":4294967296})"), "out of range"},
             {Chapter(R"({"stageTriggerNum":1e400})"), "invalid JSON at byte"},
             {Chapter(R"({"triggerNameList":)" + std::string(100000, '[') + std::string(100000, ']') + "}"),
              "nest deeper than 512"},
             {R"({"format":"sceneconfig/1","class":7})", "member 'class' is \"\""},
             {Chapter(R"({"triggerNameList":[)" + SceneObjectNames(257) + "]}"),
              "member 'baseInfo.commonInfo.triggerNameList': holds 257 entries, more than the 256 a list of "
              "a "
              "scene configuration names"},
             {Chapter(R"({"weatherInfo":{"styleScene":"Assets/Missing.asset"}})"),
              "'baseInfo.commonInfo.weatherInfo.styleScene': look preset Assets/Missing.asset: cannot be "
              "read"},
             {Chapter(R"({"weatherInfo":{"styleScene":"Assets/Wrong.asset"}})"),
              "look preset Assets/Wrong.asset is an IWeather, where an IStyleScene is expected"},
         }) {
        const std::string error = ErrorOf(c.text);
        // Checked apart from the fragment, because many of the fragments do not contain the file
        // name.
        EXPECT_NE(error.find("Test.asset"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    // The limit is inclusive: 256 names are read, while the case above with 257 is refused.
    EXPECT_EQ(
        Read<ChapterModeSceneConfigInfo>(Chapter(R"({"triggerNameList":[)" + SceneObjectNames(256) + "]}"))
            .baseInfo.commonInfo.triggerNameList.size(),
        256u)
        << "a list at the bound reads";
}

// The class has to be found before the type to read is known. Absent and not a string, as in [1],
// share one message.
TEST(SceneConfigAssetClass, AnAssetWithoutItsClassIsRefusedNamingIt) {
    for (const char* text : {R"({"format":"sceneconfig/1"})", R"({"format":"sceneconfig/1","class":[1]})"}) {
        try {
            SceneConfigAssetReader::ClassOf(text, "Test.asset");
            // Reached only when the call did not throw, so a broken input that is accepted cannot
            // pass unnoticed.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const SceneConfigError& e) {
            EXPECT_EQ(std::string(e.what()), "Test.asset: member 'class' is missing or not a string");
        }
    }
}

TEST(ScenePresetFile, ABrokenPresetNamesItsPath) {
    // In turn: JSON that breaks off, an unsupported format, an unknown class, and fields given as
    // an array instead of an object.
    for (const char* text :
         {"{", R"({"format":"preset/2","class":"IWeather"})", R"({"format":"preset/1","class":"IFog"})",
          R"({"format":"preset/1","class":"IWeather","fields":[1]})"}) {
        try {
            ScenePresetLibrary::Parse(text, "Assets/P.asset");
            ADD_FAILURE() << text;
        } catch (const SceneConfigError& e) {
            EXPECT_NE(std::string(e.what()).find("look preset Assets/P.asset"), std::string::npos)
                << e.what();
        }
    }
    auto preset = ScenePresetLibrary::Parse(presettest::PresetText(IWeather::Class, {{"isRain", true}}), "W");
    EXPECT_EQ(preset->ClassName(), "IWeather");
    // The static cast does not check the type at run time and relies on the class name compared on
    // the line before.
    EXPECT_TRUE(std::static_pointer_cast<const IWeather>(preset)->isRain);
}

TEST(ScenePresetFile, APresetReadsEveryMemberByName) {
    // Only the members under test are named. Parsing demands each member of the class, as the test
    // after this one shows, so the helper has to supply the rest.
    auto style = std::static_pointer_cast<const IStyleScene>(ScenePresetLibrary::Parse(
        presettest::PresetText(IStyleScene::Class, {{"isFog", true},
                                                    {"fogGradientMap", "Assets/Fog.png"},
                                                    {"heightFogTile", {1, 2, 3, 4}},
                                                    {"lightColor", {0.5, 0.25, 1}},
                                                    {"lightDir", {50, -30, 0}},
                                                    {"cameraCol", {0.1, 0.2, 0.3, 0.4}}}),
        "S"));
    EXPECT_TRUE(style->isFog);
    EXPECT_EQ(style->fogGradientMap, "Assets/Fog.png");
    EXPECT_EQ(style->sceneParticle, "") << "null reads as none";
    EXPECT_EQ(style->heightFogTile, engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(style->lightColor, engine::Color(0.5f, 0.25f, 1.f, 1.f)) << "three channels are opaque";
    EXPECT_EQ(style->lightDir, engine::Vector3(50, -30, 0));
    EXPECT_EQ(style->cameraCol, engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    auto vcam = std::static_pointer_cast<const IVcamSetting>(
        ScenePresetLibrary::Parse(presettest::PresetText(IVcamSetting::Class, {{"cameraDamping", {1, 2, 3}},
                                                                               {"cameraDistance", 20},
                                                                               {"cameraDistance_max", 26}}),
                                  "V"));
    EXPECT_EQ(vcam->cameraDamping, engine::Vector3(1, 2, 3));
    EXPECT_EQ(vcam->cameraDistance_max, 26.f);
}

// Whole messages are compared here, including the position. Positions count from 1 and point at
// the opening quote of the member's name. A missing member has no such place, so the start of the
// fields object is given, or a remark when the file has no fields.
TEST(ScenePresetFile, AMemberOfTheWrongTypeMissingOrUnknownNamesFileMemberAndByte) {
    struct Case {
        std::string text;
        std::string message;
    };
    // This prefix is 53 bytes long, so the brace of the fields object is byte 54 and the first
    // member name starts at byte 55. In the first case {"cameraDamping":[1,2,3], takes 25 more
    // bytes, which puts cameraDistance at byte 79. Any change to the prefix shifts the positions
    // expected below.
    const std::string head = R"({"format":"preset/1","class":"IVcamSetting","fields":)";
    const std::vector<Case> cases = {
        {head + R"({"cameraDamping":[1,2,3],"cameraDistance":"far","cameraDistance_max":2}})",
         "look preset P.asset: member 'cameraDistance' (at byte 79) must be a number, not \"far\""},
        {head + R"({"cameraDamping":[1,2],"cameraDistance":1,"cameraDistance_max":2}})",
         "look preset P.asset: member 'cameraDamping' (at byte 55) must be [x, y, z], not [1,2]"},
        {head + R"({"cameraDamping":[1,2,3],"cameraDistance":1}})",
         "look preset P.asset: member 'cameraDistance_max' (at byte 54) is missing"},
        {R"({"format":"preset/1","class":"IVcamSetting"})",
         "look preset P.asset: member 'cameraDamping' (the file has no fields) is missing"},
        {head + R"({"cameraDamping":[1,2,3],"cameraDistance":1,"cameraDistance_max":2,"zoom":1}})",
         "look preset P.asset: member 'zoom' (at byte 121) is not a member of this preset class"},
        {R"({"format":"preset/1","class":"IStyleScene","fields":{"isFog":1}})",
         "look preset P.asset: member 'isFog' (at byte 54) must be true or false, not 1"},
    };
    for (const Case& c : cases) {
        try {
            ScenePresetLibrary::Parse(c.text, "P.asset");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SceneConfigError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
}

} // namespace
} // namespace game
