#pragma once
// Effect classes that extend the game effect's show and update. A ray or road effect follows its
// FollowObject while it is at most FollowTime old, plays its particles from the show and stops them once
// it is FollowTime + 2 s old, and with them its fire road (whose ring buffers then die out); the
// set-play-time effect stops its particles once it is PlayTime old. All of them are hidden by the base
// lifetime. Effect_ChangePlayTime stretches the systems tagged "OperationTime" to its lifetime (the
// invincibility effect). Effect_30040_Skill_1 is the effect the flying shot is shown
// in; it flies at the effect data's speed modulus.
#include "engine/core/Ref.h"
#include "game/entity/GameEffect.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EffectFireRoad;

class EffectSkillRay : public GameEffect {
public:
    float StopPlayTime() const { return stopPlayTime; }

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

    engine::Ref<engine::ParticleSystem> m_particle;
    engine::Ref<EffectFireRoad> _fireRoad;
    float stopPlayTime = 0.f;
};

// The boss's fire road behaves as the ray does.
class EffectSkillRoad : public EffectSkillRay {};

class Effect_30030_Skill_1 : public GameEffect {
protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    engine::Ref<engine::ParticleSystem> particle;
};

// The effect the flying shot is shown in.
class Effect_30040_Skill_1 : public GameEffect {
public:
    float Speed() const { return m_Speed; }

protected:
    void OnShow(const std::any& userData) override;

private:
    float m_Speed = 0.f;
};

class Effect_ChangePlayTime : public GameEffect {
public:
    static constexpr const char* StretchedTag = "OperationTime";

protected:
    void OnShow(const std::any& userData) override;

    engine::Ref<engine::ParticleSystem> mainParticle;
};

} // namespace game
