#pragma once
// The crate demo's ball: thrown with a speed, it hits the crate or panel it touches.
#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class Ball : public engine::Behaviour {
public:
    void Throw(const engine::Vector3& velocity) { m_Velocity = velocity; }
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Vector3 m_Velocity;
};

} // namespace game
