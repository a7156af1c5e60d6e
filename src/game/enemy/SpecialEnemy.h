#pragma once
// The special monsters: GPU-instanced like the zombies, with a floating health bar at a height of their
// kind and their own hit and death paths. Most kinds are driven by the behaviour tree their row's
// BehaviorType names; two (the dog and the investigator) are driven by a six-state machine instead.
//
// A hit: free hits absorb it first (never the bomb pickup's blast, skill id -999999); the hit feedback
// plays at once; a floating hit takes its HP only after its delay. The damage goes through the formula
// and the shields unless it is real, and takes HP without the durability bar or floating numbers. A
// death on the ground by ordinary damage hides the body that frame; in the air, by a push or near a
// blast it bursts; a far blast pushes it back in half the cases.
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/Fsm.h"
#include "game/enemy/MeleeEnemy.h"

namespace engine {
class InstancedAnimation;
class NavAgent;
class Transform;
} // namespace engine

namespace game {

class AnimController;
class EnemyBody;
class SpecialEnemyStateBase;

// The clip roles a kind names through GetAnimationName.
enum class AnimName {
    Show = 0,
    Up = 1,
    KO = 2,
    Idle = 3,
    Walk = 4,
    Run = 5,
    Atk = 6,
    Hit = 7,
    Die = 8,
    Drop = 9,
    DropUp = 10,
    Jump = 11,
    Paoku = 12,
    Skill = 13,
    Down = 14
};

class SpecialEnemy : public MeleeEnemy {
public:
    SpecialEnemy();
    ~SpecialEnemy() override;

    // The monsters whose bodies take no blood marks.
    static bool IsNoBloodMonster(int monsterId);

    // ---- Birth ----
    void EnemyToBeBorn() override;
    void InitTreeVariables() override;
    // Sets up and starts the six-state machine (the kinds that do not run a tree).
    void InitAiData();
    void ShowRenderer(bool isActive) override;

    // ---- The six-state machine ----
    // The fraction of the attack cycle at which the strike lands.
    virtual float GetPercentOfAttackBefore() { return 1.f; }
    virtual void InitSkill();
    // Turns 0.7 of the way to the aim (the squad when attacking, else the agent's steering target);
    // true when already facing it.
    bool UpdateAgentRotate(bool isAttack);
    void AgentRotateToTarget();
    fw::Fsm<SpecialEnemy>* StateMachine() const { return m_EnemyStates; }

    // ---- Hits and death ----
    void ApplyDamage(const std::shared_ptr<DamageInfo>& info) override;
    void ProDamage(const std::shared_ptr<DamageInfo>& info);
    void OnHit(const std::shared_ptr<DamageInfo>& info) override;
    void OnDead() override;
    void ProDead(const std::shared_ptr<DamageInfo>& info) override;
    virtual void AfterDead(const std::shared_ptr<DamageInfo>& info);
    using TargetableObject::AddHP;
    void AddHP(int amount) override;

    // ---- Control effects ----
    void Frozen(bool isFreeze) override;
    void Dizziness(bool isDizziness) override;
    void FrozenReduceSpeed(bool isFreezeReduceSpeed) override;
    void StopAction() override;
    void ResumeAction() override;
    void StopMove() override;
    void ResumeMove() override;

    // ---- Skills ----
    float UseSkill(int skillId, const engine::Vector3& targetPos, const std::string& actionName) override;
    float UseSkill(int skillId, const engine::Vector3& targetPos, const std::string& actionName,
                   float crossFadeTime) override;
    void OnUseSkillEnd() override {}

    // ---- Movement ----
    void BackToAttack(float backDis) override;
    void UpToAir(float upDis, float maxHeight) override;
    void BackToGround() override;

    // ---- Animation ----
    void PlayAnimation(const std::string& aniName, float crossFadeTime) override;
    void SetPlaySpeed(float speed) override;
    float CurAnimationTime() override;
    float AssignAnimationTime(const std::string& aniName) override;
    void PlayHitSound(const std::shared_ptr<DamageInfo>& damageInfo) override {
        Enemy::PlayHitSound(damageInfo);
    }
    using Enemy::PlayHitSound;
    // The kind's clip name of an AnimName value.
    std::string AnimationName(AnimName name) { return GetAnimationName(static_cast<int>(name)); }

    // ---- Health bar ----
    void AddUIHp(float hpHeight);
    void ShowUIHp(bool show);
    HPController* UIHp() const { return m_ui_Hp.Get(); }
    void ResumeBody();
    void UpdateHp();

    // ---- State ----

    engine::InstancedAnimation* AnimInstancing() const;
    const engine::Vector3& SpecialBackDirection() const { return m_BackDisVec; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void ClearAi();
    void EnemyBorn();
    void CreateEnemyState();

    engine::Ref<EnemyBody> m_EnemyBody;
    engine::Ref<engine::InstancedAnimation> m_AnimaInstancing;
    engine::Ref<AnimController> m_AnimController;
    // Its own knock-back direction: from the last hit towards the body.
    engine::Vector3 m_BackDisVec;
    engine::Ref<HPController> m_ui_Hp;

private:
    engine::Routine DelayedDamage(std::shared_ptr<DamageInfo> info);

    fw::Fsm<SpecialEnemy>* m_EnemyStates = nullptr;
    std::vector<std::unique_ptr<SpecialEnemyStateBase>> m_FsmStateList;
};

} // namespace game
