#pragma once
// Holds the game configuration and the fixed battle constants. The start scene gives the component the
// document's asset ("configAsset"); the launch procedure calls InitAssetData once, and from then on every
// feature reads GameEntry::GameConfig()->GameConfigInfo().
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/FrameworkComponent.h"
#include "game/data/BattleConfigInfo.h"
#include "game/data/GameConfigInfo.h"

namespace game {

class GameConfigComponent : public fw::FrameworkComponent {
public:
    static constexpr const char* DefaultConfigAsset = "Assets/GameMain/Configs/GameConfig.json";

    GameConfigComponent() = default;

    // Authored fields: "configAsset", the asset path of the JSON document.
    void Load(const nlohmann::json& fields) override;

    // Reads and parses the document, then builds the battle constants; a second call replaces both.
    // A member missing from the document keeps its default, with a warning naming it. A document that
    // cannot be read or parsed logs the error (document, line and column) and throws GameConfigError:
    // the game cannot start without its configuration.
    void InitAssetData();

    // Null until InitAssetData has run.
    const game::GameConfigInfo* GameConfigInfo() const { return m_GameConfigInfo.get(); }
    const game::BattleConfigInfo* BattleConfigInfo() const { return m_BattleConfigInfo.get(); }

    const std::string& ConfigAsset() const { return m_ConfigAsset; }
    void SetConfigAsset(std::string assetPath) { m_ConfigAsset = std::move(assetPath); }

    // Parses a configuration document. sourceName names it in messages; the names of members the
    // document lacks are added to missing (when given). Throws GameConfigError.
    static game::GameConfigInfo Parse(std::string_view text, const std::string& sourceName,
                                      std::vector<std::string>* missing);

private:
    std::string m_ConfigAsset = DefaultConfigAsset;
    std::unique_ptr<game::GameConfigInfo> m_GameConfigInfo;
    std::unique_ptr<game::BattleConfigInfo> m_BattleConfigInfo;
};

} // namespace game
