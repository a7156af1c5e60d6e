#pragma once
// Sun light test: logs the object's angles.
#include "engine/Behaviour.h"

namespace game {

class SunLitTest : public engine::Behaviour {
public:
    void OnFrameUpdate() override;
};

} // namespace game
