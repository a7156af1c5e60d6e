/*
 * Runs scenes through the real loading path and checks what the prefab controller in them does: it
 * loads the listed prefabs, places them under itself, batches each at the end of its frame and
 * sends one report when none is outstanding. The fixture owns an engine with the event, resource
 * and scene components, and its handlers collect reports, loaded scenes and failures for the tests
 * to compare. Most timing tests write a small scene, delay a prefab and count frames. The last two
 * load the shipped menu and first chapter and check the objects that other code looks up by name.
 */
#include <gtest/gtest.h>

#include "game/battle/BattleRegistration.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/Batching.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "framework/ClassRegistry.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/FrameworkEntry.h"
#include "framework/ProcedureBase.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/ResourceComponent.h"
#include "framework/SceneComponent.h"
#include "framework/events/LoadSceneFailureEventArgs.h"
#include "framework/events/LoadSceneSuccessEventArgs.h"
#include "game/core/AssetUtility.h"
#include "game/core/GameEntry.h"
#include "game/entry/GameRegistration.h"
#include "game/menu/MenuRegistration.h"
#include "game/menu/SceneChapterUpdate.h"
#include "game/scene_art/NavSceneSetting.h"
#include "game/scene_art/SceneArtRegistration.h"
#include "game/scene_art/loading/LoadSceneResCompleteArgs.h"
#include "game/scene_art/loading/ScenePrefabLoadController.h"
#include "game/shop/AdsBox.h"
#include "game/shop/ShopRegistration.h"
#include "support/ContentServices.h"
#include "support/TestPaths.h"

namespace game {
namespace {

// Ends with a slash because the tests also join it to file names as plain text.
constexpr const char* kPrefabs = "Assets/GameMain/Prefabs/Arts/ScenePrefabs/";

// Process id and counter together keep folders apart, both between test programs running side by
// side and between tests in one program. The root names differ from the file names, and RockRoot
// is placed off the origin, so the tests can tell that an instance takes its name from the file
// and its place from the parent.
std::filesystem::path FreshPrefabContent() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("scene-res-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so what an earlier run may have left under this name is
    // cleared away.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / kPrefabs);
    std::filesystem::create_directories(dir / "Assets/GameMain/Scenes");
    std::ofstream(dir / kPrefabs / "Rocks01.prefab")
        << R"({"format":"prefab/1","root":{"name":"RockRoot","pos":[5,0,5],
               "children":[{"name":"Stone","components":[{"type":"MeshRenderer"}]}]}})";
    std::ofstream(dir / kPrefabs / "Trees.prefab")
        << R"({"format":"prefab/1","root":{"name":"TreeRoot","children":[{"name":"Pine"}]}})";
    return dir;
}

// One completion event in a form that whole lists can be compared with, so a test checks number,
// order and content of the reports at once.
struct Report {
    std::string name;
    bool success;
    std::vector<std::string> failed;
    bool operator==(const Report&) const = default;
};

// A running framework (events, resources, scenes, reached through GameEntry as the game reaches them) over a
// content folder: the shipped one, or one the test writes.
class SceneResLoading : public ::testing::Test {
protected:
    // The default folder is created anew for each fixture. Passing false for owned is required for
    // a folder that must outlive the test, as the destructor deletes an owned one.
    explicit SceneResLoading(std::filesystem::path root = FreshPrefabContent(), bool owned = true)
        : content(std::move(root)), ownsContent(owned) {
        // Scene files name their components by type, so the classes are registered before anything
        // is loaded. The battle, menu and shop classes are there for the shipped scenes.
        fw::RegisterFrameworkComponents(eng.Components());
        Registries registries{eng.Components(), procedures, entityLogics};
        scene_art::RegisterClasses(registries);
        battle::RegisterClasses(registries);
        menu::RegisterClasses(registries);
        shop::RegisterClasses(registries);
        entry = fw::FrameworkEntry::ForEngine(eng);
        // The framework's object lives in a scene of its own, so a test can unload the battle
        // scene without taking events, resources and scene loading with it.
        eng.GetWorld().CreateScene("GameMain");
        auto& go = eng.GetWorld().CreateObject("GameFramework");
        events = &go.AddComponent<fw::EventComponent>();
        resources = &go.AddComponent<fw::ResourceComponent>();
        scenes = &go.AddComponent<fw::SceneComponent>();
        GameEntry::SetEvent(events);
        GameEntry::SetResource(resources);
        GameEntry::SetScene(scenes);
        events->Subscribe(LoadSceneResCompleteArgs::EventId(),
                          fw::EventHandler::Bind(this, "res", [this](void*, const fw::GameEventArgs& e) {
                              // The cast relies on the subscription: this handler is registered
                              // under the id of exactly this event type. The values are copied, so
                              // the report doesn't depend on the event afterwards.
                              const auto& r = static_cast<const LoadSceneResCompleteArgs&>(e);
                              reports.push_back({r.SceneAssetName, r.IsLoadSuccess, r.FailedAssetNames});
                              // Entry i is the frame of reports[i], which lets a test compare the
                              // report with a prefab's arrival.
                              reportFrames.push_back(eng.Frames().FrameCount());
                          }));
        events->Subscribe(fw::LoadSceneSuccessEventArgs::EventId(),
                          fw::EventHandler::Bind(this, "ok", [this](void*, const fw::GameEventArgs& e) {
                              loaded.push_back(
                                  static_cast<const fw::LoadSceneSuccessEventArgs&>(e).SceneAssetName);
                          }));
        events->Subscribe(fw::LoadSceneFailureEventArgs::EventId(),
                          fw::EventHandler::Bind(this, "fail", [this](void*, const fw::GameEventArgs& e) {
                              failures.push_back(
                                  static_cast<const fw::LoadSceneFailureEventArgs&>(e).ErrorMessage);
                          }));
    }
    ~SceneResLoading() override {
        // GameEntry's pointers are static and would outlast this fixture. They are reset before
        // the engine, a member, is destroyed and the components with it.
        GameEntry::SetEvent(nullptr);
        GameEntry::SetResource(nullptr);
        GameEntry::SetScene(nullptr);
        if (ownsContent) std::filesystem::remove_all(content);
    }

    // Writes a battle scene whose controller lists `names`.
    std::string WriteScene(const std::string& sceneName, const nlohmann::json& names) {
        // The braces decide what the json becomes: a list made up only of pairs that start with a
        // string is an object, any other list an array. The additional pair around the root and
        // around the component therefore makes each an array of one object.
        nlohmann::json scene = {
            {"format", "scene/1"},
            {"name", sceneName},
            {"roots",
             {{{"name", "ScenePrefabs"},
               {"components",
                {{{"type", "GameMain.ScenePrefabLoadController"}, {"fields", {{"assetNames", names}}}}}}}}}};
        const std::string asset = AssetUtility::GetSceneAsset(sceneName);
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before the scene is asked for.
        std::ofstream(content / asset) << scene.dump();
        return asset;
    }
    // Steps until the scene is in the world; returns the frames it took (at most 10).
    int LoadAndWait(const std::string& asset) {
        // The load is only requested here; the frames below carry it out. Returns -1 when ten
        // frames were not enough or the load failed, so callers expect a value above 0.
        scenes->LoadScene(asset);
        for (int frame = 1; frame <= 10; ++frame) {
            eng.Frames().Step();
            if (scenes->SceneIsLoaded(asset)) return frame;
        }
        return -1;
    }
    // Takes a name or a path with slashes and finds active objects only; null also means that the
    // object exists but is hidden.
    engine::GameObject* Find(const std::string& name) { return eng.GetWorld().FindActive(name); }

    // Stands before the sink that writes to it and before the engine, so messages from the
    // engine's construction are caught and the log outlives both.
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    // Has to stay above the engine, which is constructed from this path; members are built in the
    // order of their declaration.
    std::filesystem::path content;
    bool ownsContent;
    engine::Engine eng{engine::FrameConfig{}, test_support::At(content)};
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    std::shared_ptr<fw::FrameworkEntry> entry;
    fw::EventComponent* events = nullptr;
    fw::ResourceComponent* resources = nullptr;
    fw::SceneComponent* scenes = nullptr;
    // The frame in which an object first shows up in the world (checked after the loaders' step).
    std::function<int()> ArrivalFrameOf(const std::string& path) {
        // Shared by the hook and the returned function, since both go on using it after this
        // function has ended. 0 stands for not arrived yet.
        auto frame = std::make_shared<int>(0);
        eng.Frames().OnPhase(engine::Phase::Framework, [this, path, frame] {
            // Only the first sighting is stored; later frames leave it alone even if the object
            // disappears again.
            if (*frame == 0 && Find(path) != nullptr) *frame = eng.Frames().FrameCount();
        });
        return [frame] { return *frame; };
    }
    // In the order the batches were made, which the test with two prefabs compares.
    std::vector<std::string> BatchedRoots() const {
        std::vector<std::string> roots;
        for (const engine::StaticBatch& batch : engine::Batching::Combined())
            roots.push_back(batch.rootName);
        return roots;
    }

    std::vector<Report> reports;
    std::vector<int> reportFrames;
    std::vector<std::string> loaded;
    std::vector<std::string> failures;
};

TEST_F(SceneResLoading, AnEmptyListReportsSuccessOnTheFrameAfterTheSceneArrives) {
    // An explicit array is needed: empty braces would give a json null and not an empty list.
    const std::string asset = WriteScene("Arena", nlohmann::json::array());
    ASSERT_GT(LoadAndWait(asset), 0) << ::testing::PrintToString(failures);
    // The report must not come in the frame the scene arrives in; exactly one more frame brings
    // it.
    EXPECT_TRUE(reports.empty());
    eng.Frames().Step();
    EXPECT_EQ(reports, (std::vector<Report>{{"Arena_Res", true, {}}}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "the empty list is pointed out";
    // Five further frames would show a report that is sent again.
    eng.Frames().StepFrames(5);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SceneResLoading, ListedPrefabsArePlacedUnderTheControllerAndReportedOnceAllHaveArrived) {
    const std::string treePath = std::string(kPrefabs) + "Trees.prefab";
    // The delay keeps Trees out for the three frames after the scene's arrival, while Rocks01
    // comes at once.
    resources->SetLoadDelay(treePath, 4);
    // One entry is a bare name and the other a full path; both must end up under the controller,
    // named after their file.
    const std::string asset = WriteScene("Arena", {"Rocks01", treePath});
    ASSERT_GT(LoadAndWait(asset), 0) << ::testing::PrintToString(failures);
    // The in-between state: Rocks01 is placed, Trees is not, and one finished prefab must not be
    // enough for a report.
    eng.Frames().StepFrames(3);
    ASSERT_NE(Find("ScenePrefabs/Rocks01/Stone"), nullptr);
    EXPECT_EQ(Find("ScenePrefabs/Trees"), nullptr);
    EXPECT_TRUE(reports.empty()) << "reported before every prefab was in";
    eng.Frames().StepFrames(3);
    engine::GameObject* rocks = Find("ScenePrefabs/Rocks01");
    ASSERT_NE(rocks, nullptr);
    EXPECT_NE(Find("ScenePrefabs/Trees/Pine"), nullptr);
    // The instance sits exactly on its parent, whatever the prefab's own placement.
    EXPECT_EQ(rocks->GetTransform().LocalPosition(), (engine::Vector3{0.f, 0.f, 0.f}));
    EXPECT_EQ(reports, (std::vector<Report>{{"Arena_Res", true, {}}}));
    eng.Frames().StepFrames(5);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SceneResLoading, AFailedPrefabIsReportedAsAFailureNamingIt) {
    // The failure is known long before the other prefab arrives; the report waits for it all the same.
    resources->SetLoadDelay(std::string(kPrefabs) + "Rocks01.prefab", 5);
    const std::string asset = WriteScene("Arena", {"Rocks01", "Missing"});
    ASSERT_GT(LoadAndWait(asset), 0) << ::testing::PrintToString(failures);
    // Three frames are less than the delay of 5; the four after the check bring the total to 7,
    // enough for the prefab and the report.
    eng.Frames().StepFrames(3);
    EXPECT_TRUE(reports.empty()) << "reported while a prefab was still on its way";
    eng.Frames().StepFrames(4);
    // The scene lists just "Missing", but the report gives the full path that was tried.
    EXPECT_EQ(reports,
              (std::vector<Report>{{"Arena_Res", false, {std::string(kPrefabs) + "Missing.prefab"}}}));
    // What could be loaded is still there, and batched; no second report follows.
    EXPECT_NE(Find("ScenePrefabs/Rocks01"), nullptr);
    EXPECT_EQ(BatchedRoots(), std::vector<std::string>{"Rocks01"});
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
    eng.Frames().StepFrames(5);
    EXPECT_EQ(reports.size(), 1u);
}

// Two observations frame the moment of batching: none exists yet in the Late phase of the arrival
// frame, and the one found afterwards carries that same frame's number.
TEST_F(SceneResLoading, APlacedPrefabIsBatchedAtTheEndOfTheFrameItArrivedIn) {
    const std::string asset = WriteScene("Arena", {"Rocks01"});
    auto arrival = ArrivalFrameOf("ScenePrefabs/Rocks01");
    // -1 means not measured. If the hook never saw the arrival, the comparison with 0 below fails
    // instead of passing by chance.
    int batchesBeforeTheFrameEnds = -1;
    // The arrival is noted in the earlier Framework phase, so it is already known here within the
    // same frame. The hook refers to locals of this test, so no frame may run after the test's
    // body has ended.
    eng.Frames().OnPhase(engine::Phase::Late, [&] {
        if (arrival() != 0 && batchesBeforeTheFrameEnds < 0)
            batchesBeforeTheFrameEnds = static_cast<int>(engine::Batching::Combined().size());
    });
    ASSERT_GT(LoadAndWait(asset), 0) << ::testing::PrintToString(failures);
    eng.Frames().StepFrames(3);
    ASSERT_GT(arrival(), 0);
    EXPECT_EQ(batchesBeforeTheFrameEnds, 0);
    const auto& batches = engine::Batching::Combined();
    ASSERT_EQ(batches.size(), 1u);
    // Batches record their frame, which is how the end of this frame is told from the start of the
    // next.
    EXPECT_EQ(batches[0].frame, arrival());
    EXPECT_EQ(batches[0].root.Get(), Find("ScenePrefabs/Rocks01"));
    ASSERT_EQ(batches[0].renderers.size(), 1u);
    EXPECT_EQ(batches[0].renderers[0].Get(),
              Find("ScenePrefabs/Rocks01/Stone")->GetComponent<engine::MeshRenderer>());
    // The text says that scene Arena batched prefab Rocks01. The unloading test searches for a
    // part of the same message, so a new wording has to be carried over to both.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "场景 Arena 合批预制件Rocks01."));
}

TEST_F(SceneResLoading, TwoPrefabsGiveOneReportTheFrameAfterBothArrived) {
    resources->SetLoadDelay(std::string(kPrefabs) + "Trees.prefab", 4);
    const std::string asset = WriteScene("Arena", {"Rocks01", "Trees"});
    auto rocks = ArrivalFrameOf("ScenePrefabs/Rocks01");
    auto trees = ArrivalFrameOf("ScenePrefabs/Trees");
    ASSERT_GT(LoadAndWait(asset), 0) << ::testing::PrintToString(failures);
    eng.Frames().StepFrames(8);
    ASSERT_GT(rocks(), 0);
    ASSERT_GT(trees(), rocks());
    // A list with one entry proves two things: there was a single report, and it came in the frame
    // after the later prefab.
    EXPECT_EQ(reportFrames, std::vector<int>{trees() + 1});
    // Trees contains no renderer and gets its batch entry all the same.
    EXPECT_EQ(BatchedRoots(), (std::vector<std::string>{"Rocks01", "Trees"}));
}

TEST_F(SceneResLoading, ASceneUnloadedBeforeTheFrameEndsBatchesNothing) {
    const std::string asset = WriteScene("Arena", {"Rocks01"});
    auto arrival = ArrivalFrameOf("ScenePrefabs/Rocks01");
    bool unloaded = false;
    // This phase lies between the placing of the prefab and its batching. Unloading here leaves a
    // batch pending for objects that are gone, and it must then be dropped without a trace.
    eng.Frames().OnPhase(engine::Phase::FrameHooks, [&] {
        // UnloadScene's result is kept, so the test can insist further down that the unloading
        // really happened.
        if (arrival() != 0 && !unloaded) unloaded = eng.GetWorld().UnloadScene("Arena");
    });
    ASSERT_GT(LoadAndWait(asset), 0) << ::testing::PrintToString(failures);
    eng.Frames().StepFrames(3);
    ASSERT_TRUE(unloaded);
    EXPECT_TRUE(engine::Batching::Combined().empty());
    EXPECT_FALSE(log.Contains("合批预制件"));
}

TEST_F(SceneResLoading, AnAuthoredNameTwiceFailsTheSceneLoadNamingTheFile) {
    // A name listed twice makes the whole scene invalid: the load fails, so there is no controller
    // to send a report either.
    const std::string asset = WriteScene("Arena", {"Rocks01", "Rocks01"});
    EXPECT_EQ(LoadAndWait(asset), -1);
    ASSERT_EQ(failures.size(), 1u);
    // The message must lead an author to the mistake, so both the scene's file and the repeated
    // name have to be in it.
    EXPECT_NE(failures[0].find(asset), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("\"Rocks01\" is listed twice"), std::string::npos) << failures[0];
    EXPECT_TRUE(reports.empty());
}

TEST(ScenePrefabLoadController, ListedNamesArePrefabNamesOrFullPaths) {
    // A bare name gets the prefab folder in front and the extension behind it; a full path is
    // returned as it is. InstanceNameOf goes the other way and strips both.
    EXPECT_EQ(ScenePrefabLoadController::AssetPathOf("Rocks01"),
              "Assets/GameMain/Prefabs/Arts/ScenePrefabs/Rocks01.prefab");
    EXPECT_EQ(ScenePrefabLoadController::AssetPathOf("Assets/GameMain/Prefabs/X/Y.prefab"),
              "Assets/GameMain/Prefabs/X/Y.prefab");
    EXPECT_EQ(ScenePrefabLoadController::InstanceNameOf("Assets/GameMain/Prefabs/X/Y.prefab"), "Y");
    EXPECT_EQ(ScenePrefabLoadController::InstanceNameOf("Rocks01"), "Rocks01");
}

// The scenes that ship with the game.
class ShippedScenes : public SceneResLoading {
protected:
    // These fixtures read the real source content, so false is essential: with true the destructor
    // would delete the folder.
    ShippedScenes() : SceneResLoading(test_paths::SourceContent(), false) {}
};

TEST_F(ShippedScenes, TheMainMenuSceneLoadsWithItsCameraAndTheChapterMapsScript) {
    const std::string asset = AssetUtility::GetSceneAsset("MainUIAnimTest");
    ASSERT_GT(LoadAndWait(asset), 0) << ::testing::PrintToString(failures);
    // The load counts as successful only if nothing along the way logged an error, which the frame
    // count alone would not tell.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    engine::Camera* main = engine::Camera::Main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetGameObject().Tag(), "MainCamera");
    // The chapter maps come as assets of their own; the scene keeps their title, ambience and lettering.
    EXPECT_EQ(Find("ChapterMap_1"), nullptr);
    engine::GameObject* setting = Find("SceneSetting");
    ASSERT_NE(setting, nullptr);
    EXPECT_NE(setting->GetComponent<SceneChapterUpdate>(), nullptr);
    EXPECT_NE(setting->GetComponent<NavSceneSetting>(), nullptr);
    // The advertisement box with its animator; it starts hidden.
    engine::GameObject* box = Find("AdsBox");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->GetComponent<AdsBox>(), nullptr);
    ASSERT_NE(box->GetComponent<engine::Animator>(), nullptr);
    // The state is read with no frame stepped after the load, so the box is in Idle as soon as the
    // scene is there.
    EXPECT_EQ(box->GetComponent<engine::Animator>()->CurrentState(), "Idle");
    for (const char* part : {"Box", "BoxStandbyEffect", "BoxOpenEffect"}) {
        // Searched from the box's own transform, since Find passes over inactive objects and these
        // parts are expected to be hidden.
        engine::Transform* t = box->GetTransform().FindPath(part);
        ASSERT_NE(t, nullptr) << part;
        EXPECT_FALSE(t->GetGameObject().ActiveSelf()) << part;
    }
    engine::Scene* scene = eng.GetWorld().FindScene("MainUIAnimTest");
    ASSERT_NE(scene, nullptr);
    // The menu scene carries no navigation data, unlike the chapter scene below, where a walkable
    // position is looked up.
    EXPECT_TRUE(scene->Navigation().is_null());
}

TEST_F(ShippedScenes, TheFirstChapterSceneHasWhatItsStageConfigurationNamesAndReportsItsExtras) {
    // Stage 1011 names its scene and the points the battle looks for.
    const std::string configPath = AssetUtility::GetSceneConfigAsset(1011, "ChapterMode");
    // The names are read from the shipped configuration and not repeated here, so a change to
    // either the configuration or the scene that breaks the match is found.
    const auto config = nlohmann::json::parse(*eng.Assets().ReadText(configPath));
    // A const json has no fallback for a missing key, so each key used below must be present in
    // the configuration. An empty list is fine and adds no names.
    const auto& info = config["baseInfo"]["commonInfo"];
    const std::string sceneName = info["sceneName"].get<std::string>();
    // The remaining checks are about this scene, so the test stops if the stage is given another
    // one.
    ASSERT_EQ(sceneName, "Chapter01");

    const std::string asset = AssetUtility::GetSceneAsset(sceneName);
    ASSERT_GT(LoadAndWait(asset), 0) << ::testing::PrintToString(failures);
    // The report comes a frame after the scene at the earliest, so it needs these further frames.
    eng.Frames().StepFrames(2);
    EXPECT_EQ(reports, (std::vector<Report>{{"Chapter01_Res", true, {}}}));

    // These three are required whatever the configuration says; its own names are added after
    // them.
    std::vector<std::string> named{"BornPosRoot", "PlayerBornPos1", "CM_Volume_0"};
    for (const auto& n : info["playerBornPosNameList"])
        named.push_back(n.get<std::string>());
    for (const auto& n : info["bossWarInfo"]["bossBornPosNameList"])
        named.push_back(n.get<std::string>());
    for (const auto& n : info["bossWarInfo"]["transferPosNameList"])
        named.push_back(n.get<std::string>());
    for (const auto& n : info["airDropPointNameList"])
        named.push_back(n.get<std::string>());
    // Triggers are looked up under their parent object, whose name means "triggers", so one of the
    // same name elsewhere in the scene doesn't count.
    for (const auto& n : info["triggerNameList"])
        named.push_back("触发器/" + n.get<std::string>());
    // Born groups must be children of BornPosRoot; the path makes the test fail for a group that
    // has been moved out of it.
    for (const auto& b : info["bornInfoList"])
        named.push_back("BornPosRoot/" + b["bornGroupName"].get<std::string>());
    // Goes on after a miss, so one run lists every name that the scene lacks.
    for (const std::string& name : named)
        EXPECT_NE(Find(name), nullptr) << name;

    engine::GameObject* volume = Find("CM_Volume_0");
    ASSERT_NE(volume, nullptr);
    EXPECT_NE(volume->GetComponent<engine::BoxCollider>(), nullptr);
    ASSERT_NE(engine::Camera::Main(), nullptr);
    // The view's corners are measured at battle start; none is authored (it would be taken as one).
    EXPECT_EQ(Find("Main Camera/Point_3"), nullptr);
    EXPECT_NE(Find("BornPosRoot/BossGroup"), nullptr) << "the boss group is one of the born groups";
    EXPECT_NE(Find("Ground"), nullptr);
    // The walkable ground covers the spawn points.
    auto hit =
        engine::Navigation::Of(eng).SamplePosition(Find("PlayerBornPos1")->GetTransform().Position(), 1.f, 1);
    // A walkable position has to lie within 1 unit of the first player's spawn point.
    EXPECT_TRUE(hit.has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace game
