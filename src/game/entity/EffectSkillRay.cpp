/*
 * These effect classes steer particle systems from the values in their effect data. Every override
 * calls the GameEffect version first and then works on the state it leaves, comparing m_LifeTimer
 * with times from the data. Components are looked up at show, and the stored references are
 * resolved and tested for null at each use.
 */
#include "game/entity/EffectSkillRay.h"

#include "game/scene_art/effects/EffectControls.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"

namespace game {

namespace {
constexpr float StopAfterFollowSeconds = 2.f;
}

void EffectSkillRay::OnShow(const std::any& userData) {
    GameEffect::OnShow(userData);
    if (!m_EffectData) return;
    // With a FollowTime of 3 the effect is moved along until 3 s, keeps playing without being
    // moved here, and is stopped at 5 s.
    stopPlayTime = m_EffectData->FollowTime + StopAfterFollowSeconds;
    m_particle = GetGameObject().GetComponent<engine::ParticleSystem>();
    _fireRoad = GetGameObject().GetComponent<EffectFireRoad>();
    if (engine::ParticleSystem* particles = m_particle.Get()) particles->Play();
}

void EffectSkillRay::OnUpdate(float elapse, float realElapse) {
    GameEffect::OnUpdate(elapse, realElapse);
    // The base update can hide the effect when its lifetime is up, so availability is tested after
    // that call.
    if (!Available() || !m_EffectData) return;
    engine::Transform* follow = m_EffectData->FollowObject.Get();
    if (follow != nullptr && m_LifeTimer <= m_EffectData->FollowTime)
        CachedTransform().SetPosition(follow->Position());
    // No flag records the stop, so it is repeated on each update until the effect is hidden.
    if (m_LifeTimer >= stopPlayTime) {
        if (engine::ParticleSystem* particles = m_particle.Get()) particles->Stop();
        if (EffectFireRoad* road = _fireRoad.Get()) road->PsStop();
    }
}

void Effect_30030_Skill_1::OnShow(const std::any& userData) {
    GameEffect::OnShow(userData);
    particle = GetGameObject().GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* particles = particle.Get()) particles->Play();
}

void Effect_30030_Skill_1::OnUpdate(float elapse, float realElapse) {
    GameEffect::OnUpdate(elapse, realElapse);
    if (!Available() || !m_EffectData) return;
    if (m_LifeTimer >= m_EffectData->PlayTime)
        if (engine::ParticleSystem* particles = particle.Get()) particles->Stop();
}

void Effect_30030_Skill_1::OnHide(bool isShutdown, const std::any& userData) {
    GameEffect::OnHide(isShutdown, userData);
    // Covers an effect hidden before PlayTime is reached, which OnUpdate has not stopped yet.
    if (engine::ParticleSystem* particles = particle.Get()) particles->Stop();
}

void Effect_30040_Skill_1::OnShow(const std::any& userData) {
    GameEffect::OnShow(userData);
    const std::shared_ptr<GameEffectData>& data = EffectData();
    m_Speed = data ? data->SpeedModulus : 0.f;
    // The object's own control is asked only when the child search finds none, so a single control
    // receives the speed.
    if (auto* range = GetGameObject().FindInChildren<EffectRangeControl>(true))
        range->multipleNum = m_Speed;
    else if (auto* own = GetGameObject().GetComponent<EffectRangeControl>())
        own->multipleNum = m_Speed;
}

void Effect_ChangePlayTime::OnShow(const std::any& userData) {
    GameEffect::OnShow(userData);
    const std::shared_ptr<GameEffectData>& data = EffectData();
    if (data)
        for (engine::ParticleSystem* system : GetGameObject().FindAllInChildren<engine::ParticleSystem>(true))
            if (system->GetGameObject().CompareTag(StretchedTag)) {
                // A LifeTime of 5 gives a duration of 5 and a particle lifetime of 4. Both are set
                // before Play below, so the run starts with the stretched values.
                system->SetDuration(data->LifeTime);
                system->SetStartLifetime(data->LifeTime - 1.f);
            }
    mainParticle = GetGameObject().GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* particles = mainParticle.Get()) particles->Play();
}

} // namespace game
