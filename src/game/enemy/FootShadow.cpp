/*
 * Derives a shadow's world position and size from its object's transform at each call, with
 * nothing cached.
 */
#include "game/enemy/FootShadow.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/Transform.h"

namespace game {

engine::Vector3 FootShadow::Position() const {
    return GetTransform().TransformPoint(offset);
}

// World scale times authored scale, axis by axis: 2 with 1.5 gives 3.
engine::Vector3 FootShadow::Scale() const {
    const engine::Vector3 lossy = GetTransform().LossyScale();
    return {lossy.x * scale.x, lossy.y * scale.y, lossy.z * scale.z};
}

void FootShadow::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "offset", offset, engine::content::ReadVector3);
    engine::content::ReadIf(fields, "scale", scale, engine::content::ReadVector3);
}

} // namespace game
