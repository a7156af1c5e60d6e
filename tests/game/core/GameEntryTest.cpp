/*
 * Tests the static GameEntry as the game's access point to its components, from filling its
 * properties to closing the managers and restarting. EntryHarness supplies the engine, registries,
 * log and framework; the start scene or a hand-built object then provides the components that the
 * properties point to. StartupSelfTest is run on the same state, so a property or scene name that
 * can't be resolved has to turn up in its list of problems. The restart test joins these paths:
 * shutdown clears the managers, the handler loads the scene again, and the properties must be
 * filled once more.
 */
#include "game/core/GameEntry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/InstancedAnimationManager.h"
#include "framework/BaseComponent.h"
#include "framework/EventComponent.h"
#include "framework/ProcedureComponent.h"
#include "framework/ShutdownType.h"
#include "game/base/SingletonBase.h"
#include "game/core/GameTimerComponent.h"
#include "game/entry/StartupSelfTest.h"
#include "support/EntryHarness.h"
#include "support/TestPaths.h"

namespace game {
namespace {

using test::EntryHarness;

TEST(GameEntryTest, ShippedStartSceneFillsAll41PropertiesAndPassesTheSelfTest) {
    EntryHarness h;
    h.LoadStartScene();
    const auto properties = GameEntry::Properties();
    ASSERT_EQ(properties.size(), 41u);
    for (const auto& p : properties)
        EXPECT_TRUE(p.present) << p.name;
    EXPECT_EQ(properties.front().name, "Base");
    // Names are checked at both ends and at two neighbouring places in the middle, so a shift in
    // the order is noticed even when the count is still 41.
    EXPECT_EQ(properties[19].name, "WebRequest");
    EXPECT_EQ(properties[20].name, "Camera");
    EXPECT_EQ(properties.back().name, "BeTreeController");
    EXPECT_NE(GameEntry::Event(), nullptr);
    EXPECT_NE(GameEntry::GameTimer(), nullptr);
    EXPECT_TRUE(StartupSelfTest::CheckEntryProperties().empty());

    // The scene is read a second time as plain JSON because the name check works on the scene's
    // data and the registries, not on the loaded objects.
    std::ifstream in(std::filesystem::path(test_paths::SourceContent()) / EntryHarness::StartScene);
    std::stringstream text;
    text << in.rdbuf();
    auto scene = nlohmann::json::parse(text.str());
    EXPECT_TRUE(StartupSelfTest::CheckSceneNames(scene, "GameMain.scene", h.engine.Components(), h.procedures)
                    .empty());
    EXPECT_EQ(h.log.Count(engine::LogLevel::Error), 0u);
}

TEST(GameEntryTest, MissingComponentsLeaveTheirPropertiesEmptyAndAreReportedByName) {
    EntryHarness h;
    engine::GameObject& root = h.engine.GetWorld().CreateObject("GameFramework");
    root.AddComponent<fw::BaseComponent>();
    root.AddComponent<fw::EventComponent>();
    root.AddComponent<GameTimerComponent>();
    // Added after the three components it has to find; the checks below follow without a frame
    // being stepped.
    root.AddComponent<GameEntry>();

    EXPECT_NE(GameEntry::Base(), nullptr);
    EXPECT_NE(GameEntry::Event(), nullptr);
    EXPECT_NE(GameEntry::GameTimer(), nullptr);
    EXPECT_EQ(GameEntry::UI(), nullptr);
    EXPECT_EQ(GameEntry::DateTime(), nullptr);
    // One error for each property left empty: 41 properties less the 3 components present is 38.
    // The self-test below must arrive at the same number.
    EXPECT_EQ(h.log.Count(engine::LogLevel::Error), 38u);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "UIComponent"));
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "GameEntry.DateTime"));
    // The space after the name ends the match there, so an error about a longer name that merely
    // begins with Event wouldn't count.
    EXPECT_FALSE(h.log.Contains(engine::LogLevel::Error, "GameEntry.Event "));

    const auto problems = StartupSelfTest::CheckEntryProperties();
    EXPECT_EQ(problems.size(), 38u);
    // Report returns false when it is given problems, so the caller can use the result as pass or
    // fail.
    EXPECT_FALSE(StartupSelfTest::Report(problems));
}

TEST(GameEntryTest, SelfTestNamesEveryUnregisteredSceneName) {
    EntryHarness h;
    // Four names here are unknown: a component type, a listed procedure, the entrance procedure
    // and a component on the child. BaseComponent, ProcedureComponent and ProcedureLaunch are
    // registered and must add no problem, which is what the exact count checks.
    auto scene = nlohmann::json::parse(R"({"format":"scene/1","name":"S","roots":[
        {"name":"Root","components":[
            {"type":"BaseComponent"},
            {"type":"GameMain.NoSuchComponent"},
            {"type":"ProcedureComponent","fields":{"availableProcedures":["GameMain.ProcedureLaunch",
                "GameMain.ProcedureNowhere"],"entranceProcedure":"GameMain.ProcedureElsewhere"}}],
         "children":[{"name":"Child","components":[{"type":"Mystery"}]}]}]})");
    const auto problems =
        StartupSelfTest::CheckSceneNames(scene, "S.scene", h.engine.Components(), h.procedures);
    ASSERT_EQ(problems.size(), 4u);
    // Problems come in the order of the scene data, a parent's before its child's, so they can be
    // checked by index.
    EXPECT_NE(problems[0].find("GameMain.NoSuchComponent"), std::string::npos);
    EXPECT_NE(problems[1].find("GameMain.ProcedureNowhere"), std::string::npos);
    EXPECT_NE(problems[2].find("GameMain.ProcedureElsewhere"), std::string::npos);
    // The path from the root is part of the message, which lets a reader find the object in a deep
    // scene.
    EXPECT_NE(problems[3].find("Root/Child"), std::string::npos);
    EXPECT_NE(problems[3].find("Mystery"), std::string::npos);
}

TEST(GameEntryTest, CloseManagersRunsTheFourteenClearsTheStartUpHandsOverInTheirOrder) {
    EntryHarness h; // the registration hands the manager table's clears to the game entry
    const std::vector<std::string> expected = {"NewGuideManager",
                                               "FunctionUnlockManager",
                                               "TaskManager",
                                               "OffLineRewardManager",
                                               "MallManager",
                                               "BattlePassManager",
                                               "SurviveWayManager",
                                               "TrialLandManager",
                                               "VipManager",
                                               "PermanentManager",
                                               "DailyMissionManager",
                                               "RelicManager",
                                               "InstancedAnimationManager",
                                               "SevenDayAdRewardManager"};
    std::vector<std::string> names;
    for (const auto& c : GameEntry::ManagerClears()) {
        names.emplace_back(c.name);
        EXPECT_NE(c.call, nullptr) << c.name;
    }
    // Comparing whole lists catches a missing, added or reordered clear; the order is part of what
    // is promised.
    EXPECT_EQ(names, expected);

    auto& camera = h.engine.GetWorld().CreateObject("Main Camera").AddComponent<engine::Camera>();
    auto& instanced = engine::InstancedAnimationManager::Instance();
    // Without a camera set first, the null check after the clear would prove nothing.
    instanced.UseCamera(&camera);
    // The manager is a singleton shared with other tests, so its count is compared with the value
    // before the call and not with a fixed number.
    const int before = instanced.ClearCount();
    GameEntry::CloseManagers();
    EXPECT_EQ(instanced.ClearCount(), before + 1);
    EXPECT_EQ(instanced.CurrentCamera(), nullptr);
}

// A long-lived manager standing in for the game's own: its state must survive a restart.
struct RestartProbe : SingletonBase<RestartProbe> {
    int value = 0;
};

TEST(GameEntryTest, RestartRunsTheEntranceProcedureAgainWhileSingletonsKeepTheirState) {
    EntryHarness h;
    // The handler is what brings the scene back after a restart, so it is set before anything can
    // ask for one. It captures the harness by reference and stays within the harness's lifetime.
    h.framework->SetRestartHandler([&] { h.LoadStartScene(); });
    h.LoadStartScene();
    h.engine.Frames().StepFrames(2);
    // Each start of the framework enters the entrance procedure and says so once.
    const char* launched = "Procedure start: GameMain.ProcedureLaunch";
    // Counts the matching lines instead of all Info messages, since other code may log at that
    // level too; each comparison adds 0 or 1.
    auto launches = [&] {
        size_t n = 0;
        for (const auto& line : h.log.TextsAt(engine::LogLevel::Info))
            n += line.find(launched) != std::string::npos;
        return n;
    };
    ASSERT_EQ(launches(), 1u);
    RestartProbe::Instance().value = 42;
    fw::ProcedureComponent* before = GameEntry::Procedure();
    ASSERT_NE(before, nullptr);
    const int clears = engine::InstancedAnimationManager::Instance().ClearCount();

    GameEntry::Shutdown(fw::ShutdownType::Restart);
    // The restart is carried out over the following frames, and the new entrance procedure needs
    // them as well before the log can show it.
    h.engine.Frames().StepFrames(3);

    EXPECT_EQ(launches(), 2u);
    EXPECT_EQ(RestartProbe::Instance().value, 42);
    // The shutdown runs the manager clears exactly once. RestartProbe isn't among them, which is
    // why its 42 is still there.
    EXPECT_EQ(engine::InstancedAnimationManager::Instance().ClearCount(), clears + 1);
    EXPECT_EQ(h.framework->RestartCount(), 1);
    ASSERT_NE(GameEntry::Procedure(), nullptr);
    // The chain runs again from launch (it may already have moved on to the next step).
    EXPECT_FALSE(GameEntry::Procedure()->CurrentProcedureName().empty());
    EXPECT_TRUE(StartupSelfTest::CheckEntryProperties().empty());
}

} // namespace
} // namespace game
