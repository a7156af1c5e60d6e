#pragma once
// Sheen test: feeds a light direction to "_CustomLightB".
#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class ImageSheenTest : public engine::Behaviour {
public:
    static constexpr const char* LightProperty = "_CustomLightB";
    engine::Vector3 lightDirection{0.f, 1.f, 0.f};
};

} // namespace game
