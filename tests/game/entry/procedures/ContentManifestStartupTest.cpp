// The start-up over a copy of the compiled content that was changed after the build: the content
// manifest the build wrote beside it catches what the table format cannot (it has no row count).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/BinaryReader.h"
#include "framework/resource/ContentManifest.h"
#include "game/core/AssetUtility.h"
#include "game/core/GameEntry.h"
#include "game/entry/procedures/ProcedurePreload.h"
#include "support/StartupHarness.h"
#include "support/TestPaths.h"

namespace game {
namespace {

using test::StartupHarness;

constexpr const char* Preload = "GameMain.ProcedurePreload";
constexpr const char* Prepare = "GameMain.ProcedurePrepare";

// A copy of the build's compiled content, manifest included.
std::filesystem::path CopyOfContent() {
    const auto copy = test::FreshStartupFolder();
    std::filesystem::copy(std::filesystem::path(test_paths::CompiledContent()) / "Assets", copy / "Assets",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(std::filesystem::path(test_paths::CompiledContent()) /
                                   fw::ContentManifest::FileName,
                               copy / fw::ContentManifest::FileName);
    return copy;
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Cuts the table file after its first half of rows (each row is its 7-bit encoded length and that many
// bytes), so what is left is a well-formed table with fewer rows. Returns the lengths before and after.
std::pair<size_t, size_t> CutAtARowBoundary(const std::filesystem::path& table) {
    std::vector<uint8_t> bytes = ReadAll(table);
    std::vector<size_t> ends;
    engine::BinaryReader reader(bytes);
    while (reader.Position() < bytes.size()) {
        const int length = reader.Read7BitEncodedInt();
        reader.ReadBytes(length);
        ends.push_back(reader.Position());
    }
    const size_t cut = ends[ends.size() / 2 - 1];
    std::ofstream(table, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(cut));
    return {bytes.size(), cut};
}

TEST(ContentManifestStartup, ATableCutAtARowBoundaryFailsItsLoadNamingTheFileAndHoldsPreload) {
    const auto content = CopyOfContent();
    const std::string asset = AssetUtility::GetDataTableAsset("Item", true);
    const auto [before, after] = CutAtARowBoundary(content / asset);
    {
        StartupHarness h({}, test::FreshStartupFolder(), nullptr, content);
        h.LoadStartScene();
        ASSERT_TRUE(h.RunUntilIn(Preload, 600));
        h.engine->Frames().StepFrames(120);
        EXPECT_EQ(h.Current(), Preload);
        auto* preload = GameEntry::Procedure()->GetProcedure<ProcedurePreload>();
        EXPECT_EQ(preload->WaitingFor(), std::vector<std::string>{asset});
        EXPECT_TRUE(h.Logged(engine::LogLevel::Error,
                             "Load data table '" + asset + "' failure, error message '" + asset +
                                 " does not match the content manifest: expected " + std::to_string(before) +
                                 " bytes, found " + std::to_string(after) + "'."));
    }
    std::filesystem::remove_all(content);
}

TEST(ContentManifestStartup, AnEditedCopyWithItsManifestWrittenAgainStartsUp) {
    const auto content = CopyOfContent();
    CutAtARowBoundary(content / AssetUtility::GetDataTableAsset("UISound", true));
    fw::ContentManifest::Write(content);
    {
        StartupHarness h({}, test::FreshStartupFolder(), nullptr, content);
        h.LoadStartScene();
        EXPECT_TRUE(h.RunUntilIn(Prepare, 900));
        EXPECT_FALSE(h.Logged(engine::LogLevel::Warning, "is not in the content manifest"));
    }
    std::filesystem::remove_all(content);
}

TEST(ContentManifestStartup, TheBuildsManifestListsEveryFileOfTheCompiledContentBakedAnimationsIncluded) {
    const std::filesystem::path content = test_paths::CompiledContent();
    const std::vector<uint8_t> written = ReadAll(content / fw::ContentManifest::FileName);
    const auto scanned = fw::ContentManifest::Scan(content);
    EXPECT_EQ(std::string(written.begin(), written.end()), fw::ContentManifest::ToJson(scanned));
    bool baked = false;
    for (const auto& file : scanned.files)
        baked = baked || file.name.ends_with("ZB001.bytes");
    EXPECT_TRUE(baked) << "the compiled content has no baked animation to check";
}

} // namespace
} // namespace game
