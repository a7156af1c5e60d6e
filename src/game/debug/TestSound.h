#pragma once
// Sound group test: survives scene changes; A starts and D stops a solo of its sound group.
#include <string>

#include "engine/Behaviour.h"

namespace game {

class TestSound : public engine::Behaviour {
public:
    // Authored field: "soundGroup".
    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

    std::string soundGroup;
    bool m_Solo = false;
};

} // namespace game
