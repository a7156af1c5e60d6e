// The story stages as their battle reads them: a daily-mission stage of the story kind names one battle
// row a round and two scene configurations of the story mode, the guard one first and the search one
// second; the guard scene holds its birth and car points, the search scene its birth and collectible
// points, and every CollectSort value of the stage's rows names one of the collectible points.
#include "game/data/ContentCheck.h"

#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "framework/text/Text.h"
#include "game/data/DataAssetSource.h"
#include "game/data/battle/DRBattleBaseStory.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/data/battle/DRDailyMissionStage.h"

namespace game {

namespace {

// Checks the daily-mission stages of type 2 in two steps: first the battle rows in BattleId,
// gathered as rounds, then the two scene configurations in their fixed order. ReadJson loads a
// configuration and the scene it names, IndexNames lists the scene's object paths, and the lists
// read by Names are looked up there. The rounds must be gathered first, because the second
// configuration also judges them: CollectSort holds positions in its point list. ReadJson fails by
// throwing, and the catch turns that into a violation without stopping the other configuration.
constexpr int StoryType = 2;

// Keeps full paths: a root "Yard" with a child "Car1" adds "Yard" and "Yard/Car1". Two objects on
// the same path become one entry, which is enough for asking whether a path exists. A children
// member that is not an array ends that branch quietly.
void IndexNames(const nlohmann::json& objects, const std::string& prefix, std::set<std::string>& paths) {
    if (!objects.is_array()) return;
    for (const nlohmann::json& object : objects) {
        if (!object.is_object()) continue;
        const std::string path = prefix + object.value("name", std::string());
        paths.insert(path);
        if (auto it = object.find("children"); it != object.end()) IndexNames(*it, path + "/", paths);
    }
}

// Throws for an unreadable file and lets a parse error pass through, so it has to be called inside
// a try block.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    const AssetBytes bytes = DataAssetSource::ReadFile(file);
    if (!bytes.ok) throw std::runtime_error(bytes.error);
    return engine::JsonText::Parse(std::string(bytes.bytes.begin(), bytes.bytes.end()));
}

// Keeps one entry for each element, with an empty string for one that is not a string. Dropping
// such an element would shift the later ones, and CollectSort refers to points by position: in
// ["a", 5, "c"] index 2 must stay "c".
std::vector<std::string> Names(const nlohmann::json& list) {
    std::vector<std::string> out;
    if (list.is_array())
        for (const nlohmann::json& name : list)
            out.push_back(name.is_string() ? name.get<std::string>() : std::string());
    return out;
}

} // namespace

std::vector<ContentViolation> ContentCheck::CheckStoryStages(const fw::DataTableComponent& tables,
                                                             const std::filesystem::path& contentDir) {
    std::vector<ContentViolation> out;
    const auto* missions = tables.GetDataTable<DRDailyMissionBase>();
    const auto* stages = tables.GetDataTable<DRDailyMissionStage>();
    if (missions == nullptr || stages == nullptr) return out;
    const auto* battles = tables.GetDataTable<DRBattleBaseStory>();
    for (const DRDailyMissionStage* stage : stages->Rows()) {
        const DRDailyMissionBase* mission = missions->Row(stage->DailyMissionId());
        if (mission == nullptr || mission->Type_() != StoryType) continue;
        auto fault = [&](const std::string& column, const std::string& message) {
            out.push_back({"DailyMissionStage", stage->Id(), column, message});
        };
        if (stage->BattleId().empty()) {
            fault("BattleId", "a story stage names no battle row (one a round)");
            continue;
        }
        // Holds the rows that were found, in round order. An id without a row is reported and left
        // out, so the remaining rows still get their CollectSort check.
        std::vector<const DRBattleBaseStory*> rounds;
        for (int id : stage->BattleId()) {
            const DRBattleBaseStory* row = battles != nullptr ? battles->Row(id) : nullptr;
            if (row == nullptr)
                fault("BattleId", fw::Text::Format("no BattleBaseStory row {0}", id));
            else
                rounds.push_back(row);
        }
        // Exactly two are needed because the loop below indexes positions 0 and 1. The battle rows
        // were checked first, so a stage wrong in both respects gets both reports.
        if (stage->SceneConfigId().size() != 2) {
            fault("SceneConfigId",
                  fw::Text::Format("a story stage names {0} scene configurations, not the guard "
                                   "and the search one",
                                   stage->SceneConfigId().size()));
            continue;
        }
        struct Sub {
            const char* kind;
            const char* className;
            const char* pointsMember;
        };
        // The order matches SceneConfigId: position 0 is held against the guard class and position
        // 1 against the search class, so a stage with the two swapped gets a report for each.
        const Sub subs[2] = {{"guard", "GuardModeSceneConfigInfo", "CarShowPointNameList"},
                             {"search", "SearchModeSceneConfigInfo", "CollectionRefreshPointNameList"}};
        for (size_t i = 0; i < 2; ++i) {
            const int configId = stage->SceneConfigId()[i];
            const std::filesystem::path configPath = contentDir /
                                                     "Assets/GameMain/Configs/SceneConfig/StoryMode" /
                                                     fw::Text::Format("SceneConfig_{0}.asset", configId);
            try {
                const nlohmann::json config = ReadJson(configPath);
                // The class is tested before the contents, as the point list has another name in
                // each class and would otherwise look merely empty. The continue goes on to the
                // other configuration, not to the next stage.
                if (config.value("class", std::string()) != subs[i].className) {
                    fault("SceneConfigId",
                          fw::Text::Format("{0}: the {1} configuration is not a {2}", configPath.string(),
                                           subs[i].kind, subs[i].className));
                    continue;
                }
                const nlohmann::json& base = config.at("baseInfo");
                const nlohmann::json& common = base.at("commonInfo");
                const std::string sceneFile = common.value("sceneName", std::string()) + ".scene";
                std::set<std::string> paths;
                IndexNames(ReadJson(contentDir / "Assets/GameMain/Scenes" / sceneFile)
                               .value("roots", nlohmann::json::array()),
                           "", paths);
                // Reports an empty list once, and otherwise each name that is no path in this
                // scene. It captures paths and sceneFile by reference, so it serves this one
                // configuration.
                auto need = [&](const std::vector<std::string>& names, const char* what) {
                    if (names.empty())
                        fault("SceneConfigId",
                              fw::Text::Format("scene configuration {0} has no {1}", configId, what));
                    for (const std::string& name : names)
                        if (paths.count(name) == 0)
                            fault("SceneConfigId",
                                  fw::Text::Format("no object \"{0}\" in {1}", name, sceneFile));
                };
                need(Names(common.value("playerBornPosNameList", nlohmann::json::array())), "birth point");
                // Kept in file order, since the CollectSort values below are positions in it.
                const std::vector<std::string> points =
                    Names(base.value(subs[i].pointsMember, nlohmann::json::array()));
                need(points, i == 0 ? "car point" : "collectible point");
                // Reached only when the search configuration was read and has the right class;
                // otherwise there is no point list to measure against. A battle row shared by
                // stages is checked again for each, as each stage may name another scene.
                if (i == 1)
                    for (const DRBattleBaseStory* row : rounds) {
                        if (row->CollectSort().empty())
                            out.push_back(
                                {"BattleBaseStory", row->Id(), "CollectSort", "no collectible order"});
                        // Positions count from zero: with 4 points, 0 to 3 pass, while 4 or -1 is
                        // reported. With no points at all, each index is reported in addition to
                        // the empty list.
                        for (int index : row->CollectSort())
                            if (index < 0 || static_cast<size_t>(index) >= points.size())
                                out.push_back(
                                    {"BattleBaseStory", row->Id(), "CollectSort",
                                     fw::Text::Format("index {0} names no collectible point of scene "
                                                      "configuration {1} ({2} points)",
                                                      index, configId, points.size())});
                    }
            } catch (const std::exception& e) {
                fault("SceneConfigId", configPath.string() + ": " + e.what());
            }
        }
    }
    return out;
}

} // namespace game
