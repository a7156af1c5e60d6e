#pragma once
// Spin test: turns its object about the up axis by `speed` degrees each frame.
#include "engine/Behaviour.h"

namespace game {

class BulletTestRotate : public engine::Behaviour {
public:
    // Authored field: "speed".
    void Load(const nlohmann::json& fields) override;
    void OnFrameUpdate() override;

    float speed = 1.f;
};

} // namespace game
