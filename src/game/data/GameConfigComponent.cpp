#include "game/data/GameConfigComponent.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "framework/Log.h"
#include "framework/json/JsonError.h"
#include "framework/json/JsonReader.h"
#include "game/data/DataAssetSource.h"
#include "game/data/GameConfigError.h"
#include "game/data/battle/BattleEnemyLimits.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// The most skills one level-up offers (the shipped game offers 3).
constexpr int MaxSkillOffers = 10;

// The configuration's own wording of what a member should hold: its integers are all 32-bit and its
// objects are all maps with integer keys.
std::string ExpectedText(const std::string& readerExpected) {
    if (readerExpected.rfind("an integer", 0) == 0 || readerExpected == "a non-negative integer")
        return "a 32-bit integer";
    if (readerExpected == "an object") return "an object with integer keys";
    return readerExpected;
}

// Line and column (from 1) of a byte offset.
std::pair<size_t, size_t> LineColumn(std::string_view text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

} // namespace

void GameConfigComponent::Load(const nlohmann::json& fields) {
    fw::FrameworkComponent::Load(fields);
    if (!fields.is_object()) return;
    auto it = fields.find("configAsset");
    if (it == fields.end()) return;
    if (!it->is_string())
        throw std::runtime_error("GameConfigComponent: 'configAsset' should be an asset path string");
    m_ConfigAsset = it->get<std::string>();
}

GameConfigInfo GameConfigComponent::Parse(std::string_view text, const std::string& sourceName,
                                          std::vector<std::string>* missing) {
    Json document;
    try {
        document = fw::JsonReader::Parse(text);
    } catch (const fw::JsonError& e) {
        // The parser reports the byte after the fault; point at the fault itself.
        const size_t byte = e.Byte() != fw::JsonError::npos && e.Byte() > 0 ? e.Byte() - 1 : 0;
        auto [line, column] = LineColumn(text, byte);
        throw GameConfigError("Game configuration '" + sourceName + "' is not valid JSON at line " +
                              std::to_string(line) + ", column " + std::to_string(column) + ": " + e.what());
    }
    if (!document.is_object()) {
        throw GameConfigError("Game configuration '" + sourceName + "' should be a JSON object, not " +
                              std::string(document.type_name()) + ".");
    }
    game::GameConfigInfo info;
    fw::JsonReadOptions options;
    options.missingMembers = missing;
    try {
        fw::JsonReader::Read(document, info, options);
    } catch (const nlohmann::json::exception& e) {
        throw GameConfigError("Game configuration '" + sourceName + "': " + engine::JsonText::Cut(e.what()));
    } catch (const fw::JsonError& e) {
        if (e.IsKeyError()) {
            throw GameConfigError("Game configuration '" + sourceName + "': member '" + e.Path() +
                                  "' has the key " + engine::JsonText::Quoted(e.Key()) +
                                  ", which is not an integer.");
        }
        if (!e.Expected().empty()) {
            throw GameConfigError("Game configuration '" + sourceName + "': member '" + e.Path() +
                                  "' should be " + ExpectedText(e.Expected()) + ", not " + e.Found() + ".");
        }
        throw GameConfigError("Game configuration '" + sourceName + "': " + e.what());
    }
    // The counts the battle makes that many things of, or draws that many times, held to its needs.
    struct Bound {
        const char* member;
        int value;
        int most;
        const char* what;
    };
    const Bound bounds[] = {
        // The screen's enemy limit caps every natural wave and sizes the buffer of the skills' hit tests.
        {"BATTLE_ENEMY_MAX_LIMIT", info.BATTLE_ENEMY_MAX_LIMIT, MaxBattleEnemies,
         "the enemies a battle holds at once"},
        // A level-up makes one weighted draw over the skill pool for each skill it offers.
        {"RandomSkillCountLimit", info.RandomSkillCountLimit, MaxSkillOffers,
         "the skills one level-up offers"},
    };
    for (const Bound& b : bounds)
        if (b.value < 0 || b.value > b.most)
            throw GameConfigError("Game configuration '" + sourceName + "': member '" + b.member + "' is " +
                                  std::to_string(b.value) + ", outside 0 to " + std::to_string(b.most) +
                                  ", " + b.what + ".");
    return info;
}

void GameConfigComponent::InitAssetData() {
    try {
        AssetBytes asset = DataAssetSource::Read(m_ConfigAsset);
        if (!asset.ok) throw GameConfigError("Game configuration cannot be read: " + asset.error);
        std::vector<std::string> missing;
        auto info = std::make_unique<game::GameConfigInfo>(
            Parse(std::string_view(reinterpret_cast<const char*>(asset.bytes.data()), asset.bytes.size()),
                  m_ConfigAsset, &missing));
        for (const auto& name : missing) {
            fw::Log::Warning("Game configuration '{0}' has no member '{1}'; it keeps its default value.",
                             m_ConfigAsset, name);
        }
        // The enemies steer on every frame count that is a multiple of these intervals; 0 would divide
        // by zero, so it steers every frame like 1 (the enemies read it so) and is named here.
        for (auto [name, value] :
             {std::pair{"ENEMY_SPECIAL_SEEK_INTERVAL_FRAME", info->ENEMY_SPECIAL_SEEK_INTERVAL_FRAME},
              std::pair{"ELITE_BOSS_SEEk_INTERVAL_FRAME", info->ELITE_BOSS_SEEk_INTERVAL_FRAME}}) {
            if (value == 0)
                fw::Log::Warning("Game configuration '{0}' member '{1}' is 0; the enemies steer every frame.",
                                 m_ConfigAsset, name);
        }
        m_GameConfigInfo = std::move(info);
        m_BattleConfigInfo = std::make_unique<game::BattleConfigInfo>();
    } catch (const GameConfigError& e) {
        // Fatal: the game cannot start without its configuration; a headless run ends on it.
        fw::Log::Fatal("{0}", e.what());
        throw;
    }
}

} // namespace game
