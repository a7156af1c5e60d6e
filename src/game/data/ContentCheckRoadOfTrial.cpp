// The content check of the road-of-trial battle's layers against their scene configurations: each layer's
// configuration shipped under RoadOfTrialMode, its five look settings applicable to it, the special
// area's birth points and spawn groups present in its scene, every layer of a difficulty in one scene, and
// the trial land's stage naming a configuration of its first layer's scene.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "engine/core/JsonText.h"
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/DataAssetSource.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRDailyMissionStage.h"
#include "game/data/sceneconfig/RoadOfTrialSceneConfig.h"
#include "game/data/sceneconfig/SceneConfigAssetReader.h"
#include "game/data/sceneconfig/SceneConfigAssets.h"

namespace game {

namespace {

// Walks the layer rows in table order, reads the scene configuration each one names, then the
// scene that configuration names, and gathers violations in one list instead of stopping at the
// first. Two caches local to the check, one for configurations by id and one for scenes by name,
// keep a file from being read again when layers share it. The map from difficulty to scene is
// filled during the layer loop, and the trial land's stage is compared with it afterwards, so the
// stage check has to come last.
constexpr const char* Table = "BattleBaseRoadOfTrial";
constexpr int TrialStageId = 500001;

// Recurses through "children" and puts the bare names into one flat set, so depth is lost and
// objects of the same name count as one. An object without a string name is left out, but its
// children are still visited.
void CollectNames(const nlohmann::json& objects, std::set<std::string>& names) {
    if (!objects.is_array()) return;
    for (const nlohmann::json& object : objects) {
        if (!object.is_object()) continue;
        if (auto it = object.find("name"); it != object.end() && it->is_string())
            names.insert(it->get<std::string>());
        if (auto it = object.find("children"); it != object.end()) CollectNames(*it, names);
    }
}

std::string Text(const AssetBytes& bytes) {
    return std::string(bytes.bytes.begin(), bytes.bytes.end());
}

} // namespace

// The result is relative to the content directory, which the caller prepends: id 12 gives
// ".../RoadOfTrialMode/SceneConfig_12.asset".
std::filesystem::path ContentCheck::RoadOfTrialSceneConfigPath(int sceneConfigId) {
    return fw::Text::Format("Assets/GameMain/Configs/SceneConfig/RoadOfTrialMode/SceneConfig_{0}.asset",
                            sceneConfigId);
}

std::vector<ContentViolation> ContentCheck::CheckRoadOfTrialLooks(const std::filesystem::path& contentDir,
                                                                  const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* layers = tables.GetDataTable<DRBattleBaseRoadOfTrial>();
    // An absent or empty layer table ends the whole check without a violation, the stage check at
    // the end included.
    if (layers == nullptr || layers->Count() == 0) return out;
    // The reader fetches presets through this callback. A failed read comes back as nullopt with
    // the error text, and nothing is thrown here.
    ScenePresetLibrary presets(
        [&contentDir](std::string_view path, std::string* error) -> std::optional<std::vector<uint8_t>> {
            const AssetBytes bytes = DataAssetSource::ReadFile(contentDir / std::string(path));
            if (!bytes.ok) {
                if (error != nullptr) *error = bytes.error;
                return std::nullopt;
            }
            return std::vector<uint8_t>(bytes.bytes.begin(), bytes.bytes.end());
        });
    // An entry holding nullopt marks a configuration that was tried and failed, which differs from
    // an id that was never asked for.
    std::map<int, std::optional<RoadOfTrialModeSceneConfigInfo>> configs;
    // A failure is reported once, under the row, table and column of the first caller; later
    // callers with the same id get nullptr and add nothing. The returned pointer stays valid while
    // other ids are inserted, because std::map does not move its elements.
    auto configOf = [&](int id, int row, const char* table,
                        const char* column) -> const RoadOfTrialModeSceneConfigInfo* {
        if (auto it = configs.find(id); it != configs.end()) return it->second ? &*it->second : nullptr;
        // The empty slot is created before the read, so each early return below leaves the failure
        // remembered.
        std::optional<RoadOfTrialModeSceneConfigInfo>& slot = configs[id];
        const std::filesystem::path file = contentDir / RoadOfTrialSceneConfigPath(id);
        const AssetBytes bytes = DataAssetSource::ReadFile(file);
        if (!bytes.ok) {
            out.push_back(
                {table, row, column, fw::Text::Format("scene configuration {0}: ", id) + bytes.error});
            return nullptr;
        }
        try {
            SceneConfigAssetReader reader(presets);
            slot = reader.Read<RoadOfTrialModeSceneConfigInfo>(Text(bytes), file.string());
        } catch (const std::exception& e) {
            out.push_back({table, row, column, e.what()});
            return nullptr;
        }
        return &*slot;
    };
    // Works like the configuration cache: nullopt stands for a scene that was tried and did not
    // load.
    std::map<std::string, std::optional<std::set<std::string>>> scenes;
    auto objectsOf = [&](const std::string& sceneName) -> const std::set<std::string>* {
        if (auto it = scenes.find(sceneName); it != scenes.end()) return it->second ? &*it->second : nullptr;
        std::optional<std::set<std::string>>& slot = scenes[sceneName];
        // A scene that does not load is named by the scene configuration check.
        const AssetBytes bytes =
            DataAssetSource::ReadFile(contentDir / "Assets/GameMain/Scenes" / (sceneName + ".scene"));
        if (!bytes.ok) return nullptr;
        try {
            // The names are gathered in a local set and moved into the slot only after parsing
            // succeeds, so an exception leaves the slot at nullopt and not half filled.
            std::set<std::string> names;
            // A scene without "roots" counts as loaded with no objects, and every name looked up
            // in it is then reported.
            CollectNames(engine::JsonText::Parse(Text(bytes)).value("roots", nlohmann::json::array()), names);
            slot = std::move(names);
        } catch (const std::exception&) {
            return nullptr;
        }
        return &*slot;
    };
    std::map<int, std::string> sceneOfDifficulty;
    for (const DRBattleBaseRoadOfTrial* layer : layers->Rows()) {
        const RoadOfTrialModeSceneConfigInfo* config =
            configOf(layer->SceneConfigId(), layer->Id(), Table, "SceneConfigId");
        // A layer whose configuration did not read is dropped here, so it does not set the scene
        // of its difficulty either.
        if (config == nullptr) continue;
        // Apply gets a copy because the cached configuration is shared by all layers with this id;
        // settings written into it would carry over to the next layer.
        RoadOfTrialModeSceneConfigInfo probe = *config;
        try {
            RoadOfTrialSceneConfig::Apply(probe.baseInfo, layer->SceneConfig());
        } catch (const std::exception& e) {
            // The layer is not abandoned here: the checks below read the cached configuration, not
            // the probe.
            out.push_back(
                {Table, layer->Id(), "SceneConfig",
                 fw::Text::Format("against scene configuration {0}: ", layer->SceneConfigId()) + e.what()});
        }
        const SaveRoadOfTrialModeBaseConfigInfo& info = config->baseInfo;
        const std::string& sceneName = info.commonInfo.sceneName;
        // emplace keeps the first scene seen for a difficulty. With layers in scenes A, B, A the
        // second is reported and the third passes, since the entry stays at A.
        auto [at, fresh] = sceneOfDifficulty.emplace(layer->PushTowerdifficulty(), sceneName);
        if (!fresh && at->second != sceneName)
            out.push_back(
                {Table, layer->Id(), "SceneConfigId",
                 fw::Text::Format("scene configuration {0} plays in scene {1}, the difficulty's first layer "
                                  "in {2}: the battle loads one scene",
                                  layer->SceneConfigId(), sceneName, at->second)});
        // This is the list inside commonInfo; the list looked up in the scene further down is the
        // separate one directly in baseInfo.
        if (info.commonInfo.playerBornPosNameList.empty())
            out.push_back({Table, layer->Id(), "SceneConfigId",
                           fw::Text::Format("scene configuration {0} names no player birth point",
                                            layer->SceneConfigId())});
        const std::set<std::string>* objects = objectsOf(sceneName);
        if (objects == nullptr) continue;
        // Pairs of member name and object name let one loop check both lists and still report the
        // member at fault.
        std::vector<std::pair<std::string, std::string>> named;
        for (const std::string& name : info.playerBornPosNameList)
            named.emplace_back("playerBornPosNameList", name);
        for (const SaveMonsterBornInfo& born : info.bornInfoList)
            named.emplace_back("bornInfoList", born.bornGroupName);
        for (const auto& [member, name] : named)
            if (objects->count(name) == 0)
                out.push_back({"SceneConfig", layer->SceneConfigId(), member,
                               "no object \"" + name + "\" in " + sceneName + ".scene"});
    }
    // The menu loads the scene of the stage's first configuration for the whole climb.
    if (const auto* stages = tables.GetDataTable<DRDailyMissionStage>()) {
        // A missing stage table or a missing stage row adds no violation here.
        if (const DRDailyMissionStage* stage = stages->Row(TrialStageId)) {
            if (stage->SceneConfigId().empty()) {
                out.push_back(
                    {"DailyMissionStage", TrialStageId, "SceneConfigId",
                     "the trial land's stage names no scene configuration: its battle cannot start"});
            } else if (const RoadOfTrialModeSceneConfigInfo* config =
                           configOf(stage->SceneConfigId().front(), TrialStageId, "DailyMissionStage",
                                    "SceneConfigId")) {
                // Only difficulty 1 is compared. If none of its layers had a readable
                // configuration there is no entry, and the comparison is skipped.
                const auto first = sceneOfDifficulty.find(1);
                if (first != sceneOfDifficulty.end() &&
                    first->second != config->baseInfo.commonInfo.sceneName)
                    out.push_back({"DailyMissionStage", TrialStageId, "SceneConfigId",
                                   "its scene " + config->baseInfo.commonInfo.sceneName +
                                       " is not the layers' scene " + first->second});
            }
        }
    }
    return out;
}

} // namespace game
