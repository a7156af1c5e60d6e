/*
 * Keeps a particle system's play state, clock and live particles, and reads its settings from
 * JSON. Play, Stop, Pause and Clear go through ForEach, which picks this system alone or those
 * found under its object. OnEnable may start the system, OnFrameUpdate then advances the clock,
 * moves and ages the particles and ends a run that does not loop, and OnDisable stops and empties
 * it. Emit and SetParticles fill the list that GetParticles copies out, while collisions go to a
 * list of their own.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// A missing key yields the fallback. Load passes the member's present value, so what the JSON
// leaves out stays as it was. A key that is there must hold a number: 5 reads as 5.0, null throws.
float FloatField(const nlohmann::json& fields, const char* key, float fallback) {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    if (!it->is_number())
        throw std::runtime_error(std::string("ParticleSystem.") + key + " must be a number");
    return it->get<float>();
}

bool BoolField(const nlohmann::json& fields, const char* key, bool fallback) {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    if (!it->is_boolean())
        throw std::runtime_error(std::string("ParticleSystem.") + key + " must be true or false");
    return it->get<bool>();
}

} // namespace

// A copy takes the settings, not the play state.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other), m_Duration(other.m_Duration), m_Loop(other.m_Loop),
      m_StartLifetime(other.m_StartLifetime), m_StartDelay(other.m_StartDelay),
      m_SimulationSpeed(other.m_SimulationSpeed), m_PlayOnStart(other.m_PlayOnStart),
      m_RingBuffer(other.m_RingBuffer), m_StartSpeedMode(other.m_StartSpeedMode),
      m_StartSpeed(other.m_StartSpeed), m_StartSpeedMax(other.m_StartSpeedMax),
      m_StartSpeedMultiplier(other.m_StartSpeedMultiplier), m_GravityModifier(other.m_GravityModifier),
      m_StartColor(other.m_StartColor), m_Rotation(other.m_Rotation), m_RenderMesh(other.m_RenderMesh),
      m_ShapeAngle(other.m_ShapeAngle), m_Space(other.m_Space), m_MaxParticles(other.m_MaxParticles) {}

// With children, fn runs on what the search returns and is not called separately for this system.
template <class F> void ParticleSystem::ForEach(bool withChildren, F&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* system : GetGameObject().FindAllInChildren<ParticleSystem>(true))
        fn(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        // Time restarts only from a stop: a system paused at 3 seconds resumes at 3, though the
        // resume still adds one to the play count. Calling Play while playing changes nothing.
        if (s.m_State == State::Stopped) s.m_Time = 0.f;
        if (s.m_State != State::Playing) ++s.m_PlayCount;
        s.m_State = State::Playing;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleSystem& s) {
        s.m_State = State::Stopped;
        if (clear) {
            ++s.m_ClearCount;
            s.m_Particles.clear();
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        // A stopped system must not become Paused, or the next Play would resume its old time
        // instead of starting at 0.
        if (s.m_State == State::Playing) s.m_State = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        ++s.m_ClearCount;
        s.m_Particles.clear();
    });
}

void ParticleSystem::Emit(int n) {
    const Transform& t = GetTransform();
    const bool world = m_Space == ParticleSimulationSpace::World;
    const Vector3 forward = world ? t.Forward() : Vector3{0.f, 0.f, 1.f};
    // The limit is tested before each particle: with 998 live and a maximum of 1000, Emit(5) adds
    // two.
    for (int i = 0; i < n && ParticleCount() < m_MaxParticles; ++i)
        m_Particles.push_back({world ? t.Position() : Vector3{},
                               forward * (m_StartSpeed * m_StartSpeedMultiplier), m_StartLifetime});
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(m_Particles.begin(), m_Particles.end());
    return ParticleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int n) {
    // Asking for 5 out of a list of three takes three, and a negative n just empties the system.
    n = std::clamp(n, 0, static_cast<int>(particles.size()));
    m_Particles.clear();
    for (int i = 0; i < n; ++i)
        if (particles[static_cast<size_t>(i)].remainingLifetime > 0.f)
            m_Particles.push_back(particles[static_cast<size_t>(i)]);
}

void ParticleSystem::Collide(GameObject& other, const Vector3& at) {
    // Recorded before the behaviours are told, so OnParticleHit can already find this hit through
    // GetCollisionEvents.
    m_Collisions.push_back({&other, at});
    for (const auto& component : GetGameObject().Components())
        if (component->IsBehaviour() && !component->IsDestroyed()) {
            auto* behaviour = static_cast<Behaviour*>(component.get());
            if (behaviour->IsActiveAndEnabled()) behaviour->OnParticleHit(other);
        }
}

int ParticleSystem::GetCollisionEvents(const GameObject& other,
                                       std::vector<ParticleCollisionEvent>& out) const {
    out.clear();
    for (const ParticleCollisionEvent& e : m_Collisions)
        if (e.other.Get() == &other) out.push_back(e);
    return static_cast<int>(out.size());
}

// Fields are applied one by one, so a throw leaves the earlier ones changed. JSON that is not an
// object changes nothing.
void ParticleSystem::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    m_Duration = FloatField(fields, "duration", m_Duration);
    m_Loop = BoolField(fields, "loop", m_Loop);
    m_StartLifetime = FloatField(fields, "startLifetime", m_StartLifetime);
    m_StartDelay = FloatField(fields, "startDelay", m_StartDelay);
    m_SimulationSpeed = FloatField(fields, "simulationSpeed", m_SimulationSpeed);
    m_PlayOnStart = BoolField(fields, "playOnStart", m_PlayOnStart);
    if (auto it = fields.find("startSpeed"); it != fields.end()) {
        // A plain 3 sets the mode to Constant; [2, 6] sets TwoConstants with 2 as the lower speed
        // and 6 as the upper.
        if (it->is_number()) {
            SetStartSpeed(it->get<float>());
        } else if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
            SetStartSpeedBetween((*it)[0].get<float>(), (*it)[1].get<float>());
        } else {
            throw std::runtime_error("ParticleSystem.startSpeed must be a number or [min, max]");
        }
    }
    m_GravityModifier = FloatField(fields, "gravityModifier", m_GravityModifier);
    if (auto it = fields.find("startColor"); it != fields.end()) {
        if (!it->is_array()) throw std::runtime_error("ParticleSystem.startColor must be a list of colours");
        m_StartColor.clear();
        for (const nlohmann::json& key : *it)
            m_StartColor.push_back(content::ReadColor(key, "startColor"));
    }
    if (auto it = fields.find("mesh"); it != fields.end()) m_RenderMesh = content::ReadString(*it, "mesh");
    m_ShapeAngle = FloatField(fields, "shapeAngle", m_ShapeAngle);
    if (auto it = fields.find("maxParticles"); it != fields.end())
        SetMaxParticles(content::ReadInt(*it, "maxParticles"));
    if (auto it = fields.find("simulationSpace"); it != fields.end()) {
        const std::string space = content::ReadString(*it, "simulationSpace");
        if (space != "Local" && space != "World")
            throw std::runtime_error("ParticleSystem.simulationSpace must be Local or World");
        m_Space = space == "World" ? ParticleSimulationSpace::World : ParticleSimulationSpace::Local;
    }
    // Null counts as missing here and keeps the mode. True means PauseUntilReplaced, so
    // LoopUntilReplaced has to be given by name.
    if (auto it = fields.find("ringBuffer"); it != fields.end() && !it->is_null()) {
        if (it->is_boolean()) {
            SetRingBuffer(it->get<bool>());
        } else if (it->is_string() && it->get<std::string>() == "Disabled") {
            m_RingBuffer = ParticleRingBufferMode::Disabled;
        } else if (it->is_string() && it->get<std::string>() == "PauseUntilReplaced") {
            m_RingBuffer = ParticleRingBufferMode::PauseUntilReplaced;
        } else if (it->is_string() && it->get<std::string>() == "LoopUntilReplaced") {
            m_RingBuffer = ParticleRingBufferMode::LoopUntilReplaced;
        } else {
            throw std::runtime_error(
                "member 'ringBuffer' must be true, false, Disabled, PauseUntilReplaced or "
                "LoopUntilReplaced");
        }
    }
}

void ParticleSystem::OnEnable() {
    if (m_PlayOnStart) Play(false);
}

// Ends in Stopped, so a later OnEnable that plays starts from time 0 with no old particles.
void ParticleSystem::OnDisable() {
    Stop(false, true);
}

void ParticleSystem::OnFrameUpdate() {
    if (m_State != State::Playing) return;
    // Scaled once, so clock, movement and ageing keep one pace: a 0.5 second frame at speed 2
    // counts as 1 second.
    const float dt = Time::DeltaTime() * m_SimulationSpeed;
    m_Time += dt;
    if (!m_Particles.empty()) {
        for (Particle& p : m_Particles) {
            p.position = p.position + p.velocity * dt;
            p.remainingLifetime -= dt;
        }
        std::erase_if(m_Particles, [](const Particle& p) { return p.remainingLifetime <= 0.f; });
    }
    // Waits one lifetime beyond the duration. With the default delay 0, duration 5 and lifetime 5,
    // a system that does not loop stops at 10 simulated seconds, which speed 2 reaches in 5.
    if (!m_Loop && m_Time >= m_StartDelay + m_Duration + m_StartLifetime) m_State = State::Stopped;
}

} // namespace engine
