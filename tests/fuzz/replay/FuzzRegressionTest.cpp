// Every file under tests/fuzz/regressions/<target>/ goes through its fuzz target's entry point, as in
// a campaign: the reader gives back its value or its own error naming the source, for each of them,
// so a fault once found stays fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRegressions = fs::path(GAME_FUZZ_DIR) / "regressions";

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const fuzz::Target& t : fuzz::Targets())
        names.emplace_back(t.name);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FuzzRegressions, EveryTargetHasRegressionInputsAndEveryFolderNamesATarget) {
    for (const std::string& name : TargetNames()) {
        const fs::path folder = kRegressions / name;
        EXPECT_TRUE(fs::is_directory(folder) && !fs::is_empty(folder)) << "no regression inputs for " << name;
    }
    for (const auto& entry : fs::directory_iterator(kRegressions)) {
#ifdef GAME_FUZZ_SKIP_FOLDER
        // The target of a reader this build leaves out.
        if (entry.path().filename() == GAME_FUZZ_SKIP_FOLDER) continue;
#endif
        EXPECT_NE(fuzz::Find(entry.path().filename().string()), nullptr)
            << entry.path() << " names no fuzz target";
    }
}

class FuzzRegressionInputs : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzRegressionInputs, EndCleanlyOrWithTheReadersOwnError) {
    const fuzz::Target* target = fuzz::Find(GetParam());
    ASSERT_NE(target, nullptr);
    std::vector<fs::path> files;
    if (fs::is_directory(kRegressions / GetParam()))
        for (const auto& entry : fs::directory_iterator(kRegressions / GetParam()))
            if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        try {
            target->body(bytes);
        } catch (const std::exception& e) {
            ADD_FAILURE() << file.filename() << ": " << e.what();
        } catch (...) {
            ADD_FAILURE() << file.filename() << ": a throw that is no exception";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressionInputs, ::testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });

} // namespace
