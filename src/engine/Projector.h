#pragma once
// A projector as a record: how it throws its material onto the scene (orthographic or not, its size)
// and the layers it leaves out. Nothing is drawn.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Material.h"

namespace engine {

class Projector : public Component {
public:
    Projector() = default;
    Projector(const Projector& other) = default;

    bool orthographic = false;
    float orthographicSize = 10.f; // half the projected height
    uint32_t ignoreLayers = 0;     // a mask of the layers it does not fall on
    std::shared_ptr<Material> material;

    // Reads "orthographic", "orthographicSize", "ignoreLayers" and "material" (a material object).
    void Load(const nlohmann::json& fields) override;
};

} // namespace engine
