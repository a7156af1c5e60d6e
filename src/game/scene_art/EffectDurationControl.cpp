/*
 * Times one run of an effect. OnCreate gathers the particle systems, PlayEffect sets their
 * durations and raises m_IsBegin, and OnFrameUpdate counts until the main system is stopped.
 */
#include "game/scene_art/EffectDurationControl.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"

namespace game {

void EffectDurationControl::OnCreate() {
    m_Partiacle = GetGameObject().GetComponent<engine::ParticleSystem>();
    m_Particles.clear();
    for (engine::ParticleSystem* system : GetGameObject().FindAllInChildren<engine::ParticleSystem>(true))
        m_Particles.emplace_back(system);
    m_Duration = 0.f;
    m_IsBegin = false;
}

void EffectDurationControl::PlayEffect() {
    m_IsBegin = true;
    engine::ParticleSystem* main = m_Partiacle.Get();
    // A main system that plays on start keeps the children's durations untouched.
    if (main == nullptr || !main->PlayOnStart()) {
        for (const auto& ref : m_Particles)
            if (engine::ParticleSystem* system = ref.Get();
                system != nullptr && !system->Loop() && !system->PlayOnStart())
                system->SetDuration(Duration);
    }
    if (main != nullptr) main->Play();
}

void EffectDurationControl::OnFrameUpdate() {
    if (!m_IsBegin) return;
    m_Duration += engine::Time::DeltaTime();
    // With a Duration of 1.5 and frames of 0.5 s the third update stops the effect and readies the
    // counter for the next run.
    if (m_Duration >= Duration) {
        if (engine::ParticleSystem* main = m_Partiacle.Get()) main->Stop();
        m_Duration = 0.f;
        m_IsBegin = false;
    }
}

} // namespace game
