// The runaway stages as their battle reads them: a daily-mission stage of the runaway kind names a
// battle row and a scene configuration of the runaway mode, and the scene holds every object the battle
// looks up by name (the birth points, the crowd's point and its children, the entrance and exit
// timelines, the exit walk's end, the destination, the pick-up and battle-item points of the row) and
// one of each of the three camera-direction volumes; each pick-up the row names has its row.
#include "game/data/ContentCheck.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "framework/text/Text.h"
#include "game/data/DataAssetSource.h"
#include "game/data/battle/DRBattleBaseRunaway.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/data/battle/DRDailyMissionStage.h"
#include "game/data/battle/DRRunawayPickItem.h"

namespace game {

namespace {

// Picks the stages whose mission is of the runaway kind and follows each from its first battle id
// and first scene configuration id to the scene file. The scene is flattened once into an index of
// slash paths and component counts, and the required names are then looked up in that index.
// Absent objects are added to the list and the stage goes on, while a file that cannot be read or
// parsed throws and ends that stage only. The index is built anew for each stage, so nothing
// carries over from one to the next except the violations.
constexpr int RunawayType = 4;
constexpr const char* DirectionVolumes[] = {"GameMain.CMMixDirectionL", "GameMain.CMMixDirectionR",
                                            "GameMain.CMMixDirectionF"};

// Every object's slash path from its root, and the number of each component type in the scene.
struct SceneIndex {
    std::set<std::string> paths;
    // Paths of the objects whose "children" array is not empty. It is kept apart from the path set
    // because a point may exist and still have nothing under it.
    std::set<std::string> withChildren;
    std::map<std::string, int> components;
};

// The prefix is empty for roots and otherwise ends with a slash. A root "TimeLine" with a child
// "T3" yields the paths "TimeLine" and "TimeLine/T3".
void IndexObjects(const nlohmann::json& objects, const std::string& prefix, SceneIndex& index) {
    if (!objects.is_array()) return;
    for (const nlohmann::json& object : objects) {
        if (!object.is_object()) continue;
        const std::string path = prefix + object.value("name", std::string());
        index.paths.insert(path);
        // Counts add up over the whole tree, whatever the depth, since the same index is passed
        // down the recursion.
        if (auto it = object.find("components"); it != object.end() && it->is_array())
            for (const nlohmann::json& component : *it)
                if (component.is_object()) ++index.components[component.value("type", std::string())];
        if (auto it = object.find("children"); it != object.end() && it->is_array() && !it->empty()) {
            index.withChildren.insert(path);
            IndexObjects(*it, path + "/", index);
        }
    }
}

// Turns a failed read into an exception, so that missing files and malformed JSON reach the same
// handler in the stage loop.
std::string ReadText(const std::filesystem::path& file) {
    const AssetBytes bytes = DataAssetSource::ReadFile(file);
    if (!bytes.ok) throw std::runtime_error(bytes.error);
    return std::string(bytes.bytes.begin(), bytes.bytes.end());
}

// The whole text must be a decimal number that fits an int: "12" passes, while "12a", " 12" and an
// empty text fail. On "12a" the id has already been set to 12, so it is meaningful only when the
// result is true.
bool ParseId(const std::string& text, int& id) {
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, id);
    return ec == std::errc() && at == end;
}

} // namespace

std::vector<ContentViolation> ContentCheck::CheckRunawayStages(const fw::DataTableComponent& tables,
                                                               const std::filesystem::path& contentDir) {
    std::vector<ContentViolation> out;
    const auto* missions = tables.GetDataTable<DRDailyMissionBase>();
    const auto* stages = tables.GetDataTable<DRDailyMissionStage>();
    // Without either table no stage can be told to be a runaway one, so nothing is reported. The
    // battle and pick-up tables are treated differently: when they are absent, each stage or
    // pick-up that needs them is reported.
    if (missions == nullptr || stages == nullptr) return out;
    const auto* battles = tables.GetDataTable<DRBattleBaseRunaway>();
    const auto* picks = tables.GetDataTable<DRRunawayPickItem>();
    for (const DRDailyMissionStage* stage : stages->Rows()) {
        const DRDailyMissionBase* mission = missions->Row(stage->DailyMissionId());
        // A stage whose mission row is missing is passed over without a violation, because its
        // kind is unknown.
        if (mission == nullptr || mission->Type_() != RunawayType) continue;
        auto fault = [&](const std::string& column, const std::string& message) {
            out.push_back({"DailyMissionStage", stage->Id(), column, message});
        };
        if (stage->BattleId().empty()) {
            fault("BattleId", "a runaway stage names no battle");
            continue;
        }
        // Only the first battle id is looked at; further ids in the list are not checked.
        const DRBattleBaseRunaway* battle =
            battles != nullptr ? battles->Row(stage->BattleId().front()) : nullptr;
        if (battle == nullptr) {
            fault("BattleId", fw::Text::Format("no BattleBaseRunaway row {0}", stage->BattleId().front()));
            continue;
        }
        if (stage->SceneConfigId().empty()) {
            fault("SceneConfigId", "a runaway stage names no scene configuration");
            continue;
        }
        const int configId = stage->SceneConfigId().front();
        const std::filesystem::path configPath = contentDir /
                                                 "Assets/GameMain/Configs/SceneConfig/RunawayMode" /
                                                 fw::Text::Format("SceneConfig_{0}.asset", configId);
        // The file being read, so that a fault is told under the scene's path once the scene is read.
        std::filesystem::path reading = configPath;
        // An exception ends this stage with one more fault. Faults already recorded for it stay in
        // the list, and the loop goes on with the next stage.
        try {
            const nlohmann::json config = engine::JsonText::Parse(ReadText(configPath));
            // at() throws when the key is absent, so a configuration without "baseInfo" or
            // "commonInfo" is told as a fault of the stage.
            const nlohmann::json& base = config.at("baseInfo");
            const nlohmann::json& common = base.at("commonInfo");
            // A missing scene name leaves just ".scene", and the read that follows then decides
            // the outcome.
            const std::string sceneFile = common.value("sceneName", std::string()) + ".scene";
            SceneIndex scene;
            // Set before the read, so that a failure to open or parse the scene is told under the
            // scene's path.
            reading = contentDir / "Assets/GameMain/Scenes" / sceneFile;
            IndexObjects(engine::JsonText::Parse(ReadText(reading)).value("roots", nlohmann::json::array()),
                         "", scene);
            // Adds a fault and returns instead of throwing, so one run lists all the absent
            // objects of a stage.
            auto need = [&](const std::string& column, const std::string& path) {
                if (scene.paths.count(path) == 0)
                    fault(column, fw::Text::Format("no object \"{0}\" in {1}", path, sceneFile));
            };
            const nlohmann::json born = common.value("playerBornPosNameList", nlohmann::json::array());
            if (born.empty())
                fault("SceneConfigId",
                      fw::Text::Format("scene configuration {0} has no birth point", configId));
            // An entry that is not a string is looked up as an empty path instead of throwing, so
            // the remaining names are still checked.
            for (const nlohmann::json& name : born)
                need("SceneConfigId", name.is_string() ? name.get<std::string>() : std::string());
            // Lookups use the full path from a root, so this object has to be a root itself;
            // "Group/Wave9-1" would not match.
            need("SceneConfigId", "Wave9-1");
            // Tested only when the point exists; otherwise its absence would be reported twice.
            if (scene.paths.count("Wave9-1") != 0 && scene.withChildren.count("Wave9-1") == 0)
                fault("SceneConfigId",
                      fw::Text::Format("the crowd's point \"Wave9-1\" has no children in {0}", sceneFile));
            need("SceneConfigId", "TimeLine/Entrance");
            need("SceneConfigId", "TimeLine/T3");
            need("SceneConfigId", "结束点/OutPoint");
            need("SceneConfigId", base.value("endPointName", std::string()));
            // Indexing the map inserts a zero for a type the scene does not have, so none and two
            // or more are both reported with their number.
            for (const char* volume : DirectionVolumes)
                if (scene.components[volume] != 1)
                    fault("SceneConfigId", fw::Text::Format("{0} holds {1} {2} (one is needed)", sceneFile,
                                                            scene.components[volume], volume));
            reading = configPath;
            // A row ["P1", "7"] needs pick-up row 7 in the table and the object "P1" under the
            // pick-up parent in the scene.
            for (const std::vector<std::string>& row : battle->PickThingConfig()) {
                int id = 0;
                // The size is tested first, because row[1] may be read only when there are two
                // entries.
                if (row.size() < 2 || !ParseId(row[1], id)) {
                    out.push_back({"BattleBaseRunaway", battle->Id(), "PickThingConfig",
                                   "a row is not [point name, pick-up id]"});
                    continue;
                }
                if (picks == nullptr || !picks->HasRow(id))
                    out.push_back({"BattleBaseRunaway", battle->Id(), "PickThingConfig",
                                   fw::Text::Format("no RunawayPickItem row {0}", id)});
                // Runs even if the pick-up row is missing: table and scene are checked
                // independently, so one row can give two violations.
                need("SceneConfigId", "拾取物点/" + row[0]);
            }
            for (const std::string& group : battle->DropBattleItemPointGroup())
                need("SceneConfigId", "战斗道具点/" + group);
        } catch (const std::exception& e) {
            fault("SceneConfigId", reading.string() + ": " + e.what());
        }
    }
    return out;
}

} // namespace game
