#pragma once
// The elite kinds: each adds its look, the effects its clips call for at authored moments, and some a
// mechanic of their own. A monster row names its kind in ClassName.
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/core/Ref.h"
#include "game/enemy/SkillEnemy.h"

namespace game {

// A car door held as a shield: raised, it takes 0.4 of every hit; it looks worn at 70 % HP and is lost at
// 50 %, when the big man seeks at twice its run speed.
class Elite_BigMan : public EliteEnemy {
public:
    static constexpr float m_NoShieldPer = 0.5f;
    static constexpr float m_HalfShieldPer = 0.7f;
    static constexpr float ShieldInjuryFreeRate = 0.4f;

    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override;
    void PlayEffect_Event(const std::string& clipName) override;
    void PlayAudio_Event_1(int audioId) override;
    // The shield goes down for every skill.
    float UseSkill(int skillId, const engine::Vector3& targetPos, const std::string& actionName) override;
    using EliteEnemy::UseSkill;
    void ShowRenderer(bool isActive) override;
    void FindTarget(engine::GameObject* target, bool isWander) override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

    // The tree raises the shield while it is intact.
    void OpenShield();
    void ShieldVisible(bool visible);

    bool IsBeShield() const { return m_IsBeShield; }
    bool IsHalfWorn() const { return m_IshalfWorn; }
    bool IsShieldRaised() const;
    engine::Renderer* FullShield() const { return m_FullShield.Get(); }
    engine::Renderer* HalfShield() const { return m_HalfShield.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    void RaiseShield(bool raised);

    bool m_IsBeShield = true;
    bool m_IshalfWorn = false;
    engine::Ref<engine::GameObject> m_ShieldObj;
    engine::Ref<engine::Renderer> m_HalfShield;
    engine::Ref<engine::Renderer> m_FullShield;
};

// Explodes as it dies while its explosion skill is ready: its tree plays "Skill_2", whose event blasts the
// squad and leaves a fire ring; the body goes once the clip has run.
class Elite_Boomer : public EliteEnemy {
public:
    static constexpr int ExplosionSkill = 30042;

    void PlayEffect_Event(const std::string& clipName) override;
    void OnDead() override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;
    // Effect 300130 flies from "SkillStartPos" toward the locked target.
    void ShootEffect();

    bool IsSpecialDying() const { return m_IsSpecialDead; }
    float Skill2TimeLeft() const { return m_Skill2Time; }

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    void Explode();

    float m_Skill2Time = 0.f;
    bool m_IsSpecialDead = false;
};

} // namespace game
