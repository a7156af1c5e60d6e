// The content check of the chapter maps: every chapter and difficulty with stages has its map asset,
// with a stage point for every stage.
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/DataAssetSource.h"
#include "game/data/battle/DRChapterStage.h"

namespace game {

namespace {

// The objects of the tree that carry a stage point.
int CountStagePoints(const nlohmann::json& object) {
    // Anything but an object counts as 0, which also covers a prefab without a "root", for which
    // the caller passes a null value.
    if (!object.is_object()) return 0;
    int count = 0;
    if (auto comps = object.find("components"); comps != object.end() && comps->is_array())
        for (const auto& c : *comps)
            if (c.is_object() && c.value("type", "") == ContentCheck::StagePointComponent) {
                ++count;
                // One object counts once, however many stage-point components it carries.
                break;
            }
    // Children are searched even when the parent already counted, so the result covers the whole
    // tree at any depth.
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (const auto& child : *children)
            count += CountStagePoints(child);
    return count;
}

} // namespace

// The path is relative to the content folder, and difficulty comes before chapter: difficulty 1,
// chapter 3 gives "ChapterMap_1_3.prefab".
std::filesystem::path ContentCheck::ChapterMapFile(int difficulty, int chapter) {
    return std::filesystem::path(ChapterMapFolder) /
           fw::Text::Format("ChapterMap_{0}_{1}.prefab", difficulty, chapter);
}

std::vector<ContentViolation> ContentCheck::CheckChapterMaps(const fw::DataTableComponent& tables,
                                                             const std::filesystem::path& contentDir) {
    std::vector<ContentViolation> out;
    const auto* stages = tables.GetDataTable<DRChapterStage>();
    if (stages == nullptr) return out;
    // (difficulty, chapter) -> the stage rows, in table order.
    std::map<std::pair<int, int>, std::vector<const DRChapterStage*>> maps;
    // A group is created only by adding a stage to it, so no group is empty and rows.front() below
    // is valid.
    for (const DRChapterStage* stage : stages->Rows())
        maps[{stage->StageDifficulty(), stage->Chapter()}].push_back(stage);
    for (const auto& [key, rows] : maps) {
        const std::filesystem::path file = contentDir / ChapterMapFile(key.first, key.second);
        const AssetBytes bytes = DataAssetSource::ReadFile(file);
        if (!bytes.ok) {
            out.push_back({"ChapterStage", rows.front()->Id(), "Chapter",
                           fw::Text::Format("chapter {0} of difficulty {1} has no map: {2}", key.second,
                                            key.first, bytes.error)});
            // A missing map gives one finding, on the group's first stage, instead of one for each
            // of its stages.
            continue;
        }
        int points = 0;
        // Covers parsing and reading: malformed text throws, and so does value() on a prefab that
        // is not an object or on a "type" that is not a string. The error becomes a finding and
        // the next map is still checked.
        try {
            const nlohmann::json prefab =
                engine::JsonText::Parse(std::string(bytes.bytes.begin(), bytes.bytes.end()));
            points = CountStagePoints(prefab.value("root", nlohmann::json()));
        } catch (const std::exception& e) {
            out.push_back({"ChapterStage", rows.front()->Id(), "Chapter", file.string() + ": " + e.what()});
            continue;
        }
        // Only the number of points is compared, not which stage a point belongs to. With 5
        // points, stages 1 to 5 pass and stage 6 is reported.
        for (const DRChapterStage* stage : rows)
            if (stage->StageNumber() > points)
                out.push_back({"ChapterStage", stage->Id(), "StageNumber",
                               fw::Text::Format("{0} has {1} stage points, none for stage {2}", file.string(),
                                                points, stage->StageNumber())});
    }
    return out;
}

} // namespace game
