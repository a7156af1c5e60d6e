// The store of baked animation: models loaded through the resource component, their records and bone
// textures, and the instanced animations that read them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/DeviceInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InstancedAnimationManager.h"
#include "engine/World.h"
#include "engine/animation/InstancedAnimation.h"
#include "engine/core/Log.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/FrameworkEntry.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/ResourceComponent.h"
#include "game/core/AssetUtility.h"
#include "game/core/GameEntry.h"
#include "game/scene_art/loading/AnimGPUComponent.h"
#include "game/scene_art/loading/AnimGPUDataLoadFailureEventArgs.h"
#include "game/scene_art/loading/AnimGPUDataLoadSuccessEventArgs.h"
#include "support/BakedAnimationFixture.h"
#include "support/ContentServices.h"

namespace game {
namespace {

// Gives each test a folder of its own: the process id separates parallel runs and the counter
// separates tests within one. Whatever an earlier process with the same id left is removed first.
// The data folder is created here because an ofstream does not create directories.
std::filesystem::path FreshContent() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("baked-anim-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / AnimGPUDataWriter::BakedDataFolder);
    return dir;
}

// Serves both event lists. For a success it holds the prefab and asset names; for a failure prefab
// holds the asset path and asset the error message.
struct Loaded {
    std::string prefab;
    std::string asset;
    // Lets whole lists be compared in a single expectation, which checks count, order and contents
    // together.
    bool operator==(const Loaded&) const = default;
};

// A running framework with events, resources and the store, over a content folder the test writes.
class BakedAnimationStore : public ::testing::Test {
protected:
    BakedAnimationStore() {
        // The framework's component types are registered before the entry is made and before any
        // of them is added to an object.
        fw::RegisterFrameworkComponents(eng.Components());
        entry = fw::FrameworkEntry::ForEngine(eng);
        auto& go = eng.GetWorld().CreateObject("GameFramework");
        events = &go.AddComponent<fw::EventComponent>();
        resources = &go.AddComponent<fw::ResourceComponent>();
        store = &go.AddComponent<AnimGPUComponent>();
        // These are process-wide pointers to components owned by this test's world, so the
        // destructor has to clear each of them.
        GameEntry::SetEvent(events);
        GameEntry::SetResource(resources);
        GameEntry::SetAnimGPU(store);
        // Subscribed before the first frame, so that no result can be delivered unrecorded. The
        // strings are copied into the list and outlive the event.
        events->Subscribe(AnimGPUDataLoadSuccessEventArgs::EventId(),
                          fw::EventHandler::Bind(this, "ok", [this](void*, const fw::GameEventArgs& e) {
                              const auto& a = static_cast<const AnimGPUDataLoadSuccessEventArgs&>(e);
                              loaded.push_back({a.PrefabName, a.AssetName});
                          }));
        events->Subscribe(AnimGPUDataLoadFailureEventArgs::EventId(),
                          fw::EventHandler::Bind(this, "fail", [this](void*, const fw::GameEventArgs& e) {
                              const auto& a = static_cast<const AnimGPUDataLoadFailureEventArgs&>(e);
                              failed.push_back({a.AssetName, a.ErrorMsg});
                          }));
        eng.Frames().Step(); // the store starts
    }
    // The body runs while the engine member still exists, so the global pointers are cleared and
    // the entry released before the components they refer to are destroyed.
    ~BakedAnimationStore() override {
        GameEntry::SetEvent(nullptr);
        GameEntry::SetResource(nullptr);
        GameEntry::SetAnimGPU(nullptr);
        entry.reset();
        std::filesystem::remove_all(content);
    }

    void WriteModel(const std::string& model, const std::string& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when this returns. Binary mode keeps the bytes from being changed by newline
        // translation.
        std::ofstream(content / AssetUtility::GetAnimGpuBakedData(model), std::ios::binary) << bytes;
    }
    // Counts what the resource component was asked to load, which tells a real load from an answer
    // out of the store's record; the success event looks the same for both.
    int LoadsOf(const std::string& model) const {
        int n = 0;
        for (const auto& record : resources->LoadRecords())
            n += record.assetName == AssetUtility::GetAnimGpuBakedData(model);
        return n;
    }

    // Declared ahead of the engine, so the sink catches messages from its construction on and is
    // still there while it is torn down.
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    // Has to precede eng, whose initialiser reads this path.
    std::filesystem::path content = FreshContent();
    engine::Engine eng{engine::FrameConfig{}, test_support::At(content)};
    std::shared_ptr<fw::FrameworkEntry> entry;
    fw::EventComponent* events = nullptr;
    fw::ResourceComponent* resources = nullptr;
    AnimGPUComponent* store = nullptr;
    std::vector<Loaded> loaded;
    std::vector<Loaded> failed; // {asset, error}
};

TEST_F(BakedAnimationStore, AModelLoadsOnceAndASecondRequestSucceedsAtOnceFromTheRecord) {
    WriteModel("ZB001", test::BakedBytes());
    const std::string path = AssetUtility::GetAnimGpuBakedData("ZB001");
    store->LoadAnimData("ZB001");
    // Two frames are enough for the file to load and its event to reach the handler.
    eng.Frames().StepFrames(2);
    EXPECT_EQ(loaded, (std::vector<Loaded>{{"ZB001", path}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "加载烘焙动画数据成功！assetName:" + path));
    ASSERT_NE(store->GetAnimData("ZB001"), nullptr);

    store->LoadAnimData("ZB001");
    eng.Frames().Step();
    EXPECT_EQ(loaded.size(), 2u) << "the second request is answered on the next delivery";
    // The second success came without touching the file, so the load count stays at 1 and no
    // second texture entry is added.
    EXPECT_EQ(LoadsOf("ZB001"), 1);
    EXPECT_EQ(store->GetAnimationTextureList().size(), 1u);
    EXPECT_EQ(store->FindAnimationTextureIndex("ZB001"), 0);
    EXPECT_EQ(store->GetAnimationTexture("ZB001"), store->GetAnimationTextureList()[0]);
    EXPECT_TRUE(failed.empty());
}

TEST_F(BakedAnimationStore, UnloadingDropsTheRecordButKeepsTheTexturesAndMissesAreReported) {
    WriteModel("ZB001", test::BakedBytes());
    store->LoadAnimData("ZB001");
    eng.Frames().StepFrames(2);
    EXPECT_TRUE(store->UnloadAnimData("ZB001"));
    // The second call returns false because the first has already removed the record.
    EXPECT_FALSE(store->UnloadAnimData("ZB001"));
    EXPECT_EQ(store->GetAnimationTextureList().size(), 1u);

    EXPECT_EQ(store->GetAnimData("ZB404"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "获取动画烘培数据失败！prefabName:ZB404"));
    // Taken after the failed GetAnimData, which does log, so that the two texture lookups below
    // are measured on their own.
    const size_t errors = log.Count(engine::LogLevel::Error);
    EXPECT_EQ(store->FindAnimationTextureIndex("ZB404"), -1);
    EXPECT_EQ(store->GetAnimationTexture("ZB404"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), errors) << "a texture miss is not logged";
    // A null texture is refused with an error and not stored, so the list keeps only valid entries
    // and its size stays 1.
    store->AddAnimationTexture(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "动画贴图数据为空！"));
    EXPECT_EQ(store->GetAnimationTextureList().size(), 1u);
}

// A record parsed twice (two requests before the first file arrived) keeps the first; the second file's
// textures stay in the list, and lookups take the first entry.
TEST_F(BakedAnimationStore, TwoRequestsInFlightKeepTheFirstRecordAndBothTextures) {
    WriteModel("ZB001", test::BakedBytes());
    store->LoadAnimData("ZB001");
    // Sent without a frame in between, so no record exists yet to answer it and the file is loaded
    // a second time.
    store->LoadAnimData("ZB001");
    eng.Frames().StepFrames(2);
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_EQ(store->GetAnimationTextureList().size(), 2u);
    EXPECT_EQ(store->FindAnimationTextureIndex("ZB001"), 0);
}

TEST_F(BakedAnimationStore, AFileThatCannotBeLoadedOrReadFailsAndLeavesNothing) {
    // Three bytes end inside the leading animation count, a 4-byte integer, so parsing fails on
    // the very first read. ZB404 is never written and fails earlier, at the load.
    WriteModel("ZB002", test::BakedBytes().substr(0, 3));
    store->LoadAnimData("ZB404");
    store->LoadAnimData("ZB002");
    eng.Frames().StepFrames(2);
    EXPECT_TRUE(loaded.empty());
    ASSERT_EQ(failed.size(), 2u);
    // The failures arrive in the order of the requests, so index 0 is the absent file and index 1
    // the truncated one.
    EXPECT_EQ(failed[0].prefab, AssetUtility::GetAnimGpuBakedData("ZB404"));
    const std::string path = AssetUtility::GetAnimGpuBakedData("ZB002");
    EXPECT_EQ(failed[1].prefab, path);
    EXPECT_EQ(failed[1].asset, path + ": animation count: unexpected end of data reading an int32: 4 byte(s) "
                                      "needed, 3 left (at byte 0)");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "加载烘焙动画数据失败！assetName:" + path));
    // A failed parse must leave neither a texture nor a record behind, or later lookups would find
    // half a model.
    EXPECT_TRUE(store->GetAnimationTextureList().empty());
    EXPECT_EQ(store->GetAnimData("ZB002"), nullptr);
}

TEST_F(BakedAnimationStore, BoneTexturesFollowTheDevicesGraphicsInterface) {
    WriteModel("ZB001", test::BakedBytes());
    engine::DeviceEnvironment es2;
    ASSERT_TRUE(engine::DeviceEnvironment::Parse(R"({"format":"device/1", "graphicsApi":"OpenGLES2"})",
                                                 "device.json", es2));
    {
        // The device is never passed to the store; it counts merely by existing, so the enclosing
        // block limits it to this one load.
        const engine::DeviceInfo device(es2);
        store->LoadAnimData("ZB001");
        eng.Frames().StepFrames(2);
    }
    // Without this the second request would be answered from the record and no new texture made.
    // The first texture survives the unload, so both formats can be compared below.
    store->UnloadAnimData("ZB001");
    {
        const engine::DeviceInfo device; // the default device
        store->LoadAnimData("ZB001");
        eng.Frames().StepFrames(2);
    }
    const auto& list = store->GetAnimationTextureList();
    ASSERT_EQ(list.size(), 2u);
    // The list keeps load order: entry 0 was made under OpenGLES2 and entry 1 under the default
    // device.
    EXPECT_EQ(list[0]->boneTexture.at(0)->Format(), engine::TextureFormat::RGBA32);
    EXPECT_EQ(list[1]->boneTexture.at(0)->Format(), engine::TextureFormat::RGBAHalf);
}

TEST_F(BakedAnimationStore, AnInstancedAnimationReadsItsModelsClipsFromTheStore) {
    // The store registered itself during the fixture's first frame; the instanced animation below
    // is given just a prefab name and finds its data through this manager.
    EXPECT_EQ(engine::InstancedAnimationManager::Instance().AnimData(), store);
    BakedAnimationFile model = test::BakedModel({"Idle_0", "Atk_1"});
    // Only Idle_0 is lengthened, so the two clips have different durations and a lookup that
    // returned the wrong one would show. Its 60 frames last 2 s, which is 30 frames a second.
    model.animations[0].totalFrame = 60;
    WriteModel("ZB001", test::BakedBytes(model));
    store->LoadAnimData("ZB001");
    eng.Frames().StepFrames(2);
    auto& enemy = eng.GetWorld().CreateObject("Enemy");
    auto& body = enemy.AddComponent<engine::InstancedAnimation>();
    body.SetPrefabName("ZB001");
    // Clips are asked for by the prefab name, an underscore and the clip's own name; a name the
    // model does not have gives 0 rather than an error.
    EXPECT_FLOAT_EQ(body.GetAnimationTime("ZB001_Atk_1"), 1.f);
    EXPECT_FLOAT_EQ(body.GetAnimationTime("ZB001_Idle_0"), 2.f);
    EXPECT_FLOAT_EQ(body.GetAnimationTime("ZB001_Fly_1"), 0.f);

    // A store that goes takes its registration with it.
    eng.GetWorld().DestroyNow(&store->GetGameObject());
    // The store was destroyed with its object, so the global pointer would dangle from here until
    // the fixture's destructor.
    GameEntry::SetAnimGPU(nullptr);
    EXPECT_EQ(engine::InstancedAnimationManager::Instance().AnimData(), nullptr);
}

} // namespace
} // namespace game
