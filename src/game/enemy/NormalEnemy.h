#pragma once
// The ordinary zombie, the bulk of every wave. It is drawn by the GPU-instanced animation through an
// AnimController and, once born, driven by a six-state machine instead of a behaviour tree: every frame
// the condition check of the battle mode picks Dead, Attack, Charm, Seek, WanderToTarget or Idle (in
// that priority), and the machine follows it. It steers once every few frames (AIUtility), strikes at
// half of each attack cycle when its target is within its damage distance, and shows its death by the
// lethal hit's type.
//
// Birth runs at the end of the frame it is asked for: a standing or climbing monster off the walkable
// area looks for a point on it in growing circles, at most BornSearchAttempts times; after that it is
// born where it stands with its agent off, and an error names it. It still fights and can be killed.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "framework/Fsm.h"
#include "game/enemy/MeleeEnemy.h"

namespace engine {
class InstancedAnimation;
class NavAgent;
class Collider;
} // namespace engine

namespace bt {
class TreeComponent;
}

namespace game {

class AnimController;
class DamageControl;
class EnemyBody;
class LockControl;
class NormalEnemyStateBase;

// What the machine's states keep of one zombie between their visits: they keep their values between
// spawns and between entries (the attack's timers go on from where the last attack left them).
struct NormalEnemyStateValues {
    int wanderSeekCount = 0;
    int seekSeekCount = 0;
    float attackAniSpeed = 0.f;
    float attackAllAnimTime = 0.f;
    float attackAniAttackTime = 0.f;
    float attackTimeCount = 0.f;
    float deadAllAnimTime = 0.f;
    bool attackCanAttack = false;
    bool deadSunk = false;
};

class NormalEnemy : public MeleeEnemy {
public:
    // Attempts of the birth search for a walkable point before the monster is born where it stands.
    static constexpr int BornSearchAttempts = 10;
    static constexpr int BornSampleTries = 5;
    static constexpr const char* DefaultPrefix = "ZB001";

    NormalEnemy();
    ~NormalEnemy() override;

    // ---- Birth and the state machine ----
    void EnemyToBeBorn() override;
    // Only the plain zombie itself, not its shape-drawn kind.
    bool HidesHitNumberOnHeroes() const override;
    void ShowRenderer(bool isActive) override;
    // The variant look on or off (the elites' strengthening skills switch it on).
    void SetVariant(bool isOpen, int variantIndex);
    void InitVariant() { SetVariant(false, 0); }
    // The climb-out dust: only a climbing monster, 20013 in a dust scene, else 20001.
    void BirthEffect();

    // Turns half the way toward the agent's steering target; true once facing it within 3 degrees.
    bool UpdateAgentRotate();
    void AgentRotateToTarget();
    int GetIdleType() const;
    void CreateEnemyState();
    void ClearAi();
    fw::Fsm<NormalEnemy>* StateMachine() const { return m_EnemyStates; }
    NormalEnemyStateValues& StateValues() { return m_StateValues; }
    const NormalEnemyStateValues& StateValues() const { return m_StateValues; }

    // ---- Animation ----
    void PlayAnimation(const std::string& aniName, float crossFadeTime) override;
    // A walk clip's speed factor times the animation speed multiple.
    float AnimationSpeed(const std::string& animName) override;
    void SetPlaySpeed(float speed) override;
    float CurAnimationTime() override;
    float AssignAnimationTime(const std::string& aniName) override;
    int GetAttackAniType() override;
    int GetRunAniType() override;
    int GetWalkAniType() override;
    int GetDeathAniType() override;
    int GetBornAniType() override;
    int GetHurtAniType(const std::shared_ptr<DamageInfo>& damageInfo) override;

    // ---- Hits, control effects and death ----
    void ApplyDamage(const std::shared_ptr<DamageInfo>& applyDamageInfo) override;
    void ProDamage(const std::shared_ptr<DamageInfo>& applyDamageInfo);
    // The death presentation, chosen by the lethal hit.
    virtual void AfterDead(const std::shared_ptr<DamageInfo>& damageInfo);
    // Runs the presentation a deferred death queued.
    void DeadEffect(const std::shared_ptr<DamageInfo>& damageInfo) { AfterDead(damageInfo); }
    void Frozen(bool isFreeze) override;
    void Dizziness(bool isDizziness) override;
    void Paralysis(bool isParalysis) override;
    void FrozenReduceSpeed(bool isFreezeReduceSpeed) override;
    void StopAction() override;
    void ResumeAction() override;
    void StopMove() override;
    void ResumeMove() override;
    void BackToAttack(float backDis) override;
    void UpToAir(float upDis, float maxHeight) override;
    void BackToGround() override;
    void CharmEnemy(engine::GameObject* target) override;
    void FindTarget(engine::GameObject* target, bool isWander) override;
    void PlayHitSound(const std::shared_ptr<DamageInfo>& damageInfo) override;
    using Enemy::PlayHitSound;
    void BoomSound();
    bool IsShowFlyText() override { return true; }
    bool IsQuickLockTarget() override;
    void UpdateDefenseDurabilityEffect() override { Enemy::UpdateDefenseDurabilityEffect(); }

    // ---- State ----
    // Every zombie's clips share one prefix, which nothing changes: one copy for the kind.
    static inline const std::string m_Prefix{DefaultPrefix};
    BrokenType m_BrokenType = BrokenType::NONE;
    bool m_IsBroken = false;
    int m_RunAniType = 0;
    int m_AttackAniType = 0;
    int m_WalkAniType = 0;
    float m_NavSpeed = 0.f;
    float m_AnimationSpeed = 1.f;
    bool m_IsPlayHitSound = false;
    bool m_IsDustScnen = false;
    bool m_IsVariant = false;
    float m_waitDamageTimes = 0.f;
    bool m_IsChangedCluster = false;
    static inline const std::vector<int> bloodSounds{20504, 20505, 20506};

    engine::InstancedAnimation* AnimInstancing() const;
    engine::NavAgent* Agent() const;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void ProDead(const std::shared_ptr<DamageInfo>& damageInfo) override;
    void InitProperty() override;
    void RandomRotate();
    void InitAiData();
    void EnemyBorn();

    // A stun or paralysis starting (idle clip, movement stopped 0.13 s later) or ending (movement back
    // unless another effect still holds the monster).
    void HoldStill(bool isHeld, bool& heldFlag, BuffType buffType);
    // The birth search: true when the monster stands on the walkable area afterwards.
    bool SearchBornPoint(float radiusGrowth);

    engine::Ref<engine::InstancedAnimation> m_AnimaInstancing;
    engine::Ref<AnimController> m_AnimController;
    engine::Ref<EnemyBody> m_EnemyBody;

private:
    friend class NormalEnemyStateDead;
    engine::Routine DelayBorn();
    engine::Routine WaitForDamage(std::shared_ptr<DamageInfo> applyDamageInfo);
    engine::Routine StopMoveLater(float seconds);

    fw::Fsm<NormalEnemy>* m_EnemyStates = nullptr;
    NormalEnemyStateValues m_StateValues;
};

// The skeletons: normal zombies with a bone body. No blood marks, one fixed size, their own hit spark,
// and a death that leaves the body to the death clip: 11 after an explosion, else one of 8 to 10 (the
// second kind always 8).
class NormalEnemy_Skeleton : public NormalEnemy {
public:
    static constexpr float FixedScale = 1.3f;
    static constexpr int HitEffect = 20016;
    static constexpr int BoomDeathClip = 11;
    static constexpr float DeathSoundPercent = 40.f;

    void ApplyDamage(const std::shared_ptr<DamageInfo>& applyDamageInfo) override;
    int GetDeathAniType() override;
    void PlayHitEffect(const std::shared_ptr<DamageInfo>& damageInfo) override;
    void AfterDead(const std::shared_ptr<DamageInfo>& damageInfo) override;

    bool isBoomDead = false;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void InitProperty() override;
};

class NormalEnemy_Skeleton_1 : public NormalEnemy_Skeleton {
public:
    int GetDeathAniType() override;
};

// The cheap stand-in a low-quality battle shows for every normal monster and for the dog: a coloured
// sphere with a foot shadow, no animation, no tree and no state machine. It runs straight at its target
// every frame, hits by contact once every AttackSpeed seconds (the first contact hits at once), slows
// to a crawl when the crowd ahead of it is thick, and shrinks (or, for "Normal_14", melts) away when it
// dies. Size and colour follow the asset of the monster it stands for.
//
// Contact opens its attack gate: a collider tagged "Player" entering its trigger opens it and leaving
// closes it. In the mini-gun mode an "Obstructions" collider entering opens it too (the squad hides
// behind the obstructions there, and the shape keeps beating on one once it reached it); elsewhere an
// obstruction never opens it, so a shape that brushed a wall cannot hit a hero far away.
class NormalEnemy_Shape : public Enemy {
public:
    static constexpr const char* ClipProperty = "_Clip";
    static constexpr const char* ShadowProperty = "_Shadow";
    static constexpr const char* ColorProperty = "_Color";
    static constexpr float CrowdCastRadius = 0.4f;
    static constexpr float CrowdCastDistance = 0.6f;
    static constexpr float CrowdSpeed = 0.01f;
    static constexpr float MiniGunShrink = 0.6f;
    static constexpr float MeltSeconds = 0.5f;
    static constexpr float ShrinkSeconds = 0.3f;

    NormalEnemy_Shape();
    ~NormalEnemy_Shape() override;

    void EnemyToBeBorn() override;
    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override;
    bool IsShowFlyText() override { return true; }
    void SetShapeFactor() override {}
    void OnDead() override;
    void PlayHitEffect(const std::shared_ptr<DamageInfo>& damageInfo) override { (void)damageInfo; }
    // The shape shows nothing more at its death.
    virtual void AfterDead(const std::shared_ptr<DamageInfo>& damageInfo) { (void)damageInfo; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Renderer on or off; with changeColor the body takes the colour. Nothing without a renderer.
    void SetRender(bool enable, bool changeColor = false, const engine::Color& color = {});
    // The shadow under the shape: always its own, whatever the quality (the shape only plays at low).
    void ShowShadow(bool isShow);
    // Where the shape runs to now; none without a target.
    std::optional<engine::Vector3> GetTargetPos();
    void OnAttack();

    engine::Vector3 transformLocalPosition{0.f, 0.05f, 0.f};
    engine::Vector3 transformLocalScale{1.5f, 1.f, 1.5f};
    bool IsCheckCrowd = true;
    // The shape's own attack gate (the targetable's flag of that name is the child trigger's).
    bool IsCanAttack = false;
    engine::Ref<engine::MeshRenderer> mRender;
    engine::MaterialPropertyBlock mpb;
    engine::Ref<engine::Transform> Sphere;
    std::vector<engine::Ref<engine::GameObject>> targets;
    engine::Ref<engine::Transform> Attacktarget;
    engine::Ref<DamageControl> m_MiniGunAttack;
    int m_SeekCount = 0;
    float m_AttackInterval = 0.f;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void ProDead(const std::shared_ptr<DamageInfo>& damageInfo) override;

private:
    void InitShape();
    void InitSize();
    void OnUpdateAI(float dt);
    // The monster row's attack interval (the data's when there is no row).
    float RowAttackSpeed() const;
    // The obstruction within attack distance, the last of the list winning.
    void SearchObstruction();
    void Extinction_Melting();
    void Extinction_Scale();

    std::array<engine::RayHit, 4> results{};
};

} // namespace game
