/*
 * Tests that shipped content is checked against a manifest of lengths and CRC-32 values when it is
 * read. Each test gets its own content folder, edits files or the manifest in it, then loads
 * through the resource component, which reads from the engine's asset database. A mismatch or an
 * unreadable manifest makes the load fail; a file without a record, or content without a manifest,
 * is read unchecked. The manifest is read once and kept, so the order of edits and first load
 * matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/AssetDatabase.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/ResourceComponent.h"
#include "framework/resource/ContentManifest.h"
#include "framework/resource/Crc32.h"
#include "support/ContentServices.h"

namespace {

constexpr const char* kTable = "Assets/GameMain/Configs/DataTables/Item.bytes";
constexpr const char* kList = "Assets/GameMain/Configs/List.json";

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the bytes are on disk
    // before the caller goes on.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A compiled content folder with its manifest: a table of eight bytes and a list.
std::filesystem::path MakeContent() {
    // The process id separates test processes running side by side, and the counter separates
    // fixtures within one process.
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("fw-manifest-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    Write(dir / kTable, "ABCDEFGH");
    Write(dir / kList, R"(["a","b"])");
    // Has to come after both files are written, because it records the lengths and checksums found
    // on disk.
    fw::ContentManifest::Write(dir);
    return dir;
}

class ContentManifestTest : public ::testing::Test {
protected:
    ContentManifestTest() { resources.SetAssetDatabase(&eng.Assets()); }
    ~ContentManifestTest() override { std::filesystem::remove_all(content); }

    // Loads the asset through the resource component; "ok" or the failure's status and message.
    std::string Load(const std::string& asset) {
        // Stays empty if neither callback runs. The callbacks capture it by reference, so the load
        // has to finish inside this function; the single FrameworkUpdate below is what drives it.
        std::string outcome;
        fw::LoadAssetCallbacks callbacks;
        callbacks.success = [&](const std::string&, std::shared_ptr<const fw::Asset>, float,
                                const std::any&) { outcome = "ok"; };
        callbacks.failure = [&](const std::string&, fw::LoadStatus status, const std::string& message,
                                const std::any&) { outcome = engine::EnumName(status) + ": " + message; };
        resources.LoadAsset(asset, callbacks);
        resources.FrameworkUpdate(0.f, 0.f);
        return outcome;
    }

    // The order of these members matters. The folder must exist before the engine is built on it,
    // and the sink is attached first to catch what the engine logs. The resource component comes
    // last, so it is destroyed before the engine whose asset database it was given.
    std::filesystem::path content = MakeContent();
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    engine::Engine eng{engine::FrameConfig{}, test_support::At(content)};
    fw::ResourceComponent resources;
};

TEST_F(ContentManifestTest, TheManifestIsAVersionListOfEveryShippedFileWithItsLengthAndCrc) {
    std::ifstream in(content / fw::ContentManifest::FileName);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto list = fw::ResourceUpdater::ParseVersionList(text, "manifest");
    ASSERT_EQ(list.files.size(), 2u);
    EXPECT_EQ(list.files[0].name, kTable); // sorted by name
    EXPECT_EQ(list.files[1].name, kList);
    EXPECT_EQ(list.files[0].length, 8);
    EXPECT_EQ(list.files[0].crc32, fw::Crc32(reinterpret_cast<const uint8_t*>("ABCDEFGH"), 8));
    EXPECT_EQ(list.internalResourceVersion, 0);
}

TEST_F(ContentManifestTest, APackageLoadFailsOnAFileThatDiffersFromItsRecordNamingIt) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    // The first two cases differ in length, 4 and 10 against 8. The third keeps 8 bytes and
    // changes only the last one, so nothing but the checksum can tell.
    const std::vector<Case> cases = {
        {"cut short", "ABCD",
         std::string("AssetError: ") + kTable +
             " does not match the content manifest: expected 8 bytes, found 4"},
        {"grown", "ABCDEFGHIJ",
         std::string("AssetError: ") + kTable +
             " does not match the content manifest: expected 8 bytes, found 10"},
        {"changed in place", "ABCDEFGX",
         std::string("AssetError: ") + kTable +
             " does not match the content manifest: expected 8 bytes with CRC-32"},
    };
    EXPECT_EQ(Load(kTable), "ok");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(content / kTable, c.bytes);
        // Releases what earlier loads left behind, so that the next Load reads the edited file.
        resources.UnloadUnused(false);
        // Searching with rfind from position 0 is a prefix test; the checksum case needs it
        // because its message continues with the CRC values.
        EXPECT_EQ(Load(kTable).rfind(c.message, 0), 0u) << Load(kTable);
        // Every reader of the content sees the same verdict, not only the resource component's loads.
        std::string error;
        EXPECT_FALSE(eng.Assets().ReadBytes(kTable, &error));
        // Load puts the status name and ": " before the message. The asset database returns the
        // bare message, so that prefix is cut off before comparing.
        EXPECT_EQ(error.rfind(c.message.substr(std::string("AssetError: ").size()), 0), 0u) << error;
    }
}

TEST_F(ContentManifestTest, AFileMissingFromTheManifestLoadsWithOneWarning) {
    Write(content / "Assets/GameMain/Configs/New.json", "[]");
    EXPECT_EQ(Load("Assets/GameMain/Configs/New.json"), "ok");
    EXPECT_TRUE(eng.Assets().ReadBytes("Assets/GameMain/Configs/New.json"));
    // The file was read twice above, by Load and by ReadBytes, yet the list must hold exactly one
    // warning.
    EXPECT_EQ(log.TextsAt(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "Assets/GameMain/Configs/New.json is not in the content manifest; it is read unchecked."});
}

TEST_F(ContentManifestTest, ContentWithoutAManifestIsReadUncheckedWithoutAWarningPerFile) {
    // The engine already exists here, so this works only because the manifest is not read before
    // the first asset is.
    std::filesystem::remove(content / fw::ContentManifest::FileName);
    Write(content / kTable, "ABCD");
    EXPECT_EQ(Load(kTable), "ok");
    EXPECT_EQ(Load(kList), "ok");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ContentManifestTest, EditorModeAndTheReadWriteCopyAreNotChecked) {
    Write(content / kTable, "ABCD");
    resources.SetEditorResourceMode(true);
    EXPECT_EQ(Load(kTable), "ok");
    resources.SetEditorResourceMode(false);
    resources.UnloadUnused(false);
    // The resource updater's copy in the data folder wins over the shipped file and is its to check.
    Write(content / "data" / "resources" / kTable, "a downloaded table");
    // The shipped table still holds the mismatching "ABCD", so "ok" shows that the copy under
    // data/resources was the one read.
    EXPECT_EQ(Load(kTable), "ok");
}

TEST_F(ContentManifestTest, ABrokenManifestIsFatalAndNoFileIsReadUnchecked) {
    // The JSON stops inside the files array and cannot be parsed. The list asset itself is intact,
    // but without a readable record its load fails too.
    Write(content / fw::ContentManifest::FileName, R"({"format":"versionlist/1","files":[)");
    EXPECT_EQ(Load(kList).rfind("AssetError: " + std::string(kList) + " cannot be checked: ", 0), 0u);
    const auto fatal = log.TextsAt(engine::LogLevel::Fatal);
    // The broken manifest is reported once, with its full path, and separately from the failure of
    // the asset.
    ASSERT_EQ(fatal.size(), 1u);
    EXPECT_NE(fatal[0].find((content / fw::ContentManifest::FileName).string()), std::string::npos)
        << fatal[0];
}

TEST_F(ContentManifestTest, WritingTheManifestAgainRecordsAnEditedCopy) {
    Write(content / kTable, "ABCD");
    EXPECT_NE(Load(kTable), "ok");
    // The count is 2 although the old manifest lies in the same folder: it does not list itself.
    EXPECT_EQ(fw::ContentManifest::Write(content), 2u);
    resources.FrameworkShutdown(); // the manifest is read again at the next start
    EXPECT_EQ(Load(kTable), "ok");
}

} // namespace
