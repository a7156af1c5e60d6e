// The content check of the chapter maps: a chapter and difficulty with stages but no map asset, and a
// stage without its point on the map, are named with table, row and column (the shipped content is
// checked whole beside the other checks).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/battle/DRChapterStage.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

using tabletest::Cells;
namespace fs = std::filesystem;

// A map asset with that many stage points (and a child without one, which does not count).
void WriteMap(const fs::path& content, int difficulty, int chapter, int points) {
    const fs::path file = content / ContentCheck::ChapterMapFile(difficulty, chapter);
    fs::create_directories(file.parent_path());
    std::string children = R"({"name": "CameraPoint"})";
    for (int i = 1; i <= points; ++i)
        children += R"(, {"name": "Points", "children": [{"name": "Point_)" + std::to_string(i) +
                    R"(", "components": [{"type": "GameMain.DrawPathPoint"}]}]})";
    std::ofstream(file) << R"({"format": "prefab/1", "root": {"name": "Map", "children": [)" << children
                        << "]}}";
}

TEST(ChapterMapContentCheck, AMissingMapOrAStageWithoutItsPointIsNamedWithItsRow) {
    const fs::path content = fs::temp_directory_path() / ("chaptermaps-" + std::to_string(::getpid()));
    fs::remove_all(content);
    tabletest::Tables t;
    const auto stage = [&](int id, int chapter, int difficulty, int number) {
        t.Add<DRChapterStage>(id, Cells{{"Chapter", std::to_string(chapter)},
                                        {"StageDifficulty", std::to_string(difficulty)},
                                        {"StageNumber", std::to_string(number)}});
    };
    stage(1011, 1, 1, 1);
    stage(1021, 1, 1, 2);
    stage(1031, 1, 1, 3);
    stage(1012, 1, 2, 1);
    stage(2011, 2, 1, 1);
    WriteMap(content, 1, 1, 2); // one point short
    WriteMap(content, 2, 1, 1);
    std::vector<std::string> lines;
    for (const ContentViolation& v : ContentCheck::CheckChapterMaps(t.component, content))
        lines.push_back(v.ToString());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("ChapterStage row 1031, StageNumber: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("has 2 stage points, none for stage 3"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("ChapterStage row 2011, Chapter: chapter 2 of difficulty 1 has no map", 0), 0u)
        << lines[1];
    EXPECT_NE(lines[1].find("ChapterMap_1_2.prefab"), std::string::npos) << lines[1];
    fs::remove_all(content);
}

TEST(ChapterMapContentCheck, ABrokenMapFileIsNamedWithItsPath) {
    const fs::path content = fs::temp_directory_path() / ("chaptermapsbroken-" + std::to_string(::getpid()));
    fs::remove_all(content);
    const fs::path file = content / ContentCheck::ChapterMapFile(1, 1);
    fs::create_directories(file.parent_path());
    std::ofstream(file) << R"({"format": "prefab/1", "root": )";
    tabletest::Tables t;
    t.Add<DRChapterStage>(1011, Cells{{"Chapter", "1"}, {"StageDifficulty", "1"}, {"StageNumber", "1"}});
    const std::vector<ContentViolation> found = ContentCheck::CheckChapterMaps(t.component, content);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].column, "Chapter");
    EXPECT_NE(found[0].message.find("ChapterMap_1_1.prefab"), std::string::npos) << found[0].message;
    fs::remove_all(content);
}

} // namespace
} // namespace game
