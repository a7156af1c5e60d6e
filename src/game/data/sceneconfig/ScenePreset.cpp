#include "game/data/sceneconfig/ScenePreset.h"

#include <nlohmann/json.hpp>

namespace game {

ScenePreset::ScenePreset(std::string assetPath, nlohmann::ordered_json fields)
    : m_AssetPath(std::move(assetPath)), m_Fields(std::move(fields)) {}

} // namespace game
