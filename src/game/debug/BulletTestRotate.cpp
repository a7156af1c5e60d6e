/*
 * Reads speed, keeping the current value when the key is absent, and turns the object by it each
 * frame.
 */
#include "game/debug/BulletTestRotate.h"

#include <nlohmann/json.hpp>

#include "engine/Transform.h"

namespace game {

void BulletTestRotate::Load(const nlohmann::json& fields) {
    speed = fields.value("speed", speed);
}

void BulletTestRotate::OnFrameUpdate() {
    GetTransform().Rotate(engine::Vector3{0.f, 1.f, 0.f}, speed);
}

} // namespace game
