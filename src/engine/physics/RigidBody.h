#pragma once
// A moving body: semi-implicit Euler per physics step with gravity, and no collision response (the
// game judges landings by height). Authored: "mass" (1), "useGravity" (true), "kinematic" (false),
// "velocity" ([0,0,0]).
#include "engine/Behaviour.h"
#include "engine/math/Math.h"

namespace engine {

class Physics;

enum class ForceMode {
    Force,          // mass-scaled, over the next step
    Acceleration,   // over the next step, mass ignored
    Impulse,        // mass-scaled, at once
    VelocityChange, // at once, mass ignored
};

class RigidBody : public Behaviour {
public:
    RigidBody() = default;
    RigidBody(const RigidBody& other);
    ~RigidBody() override;

    const Vector3& Velocity() const { return m_Velocity; }
    void SetVelocity(const Vector3& v) { m_Velocity = v; }
    float Mass() const { return m_Mass; }
    // Masses at or below 0 are refused (logged).
    void SetMass(float mass);
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool on) { m_UseGravity = on; }
    // A kinematic body is moved only by MoveTo and its transform.
    bool Kinematic() const { return m_Kinematic; }
    void SetKinematic(bool on) { m_Kinematic = on; }

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A push away from center that falls off linearly to nothing at radius (radius 0: no fall-off).
    // upward lifts the push as if the explosion were that much lower.
    void AddExplosionForce(float force, const Vector3& center, float radius, float upward = 0.f,
                           ForceMode mode = ForceMode::Force);

    Vector3 Position() const;
    void MoveTo(const Vector3& position);

    // One integration step (the physics phase calls this).
    void Integrate(float dt, const Vector3& gravity);

    void Load(const nlohmann::json& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    Vector3 m_Velocity;
    Vector3 m_PendingAcceleration; // forces of this step, as acceleration
    float m_Mass = 1.f;
    bool m_UseGravity = true;
    bool m_Kinematic = false;
    Physics* m_Physics = nullptr;
};

} // namespace engine
