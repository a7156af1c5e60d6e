#pragma once
// Motion test: each frame moves its object toward the target object by a linear blend of twice the
// frame time.
#include <string>

#include "engine/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class TestMotion : public engine::Behaviour {
public:
    // Authored field: "target", the name of the object to move toward.
    void Load(const nlohmann::json& fields) override;
    void OnFrameUpdate() override;

    // One step: from `position` toward `target` by the blend factor 2 * deltaTime (at most all the way).
    static engine::Vector3 Step(const engine::Vector3& position, const engine::Vector3& target,
                                float deltaTime);
    void Move(float deltaTime);

    engine::Ref<engine::GameObject> target;
    std::string targetName;
};

} // namespace game
