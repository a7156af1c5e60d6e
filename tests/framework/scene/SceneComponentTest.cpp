/*
 * Drives the framework's scene component inside a real engine, frame by frame, over small scene
 * and prefab files written to a temporary folder. The fixture turns each scene event into one text
 * line in a shared trace, and the tests compare that trace, the component's own lists and the
 * engine world. Events arrive once frames are stepped, so a typical test makes requests, calls
 * Step and then reads the results. The trace keeps growing within a test until it is cleared.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/FrameworkEntry.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/SceneComponent.h"
#include "framework/events/LoadSceneDependencyAssetEventArgs.h"
#include "framework/events/LoadSceneFailureEventArgs.h"
#include "framework/events/LoadSceneSuccessEventArgs.h"
#include "framework/events/LoadSceneUpdateEventArgs.h"
#include "framework/events/UnloadSceneFailureEventArgs.h"
#include "framework/events/UnloadSceneSuccessEventArgs.h"
#include "support/ContentServices.h"

namespace {

// Joined to the content folder these paths say where a file is written; unchanged, they are the
// asset names used in requests and events.
constexpr const char* kArena = "Assets/GameMain/Scenes/Arena.scene";
constexpr const char* kRock = "Assets/GameMain/Prefabs/Rock.prefab";

// Writes a fresh content folder and returns its path. The process id keeps test processes running
// side by side apart, and the counter separates the fixtures within one process, since gtest
// builds a new one for each test.
std::filesystem::path MakeContent() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("fw-scenes-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir / "Assets/GameMain/Scenes");
    std::filesystem::create_directories(dir / "Assets/GameMain/Prefabs");
    // The unnamed stream closes at the end of the statement, so the file is complete on disk
    // before anything reads it.
    std::ofstream(dir / kRock)
        << R"({"format":"prefab/1","root":{"name":"Rock","children":[{"name":"Moss"}]}})";
    // Rock is placed three times: twice at the top, once deep inside another tree.
    std::ofstream(dir / kArena) << R"({"format":"scene/1","name":"Arena","roots":[
        {"name":"Spawn","children":[{"name":"Point_0","pos":[1,0,2]}]},
        {"name":"RockA","prefab":"Assets/GameMain/Prefabs/Rock.prefab"},
        {"name":"Props","children":[{"name":"Pile","children":[
            {"name":"RockB","prefab":"Assets/GameMain/Prefabs/Rock.prefab"}]}]},
        {"name":"RockC","prefab":"Assets/GameMain/Prefabs/Rock.prefab"}]})";
    std::ofstream(dir / "Assets/GameMain/Scenes/Plain.scene")
        << R"({"format":"scene/1","name":"Plain","roots":[{"name":"Ground"}]})";
    // The closing brace comes where an array element or the bracket should be, so parsing fails
    // part way through the text.
    std::ofstream(dir / "Assets/GameMain/Scenes/Broken.scene") << "{\"format\":\"scene/1\",\n\"roots\":[ }";
    // Well-formed JSON that carries the prefab format tag, so the refusal has to come from the
    // format check rather than the parser.
    std::ofstream(dir / "Assets/GameMain/Scenes/WrongKind.scene") << R"({"format":"prefab/1","root":{}})";
    // A second file whose scene bears the name of one already loaded.
    std::ofstream(dir / "Assets/GameMain/Scenes/ArenaCopy.scene")
        << R"({"format":"scene/1","name":"Arena","roots":[]})";
    return dir;
}

std::string Fixed2(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

// The pointer form of any_cast gives null for an empty value or another type instead of throwing,
// so only int user data leaves a mark: 7 gives " ud=7", none gives nothing.
std::string UserDataText(const std::any& ud) {
    if (const int* v = std::any_cast<int>(&ud)) return " ud=" + std::to_string(*v);
    return "";
}

// A running framework over a content folder the test writes: the event component and the scene component
// on the framework root object of a start scene, every scene event written down as one line.
class SceneComponentTest : public ::testing::Test {
protected:
    // The component types are registered before any is added, and the event component is in place
    // before the first Record call, which subscribes through it.
    SceneComponentTest() {
        fw::RegisterFrameworkComponents(eng.Components());
        entry = fw::FrameworkEntry::ForEngine(eng);
        eng.GetWorld().CreateScene("GameMain");
        auto& root = eng.GetWorld().CreateObject("GameFramework");
        events = &root.AddComponent<fw::EventComponent>();
        scenes = &root.AddComponent<fw::SceneComponent>();
        Record<fw::LoadSceneUpdateEventArgs>([](const fw::LoadSceneUpdateEventArgs& e) {
            return "progress " + e.SceneAssetName + " " + Fixed2(e.Progress);
        });
        Record<fw::LoadSceneDependencyAssetEventArgs>([](const fw::LoadSceneDependencyAssetEventArgs& e) {
            return "dependency " + e.SceneAssetName + " " + e.DependencyAssetName + " " +
                   std::to_string(e.LoadedCount) + "/" + std::to_string(e.TotalCount);
        });
        Record<fw::LoadSceneSuccessEventArgs>([this](const fw::LoadSceneSuccessEventArgs& e) {
            lastDuration = e.Duration;
            return "loaded " + e.SceneAssetName + UserDataText(e.UserData);
        });
        Record<fw::LoadSceneFailureEventArgs>([](const fw::LoadSceneFailureEventArgs& e) {
            return "load failed " + e.SceneAssetName + UserDataText(e.UserData) + ": " + e.ErrorMessage;
        });
        Record<fw::UnloadSceneSuccessEventArgs>([](const fw::UnloadSceneSuccessEventArgs& e) {
            return "unloaded " + e.SceneAssetName + UserDataText(e.UserData);
        });
        Record<fw::UnloadSceneFailureEventArgs>([](const fw::UnloadSceneFailureEventArgs& e) {
            return "unload failed " + e.SceneAssetName + UserDataText(e.UserData) + ": " + e.ErrorMessage;
        });
    }
    // The body runs before the members are destroyed, so the folder goes while the engine still
    // exists.
    ~SceneComponentTest() override { std::filesystem::remove_all(content); }

    // E is named by the caller and F deduced from the lambda. The cast down to E relies on the
    // subscription being made under E's own event id.
    template <class E, class F> void Record(F describe) {
        events->Subscribe(
            E::EventId(),
            fw::EventHandler::Bind(this, E::EventName, [this, describe](void*, const fw::GameEventArgs& e) {
                trace.push_back(describe(static_cast<const E&>(e)));
            }));
    }
    // The recorded lines that start with `prefix`.
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& line : trace)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
    void Step(int frames = 1) { eng.Frames().StepFrames(frames); }
    engine::GameObject* Find(const char* name) { return eng.GetWorld().FindActive(name); }

    // Members are built in declaration order: log must precede the sink that takes it, and content
    // must exist before eng is built over its path.
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    std::filesystem::path content = MakeContent();
    engine::Engine eng{engine::FrameConfig{}, test_support::At(content)};
    std::shared_ptr<fw::FrameworkEntry> entry;
    fw::EventComponent* events = nullptr;
    fw::SceneComponent* scenes = nullptr;
    std::vector<std::string> trace;
    // Starts below zero, so a value of 0 or more shows that the success handler ran.
    float lastDuration = -1.f;
};

TEST_F(SceneComponentTest, ALoadReportsProgressThenEveryPlacedPrefabThenSuccess) {
    // Three frames of delay give the progress values 0/2, 1/2 and 2/2. The objects are in the
    // world after frame 3, and the fourth frame lets the remaining events come through before the
    // trace is read.
    scenes->SetLoadDelayFrames(3);
    scenes->LoadScene(kArena, std::any(7));
    EXPECT_TRUE(scenes->SceneIsLoading(kArena));
    EXPECT_FALSE(scenes->SceneIsLoaded(kArena));
    Step(2);
    EXPECT_EQ(Find("Spawn"), nullptr) << "the scene arrived before its load delay was over";
    Step(1);
    EXPECT_NE(Find("Spawn"), nullptr) << "the scene is in the world in the last frame of its delay";
    Step(1);
    const std::string a = kArena, rock = kRock;
    // Dependencies are counted per placement, not per file: Rock.prefab is placed three times, so
    // it counts up to 3/3. Comparing the whole vector also fixes the order and rules out extra
    // events.
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "progress " + a + " 0.00",
                         "progress " + a + " 0.50",
                         "progress " + a + " 1.00",
                         "dependency " + a + " " + rock + " 1/3",
                         "dependency " + a + " " + rock + " 2/3",
                         "dependency " + a + " " + rock + " 3/3",
                         "loaded " + a + " ud=7",
                     }));
    EXPECT_GE(lastDuration, 0.f);
    EXPECT_TRUE(scenes->SceneIsLoaded(kArena));
    EXPECT_FALSE(scenes->SceneIsLoading(kArena));
    EXPECT_EQ(scenes->GetLoadedSceneAssetNames(), std::vector<std::string>{kArena});
    EXPECT_EQ(scenes->SceneNameOf(kArena), "Arena");
    // Additive: the start scene stays, and the new scene's objects are found by name and by path.
    EXPECT_EQ(eng.GetWorld().LoadedSceneNames(), (std::vector<std::string>{"GameMain", "Arena"}));
    EXPECT_NE(Find("Spawn/Point_0"), nullptr);
    EXPECT_NE(Find("Props/Pile/RockB/Moss"), nullptr);
}

// With a single frame there is no span to divide, and the one report is already 1.00.
TEST_F(SceneComponentTest, OneFrameOfDelayStillReportsProgressOnce) {
    scenes->SetLoadDelayFrames(1);
    scenes->LoadScene("Assets/GameMain/Scenes/Plain.scene");
    Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"progress Assets/GameMain/Scenes/Plain.scene 1.00",
                                               "loaded Assets/GameMain/Scenes/Plain.scene"}));
}

TEST_F(SceneComponentTest, AMissingOrBrokenSceneFailsNamingThePathAndThePosition) {
    struct Case {
        std::string asset;
        std::vector<std::string> inMessage;
    };
    const std::vector<Case> cases = {
        {"Assets/GameMain/Scenes/Nowhere.scene", {"asset not found: Assets/GameMain/Scenes/Nowhere.scene"}},
        {"Assets/GameMain/Scenes/Broken.scene",
         {"Assets/GameMain/Scenes/Broken.scene", "invalid JSON at byte"}},
        {"Assets/GameMain/Scenes/WrongKind.scene", {"Assets/GameMain/Scenes/WrongKind.scene", "scene/1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        // The fixture is shared by the cases, so lines of the previous one must go first.
        trace.clear();
        scenes->LoadScene(c.asset, std::any(3));
        Step(4);
        ASSERT_FALSE(trace.empty());
        const std::string& last = trace.back();
        EXPECT_EQ(last.rfind("load failed " + c.asset + " ud=3: ", 0), 0u) << last;
        for (const std::string& part : c.inMessage)
            EXPECT_NE(last.find(part), std::string::npos) << last;
        EXPECT_FALSE(scenes->SceneIsLoaded(c.asset));
        EXPECT_FALSE(scenes->SceneIsLoading(c.asset));
    }
    EXPECT_TRUE(scenes->GetLoadedSceneAssetNames().empty());
    EXPECT_EQ(eng.GetWorld().LoadedSceneNames(), std::vector<std::string>{"GameMain"});
}

TEST_F(SceneComponentTest, ASceneAlreadyLoadingOrLoadedIsRefused) {
    scenes->LoadScene(kArena);
    scenes->LoadScene(kArena, std::any(1));
    // The refusal of the second request, with user data 1, arrives within these frames and is
    // wiped by the clear below; the next test covers it.
    Step(5);
    scenes->LoadScene(kArena, std::any(2));
    // Another file whose scene has the same name cannot join either.
    scenes->LoadScene("Assets/GameMain/Scenes/ArenaCopy.scene");
    // Clearing after the two new requests loses nothing of theirs, because their failures are
    // queued until a later frame.
    trace.clear();
    Step(4);
    const std::string a = kArena;
    std::vector<std::string> failures = Lines("load failed");
    ASSERT_EQ(failures.size(), 2u) << ::testing::PrintToString(trace);
    EXPECT_EQ(failures[0], "load failed " + a + " ud=2: Scene asset '" + a + "' is already loaded.");
    // ArenaCopy has a path of its own and passes the asset check; it is the scene name inside the
    // file that collides.
    EXPECT_NE(failures[1].find("a scene named 'Arena' is already loaded"), std::string::npos) << failures[1];
    EXPECT_EQ(eng.GetWorld().LoadedSceneNames(), (std::vector<std::string>{"GameMain", "Arena"}));
    EXPECT_EQ(scenes->GetLoadedSceneAssetNames(), std::vector<std::string>{kArena});
}

TEST_F(SceneComponentTest, TheRefusalOfASecondRequestWhileLoadingIsQueuedLikeEveryEvent) {
    scenes->LoadScene(kArena);
    scenes->LoadScene(kArena, std::any(1));
    EXPECT_TRUE(trace.empty());
    Step(1);
    ASSERT_FALSE(trace.empty());
    // The refusal was queued during the call, so it stands ahead of any progress line of the first
    // load.
    EXPECT_EQ(trace.front(),
              "load failed " + std::string(kArena) + " ud=1: Scene asset '" + kArena + "' is being loaded.");
}

TEST_F(SceneComponentTest, UnloadingDestroysTheScenesObjectsExceptKeptOnes) {
    scenes->LoadScene(kArena);
    Step(5);
    ASSERT_NE(Find("RockA"), nullptr);
    eng.GetWorld().KeepAcrossSceneLoads(*Find("RockC"));
    trace.clear();
    scenes->UnloadScene(kArena, std::any(9));
    EXPECT_TRUE(scenes->SceneIsUnloading(kArena));
    EXPECT_TRUE(scenes->SceneIsLoaded(kArena)) << "a scene stays listed until its unload is done";
    Step(3);
    EXPECT_EQ(trace, std::vector<std::string>{"unloaded " + std::string(kArena) + " ud=9"});
    EXPECT_EQ(Find("Spawn"), nullptr);
    EXPECT_EQ(Find("RockA"), nullptr);
    EXPECT_NE(Find("RockC"), nullptr);
    EXPECT_FALSE(scenes->SceneIsLoaded(kArena));
    EXPECT_FALSE(scenes->SceneIsUnloading(kArena));
    EXPECT_TRUE(scenes->GetLoadedSceneAssetNames().empty());
    EXPECT_EQ(eng.GetWorld().LoadedSceneNames(), std::vector<std::string>{"GameMain"});

    // It can come back.
    scenes->LoadScene(kArena);
    Step(5);
    EXPECT_NE(Find("Spawn"), nullptr);
}

TEST_F(SceneComponentTest, UnloadingASceneThatIsNotLoadedFails) {
    const std::string plain = "Assets/GameMain/Scenes/Plain.scene";
    scenes->UnloadScene(plain, std::any(4));
    scenes->LoadScene(kArena);
    // Arena is requested but has not arrived, which gives a different message from a scene never
    // requested.
    scenes->UnloadScene(kArena);
    Step(1);
    trace = Lines("unload");
    EXPECT_EQ(trace.at(0), "unload failed " + plain + " ud=4: Scene asset '" + plain + "' is not loaded.");
    EXPECT_EQ(trace.at(1),
              "unload failed " + std::string(kArena) + ": Scene asset '" + kArena + "' is being loaded.");
    // The start scene was not loaded through the component, so it cannot be unloaded through it.
    trace.clear();
    // GameMain is a scene name, not an asset path, and the component's records go by asset path.
    scenes->UnloadScene("GameMain");
    Step(1);
    trace = Lines("unload");
    EXPECT_EQ(trace.at(0), "unload failed GameMain: Scene asset 'GameMain' is not loaded.");
    EXPECT_NE(eng.GetWorld().FindScene("GameMain"), nullptr);
}

TEST_F(SceneComponentTest, LoadsDueTogetherCompleteByPriorityThenRequestOrder) {
    // A plain int as the second argument is the priority, while user data is wrapped in std::any.
    // Both requests fall in the same frame with the same delay, so the higher priority 5 finishes
    // first although it was asked for second.
    scenes->LoadScene("Assets/GameMain/Scenes/Plain.scene", 0);
    scenes->LoadScene(kArena, 5);
    Step(5);
    EXPECT_EQ(Lines("loaded "), (std::vector<std::string>{"loaded " + std::string(kArena),
                                                          "loaded Assets/GameMain/Scenes/Plain.scene"}));
    EXPECT_EQ(scenes->GetLoadedSceneAssetNames(),
              (std::vector<std::string>{kArena, "Assets/GameMain/Scenes/Plain.scene"}));
}

TEST_F(SceneComponentTest, ShutdownDropsPendingWorkAndUnloadsTheLoadedScenes) {
    scenes->LoadScene(kArena);
    Step(5);
    scenes->LoadScene("Assets/GameMain/Scenes/Plain.scene");
    // No frame has run since Plain was requested, so it is still pending here.
    entry->CarryOutShutdown(fw::ShutdownType::None);
    EXPECT_TRUE(scenes->GetLoadedSceneAssetNames().empty());
    EXPECT_FALSE(scenes->SceneIsLoading("Assets/GameMain/Scenes/Plain.scene"));
    EXPECT_EQ(eng.GetWorld().FindScene("Arena"), nullptr);
    // As many frames as the other loads here are given, so a pending load that survived would show
    // up as Ground.
    Step(5);
    EXPECT_EQ(eng.GetWorld().FindScene("Plain"), nullptr);
    EXPECT_EQ(Find("Ground"), nullptr);
}

TEST_F(SceneComponentTest, TheLoadDelayIsASettingOfTheStartScene) {
    fw::SceneComponent configured;
    // The component is used without a game object or world, as reading this setting needs neither.
    // The nested braces make a JSON object with loadDelayFrames 4.
    configured.Load(nlohmann::json{{"loadDelayFrames", 4}});
    EXPECT_EQ(configured.LoadDelayFrames(), 4);
    // Zero is raised to 1, so a load takes at least one frame.
    configured.SetLoadDelayFrames(0);
    EXPECT_EQ(configured.LoadDelayFrames(), 1);
}

} // namespace
