#include "game/scene_art/NavSceneSetting.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace game {

void NavSceneSetting::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto it = fields.find("ambient"); it != fields.end() && !it->is_null()) {
        if (!it->is_string()) throw std::runtime_error("'ambient' must be the name of an ambience preset");
        ambient = it->get<std::string>();
    }
}

} // namespace game
