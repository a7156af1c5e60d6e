#pragma once
// Every monster: a targetable object of the "Enemy" group, shown from an EnemyData. The base holds what
// all monsters share: its navigation agent, obstacle, collider and off-mesh-link mover, an optional
// behaviour tree (given the external tree its row's BehaviorType names), a floating-number queue, a foot
// shadow, an optional defence-durability bar, the sound and effect hooks the animations call, the hit
// reaction, the control effects and their immunities, the death decision and the death announcement,
// made once per spawn and delivered at once (never for a monster a mode's script made, never for a
// clean-up hide).
//
// The kinds (normal, special, elite, boss) process their own hits and run their own deaths through the
// virtual operations below; the behaviour-tree tasks drive the monster through them too. Every routine a
// monster starts stops when it is hidden.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "behavior/TreeComponent.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "game/base/SingletonBase.h"
#include "game/enemy/AgentLinkMover.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/FootShadow.h"
#include "game/entity/FlyTextController.h"
#include "game/entity/HPController.h"
#include "game/entity/TargetableObject.h"
#include "game/scene_art/triggers/IOverturnTarget.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class Enemy;

// The external trees a monster asset may run, by its row's BehaviorType. Authored on the asset as
// "ExternalBehaviors": a list of tree asset paths.
class EnemyBehaviorTreeConfig : public engine::Behaviour {
public:
    EnemyBehaviorTreeConfig() = default;
    EnemyBehaviorTreeConfig(const EnemyBehaviorTreeConfig& other)
        : Behaviour(other), ExternalBehaviors(other.ExternalBehaviors) {}

    // None (empty) for an empty list; otherwise the entry at behaviorType held to 0 .. count - 1, so a
    // type beyond the list gives the last tree.
    std::string GetExternalBehavior(int behaviorType) const;
    void Load(const nlohmann::json& fields) override;

    std::vector<std::string> ExternalBehaviors;
};

// Where the monsters' external trees come from: the game's tree library, set at start-up. A tree once
// loaded is kept until the next Set: a new loader may build over other tasks, so the trees of the old
// one go (a monster's tree component shares the tree it was given and keeps running it).
class EnemyTreeLibrary : public SingletonBase<EnemyTreeLibrary> {
public:
    using Loader = std::function<std::shared_ptr<const bt::TreeAsset>(const std::string& path)>;
    // A null loader leaves the library without one.
    void Set(Loader loader) {
        m_Loader = std::move(loader);
        m_Trees.clear();
    }
    // The tree of the path; null (with an error naming the path) when it is missing, does not load or
    // there is no loader.
    std::shared_ptr<const bt::TreeAsset> Load(const std::string& path);

private:
    Loader m_Loader;
    std::map<std::string, std::shared_ptr<const bt::TreeAsset>, std::less<>> m_Trees;
};

// Whether a monster may lock on to the squad at once, without a search by sight.
class ICommonEnemyBehaviourStrategy {
public:
    virtual ~ICommonEnemyBehaviourStrategy() = default;
    virtual bool IsCanQuickLockTarget(Enemy& enemy) = 0;
};

// A trigger-made monster always may; a natural one when the mode's target number is at most
// BATTLE_MonsterNum_Min or the activated number above BATTLE_MonsterNum_Max. Keeps no state.
class CommonEnemyBehaviourStrategy final : public ICommonEnemyBehaviourStrategy {
public:
    bool IsCanQuickLockTarget(Enemy& enemy) override;
};

class Enemy : public TargetableObject, public IOverturnTarget {
public:
    Enemy();
    ~Enemy() override;

    // The tree variable whose value names the tree event every hit sends.
    static constexpr const char* Event_BeingAttack_Name = "Event_BeingAttack_Name";

    // ---- Properties ----
    const std::shared_ptr<EnemyData>& GetEnemyData() const { return m_EnemyData; }
    int MonsterId() const { return m_EnemyData ? m_EnemyData->MonsterId() : 0; }
    EnemyType GetEnemyType() const { return m_EnemyData ? m_EnemyData->m_EnemyType : EnemyType::NORMAL; }
    EnemyRallyType GetRallyType() const {
        return m_EnemyData ? m_EnemyData->RallyType : EnemyRallyType::WALK;
    }
    engine::GameObject* GetRallyPointObject() const { return m_RallyPointObject.Get(); }
    void SetActive(bool active) {
        if (m_EnemyData) m_EnemyData->IsActive = active;
    }
    bool IsDeaded() const { return m_IsDeaded; }
    bool IsFireDieEvent() const { return m_IsFireDieEvent; }
    bool IsFreezing() const { return m_IsFreezing; }
    bool IsDizziness() const { return m_IsDizziness; }
    bool IsCanDropItemOrExp() const { return m_IsCanDropItemOrExp; }
    void SetCanDropItemOrExp(bool can) { m_IsCanDropItemOrExp = can; }
    // The agent is enabled and on an off-mesh link.
    bool IsOffLink() const;
    // The agent is enabled and its remaining distance is exactly 0.
    bool IsArrive() const;
    int DefenseDurability() const { return m_DefenseDurability; }
    int AtkCount() const { return m_AtkCount; }
    bool IsCanKnockDown() const { return m_IsCanKnockDown; }
    float InjuryFreeRate() const { return m_InjuryFreeRate; }
    void SetInjuryFreeRate(float rate) { m_InjuryFreeRate = rate; }
    const engine::Vector3& BackDisVec() const { return m_BackDisVec; }
    int DizzinessEffectId() const { return dizzinessEffID; }
    AgentLinkMover* GetAgentLinkMover() const { return m_AgentLinkMover.Get(); }
    FlyTextController* GetFlyTextController() const { return m_FlyTextController.get(); }
    bt::TreeComponent* GetBTree() const { return m_BTree.Get(); }
    engine::NavAgent* GetNavMeshAgent() const { return m_NavMeshAgent.Get(); }
    FootShadow* GetFootShadow() const { return m_FootShadow.Get(); }
    DurabilityBarController* GetDurabilityBar() const;

    // ---- Operations of the enemy managers ----
    // Hides the monster; a clean-up hide (isClear) announces no death.
    void HideSelf(bool isClear);
    using SceneEntity::HideSelf;
    // Empties the HP through the attributes; the death follows from the next HP check.
    void EnemyDie();
    // Moves the monster to pos unless it is on an off-mesh link.
    void UpdateOutSpecifyRangePos(const engine::Vector3& pos);

    // ---- Components ----
    // Each sets the component's enabled flag only when it differs; a missing component is skipped.
    // Disabling the tree ends its behaviour first; enabling starts it after.
    void EnableBTree(bool isEnable);
    void EnableAgent(bool isEnable);
    void EnableCollider(bool isEnable);
    void EnableObstacle(bool isEnable);

    // ---- Navigation ----
    // Starts the crossing of the off-mesh link at the run speed; without a mover logs the warning
    // "没有AgentLinkMover组件" and does nothing.
    void AgentLinKMove(OffMeshLinkMoveMethod method);
    // Whether the drop exceeds 1.3: from the monster's own height (isSelf) or the link's start, to the
    // link's end.
    bool IsDropDownHeight(bool isSelf) const;
    // The direct children of the object named by the data's PatrolPoint, in child order; none when it is
    // missing or has no children.
    std::vector<engine::GameObject*> GetPatrolPoints() const;
    // Gives the tree the variables it declares of the enemy's data: speeds, distances, patrol points,
    // cluster and knock-down.
    void SetTreeVariablesFromData();
    // Sets the tree variable "SeekSpeed" when the tree has it.
    void SetEnemySeekSpeed(float speed);

    // ---- Skills ----
    // Registers the DRMonsterSkill row as a skill (a second registration throws the registry's error).
    void AddSkill(int skill_id);
    // The usable skill whose row admits the current HP ratio and the distance, by priority; 0 for none.
    int GetOneValidSkill(float distance);
    // True with inputRate percent chance (a roll of 1 to 100 is at most inputRate).
    static bool GetProbability(float inputRate);

    // ---- Sounds ----
    // Plays the row in the zombie group and answers its serial; nothing below id 1, or when probability
    // is at most 99 and the percent roll fails. A missing row logs a warning and plays nothing.
    std::optional<int> PlaySound(int soundId, float probability);
    // Whether PlaySound would play: the id and the roll alone.
    static bool IsSoundPlayed(int soundId, float probability);
    void PlayRoarSound();
    void PlayHitSound();
    void PlayDeathSound();
    void PlayDropDownSound();
    // The named hooks the animation events call.
#define GAME_ENEMY_NAMED_SOUNDS(X)                                                                           \
    X(PlayShieldDefenseSound, 30101)                                                                         \
    X(PlayShieldAttackSound, 30102)                                                                          \
    X(PlayShieldBeHitSound, 30103)                                                                           \
    X(PlayEliteTankBornSound, 40201)                                                                         \
    X(PlayEliteTankDeathSound, 40202)                                                                        \
    X(PlayEliteTankSkill1Sound, 40203)                                                                       \
    X(PlayEliteTankSkill2Sound, 40204)                                                                       \
    X(PlayEliteTankSkill2EndSound, 40205)                                                                    \
    X(PlayBossChainsawShowDownSound, 50101)                                                                  \
    X(PlayBossChainsawSawStartSound, 50102)                                                                  \
    X(PlayBossChainsawRoarSound, 50103)                                                                      \
    X(PlayBossChainsawDeathSound, 50104)                                                                     \
    X(PlayBossChainsawChopSound, 50105)                                                                      \
    X(PlayBossChainsawSpinSound, 50106)                                                                      \
    X(PlayBossChainsawFlyChopSound, 50107)                                                                   \
    X(PlayBossChainsawFlyChopDownSound, 50108)                                                               \
    X(PlayBossChainsawFlameSound, 50109)                                                                     \
    X(PlayBossChainsawFireChopSound, 50110)                                                                  \
    X(PlayBossChainsawFireChop1Sound, 50115)                                                                 \
    X(PlayBossChainsawFireSpinSound, 50111)                                                                  \
    X(PlayBossChainsawFireFlyChopSound, 50112)                                                               \
    X(PlayBossChainsawFireDownSound, 50113)                                                                  \
    X(PlayBossChainsawFirePitSound, 50114)
#define GAME_ENEMY_NAMED_SOUND_DECL(Name, Id)                                                                \
    void Name() {                                                                                            \
        PlaySound(Id, 100);                                                                                  \
    }
    GAME_ENEMY_NAMED_SOUNDS(GAME_ENEMY_NAMED_SOUND_DECL)
#undef GAME_ENEMY_NAMED_SOUND_DECL

    // ---- Effects ----
    void DropDownEffect();
    void BoomDeathEffect(const engine::Vector3& attackPos);
    void MachineGunEffect(const engine::Vector3& attackPos);
    void Effect_BrokenHand();
    void SelfBoomEffect();
    void VariantEffect();
    void FreezeBodyBrokenEffect();
    // The hit's death blood at high battle quality (3 s at the monster); answers true in every case.
    bool Effect_DeathBlood(const std::shared_ptr<DamageInfo>& damageInfo);
    void PlayEffect(int effectId, const engine::Vector3& pos) {
        (void)effectId;
        (void)pos;
    }
    // The foot shadow shows only while the monster is shown and at quality setting 1.
    void ShowShadow(bool isShow);

    // ---- Hits and control effects ----
    // Whether the monster may move again when a buff of buffType ends.
    bool IsCanResume(BuffType buffType) const;
    // One floating number over the monster: a gain in green, a loss in white (yellow when critical).
    void AddHPFlyText(int offsetHp, bool isCrit);

    // ---- Defence durability ----
    void SetDefenseDurability(int durability);
    // Asked once per hit that has damage: whether it may take HP. Every 10th ordinary hit, or every
    // explosion, removes a point; no hit takes HP while a point is left.
    bool CheckDefenseDurability(DamageType damageType);
    void AddDurabilityBar();
    void HideDurabilityBar();
    void UpdateDefDurabilityValue();
    void SetEnemyCanKnockDown(bool isKnockDown);

    // ---- Death ----
    void CheckFeezeDead(const std::shared_ptr<DamageInfo>& damageInfo);
    // True when a time stop postponed the death.
    bool CheckStopTimeDead();
    // The announcement: once per spawn, never for a monster created as NPC.
    void DeathResponse(bool isNormal);
    // At the end of a death clip: a visible body sinks by downDis over downTime and is hidden; an
    // invisible one is hidden at once. Then the tree is disabled.
    void DeathEffect();

    // ---- Overrides of the targetable slots ----
    void AddMaxHp(bool isAddMaxHp) override;
    void Frozen(bool isFreeze) override;
    void Dizziness(bool isDizziness) override;
    void StopTime(bool isStopTime) override;
    using TargetableObject::ConsumeHP;
    // The loss truncated from (1 - injury-free rate) x consumeHp.
    void ConsumeHP(int consumeHp) override;
    // Elites and bosses refuse freeze, stun and paralysis; normal and special monsters the rose mark.
    void AddBuff(TargetableObject* caster, int buffId, float addTime) override;
    void SetFightState(FightStateEnum type) override;

    // ---- Virtual operations, in slot order (the kinds and the tree tasks override them by slot) ----
    /* 1 */ virtual void BeBomb(const std::shared_ptr<DamageInfo>& damageInfo);
    /* 2 */ virtual void PlayEffect_Event(const std::string& clipName) {
        (void)clipName;
    }
    /* 3 */ virtual void PlayAudio_Event_1(int audioId) {
        PlaySound(audioId, 100);
    }
    /* 4 */ virtual void PlayAudio_Event_2(const std::string& skillName) {
        (void)skillName;
    }
    /* 5 */ virtual void PlayAudio_Event_3(int audioId) {
        PlaySound(audioId, 100);
    }
    /* 6 */ virtual void EnemyBehaviorTreeConfig();
    // The length of the skill's clip when it was released, 0 when it was not.
    /* 7 */ virtual float UseSkill(int skillId, const engine::Vector3& targetPos,
                                   const std::string& actionName);
    /* 8 */ virtual float UseSkill(int skillId, const engine::Vector3& targetPos,
                                   const std::string& actionName, float crossFadeTime);
    /* 9 */ virtual void OnUseSkillEnd() {}
    /* 10 */ virtual void EnemyToBeBorn();
    /* 11 */ virtual void InitTreeVariables() {}
    /* 12 */ virtual void ShowRenderer(bool isActive) {
        ShowShadow(isActive);
    }
    /* 13 */ virtual void BackToAttack(float backDis) {
        (void)backDis;
    }
    /* 14 */ virtual void UpToAir(float upDis, float maxHeight) {
        (void)upDis;
        (void)maxHeight;
    }
    /* 15 */ virtual void BackToGround() {}
    /* 16 */ virtual int GetAttackAniType() {
        return 1;
    }
    /* 17 */ virtual int GetRunAniType() {
        return 1;
    }
    /* 18 */ virtual int GetWalkAniType() {
        return 1;
    }
    /* 19 */ virtual int GetDeathAniType() {
        return 1;
    }
    /* 20 */ virtual int GetHurtAniType(const std::shared_ptr<DamageInfo>& damageInfo) {
        (void)damageInfo;
        return 1;
    }
    /* 21 */ virtual int GetBornAniType() {
        return 1;
    }
    /* 22 */ virtual void PlayAnimation(const std::string& aniName, float crossFadeTime) {
        (void)aniName;
        (void)crossFadeTime;
    }
    /* 23 */ virtual float AnimationSpeed(const std::string& animName);
    /* 24 */ virtual void SetPlaySpeed(float speed) {
        (void)speed;
    }
    /* 25 */ virtual float CurAnimationTime() {
        return 0.f;
    }
    /* 26 */ virtual float AssignAnimationTime(const std::string& aniName) {
        (void)aniName;
        return 0.f;
    }
    /* 27 */ virtual void CharmEnemy(engine::GameObject* target) {
        (void)target;
    }
    /* 28 */ virtual void RidiculeEnemy(engine::GameObject* target);
    /* 29 */ virtual std::string GetAnimationName(int selectType) {
        (void)selectType;
        return {};
    }
    /* 30 */ virtual void PlayHitSound(const std::shared_ptr<DamageInfo>& damageInfo) {
        (void)damageInfo;
    }
    /* 31 */ virtual void FindTarget(engine::GameObject* target, bool isWander) {
        (void)target;
        (void)isWander;
    }
    /* 32 */ virtual void UpdateDefenseDurabilityEffect() {}
    /* 33 */ virtual bool IsShowFlyText() {
        return false;
    }
    /* 34 */ virtual void InitProperty();
    /* 35 */ virtual void SetShapeFactor();
    /* 36 */ virtual void OnHit(const std::shared_ptr<DamageInfo>& damageInfo);
    /* 37 */ virtual void GetHitRepelDir();
    /* 38 */ virtual void HitBehavier(const std::shared_ptr<DamageInfo>& damageInfo);
    /* 39 */ virtual engine::Routine IEHitRepel(std::shared_ptr<DamageInfo> damageInfo);
    /* 40 */ virtual engine::Routine IEDizziness(float time);
    /* 41 */ virtual void OnDead();
    /* 42 */ virtual bool IsQuickLockTarget();
    /* 43 */ virtual void PlayHitEffect(const std::shared_ptr<DamageInfo>& damageInfo);
    /* 44 */ virtual void ProDead(const std::shared_ptr<DamageInfo>& _damageInfo) {
        (void)_damageInfo;
    }
    /* 45 */ virtual void BoomDead(const std::shared_ptr<DamageInfo>& damageInfo);
    /* 46 */ virtual void MachineGunDead(const std::shared_ptr<DamageInfo>& damageInfo);

    // The animation events of the instancing runtime arrive as messages of the hook's name: the string
    // parameter goes to PlayEffect_Event and PlayAudio_Event_2, the integer one to PlayAudio_Event_1/3.
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

    // ---- Fields ----
    float downDis = 1.f;
    float downTime = 3.f;
    int ShowSoundId = 0;
    int AttackSoundId = 0;
    int DieSoundId = 0;
    // The roar and hit sound lists are the same for every enemy and never change: one copy for all.
    static constexpr std::array<int, 6> RoarSounds1{10001, 10002, 10003, 10004, 10005, 10006};
    static constexpr std::array<int, 6> RoarSounds2{10025, 10026, 10058, 10059, 10060, 10061};
    static constexpr std::array<int, 6> hitSounds1{10007, 10008, 10009, 10010, 10011, 10012};
    static constexpr std::array<int, 6> hitSounds2{10027, 10028, 10029, 10062, 10063, 10064};
    bool IsOverturn = false;
    void SetOverturn(bool overturn) override {
        IsOverturn = overturn;
    }
    bool IsHurtting = false;
    bool IsBorn = false;
    bool IsCharm = false;
    engine::Ref<engine::GameObject> CharmObject;
    bool IsCanUsedSkill = true;
    bool IsSpecialDead = false;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

    // The hit as the kinds process it, in order: a copy of the record, the damage-taken scaling, the
    // formula (unless real or ignoring defences) and the shields, the skill's damage report, the HP when
    // the durability lets the hit through, the hit's buffs, the floating number; then the hit reaction
    // on the record as received (HitBehavier after OnHit when withHitBehaviour); then, without HP, the
    // death decision. Ignored while invincible, inactive or dead.
    void TakeHit(const std::shared_ptr<DamageInfo>& damageInfo, bool withHitBehaviour);
    // After a lethal hit: the frozen-death wait, the time-stop postponement, or ProDead.
    void DeathDecision(const std::shared_ptr<DamageInfo>& damageInfo);
    engine::Routine FreezeDead(std::shared_ptr<DamageInfo> _damageInfo);
    void SendHitEventToTree(const std::shared_ptr<DamageInfo>& damageInfo);
    void NotifityRole(const std::shared_ptr<DamageInfo>& damageInfo);
    // The pooled effect data of the id at the monster, with the scale and lifetime.
    int ShowHookEffect(int effectId, float scale, float lifeTime, bool faceBackward);
    void StopOwnRoutine(engine::RoutineHandle& handle);
    engine::Routine HideAfter(float seconds);

    // The members lie in an order that leaves no gaps between them.
    int dizzinessEffID = 0;
    std::shared_ptr<EnemyData> m_EnemyData;
    engine::Ref<engine::GameObject> m_RallyPointObject;
    bool m_IsQuackLockTarget = false;
    bool m_IsFreezing = false;
    bool m_IsDizziness = false;
    bool m_IsParalysis = false;
    bool m_IsDeaded = false;
    bool m_IsFireDieEvent = false;
    bool m_IsClearHide = false;
    engine::RoutineHandle m_FeezeCoroutine;
    float m_InjuryFreeRate = 0.f;
    int m_DefenseDurability = 0;
    int m_AtkCount = 0;
    int m_DefAtkCountMax = 10;
    engine::Vector3 m_BackDisVec;
    bool m_IsLoadDefenseDurability = false;
    bool m_IsCanKnockDown = false;
    bool m_IsCanDropItemOrExp = true;
    std::unique_ptr<FlyTextController> m_FlyTextController;
    engine::Ref<game::EnemyBehaviorTreeConfig> m_BehaviorConfig;
    engine::Ref<bt::TreeComponent> m_BTree;
    engine::Ref<engine::NavAgent> m_NavMeshAgent;
    engine::Ref<engine::NavObstacle> m_NacMeshObstacle;
    engine::Ref<engine::Collider> m_Collider;
    engine::Ref<AgentLinkMover> m_AgentLinkMover;
    // The strategy keeps no state of its own: every enemy points at one shared copy (none before OnInit).
    ICommonEnemyBehaviourStrategy* m_CommonEnemyBehaviourStrategy = nullptr;
    engine::Ref<DurabilityBarController> m_Durability;
    engine::Ref<FootShadow> m_FootShadow;
    engine::RoutineHandle CoHitRepel;
    engine::RoutineHandle CoDizziness;
};

} // namespace game
