#pragma once
// Makes the scene's particle systems from their templates (one process-wide helper, made on first use).
#include <string_view>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class SceneFXManager {
public:
    static SceneFXManager& Instance();

    // The template (a prefab asset path) made at the world position with no rotation, as a child of
    // the parent. Null, with the error logged, when the template cannot be read.
    engine::GameObject* InstanceParticle(std::string_view templatePath, const engine::Vector3& position,
                                         engine::Transform* parent);

private:
    SceneFXManager() = default;
};

} // namespace game
