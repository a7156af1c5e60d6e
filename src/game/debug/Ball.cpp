/*
 * Moves the ball by its velocity each physics step and passes trigger contacts on as hits.
 */
#include "game/debug/Ball.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "game/debug/WoodPanel.h"
#include "game/debug/WoodenCrate.h"

namespace game {

void Ball::OnPhysicsStep() {
    engine::Transform& t = GetTransform();
    // Velocity is in units per second: at a 0.02 s step, speed 5 moves 0.1.
    t.SetPosition(t.Position() + m_Velocity * engine::Time::FixedDeltaTime());
}

void Ball::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& hit = other.GetGameObject();
    // The two checks are independent, so an object with both components takes both hits.
    if (auto* crate = hit.GetComponent<WoodenCrate>()) crate->Hit();
    if (auto* panel = hit.GetComponent<WoodPanel>()) panel->Hit();
}

} // namespace game
