// The spider stages as their battle reads them: a daily-mission stage of the spider kind names a battle
// row and a scene configuration of the spider mode; the scene holds the squad's start objects and, when
// the row asks for traps, the node "毒物陷阱位置" with at least as many children as traps, each trap
// point the configuration names being one of them; and the row's opening wave draws from libraries that
// hold monsters.
#include "game/data/ContentCheck.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "framework/text/Text.h"
#include "game/data/DataAssetSource.h"
#include "game/data/battle/DRBattleBaseSpider.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/data/battle/DRDailyMissionStage.h"

namespace game {

namespace {

// Checks the daily-mission stages of type 1 against the battle table, the scene configuration file
// and the scene file they lead to, and collects what does not fit as violations. CheckSpiderStages
// loads a configuration through ReadSpiderText, turns the scene it names into a path index with
// IndexSpiderObjects, and looks up birth points and trap points there. The checks run from table
// to file, and a stage whose earlier link is missing is dropped after that violation, since the
// later steps read through the link. A thrown read or parse error ends only the stage at hand.
constexpr int SpiderType = 1;
constexpr const char* TrapNode = "毒物陷阱位置";

// Every object's slash path from its root, with the names of its children.
void IndexSpiderObjects(const nlohmann::json& objects, const std::string& prefix,
                        std::map<std::string, std::set<std::string>>& children) {
    // Anything that is not an array ends the branch without an error, so a scene without roots
    // gives an empty index and the lookups then report their objects as absent.
    if (!objects.is_array()) return;
    for (const nlohmann::json& object : objects) {
        if (!object.is_object()) continue;
        const std::string path = prefix + object.value("name", std::string());
        // Objects that share a path share one entry, so their children's names merge. The entry is
        // made even for an object without children, because birth points are looked up as keys. A
        // root "Map" with a child "Born" gives the keys "Map" and "Map/Born", and "Map" holds
        // {"Born"}.
        std::set<std::string>& own = children[path];
        if (auto it = object.find("children"); it != object.end() && it->is_array()) {
            for (const nlohmann::json& child : *it)
                if (child.is_object()) own.insert(child.value("name", std::string()));
            IndexSpiderObjects(*it, path + "/", children);
        }
    }
}

// Turns a failed read into an exception, so that the caller's catch reports a missing file in the
// same way as malformed JSON.
std::string ReadSpiderText(const std::filesystem::path& file) {
    const AssetBytes bytes = DataAssetSource::ReadFile(file);
    if (!bytes.ok) throw std::runtime_error(bytes.error);
    return std::string(bytes.bytes.begin(), bytes.bytes.end());
}

// Judges only the first list, the one paired with the opening wave. An entry counts when it has
// exactly two numbers and the second is above zero: {{{101, 0}, {102, 5}}} is not empty because of
// its second entry, while {{{101, 0}}} is.
bool LibraryEmpty(const ListListListInt& libs) {
    if (libs.empty()) return true;
    for (const ListInt& entry : libs.front())
        if (entry.size() == 2 && entry[1] > 0) return false;
    return true;
}

} // namespace

std::vector<ContentViolation> ContentCheck::CheckSpiderStages(const fw::DataTableComponent& tables,
                                                              const std::filesystem::path& contentDir) {
    std::vector<ContentViolation> out;
    const auto* missions = tables.GetDataTable<DRDailyMissionBase>();
    const auto* stages = tables.GetDataTable<DRDailyMissionStage>();
    // Without both tables there is no telling which stages are spider stages, so nothing is
    // reported. A missing battle table does not stop the check: a stage that names a battle is
    // then reported as having no row.
    if (missions == nullptr || stages == nullptr) return out;
    const auto* battles = tables.GetDataTable<DRBattleBaseSpider>();
    // Several stages may name the same battle row; its opening wave is checked on the first visit
    // only, so its violations appear once.
    std::set<int> checkedRows;
    for (const DRDailyMissionStage* stage : stages->Rows()) {
        const DRDailyMissionBase* mission = missions->Row(stage->DailyMissionId());
        if (mission == nullptr || mission->Type_() != SpiderType) continue;
        auto fault = [&](const std::string& column, const std::string& message) {
            out.push_back({"DailyMissionStage", stage->Id(), column, message});
        };
        // A spider dungeon still closed names no battle yet.
        if (stage->BattleId().empty() && stage->SceneConfigId().empty()) continue;
        // Only the scene is named here, as the case with both lists empty has been passed over
        // above.
        if (stage->BattleId().empty()) {
            fault("BattleId", "a spider stage names no battle");
            continue;
        }
        const DRBattleBaseSpider* battle =
            battles != nullptr ? battles->Row(stage->BattleId().front()) : nullptr;
        if (battle == nullptr) {
            fault("BattleId", fw::Text::Format("no BattleBaseSpider row {0}", stage->BattleId().front()));
            continue;
        }
        if (checkedRows.insert(battle->Id()).second) {
            const ListListInt& waves = battle->NaturalRefresh();
            // Compares one count of the opening wave with its library; the position in the wave
            // picks the kind, 0 for normal and 1 for elite. With waves {{6, 2}} and an empty elite
            // library, at = 1 reads 2 and reports two enemies. A wave too short for the position,
            // or a count of zero, asks nothing of the library.
            auto opening = [&](size_t at, const ListListListInt& libs, const char* column) {
                if (!waves.empty() && waves.front().size() > at && waves.front()[at] > 0 &&
                    LibraryEmpty(libs))
                    out.push_back(
                        {"BattleBaseSpider", battle->Id(), column,
                         fw::Text::Format("wave 0 opens the battle with {0} enemies from an empty library",
                                          waves.front()[at])});
            };
            opening(0, battle->NaturalRefreshLibNormal(), "NaturalRefreshLibNormal");
            opening(1, battle->NaturalRefreshLibElite(), "NaturalRefreshLibElite");
        }
        if (stage->SceneConfigId().empty()) {
            fault("SceneConfigId", "a spider stage names no scene configuration");
            continue;
        }
        const int configId = stage->SceneConfigId().front();
        const std::filesystem::path configPath = contentDir /
                                                 "Assets/GameMain/Configs/SceneConfig/SpiderMode" /
                                                 fw::Text::Format("SceneConfig_{0}.asset", configId);
        // Covers file reads, parsing and JSON access together. Faults added before a throw stay in
        // the list, and the loop goes on with the next stage.
        try {
            const nlohmann::json config = engine::JsonText::Parse(ReadSpiderText(configPath));
            // at() throws when the member is absent, so a configuration without these two blocks
            // is reported by the catch; the members below are read with value() and a default.
            const nlohmann::json& base = config.at("baseInfo");
            const nlohmann::json& common = base.at("commonInfo");
            const std::string sceneFile = common.value("sceneName", std::string()) + ".scene";
            std::map<std::string, std::set<std::string>> scene;
            IndexSpiderObjects(
                engine::JsonText::Parse(ReadSpiderText(contentDir / "Assets/GameMain/Scenes" / sceneFile))
                    .value("roots", nlohmann::json::array()),
                "", scene);
            const nlohmann::json born = common.value("playerBornPosNameList", nlohmann::json::array());
            if (born.empty())
                fault("SceneConfigId",
                      fw::Text::Format("scene configuration {0} has no birth point", configId));
            for (const nlohmann::json& name : born) {
                // A name that is not a string is looked up as an empty path instead of ending the
                // check with a type error.
                const std::string path = name.is_string() ? name.get<std::string>() : std::string();
                if (scene.count(path) == 0)
                    fault("SceneConfigId", fw::Text::Format("no object \"{0}\" in {1}", path, sceneFile));
            }
            // A battle without traps needs no trap node; the continue leaves the try block and
            // moves to the next stage.
            if (battle->TrapNumber() <= 0) continue;
            // The key has no slash, so it matches a root object of that name, not one nested under
            // another.
            const auto node = scene.find(TrapNode);
            if (node == scene.end()) {
                fault("SceneConfigId",
                      fw::Text::Format("no object \"{0}\" in {1} for BattleBaseSpider row {2}'s "
                                       "{3} traps",
                                       TrapNode, sceneFile, battle->Id(), battle->TrapNumber()));
                continue;
            }
            // The children are held as a set of names, so those sharing a name count once: three
            // children named A, B and B count as two, too few for a TrapNumber of 3.
            if (static_cast<int>(node->second.size()) < battle->TrapNumber())
                fault("SceneConfigId",
                      fw::Text::Format(
                          "\"{0}\" in {1} has {2} children, fewer than BattleBaseSpider row {3}'s "
                          "TrapNumber {4}",
                          TrapNode, sceneFile, node->second.size(), battle->Id(), battle->TrapNumber()));
            // Trap points are matched by bare child name, unlike birth points, which are matched
            // by full path. An absent list passes.
            for (const nlohmann::json& name :
                 base.value("poisonTrapPointNameList", nlohmann::json::array())) {
                const std::string point = name.is_string() ? name.get<std::string>() : std::string();
                if (node->second.count(point) == 0)
                    fault("SceneConfigId",
                          fw::Text::Format(
                              "trap point \"{0}\" of scene configuration {1} is no child of \"{2}\" in {3}",
                              point, configId, TrapNode, sceneFile));
            }
        } catch (const std::exception& e) {
            fault("SceneConfigId", configPath.string() + ": " + e.what());
        }
    }
    return out;
}

} // namespace game
