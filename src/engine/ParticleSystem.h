#pragma once
// A particle system as a state recorder: it plays, pauses, stops and clears, with its children when
// asked, and counts its plays. Nothing is emitted or drawn. A system that does not loop stops by itself
// once its start delay, its duration and one particle lifetime have passed in scaled time (times its
// simulation speed, so a speed of 0 freezes it), counted in the per-frame pass.
//
// Authored fields: "duration" (5), "loop" (true), "startLifetime" (5), "startDelay" (0),
// "simulationSpeed" (1), "playOnStart" (true: it plays when its object becomes active), "ringBuffer"
// (true or false, or a ring-buffer mode by name), "startSpeed" (5, or [min, max] for a random speed
// between two constants), "gravityModifier" (0), "startColor" (a list of colours, the gradient's keys),
// "mesh" (the mesh its renderer draws, by name), "maxParticles" (1000), "simulationSpace" ("Local" or
// "World"; Local), "shapeAngle" (25).
//
// Particles exist only once emitted (Emit) or set (SetParticles): each frame while it plays they move by
// their velocity and age, and those whose remaining lifetime is up die. Collide reports a particle's
// collision with an object: recorded for GetCollisionEvents and told to the behaviours on its object.
#include <string>

#include <vector>

#include "engine/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// What a full particle buffer does: nothing (Disabled), or it keeps its oldest particles paused or
// looping until new ones replace them.
enum class ParticleRingBufferMode { Disabled, PauseUntilReplaced, LoopUntilReplaced };

// Where particle positions and velocities are kept: relative to the system's object, or in the world.
enum class ParticleSimulationSpace { Local, World };

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.f;
};

struct ParticleCollisionEvent {
    Ref<GameObject> other;
    Vector3 intersection;
};

// How a system picks its particles' start speed.
enum class ParticleStartSpeedMode { Constant, TwoConstants };

// The rotation-over-lifetime module: each axis runs the curve from 1 to 0 over a particle's life, times
// the axis's multiplier (one multiplier for all axes unless they are separate).
struct ParticleRotationOverLifetime {
    bool enabled = false;
    bool separateAxes = false;
    Vector3 multiplier;
};

class ParticleSystem : public Behaviour {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    bool IsPlaying() const { return m_State == State::Playing; }
    bool IsPaused() const { return m_State == State::Paused; }
    bool IsStopped() const { return m_State == State::Stopped; }
    // Seconds of simulation since the last play from a stop.
    float Time() const { return m_Time; }
    int PlayCount() const { return m_PlayCount; }
    int ClearCount() const { return m_ClearCount; }

    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    float StartLifetime() const { return m_StartLifetime; }
    void SetStartLifetime(float seconds) { m_StartLifetime = seconds; }
    float StartDelay() const { return m_StartDelay; }
    void SetStartDelay(float seconds) { m_StartDelay = seconds; }
    float SimulationSpeed() const { return m_SimulationSpeed; }
    void SetSimulationSpeed(float speed) { m_SimulationSpeed = speed; }
    bool PlayOnStart() const { return m_PlayOnStart; }
    void SetPlayOnStart(bool on) { m_PlayOnStart = on; }
    bool RingBuffer() const { return m_RingBuffer != ParticleRingBufferMode::Disabled; }
    void SetRingBuffer(bool on) {
        m_RingBuffer = on ? ParticleRingBufferMode::PauseUntilReplaced : ParticleRingBufferMode::Disabled;
    }
    ParticleRingBufferMode RingBufferMode() const { return m_RingBuffer; }
    void SetRingBufferMode(ParticleRingBufferMode mode) { m_RingBuffer = mode; }

    // Particles are alive while it plays past its start delay; it emits while it plays within its
    // duration (always, when it loops).
    bool HasParticles() const { return IsPlaying() && m_Time >= m_StartDelay; }
    bool IsEmitting() const { return IsPlaying() && (m_Loop || m_Time < m_StartDelay + m_Duration); }

    ParticleStartSpeedMode StartSpeedMode() const { return m_StartSpeedMode; }
    // The constant speed (the lower constant of two).
    float StartSpeed() const { return m_StartSpeed; }
    float StartSpeedMax() const { return m_StartSpeedMax; }
    // A constant speed (the mode becomes Constant).
    void SetStartSpeed(float speed) {
        m_StartSpeedMode = ParticleStartSpeedMode::Constant;
        m_StartSpeed = speed;
    }
    void SetStartSpeedBetween(float min, float max) {
        m_StartSpeedMode = ParticleStartSpeedMode::TwoConstants;
        m_StartSpeed = min;
        m_StartSpeedMax = max;
    }
    float StartSpeedMultiplier() const { return m_StartSpeedMultiplier; }
    void SetStartSpeedMultiplier(float m) { m_StartSpeedMultiplier = m; }
    float GravityModifierMultiplier() const { return m_GravityModifier; }
    void SetGravityModifierMultiplier(float m) { m_GravityModifier = m; }
    const std::vector<Color>& StartColor() const { return m_StartColor; }
    void SetStartColor(std::vector<Color> gradient) { m_StartColor = std::move(gradient); }
    const ParticleRotationOverLifetime& RotationOverLifetime() const { return m_Rotation; }
    void SetRotationOverLifetime(const ParticleRotationOverLifetime& rotation) { m_Rotation = rotation; }
    const std::string& RenderMesh() const { return m_RenderMesh; }
    void SetRenderMesh(std::string mesh) { m_RenderMesh = std::move(mesh); }

    float ShapeAngle() const { return m_ShapeAngle; }
    void SetShapeAngle(float degrees) { m_ShapeAngle = degrees; }
    ParticleSimulationSpace SimulationSpace() const { return m_Space; }
    void SetSimulationSpace(ParticleSimulationSpace space) { m_Space = space; }
    int MaxParticles() const { return m_MaxParticles; }
    void SetMaxParticles(int n) { m_MaxParticles = n < 0 ? 0 : n; }

    // ---- Particles ----
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    // Adds up to n particles (no more than MaxParticles live) at the system's origin, moving along its
    // forward axis at the start speed, living StartLifetime.
    void Emit(int n);
    // Copies the live particles into out (resized to the count); returns the count.
    int GetParticles(std::vector<Particle>& out) const;
    // The first n of `particles` become the live ones (a particle without lifetime left dies).
    void SetParticles(const std::vector<Particle>& particles, int n);

    // ---- Collisions ----
    void Collide(GameObject& other, const Vector3& at);
    // The collisions recorded with `other`, into out; returns their count.
    int GetCollisionEvents(const GameObject& other, std::vector<ParticleCollisionEvent>& out) const;

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrameUpdate() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F> void ForEach(bool withChildren, F&& fn);

    State m_State = State::Stopped;
    float m_Time = 0.f;
    int m_PlayCount = 0;
    int m_ClearCount = 0;
    float m_Duration = 5.f;
    bool m_Loop = true;
    float m_StartLifetime = 5.f;
    float m_StartDelay = 0.f;
    float m_SimulationSpeed = 1.f;
    bool m_PlayOnStart = true;
    ParticleRingBufferMode m_RingBuffer = ParticleRingBufferMode::Disabled;
    ParticleStartSpeedMode m_StartSpeedMode = ParticleStartSpeedMode::Constant;
    float m_StartSpeed = 5.f;
    float m_StartSpeedMax = 5.f;
    float m_StartSpeedMultiplier = 1.f;
    float m_GravityModifier = 0.f;
    std::vector<Color> m_StartColor;
    ParticleRotationOverLifetime m_Rotation;
    std::string m_RenderMesh;
    float m_ShapeAngle = 25.f;
    ParticleSimulationSpace m_Space = ParticleSimulationSpace::Local;
    int m_MaxParticles = 1000;
    std::vector<Particle> m_Particles;
    std::vector<ParticleCollisionEvent> m_Collisions;
};

} // namespace engine
