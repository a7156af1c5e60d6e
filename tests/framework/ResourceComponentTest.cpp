/*
 * Checks how fw::ResourceComponent completes, delays, fails and caches asset loads. LoadAsset only
 * queues a request; the result reaches the callbacks in a later FrameworkUpdate. The fixture calls
 * that update by hand and records the callbacks as text in trace, so order and timing can be
 * compared exactly. Each test works on its own temporary content directory. The last two tests
 * leave the fixture aside, one for the fields read from JSON and one for the timing inside real
 * engine frames.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "framework/FrameworkEntry.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/ResourceComponent.h"
#include "support/ContentServices.h"

namespace {

// The process id separates parallel processes and the counter separates calls within one process,
// so no two directories collide.
std::filesystem::path MakeContent() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("fw-resources-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir / "Assets/GameMain/Configs");
    std::filesystem::create_directories(dir / "Assets/GameMain/Prefabs");
    // Each file holds its own name, as in "text of A" for A.txt, so a trace line shows which file
    // was really read.
    for (const char* name : {"A", "B", "C", "Slow", "Never", "Broken"})
        std::ofstream(dir / "Assets/GameMain/Configs" / (std::string(name) + ".txt")) << "text of " << name;
    // The file exists but is not valid JSON, so loading it fails on its content and not because it
    // is missing.
    std::ofstream(dir / "Assets/GameMain/Prefabs/Bad.prefab") << "{ not json";
    return dir;
}

// Turns "A" into "Assets/GameMain/Configs/A.txt".
std::string Config(const std::string& name) {
    return "Assets/GameMain/Configs/" + name + ".txt";
}

class ResourceComponentTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the content path is still valid here.
    ~ResourceComponentTest() override { std::filesystem::remove_all(content); }

    // Callbacks that write one line per result: "ok NAME = TEXT", with " ud" added when user data
    // came along, or "fail NAME STATUS: MESSAGE". They capture this and must not be called after
    // the fixture is gone.
    fw::LoadAssetCallbacks Record() {
        fw::LoadAssetCallbacks callbacks;
        callbacks.success = [this](const std::string& name, std::shared_ptr<const fw::Asset> asset, float,
                                   const std::any& userData) {
            // A load can succeed without an asset (see SetCompleteWithoutAsset below), so the
            // pointer is checked before its text is read.
            trace.push_back("ok " + name + (asset ? " = " + std::string(asset->Text()) : " (none)") +
                            (userData.has_value() ? " ud" : ""));
        };
        callbacks.failure = [this](const std::string& name, fw::LoadStatus status, const std::string& message,
                                   const std::any&) {
            trace.push_back("fail " + name + " " + engine::EnumName(status) + ": " + message);
        };
        return callbacks;
    }
    // Each pass stands for one frame. Nothing else updates this component, so the tests decide
    // exactly when loads may finish.
    void Update(int times = 1) {
        for (int i = 0; i < times; ++i)
            resources.FrameworkUpdate(0.f, 0.f);
    }

    std::filesystem::path content = MakeContent();
    engine::Engine eng{engine::FrameConfig{}, test_support::At(content)};
    fw::ResourceComponent resources;
    std::vector<std::string> trace;
};

TEST_F(ResourceComponentTest, LoadsCompleteOnALaterUpdateInRequestOrder) {
    resources.LoadAsset(Config("B"), 10, Record(), std::any(1));
    resources.LoadAsset(Config("A"), 0, Record());
    // A missing file is accepted and counted like the other requests, and its failure is reported
    // only in the update.
    resources.LoadAsset("Assets/GameMain/Configs/Nope.txt", 0, Record());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(resources.LoadingAssetCount(), 3);
    Update();
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "ok " + Config("B") + " = text of B ud",
                         "ok " + Config("A") + " = text of A",
                         "fail Assets/GameMain/Configs/Nope.txt Missing: asset not found: "
                         "Assets/GameMain/Configs/Nope.txt",
                     }));
    EXPECT_EQ(resources.LoadingAssetCount(), 0);
    // Records are kept after their loads have finished, including the failed one.
    ASSERT_EQ(resources.LoadRecords().size(), 3u);
    EXPECT_EQ(resources.LoadRecords()[0].priority, 10);
}

TEST_F(ResourceComponentTest, TestSwitchesDelayHoldOrFailByPrefix) {
    // A delay of 3 means completion on the third update, as the traces below show.
    resources.SetLoadDelay("Assets/GameMain/Configs/Slow", 3);
    resources.SetNeverComplete("Assets/GameMain/Configs/Never");
    resources.SetForcedFailure("Assets/GameMain/Configs/Broken", "disk on fire");
    resources.SetCompleteWithoutAsset("Assets/GameMain/Configs/C");
    // The longest prefix wins over a shorter one.
    resources.SetLoadDelay("Assets/GameMain/", 2);
    for (const char* name : {"Slow", "Never", "Broken", "C", "A"})
        resources.LoadAsset(Config(name), Record());
    Update();
    // In the first update only Broken and C finish: neither has a delay, and Never is held back.
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "fail " + Config("Broken") + " AssetError: disk on fire: " + Config("Broken"),
                         "ok " + Config("C") + " (none)",
                     }));
    trace.clear();
    Update();
    EXPECT_EQ(trace, std::vector<std::string>{"ok " + Config("A") + " = text of A"});
    trace.clear();
    Update();
    EXPECT_EQ(trace, std::vector<std::string>{"ok " + Config("Slow") + " = text of Slow"});
    trace.clear();
    // Even many updates do not finish Never, which stays counted as loading.
    Update(100);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(resources.LoadingAssetCount(), 1);
    std::string error;
    // The forced failure also applies to direct reads, not only to LoadAsset.
    EXPECT_FALSE(resources.ReadAssetBytes(Config("Broken"), &error));
    EXPECT_EQ(error, "disk on fire: " + Config("Broken"));
    resources.ClearTestSwitches();
    // The file was on disk all along, so it can be read as soon as the switches are gone.
    EXPECT_TRUE(resources.ReadAssetBytes(Config("Broken"), &error));
}

TEST_F(ResourceComponentTest, ALoadAskedForInACallbackCompletesOnALaterUpdate) {
    fw::LoadAssetCallbacks chain = Record();
    // Copied before success is replaced, so the new callback can call the recording one without
    // calling itself.
    auto first = chain.success;
    chain.success = [this, first](const std::string& name, std::shared_ptr<const fw::Asset> asset, float d,
                                  const std::any& ud) {
        first(name, asset, d, ud);
        // Asks with plain recording callbacks, so the chain ends after B.
        resources.LoadAsset(Config("B"), Record());
    };
    resources.LoadAsset(Config("A"), chain);
    Update();
    // The load of B was queued while the update was running and must wait for the next one.
    EXPECT_EQ(trace.size(), 1u);
    Update();
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(ResourceComponentTest, ABrokenPrefabFailsNamingTheFile) {
    resources.LoadAsset("Assets/GameMain/Prefabs/Bad.prefab", Record());
    Update();
    ASSERT_EQ(trace.size(), 1u);
    // The status is AssetError and not Missing, since the file was found but could not be used.
    EXPECT_NE(trace[0].find("AssetError"), std::string::npos) << trace[0];
    EXPECT_NE(trace[0].find("Bad.prefab"), std::string::npos) << trace[0];
}

TEST_F(ResourceComponentTest, ReleasedAssetsLeaveTheCache) {
    std::shared_ptr<const fw::Asset> a1, a2;
    fw::LoadAssetCallbacks keep;
    // The first completed load fills a1 and the second fills a2.
    keep.success = [&](const std::string&, std::shared_ptr<const fw::Asset> asset, float, const std::any&) {
        (a1 ? a2 : a1) = asset;
    };
    resources.LoadAsset(Config("A"), keep);
    resources.LoadAsset(Config("A"), keep);
    Update();
    ASSERT_TRUE(a1 && a2);
    EXPECT_EQ(a1, a2); // one object for both loads
    EXPECT_EQ(resources.CachedAssetCount(), 1);
    resources.UnloadAsset(a1);
    // Two loads of one asset need two unloads, so after the first it is still cached.
    EXPECT_EQ(resources.CachedAssetCount(), 1);
    resources.UnloadAsset(a2);
    EXPECT_EQ(resources.CachedAssetCount(), 0);

    // The recording callback only reads the text and does not keep the asset.
    resources.LoadAsset(Config("B"), Record());
    Update();
    EXPECT_EQ(resources.CachedAssetCount(), 1);
    resources.UnloadUnused(true); // nothing outside the cache holds B
    EXPECT_EQ(resources.CachedAssetCount(), 0);
    EXPECT_EQ(resources.UnloadUnusedCount(), 1);
    // HasAsset asks about the content and not the cache, which B has just left.
    EXPECT_TRUE(resources.HasAsset(Config("B")));
    EXPECT_FALSE(resources.HasAsset(Config("Nope")));
}

TEST_F(ResourceComponentTest, ShutdownDropsPendingLoadsWithoutCallbacks) {
    resources.LoadAsset(Config("A"), Record());
    resources.FrameworkShutdown();
    // Several updates give a load that was wrongly kept the chance to show up in trace.
    Update(3);
    EXPECT_TRUE(trace.empty());
    int initialised = 0;
    // The init callback also waits for an update, and this still works after the shutdown.
    resources.InitResources([&] { ++initialised; });
    EXPECT_EQ(initialised, 0);
    Update();
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(resources.ResourcesInitialised());
}

TEST(ResourceComponentFieldsTest, TheSceneSetsTheModeAndRefusesUnknownOnes) {
    fw::ResourceComponent resources;
    EXPECT_EQ(resources.Mode(), fw::ResourceMode::Package);
    resources.Load(nlohmann::json{{"resourceMode", "Updatable"}, {"editorResourceMode", true}});
    EXPECT_EQ(resources.Mode(), fw::ResourceMode::Updatable);
    EXPECT_TRUE(resources.EditorResourceMode());
    // An unknown mode name and a value of the wrong type both throw, so neither falls back
    // silently to a default.
    EXPECT_THROW(resources.Load(nlohmann::json{{"resourceMode", "Floppy"}}), std::runtime_error);
    EXPECT_THROW(resources.Load(nlohmann::json{{"editorResourceMode", "yes"}}), std::runtime_error);
}

TEST(ResourceComponentFrameTest, LoadsCompleteInTheLoaderStepOfTheNextFrame) {
    const auto content = MakeContent();
    {
        // The inner block destroys the engine before its content directory is removed.
        engine::Engine eng{engine::FrameConfig{}, test_support::At(content)};
        fw::RegisterFrameworkComponents(eng.Components());
        auto entry = fw::FrameworkEntry::ForEngine(eng);
        eng.GetWorld().CreateScene("GameMain");
        auto& resources = eng.GetWorld().CreateObject("GameFramework").AddComponent<fw::ResourceComponent>();
        // Adding the component to the object is enough to make it available through the entry.
        ASSERT_EQ(entry->Get<fw::ResourceComponent>(), &resources);
        int frameOfLoad = -1;
        fw::LoadAssetCallbacks callbacks;
        callbacks.success = [&](const std::string&, std::shared_ptr<const fw::Asset>, float,
                                const std::any&) {
            // Runs in the middle of a frame, so the frame number and phase are noted here and the
            // number is compared later.
            frameOfLoad = eng.Frames().FrameCount();
            EXPECT_EQ(eng.Frames().CurrentPhase(), static_cast<int>(engine::Phase::Framework));
        };
        eng.Frames().Step();
        // The load is asked for between two frames. If this is 5, the callback has to run in frame
        // 6.
        const int asked = eng.Frames().FrameCount();
        resources.LoadAsset(Config("A"), callbacks);
        // Runs more frames than needed, so a late completion shows up as a wrong frame number and
        // not as a missing call.
        eng.Frames().StepFrames(3);
        EXPECT_EQ(frameOfLoad, asked + 1);
    }
    std::filesystem::remove_all(content);
}

} // namespace
