#pragma once
// A billboard: in every late update its object turns to face the same way as the main camera, so a flat
// title or marker always shows its front. Without a main camera it keeps its rotation.
#include "engine/Behaviour.h"

namespace game {

class LookCamera : public engine::Behaviour {
public:
    LookCamera() = default;
    LookCamera(const LookCamera& other) : engine::Behaviour(other) {}

protected:
    void OnLateUpdate() override;
};

} // namespace game
