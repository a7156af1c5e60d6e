#pragma once
// Sound group test: survives scene changes; A starts and D stops a solo of its sound group (the other
// groups, "Master" aside, fade out while it lasts and back in after it).
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Input;
}

namespace game {

class TestSound : public engine::Behaviour {
public:
    // Authored field: "soundGroup".
    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;
    // The keys pressed in this frame of `input`.
    void HandleKeys(const engine::Input& input);

    std::string soundGroup;
    bool m_Solo = false;
};

} // namespace game
