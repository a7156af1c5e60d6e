/*
 * Eases its object toward a target found by name. OnFrameUpdate passes the frame time to Move,
 * which looks the target up when needed and places the object with Step.
 */
#include "game/debug/TestMotion.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

void TestMotion::Load(const nlohmann::json& fields) {
    targetName = fields.value("target", targetName);
}

engine::Vector3 TestMotion::Step(const engine::Vector3& position, const engine::Vector3& target,
                                 float deltaTime) {
    // A 0.02 s frame gives 0.04, so 4% of the remaining gap is closed and the approach slows as it
    // nears.
    return engine::Vector3::Lerp(position, target, 2.f * deltaTime);
}

void TestMotion::Move(float deltaTime) {
    // Retried on each call until the lookup succeeds; a reference assigned beforehand bypasses the
    // name.
    if (!target && !targetName.empty()) {
        if (engine::Engine* e = engine::Engine::Current())
            if (engine::GameObject* found = e->GetWorld().FindActive(targetName))
                target = engine::Ref<engine::GameObject>(found);
    }
    if (!target) return;
    engine::Transform& self = GetTransform();
    self.SetPosition(Step(self.Position(), target->GetTransform().Position(), deltaTime));
}

void TestMotion::OnFrameUpdate() {
    Move(engine::Time::DeltaTime());
}

} // namespace game
