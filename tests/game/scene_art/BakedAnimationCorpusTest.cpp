// The hostile-input corpus of the baked animation reader, replayed: every seed reads whole, every
// regression input fails with the reader's own error, within the input, and hands over no texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/FormatError.h"
#include "game/scene_art/loading/AnimGPUDataHelper.h"
#include "support/TestPaths.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Replays two folders of stored input files through the baked animation reader. FilesIn lists a
// folder, Read loads a file as raw bytes, and each test feeds them to a fresh helper whose
// callback counts the textures handed over. Seeds must give one hand-over, regression inputs a
// FormatError and none.
const fs::path kFuzz = fs::path(test_paths::TestData()).parent_path() / "fuzz";

// Directory order is unspecified, so the list is sorted to keep runs comparable. Subfolders are
// not entered, and a missing folder throws from the iterator.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The iterators do not convert to uint8_t, so the braces pick the range constructor, not a
    // two-element list.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BakedAnimationCorpus, EverySeedReadsWholeAndHandsOverItsTextures) {
    const auto files = FilesIn(kFuzz / "seeds" / "anim_baked_data");
    // Without this an empty folder would pass, as the loop would check nothing.
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        int handed = 0;
        AnimGPUDataHelper helper([&](std::shared_ptr<engine::AnimationTexture>) { ++handed; });
        EXPECT_NO_THROW(helper.ParseBytesData("ZB001", Read(file), file.filename().string())) << file;
        EXPECT_EQ(handed, 1) << file;
    }
}

TEST(BakedAnimationCorpus, EveryRegressionInputFailsWithTheReadersErrorAndKeepsNothing) {
    const auto files = FilesIn(kFuzz / "regressions" / "anim_baked_data");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::vector<uint8_t> bytes = Read(file);
        int handed = 0;
        AnimGPUDataHelper helper([&](std::shared_ptr<engine::AnimationTexture>) { ++handed; });
        try {
            helper.ParseBytesData("ZB001", bytes, file.filename().string());
            ADD_FAILURE() << "read as a whole file";
        } catch (const engine::FormatError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(file.filename().string() + ": ", 0), 0u) << e.what();
            // Equality is allowed: a field missing at the very end begins at bytes.size().
            EXPECT_LE(e.Position(), bytes.size()) << e.what();
        }
        EXPECT_EQ(handed, 0);
    }
}

} // namespace
} // namespace game
