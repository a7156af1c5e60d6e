/*
 * Checks that prefab loads report through their callbacks on a later resource update, that effect
 * ids become prefab paths through the effect table, and that table files can be read through the
 * running resource component. The fixture holds a small content folder, an engine over it and a
 * resource component that the tests update by hand. Results gather in two lists of names, which
 * stay empty until that update. The last test builds a second resource component inside the
 * engine's world, because the routed read looks there and not at the fixture's own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "framework/FrameworkEntry.h"
#include "framework/ResourceComponent.h"
#include "game/core/ResourceExtension.h"
#include "game/data/DRGameEffect.h"
#include "game/data/DataAssetSource.h"
#include "game/data/DataTableException.h"
#include "game/data/DataTableExtension.h"
#include "game/data/DataTableUtility.h"
#include "support/ContentServices.h"

namespace game {
namespace {

class ResourceExtensionTest : public ::testing::Test {
protected:
    // Runs while the members are being initialised, so Thing.txt is on disk before the engine is
    // given the folder. The process id in the name keeps test processes that run at the same time
    // apart.
    static std::filesystem::path Content() {
        auto dir =
            std::filesystem::temp_directory_path() / ("resource-extension-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Assets/GameMain/Configs");
        std::ofstream(dir / "Assets/GameMain/Configs/Thing.txt") << "thing";
        return dir;
    }
    ~ResourceExtensionTest() override { std::filesystem::remove_all(content); }

    void Load(const std::string& path) {
        ResourceExtension::LoadPrefab(
            resources, path,
            [this](std::shared_ptr<const fw::Asset> asset) { loaded.push_back(asset->Name()); },
            [this](const std::string& name) { failed.push_back(name); });
    }

    // Must stay declared before eng, whose services are built from this path.
    std::filesystem::path content = Content();
    engine::Engine eng{engine::FrameConfig{}, test_support::At(content)};
    fw::ResourceComponent resources;
    std::vector<std::string> loaded, failed;
};

TEST_F(ResourceExtensionTest, ReportsTheObjectOrThePathLater) {
    // The switch names the asset without its extension, yet it acts on the load of Empty.txt
    // below.
    resources.SetCompleteWithoutAsset("Assets/GameMain/Configs/Empty");
    Load("Assets/GameMain/Configs/Thing.txt");
    Load("Assets/GameMain/Configs/Missing.txt");
    Load("Assets/GameMain/Configs/Empty.txt");
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(failed.empty());
    // One update delivers the three results, in the order of the requests.
    resources.FrameworkUpdate(0.f, 0.f);
    EXPECT_EQ(loaded, std::vector<std::string>{"Assets/GameMain/Configs/Thing.txt"});
    // A success that carries no object is a failure naming the path.
    EXPECT_EQ(failed, (std::vector<std::string>{"Assets/GameMain/Configs/Missing.txt",
                                                "Assets/GameMain/Configs/Empty.txt"}));
}

// The failure callback is left out: the failed load must neither call the success callback nor
// trip over the absent one.
TEST_F(ResourceExtensionTest, WorksWithoutAFailureCallback) {
    ResourceExtension::LoadPrefab(resources, "Assets/GameMain/Configs/Missing.txt",
                                  [this](std::shared_ptr<const fw::Asset>) { loaded.push_back("called"); });
    resources.FrameworkUpdate(0.f, 0.f);
    EXPECT_TRUE(loaded.empty());
}

TEST_F(ResourceExtensionTest, AnEffectIdOfZeroOrBelowLoadsNothing) {
    for (int id : {0, -1}) {
        ResourceExtension::LoadEffectPrefab(
            resources, id, [this](std::shared_ptr<const fw::Asset>) { loaded.push_back("x"); },
            [this](const std::string& name) { failed.push_back(name); });
    }
    resources.FrameworkUpdate(0.f, 0.f);
    // No load record shows that the id was turned away before a request was made, not that a
    // request failed.
    EXPECT_TRUE(resources.LoadRecords().empty());
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(failed.empty());
}

TEST_F(ResourceExtensionTest, AnEffectLoadsTheEffectPrefabOfItsRow) {
    fw::DataTableComponent tables;
    auto* table = tables.CreateTable<DRGameEffect>();
    // The empty text means that the row was read without error. The check stands before
    // SetComponent, so leaving early here cannot leave the shared pointer set.
    ASSERT_EQ(
        DataTableExtension::ParseText(*table, "GameEffect", "\t1001\t命中\tHit/Hit01\tHit/Hit01_Low\tFalse"),
        "");
    DataTableUtility::SetComponent(&tables);
    ResourceExtension::LoadEffectPrefab(resources, 1001, {},
                                        [this](const std::string& name) { failed.push_back(name); });
    // An id without a row throws at once, in the call itself, and adds no load record: the count
    // below stays 1.
    EXPECT_THROW(ResourceExtension::LoadEffectPrefab(resources, 7, {}, {}), DataTableException);
    // The shared pointer refers to the local tables, so it is reset before they go out of scope.
    DataTableUtility::SetComponent(nullptr);
    ASSERT_EQ(resources.LoadRecords().size(), 1u);
    // The row's Hit/Hit01 gets the effects folder in front and .prefab behind; the Hit/Hit01_Low
    // column is not used here.
    EXPECT_EQ(resources.LoadRecords()[0].assetName, "Assets/GameMain/Effects/Hit/Hit01.prefab");
    resources.FrameworkUpdate(0.f, 0.f);
    EXPECT_EQ(failed,
              std::vector<std::string>{"Assets/GameMain/Effects/Hit/Hit01.prefab"}); // not in this content
}

TEST_F(ResourceExtensionTest, TableFilesAreReadThroughTheRunningResources) {
    ResourceExtension::RouteDataAssetsThroughResources();
    auto framework = fw::FrameworkEntry::ForEngine(eng);
    eng.GetWorld().CreateScene("GameMain");
    auto& running = eng.GetWorld().CreateObject("GameFramework").AddComponent<fw::ResourceComponent>();
    // Thing.txt does exist on disk, so a read that went past the component would succeed. The
    // forced failure proves the route.
    running.SetForcedFailure("Assets/GameMain/Configs/Thing", "switched off");
    AssetBytes read = DataAssetSource::Read("Assets/GameMain/Configs/Thing.txt");
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "switched off: Assets/GameMain/Configs/Thing.txt");
    running.ClearTestSwitches();
    // The same read succeeds once the switch is cleared. No frame is stepped, so Read gives its
    // answer within the call.
    read = DataAssetSource::Read("Assets/GameMain/Configs/Thing.txt");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), "thing");
    read = DataAssetSource::Read("Assets/GameMain/Configs/Missing.txt");
    EXPECT_EQ(read.error, "asset not found: Assets/GameMain/Configs/Missing.txt");
}

} // namespace
} // namespace game
