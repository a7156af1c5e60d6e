#pragma once
// The menu scene's settings: its ambience preset, which the chapter map switches between the normal and
// the difficult look. Authored field (optional): {"ambient": "<preset name>"}.
#include <string>

#include "engine/Behaviour.h"

namespace game {

class NavSceneSetting : public engine::Behaviour {
public:
    NavSceneSetting() = default;
    NavSceneSetting(const NavSceneSetting& other) = default;

    void Load(const nlohmann::json& fields) override;

    std::string ambient;
};

} // namespace game
