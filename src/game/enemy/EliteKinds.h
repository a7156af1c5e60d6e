#pragma once
// The elite kinds: each adds its look, the effects its clips call for at authored moments, and some a
// mechanic of their own. A monster row names its kind in ClassName.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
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

// Burns itself with its own skill, leaving fire on its clip's "AddResidue" events while it burns, and
// explodes when it dies, burning or not.
class Elite_Arsonist : public EliteEnemy {
public:
    static constexpr int FireResidue = 2009;
    static constexpr int BoomSoundId = 30301;

    void PlayEffect_Event(const std::string& clipName) override;
    void OnDead() override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;
    // Its suicide skill empties its HP; the death watch then lets it explode.
    void BoomSelf();
    void ShootEffect();
    void BoomSound();

    // Set by its self-combustion skill; cleared at every show.
    bool isSelfCombustion = false;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
};

// Bursts when it dies and splits in two smaller spiders of its split kind while its split skill is ready;
// three sizes by its split count, the smallest keeping its body after death.
class Elite_DustSpider : public EliteEnemy {
public:
    static constexpr int SplitSkill = 30061;
    static constexpr int BurstSkill = 30062;
    static constexpr int m_EffectIdProbability = 20;

    void OnHit(const std::shared_ptr<DamageInfo>& damageInfo) override;
    void OnDead() override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;
    // Every skinned mesh among its children on.
    void ModelShow();

    // The monster kind of the children of a split, by the kind that splits.
    static const std::map<int, int>& SplitIds();

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    std::vector<engine::Ref<engine::GameObject>> ModelList;
};

class Elite_Hunter : public EliteEnemy {
public:
    void PlayEffect_Event(const std::string& clipName) override;
    void PlayAudio_Event_1(int audioId) override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;
    void Skill_1_1_Event();
    void Skill_1_3_Event();
    void Skill_2_Event();
};

class Elite_MechMan : public EliteEnemy {
public:
    void PlayEffect_Event(const std::string& clipName) override;
    void PlayAudio_Event_1(int audioId) override;

protected:
    void OnShow(const std::any& userData) override;
};

// Hands that glow with the colour of each of its skills; a cast puts the hand's glow out until the clip
// lights it again.
class Elite_Priestess : public EliteEnemy {
public:
    void PlayEffect_Event(const std::string& clipName) override;
    void PlayAudio_Event_1(int audioId) override;
    void ShowRenderer(bool isActive) override;
    void OnDead() override;
    // Loads the glow the model maps to the clip onto its hand ("Skill_1" the right, the others the left).
    void AddEffect_Hand(const std::string& skillClipName);

    // The clip of each of its skills.
    static const std::map<int, std::string>& SkillToEffectDic();
    engine::ParticleSystem* RightGlow() const { return skill_R.Get(); }
    engine::ParticleSystem* LeftGlow() const { return skill_L.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    void SetGlow(engine::ParticleSystem* glow, bool on);
    void AddSkillEffect2(const std::string& clipName);

    engine::Ref<engine::Transform> L_Figner;
    engine::Ref<engine::Transform> R_Figner;
    engine::Ref<engine::ParticleSystem> skill_R;
    engine::Ref<engine::ParticleSystem> skill_L;
    int m_ShowSerial = 0;
};

// Leaves a trail of black fog: StartSkillOne blocks its skills for the phase and drops fog every second.
class Elite_Smoker : public EliteEnemy {
public:
    static constexpr int FogResidue = 1004;
    static constexpr float m_Scale = 1.2f;

    void PlayEffect_Event(const std::string& clipName) override;
    void PlayAudio_Event_1(int audioId) override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;
    void StartSkillOne(float MaxTime);
    void Skill_1_Event();
    void Skill_2_Event();

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    float Skill_1_Time = 0.f;
    float Skill_1_MaxTime = 0.f;
    float Skill_1_Rate = 1.f;
    float Skill_1_RateTime = 0.f;
    float ResidueTime = 0.f;
};

class Elite_Tank : public EliteEnemy {
public:
    void PlayEffect_Event(const std::string& clipName) override;
    void PlayAudio_Event_1(int audioId) override;
};

// Lays a lasting debuff on the squad when it comes, while its third skill is ready, and lifts it when it
// dies.
class Elite_Witcher : public EliteEnemy {
public:
    static constexpr int SKILL_ID_ONE = 30051;
    static constexpr int SKILL_ID_TWO = 30052;
    static constexpr int SKILL_ID_THREE = 30053;
    static constexpr int limitSkill2Count = 2;

    void OnDead() override;
    void LimitingRoles();
    int LimitBuffId() const { return limitSkill2BuffID; }
    size_t LimitedRoles() const { return SkillTargetList.size(); }

protected:
    void OnShow(const std::any& userData) override;

private:
    int limitSkill2BuffID = 0;
    std::vector<engine::Ref<TargetableObject>> SkillTargetList;
};

} // namespace game
