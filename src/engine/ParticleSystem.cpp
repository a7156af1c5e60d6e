#include "engine/ParticleSystem.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

namespace {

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
      m_StartColor(other.m_StartColor), m_Rotation(other.m_Rotation), m_RenderMesh(other.m_RenderMesh) {}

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
        if (s.m_State == State::Stopped) s.m_Time = 0.f;
        if (s.m_State != State::Playing) ++s.m_PlayCount;
        s.m_State = State::Playing;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleSystem& s) {
        s.m_State = State::Stopped;
        if (clear) ++s.m_ClearCount;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        if (s.m_State == State::Playing) s.m_State = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { ++s.m_ClearCount; });
}

void ParticleSystem::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    m_Duration = FloatField(fields, "duration", m_Duration);
    m_Loop = BoolField(fields, "loop", m_Loop);
    m_StartLifetime = FloatField(fields, "startLifetime", m_StartLifetime);
    m_StartDelay = FloatField(fields, "startDelay", m_StartDelay);
    m_SimulationSpeed = FloatField(fields, "simulationSpeed", m_SimulationSpeed);
    m_PlayOnStart = BoolField(fields, "playOnStart", m_PlayOnStart);
    if (auto it = fields.find("startSpeed"); it != fields.end()) {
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

void ParticleSystem::OnDisable() {
    Stop(false, true);
}

void ParticleSystem::OnFrameUpdate() {
    if (m_State != State::Playing) return;
    m_Time += Time::DeltaTime() * m_SimulationSpeed;
    if (!m_Loop && m_Time >= m_StartDelay + m_Duration + m_StartLifetime) m_State = State::Stopped;
}

} // namespace engine
