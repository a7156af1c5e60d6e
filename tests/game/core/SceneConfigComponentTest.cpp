/*
 * Loads scene configurations per battle mode through a running engine and checks what is cached,
 * announced and logged. A request becomes a resource load; its callback parses the text, stores it
 * under its id in the cache of its mode and fires a success or failure event. The fixture turns
 * those events into a list of outcomes, so a test writes its files, requests ids, steps frames and
 * then compares outcomes with what the getters return. The components are reached through shared
 * GameEntry pointers, which the fixture sets and clears around a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/Engine.h"
#include "engine/FrameDriver.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/FrameworkEntry.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/ResourceComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/SceneConfigComponent.h"
#include "game/data/sceneconfig/IVcamSetting.h"
#include "game/data/sceneconfig/SceneCondition.h"
#include "game/data/sceneconfig/SceneConfigError.h"
#include "game/data/sceneconfig/SceneConfigLoadFailureEventArgs.h"
#include "game/data/sceneconfig/SceneConfigLoadSuccessEventArgs.h"
#include "support/ContentServices.h"
#include "support/PresetText.h"
#include "support/TestPaths.h"

namespace game {
namespace {

// The process id separates processes and the counter separates tests within one. A folder of the
// same name can remain from an earlier run whose process id has come round again, so it is removed
// first.
std::filesystem::path FreshContent() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("sceneconfig-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// One announced result. The defaulted comparison lets a test compare a whole list, order included.
struct Outcome {
    bool success;
    int id;
    BattleModeEnum mode;
    int subType;
    std::string error;
    bool operator==(const Outcome&) const = default;
};

// A running framework with the event, resource and scene-configuration components, reached through
// GameEntry as the game reaches them, over a content folder the test writes (or the shipped one).
class SceneConfigLoading : public ::testing::Test {
protected:
    // The member initialisers have already built the log sink, the engine and the framework when
    // this body runs, so the components can be added straight away. The subscriptions are in place
    // before a test can request a load, so no event is missed.
    explicit SceneConfigLoading(std::filesystem::path root = FreshContent(), bool owned = true)
        : content(std::move(root)), ownsContent(owned) {
        fw::RegisterFrameworkComponents(eng.Components());
        eng.GetWorld().CreateScene("GameMain");
        auto& go = eng.GetWorld().CreateObject("GameFramework");
        events = &go.AddComponent<fw::EventComponent>();
        resources = &go.AddComponent<fw::ResourceComponent>();
        configs = &go.AddComponent<SceneConfigComponent>();
        GameEntry::SetEvent(events);
        GameEntry::SetResource(resources);
        GameEntry::SetSceneConfig(configs);
        events->Subscribe(SceneConfigLoadSuccessEventArgs::EventId(),
                          fw::EventHandler::Of(this, &SceneConfigLoading::OnSuccess));
        events->Subscribe(SceneConfigLoadFailureEventArgs::EventId(),
                          fw::EventHandler::Of(this, &SceneConfigLoading::OnFailure));
    }
    // The shared pointers lead into this fixture's engine, which is destroyed after this body, so
    // they are cleared first and the next test cannot find them.
    ~SceneConfigLoading() override {
        GameEntry::SetEvent(nullptr);
        GameEntry::SetResource(nullptr);
        GameEntry::SetSceneConfig(nullptr);
        // For the shipped content the flag is false. Without this test the source folder itself
        // would be deleted.
        if (ownsContent) std::filesystem::remove_all(content);
    }

    void OnSuccess(void*, const fw::GameEventArgs& args) {
        // The cast relies on the subscription: this handler is registered under the success
        // event's id and no other.
        const auto& e = static_cast<const SceneConfigLoadSuccessEventArgs&>(args);
        outcomes.push_back({true, e.SceneConfigId(), e.BattleMode(), e.SubType(), {}});
    }
    void OnFailure(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const SceneConfigLoadFailureEventArgs&>(args);
        // The mode and sub type are fixed fillers, so for a failure the id and the error carry the
        // information.
        outcomes.push_back({false, e.SceneConfigId(), BattleModeEnum::CHAPTER, 0, e.ErrorMessage()});
    }

    void Write(const std::string& asset, const std::string& text) {
        auto path = content / asset;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // An asset of the class whose scene is `sceneName`.
    void WriteConfig(const std::string& subDir, int id, const std::string& cls, const std::string& sceneName,
                     const std::string& extra = "") {
        // The extra text lands after the closing brace of commonInfo and so becomes a member of
        // baseInfo. It must begin with a comma: ,"endPointName":"End" gives
        // {"commonInfo":{...},"endPointName":"End"}.
        Write("Assets/GameMain/Configs/SceneConfig/" + subDir + "/SceneConfig_" + std::to_string(id) +
                  ".asset",
              R"({"format":"sceneconfig/1","class":")" + cls +
                  R"(","baseInfo":{"commonInfo":{"sceneName":")" + sceneName + "\"}" + extra + "}}");
    }
    // The load completes in the next frame's loader step, its event in the frame after.
    void Frames(int n = 3) { eng.Frames().StepFrames(n); }

    bool Logged(const std::string& text) const {
        for (const auto& line : log.Lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    // Log and sink come before the engine, so they catch what it logs while it is built and, as
    // members are destroyed in reverse order, while it is torn down.
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    // Declared before eng, whose services are built from it; swapping the two would hand over a
    // path not yet constructed.
    std::filesystem::path content;
    bool ownsContent;
    engine::Engine eng{engine::FrameConfig{}, test_support::At(content)};
    std::shared_ptr<fw::FrameworkEntry> framework = fw::FrameworkEntry::ForEngine(eng);
    // The world's game object owns these three components; the fixture keeps plain pointers and
    // must not delete them.
    fw::EventComponent* events = nullptr;
    fw::ResourceComponent* resources = nullptr;
    SceneConfigComponent* configs = nullptr;
    std::vector<Outcome> outcomes;
};

// Id 11 is used for six modes at once, so a cache shared between modes would mix them up or drop
// all but one. A scene name or a member particular to the mode tells the configurations apart.
TEST_F(SceneConfigLoading, EachModeLoadsFromItsFolderIntoItsOwnCache) {
    WriteConfig("ChapterMode", 11, "ChapterModeSceneConfigInfo", "Chapter");
    WriteConfig("SpiderMode", 11, "SpiderModeSceneConfigInfo", "Spider",
                R"(,"poisonTrapPointNameList":["Trap"])");
    WriteConfig("StoryMode", 11, "GuardModeSceneConfigInfo", "Guard", R"(,"CarShowPointNameList":["Car"])");
    WriteConfig("MiniGunMode", 11, "MiniGunModeSceneConfigInfo", "MiniGun");
    WriteConfig("RunawayMode", 11, "RunawayModeSceneConfigInfo", "Runaway", R"(,"endPointName":"End")");
    WriteConfig("RoadOfTrialMode", 11, "RoadOfTrialModeSceneConfigInfo", "Trial");
    // Story is asked for with sub type 1, the guard phase, because the file written for it holds
    // the guard class.
    for (auto mode : {BattleModeEnum::CHAPTER, BattleModeEnum::SPIDER, BattleModeEnum::STORY,
                      BattleModeEnum::MINIGUN, BattleModeEnum::RUNAWAY, BattleModeEnum::ROADOFTRIAL})
        configs->LoadSceneConfig(11, mode, mode == BattleModeEnum::STORY ? 1 : 0);
    // The request returns before anything is loaded; the cache fills in the frames that follow.
    EXPECT_FALSE(configs->HasRoadOfTrialSceneConfigInfo(11));
    Frames();

    EXPECT_EQ(outcomes, (std::vector<Outcome>{{true, 11, BattleModeEnum::CHAPTER, 0, {}},
                                              {true, 11, BattleModeEnum::SPIDER, 0, {}},
                                              {true, 11, BattleModeEnum::STORY, 1, {}},
                                              {true, 11, BattleModeEnum::MINIGUN, 0, {}},
                                              {true, 11, BattleModeEnum::RUNAWAY, 0, {}},
                                              {true, 11, BattleModeEnum::ROADOFTRIAL, 0, {}}}));
    EXPECT_EQ(configs->GetChapterModeSceneConfig(11).baseInfo.commonInfo.sceneName, "Chapter");
    EXPECT_EQ(configs->GetSpiderModeSceneConfig(11).baseInfo.poisonTrapPointNameList,
              std::vector<std::string>{"Trap"});
    EXPECT_EQ(configs->GetStoryGuardModeSceneConfig(11).baseInfo.CarShowPointNameList,
              std::vector<std::string>{"Car"});
    // The MINIGUN mode, read from the MiniGunMode folder, is fetched by the getter with
    // MachineGuard in its name.
    EXPECT_EQ(configs->GetMachineGuardModeSceneConfig(11).baseInfo.commonInfo.sceneName, "MiniGun");
    EXPECT_EQ(configs->GetRunawayModeSceneConfig(11).baseInfo.endPointName, "End");
    EXPECT_TRUE(configs->HasRoadOfTrialSceneConfigInfo(11));
    EXPECT_EQ(configs->GetRoadOfTrialModeSceneConfig(11).baseInfo.commonInfo.sceneName, "Trial");
    // The guard load filled only the guard cache.
    EXPECT_THROW(configs->GetStorySearchModeSceneConfig(11), SceneConfigError);
}

// Both phases lie in the StoryMode folder, so the sub type alone decides which class is expected
// and which cache is filled. Sub type 0 goes to search just as 2 does.
TEST_F(SceneConfigLoading, TheStoryGuardPhaseIsSubTypeOneAndEveryOtherSubTypeIsTheSearchPhase) {
    WriteConfig("StoryMode", 21, "GuardModeSceneConfigInfo", "Guard");
    WriteConfig("StoryMode", 22, "SearchModeSceneConfigInfo", "Search");
    WriteConfig("StoryMode", 23, "SearchModeSceneConfigInfo", "SearchAsZero");
    configs->LoadSceneConfig(21, BattleModeEnum::STORY, 1);
    configs->LoadSceneConfig(22, BattleModeEnum::STORY, 2);
    configs->LoadSceneConfig(23, BattleModeEnum::STORY, 0);
    Frames();
    EXPECT_EQ(configs->GetStoryGuardModeSceneConfig(21).baseInfo.commonInfo.sceneName, "Guard");
    EXPECT_EQ(configs->GetStorySearchModeSceneConfig(22).baseInfo.commonInfo.sceneName, "Search");
    EXPECT_EQ(configs->GetStorySearchModeSceneConfig(23).baseInfo.commonInfo.sceneName, "SearchAsZero");
    // Id 22 is loaded, but in the search cache; the guard getter does not look there and throws.
    EXPECT_THROW(configs->GetStoryGuardModeSceneConfig(22), SceneConfigError);
    ASSERT_EQ(outcomes.size(), 3u);
    // The event hands back the sub type that was requested.
    EXPECT_EQ(outcomes[1], (Outcome{true, 22, BattleModeEnum::STORY, 2, {}}));
}

// A later load of a cached id still succeeds and is announced, but its data is dropped. Changes
// that a reader made to the cached copy therefore survive it.
TEST_F(SceneConfigLoading, TheFirstCopyOfAnIdStaysAndItsChangesAreSeenByLaterReaders) {
    WriteConfig("ChapterMode", 31, "ChapterModeSceneConfigInfo", "First");
    configs->LoadSceneConfig(31, BattleModeEnum::CHAPTER, 0);
    // Neither request finds a cached copy when it is made, so both go to the loader. The second to
    // complete meets the first one's entry and must leave it alone without reporting a failure.
    configs->LoadSceneConfig(31, BattleModeEnum::CHAPTER, 0); // before either completes
    Frames();
    EXPECT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].success && outcomes[1].success);

    // The getter returns a reference into the cache, so this assignment changes what later callers
    // see.
    configs->GetChapterModeSceneConfig(31).baseInfo.commonInfo.cameraPosType = CameraPosType::LEFT;
    // A later battle loads the id again, from a file that changed meanwhile: the cached copy stays.
    WriteConfig("ChapterMode", 31, "ChapterModeSceneConfigInfo", "Second");
    configs->LoadSceneConfig(31, BattleModeEnum::CHAPTER, 0);
    Frames();
    EXPECT_EQ(outcomes.size(), 3u);
    const auto& cached = configs->GetChapterModeSceneConfig(31).baseInfo.commonInfo;
    // The file now says Second, so First can only come from the copy cached before, and LEFT shows
    // that the change was kept with it.
    EXPECT_EQ(cached.sceneName, "First");
    EXPECT_EQ(cached.cameraPosType, CameraPosType::LEFT);
    EXPECT_EQ(resources->LoadRecords().size(), 3u); // the cache is never consulted before loading
}

TEST_F(SceneConfigLoading, TheGetterOfAMissingIdNamesIt) {
    try {
        configs->GetRoadOfTrialModeSceneConfig(4711);
        // Reached only if the getter did not throw; without it a silent return would pass.
        ADD_FAILURE();
    } catch (const SceneConfigError& e) {
        EXPECT_STREQ(e.what(), "场景配置数据id=4711没找到！");
    }
    // Asking whether an id is there gives false, where the getter throws.
    EXPECT_FALSE(configs->HasRoadOfTrialSceneConfigInfo(4711));
}

// The mode is turned away in two places: the folder lookup gives an empty name, and the success
// callback throws before it stores or fires anything.
TEST_F(SceneConfigLoading, AModeOutsideTheSixFailsInTheCallbackWithoutCachingOrAnnouncing) {
    const auto mode = static_cast<BattleModeEnum>(7);
    EXPECT_EQ(SceneConfigComponent::GetSubDirName(mode), "");
    // Such a request asks for a folder with an empty name.
    configs->LoadSceneConfig(41, mode, 0);
    ASSERT_EQ(resources->LoadRecords().size(), 1u);
    EXPECT_EQ(resources->LoadRecords()[0].assetName,
              "Assets/GameMain/Configs/SceneConfig//SceneConfig_41.asset");

    // Called by hand, because the real load fails on its path and would never reach the success
    // callback. The text is valid JSON, so it is the mode that is refused.
    auto asset = std::make_shared<fw::Asset>("x.asset", fw::AssetKind::Text, std::vector<uint8_t>{'{', '}'});
    EXPECT_THROW(configs->OnLoadSceneConfigSuccess("x.asset", asset, 0.f, SceneCondition{41, mode, 0}),
                 std::out_of_range);
    // The value -1 tries the lower end of the range, as 7 does the upper.
    EXPECT_THROW(configs->OnLoadSceneConfigSuccess("x.asset", asset, 0.f,
                                                   SceneCondition{41, static_cast<BattleModeEnum>(-1), 0}),
                 std::out_of_range);
    Frames();
    EXPECT_THROW(configs->GetChapterModeSceneConfig(41), SceneConfigError);
    // The missing folder fails the load itself.
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].success);
}

// Six requests fail at different stages: 51 has no file, 52 stops in the middle of its JSON, 53
// holds another mode's class, 54 names a preset that does not exist, 55 holds a number out of
// range and 56 is nested too deep. They end alike, with one log line, one failure event and
// nothing in the cache.
TEST_F(SceneConfigLoading, AFailedOrBrokenLoadIsLoggedAndAnnouncedAndCachesNothing) {
    Write("Assets/GameMain/Configs/SceneConfig/ChapterMode/SceneConfig_52.asset",
          R"({"format":"sceneconfig/1",)");
    WriteConfig("ChapterMode", 53, "SpiderModeSceneConfigInfo", "WrongKind");
    Write("Assets/GameMain/Configs/SceneConfig/ChapterMode/SceneConfig_54.asset",
          R"({"format":"sceneconfig/1","class":"ChapterModeSceneConfigInfo","baseInfo":{"commonInfo":
             {"weatherInfo":{"iWeather":"Assets/GameMain/Configs/Presets/None.asset"}}}})");
    // 1e400 is well formed as JSON but beyond the largest double, about 1.8e308. It has to be
    // refused while parsing, not turned into infinity and then into an id.
    Write("Assets/GameMain/Configs/SceneConfig/ChapterMode/SceneConfig_55.asset",
          R"({"format":"sceneconfig/1","class":"ChapterModeSceneConfigInfo","baseInfo":{"commonInfo":
             {"SceneConfigId":1e400}}})");
    // With 100,000 arrays inside one another, a parser that recurses without a limit would run out
    // of stack and take the process down. The expected result is an ordinary parse error.
    Write("Assets/GameMain/Configs/SceneConfig/ChapterMode/SceneConfig_56.asset",
          R"({"format":"sceneconfig/1","class":"ChapterModeSceneConfigInfo","baseInfo":)" +
              std::string(100000, '[') + std::string(100000, ']') + "}");
    for (int id : {51, 52, 53, 54, 55, 56})
        configs->LoadSceneConfig(id, BattleModeEnum::CHAPTER, 0);
    Frames();
    ASSERT_EQ(outcomes.size(), 6u);
    for (size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_FALSE(outcomes[i].success);
        // Events arrive in the order of the requests, so index 0 is id 51 and index 5 is id 56.
        EXPECT_EQ(outcomes[i].id, 51 + static_cast<int>(i));
        // The log line must carry the same text as the event, so that either one alone explains
        // the failure.
        EXPECT_TRUE(Logged("加载场景配置失败！err:" + outcomes[i].error)) << outcomes[i].error;
        EXPECT_THROW(configs->GetChapterModeSceneConfig(outcomes[i].id), SceneConfigError);
    }
    // The message must name the cause: the missing file, the byte where parsing stopped, the wrong
    // class or the absent preset.
    EXPECT_NE(outcomes[0].error.find("SceneConfig_51.asset"), std::string::npos);
    EXPECT_NE(outcomes[1].error.find("invalid JSON at byte"), std::string::npos);
    EXPECT_NE(outcomes[2].error.find("SpiderModeSceneConfigInfo"), std::string::npos);
    EXPECT_NE(outcomes[3].error.find("None.asset"), std::string::npos);
    EXPECT_NE(outcomes[4].error.find("SceneConfig_55.asset: invalid JSON at byte"), std::string::npos)
        << outcomes[4].error;
    EXPECT_NE(outcomes[5].error.find("SceneConfig_56.asset: invalid JSON at byte"), std::string::npos)
        << outcomes[5].error;
}

// Two configurations name the same preset file and must end up with one object between them.
TEST_F(SceneConfigLoading, PresetsAreReadOnceAndSharedAndShutdownEmptiesTheCaches) {
    Write("Assets/GameMain/Configs/Presets/Day.asset", presettest::PresetText(IStyleScene::Class));
    for (int id : {61, 62})
        Write("Assets/GameMain/Configs/SceneConfig/ChapterMode/SceneConfig_" + std::to_string(id) + ".asset",
              R"({"format":"sceneconfig/1","class":"ChapterModeSceneConfigInfo","baseInfo":{"commonInfo":
                 {"weatherInfo":{"styleScene":"Assets/GameMain/Configs/Presets/Day.asset"},"stageTriggerNumber":1}}})");
    configs->LoadSceneConfig(61, BattleModeEnum::CHAPTER, 0);
    configs->LoadSceneConfig(62, BattleModeEnum::CHAPTER, 0);
    Frames();
    const auto& a = configs->GetChapterModeSceneConfig(61).baseInfo.commonInfo.weatherInfo;
    const auto& b = configs->GetChapterModeSceneConfig(62).baseInfo.commonInfo.weatherInfo;
    ASSERT_NE(a.styleScene, nullptr);
    // Compares the pointers, not the contents: two equal copies would fail here.
    EXPECT_EQ(a.styleScene, b.styleScene);
    EXPECT_EQ(configs->Presets().Count(), 1);
    // An unknown member does not fail the load; it is reported with its full path and skipped.
    EXPECT_TRUE(Logged("unknown member \"baseInfo.commonInfo.stageTriggerNumber\" is ignored"));

    // Empties the configuration caches and the presets. The references a and b point into those
    // caches and must not be used after this line.
    configs->FrameworkShutdown();
    EXPECT_THROW(configs->GetChapterModeSceneConfig(61), SceneConfigError);
    EXPECT_EQ(configs->Presets().Count(), 0);
}

// Runs the same fixture over the content in the source tree. Tests built on it must not call Write
// or WriteConfig, which would change the shipped files.
class ShippedSceneConfig : public SceneConfigLoading {
protected:
    ShippedSceneConfig() : SceneConfigLoading(test_paths::SourceContent(), false) {}
};

TEST_F(ShippedSceneConfig, TheStartingStageNamesItsBattleSceneStartPointsAndSpawnGroups) {
    configs->LoadSceneConfig(1011, BattleModeEnum::CHAPTER, 0);
    Frames();
    // Stops here if nothing was announced, because the next line reads the first outcome.
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes[0].success) << outcomes[0].error;
    const auto& c = configs->GetChapterModeSceneConfig(1011).baseInfo.commonInfo;
    EXPECT_EQ(c.SceneConfigId, 1011);
    EXPECT_EQ(c.sceneName, "Chapter01");
    EXPECT_FALSE(c.playerBornPosNameList.empty());
    EXPECT_FALSE(c.bornInfoList.empty());
    EXPECT_FALSE(c.airDropPointNameList.empty());
    EXPECT_FALSE(c.bossWarInfo.bossBornPosNameList.empty());
    for (const auto& group : c.bornInfoList)
        EXPECT_TRUE(engine::EnumTraits<EnemyBronType>::Table().NameOf(group.bornType) != nullptr);
    for (const auto& line : log.Lines())
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

// Reads the presets straight from the store, with no configuration load, so no frames are stepped.
// The type asked for must match the class in the file, which is why style, weather and camera
// presets are read apart.
TEST_F(ShippedSceneConfig, TheShippedLookPresetsRead) {
    const std::string dir = "Assets/GameMain/Configs/Presets/";
    for (const char* name : {"Style_Day", "Style_Dusk", "Style_Night"})
        EXPECT_NO_THROW(configs->Presets().Get<IStyleScene>(dir + name + ".asset")) << name;
    for (const char* name : {"Weather_Rain", "Weather_Snow"})
        EXPECT_NO_THROW(configs->Presets().Get<IWeather>(dir + name + ".asset")) << name;
    EXPECT_NO_THROW(configs->Presets().Get<IVcamSetting>(dir + "Vcam_Battle.asset"));
    const auto rain = configs->Presets().Get<IWeather>(dir + "Weather_Rain.asset");
    EXPECT_TRUE(rain->isRain && rain->isFlash);
    // Checks values as well as types, so a preset that reads without error but loses its fields is
    // noticed.
    EXPECT_EQ(rain->timeRange, engine::Vector2(3, 6));
}

} // namespace
} // namespace game
