/*
 * Moves a body by its own velocity, gravity and the pushes given to it. AddForce either changes
 * the velocity at once or adds to a pending acceleration, which the next Integrate call uses up
 * and clears. OnEnable hands the body to the engine's Physics, while OnDisable and the destructor
 * take it out again through m_Physics.
 */
#include "engine/physics/RigidBody.h"

#include <stdexcept>

#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace engine {

// The pending acceleration and m_Physics are left out on purpose: a copy starts with no push
// waiting and a null m_Physics, so its destructor does not try to remove a body that was never
// added.
RigidBody::RigidBody(const RigidBody& other)
    : Behaviour(other), m_Velocity(other.m_Velocity), m_Mass(other.m_Mass), m_UseGravity(other.m_UseGravity),
      m_Kinematic(other.m_Kinematic) {}

RigidBody::~RigidBody() {
    if (m_Physics) m_Physics->Remove(*this);
}

void RigidBody::SetMass(float mass) {
    // Written as a negated comparison so that NaN is refused too; AddForce divides by the mass.
    if (!(mass > 0.f)) {
        Logger::Write(LogLevel::Error, "RigidBody.SetMass: a mass must be above 0");
        return;
    }
    m_Mass = mass;
}

// With mass 2, a Force of 10 adds 5 to the pending acceleration, which gives 0.1 of velocity over
// a step of 0.02. An Impulse of 10 adds 5 to the velocity right away, whatever the step length.
void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
    case ForceMode::Force:
        m_PendingAcceleration += force / m_Mass;
        break;
    case ForceMode::Acceleration:
        m_PendingAcceleration += force;
        break;
    case ForceMode::Impulse:
        m_Velocity += force / m_Mass;
        break;
    case ForceMode::VelocityChange:
        m_Velocity += force;
        break;
    }
}

void RigidBody::AddExplosionForce(float force, const Vector3& center, float radius, float upward,
                                  ForceMode mode) {
    Vector3 origin = center - Vector3(0.f, upward, 0.f);
    Vector3 offset = Position() - origin;
    float distance = offset.Magnitude();
    // The cut-off measures from the real center, while direction and fall-off use the origin
    // lowered by upward. A body inside the radius can thus be farther than radius from that
    // origin; Clamp01 then makes the push 0 instead of turning it into a pull.
    if (radius > 0.f && (Position() - center).Magnitude() > radius) return;
    float falloff = radius > 0.f ? 1.f - Mathf::Clamp01(distance / radius) : 1.f;
    // A body right at the origin has no direction to be pushed in, so it goes straight up.
    Vector3 dir = distance > 1e-6f ? offset / distance : Vector3(0.f, 1.f, 0.f);
    AddForce(dir * (force * falloff), mode);
}

Vector3 RigidBody::Position() const {
    return GetTransform().Position();
}

void RigidBody::MoveTo(const Vector3& position) {
    GetTransform().SetPosition(position);
}

void RigidBody::Integrate(float dt, const Vector3& gravity) {
    // Pushes made while kinematic are dropped here, so they don't burst out when the body becomes
    // dynamic again. The velocity is kept.
    if (m_Kinematic) {
        m_PendingAcceleration = Vector3();
        return;
    }
    Vector3 a = m_PendingAcceleration;
    if (m_UseGravity) a += gravity;
    m_PendingAcceleration = Vector3();
    // Velocity comes first and the position uses the new value: from rest with gravity -10 and dt
    // 0.1, the velocity becomes -1 and the body already drops 0.1 in this step.
    m_Velocity += a * dt;
    Transform& t = GetTransform();
    t.SetPosition(t.Position() + m_Velocity * dt);
}

void RigidBody::Load(const nlohmann::json& fields) {
    content::ReadIf(fields, "mass", m_Mass, content::ReadFloat);
    content::ReadIf(fields, "useGravity", m_UseGravity, content::ReadBool);
    content::ReadIf(fields, "kinematic", m_Kinematic, content::ReadBool);
    content::ReadIf(fields, "velocity", m_Velocity, content::ReadVector3);
    // Checked after reading because ReadIf writes straight to m_Mass, bypassing the test in
    // SetMass.
    if (!(m_Mass > 0.f)) throw std::runtime_error("'mass' must be above 0");
}

void RigidBody::OnEnable() {
    if (World* world = GetWorld()) Physics::Of(world->GetEngine()).Add(*this);
}

void RigidBody::OnDisable() {
    if (m_Physics) m_Physics->Remove(*this);
}

} // namespace engine
