#pragma once
// The hero layer: a targetable object that walks on the navigation mesh, carries an HP bar and floating
// texts, takes hits through the damage formula with shields, receives relic and talent attributes when
// shown, dies and is revived, and offers the hooks through which star skills take part in hits, kills and
// death. The hero squad (PlayerSystem) is its one subclass; single hero entities use the same class.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/TouchJoystick.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/entity/HPController.h"
#include "game/entity/RoleAnimController.h"
#include "game/entity/RoleData.h"
#include "game/entity/TargetableObject.h"
#include "game/scene_art/triggers/ITriggerTeamMember.h"

namespace game {

class FlyTextController;
class GameTimer;
class RoleMotionController;
class RoleSelectionController;
class RoleSkillChipManager;

// A callback list whose handlers answer a question: the answer of the last one counts (false without
// handlers).
class DeathEventList {
public:
    using Id = uint64_t;
    Id Add(std::function<bool()> fn) {
        m_Handlers.push_back({m_Next, std::move(fn)});
        return m_Next++;
    }
    bool Remove(Id id) {
        return std::erase_if(m_Handlers, [id](const auto& entry) { return entry.first == id; }) > 0;
    }
    void Clear() { m_Handlers.clear(); }
    size_t Count() const { return m_Handlers.size(); }
    bool Invoke() const {
        auto snapshot = m_Handlers;
        bool result = false;
        for (auto& entry : snapshot)
            result = entry.second();
        return result;
    }

private:
    std::vector<std::pair<Id, std::function<bool()>>> m_Handlers;
    Id m_Next = 1;
};

class RoleBase : public TargetableObject, public ITriggerTeamMember {
public:
    static constexpr const char* WEAPON_R = "WeaponR";
    static constexpr const char* WEAPON_L = "WeaponL";
    // The invincibility effect of a revive and of the invincibility chip.
    static constexpr int InvincibleEffectId = 101005;
    // The four footstep sounds: first and second step, first and second back step.
    static constexpr int StepSoundIds[4] = {10045, 10046, 10047, 10048};
    // The app's own vibration class, reached through the platform bridge.
    static constexpr const char* VibratorClass = "com.kabrune58.vibratorlibrary.Vibrator";
    static constexpr int HitVibrateMilliseconds = 30;
    // Real-time seconds a dead hero stays before it is hidden.
    static constexpr float DeathHideSeconds = 5.f;

    RoleBase();
    ~RoleBase() override;

    // ---- Read-outs ----
    const std::shared_ptr<game::RoleData>& GetRoleData() const { return m_RoleData; }
    int TriggerTeamTypeId() const override { return m_RoleData ? m_RoleData->TypeId : 0; }
    engine::NavAgent* NavMeshAgent() const { return m_NavMeshAgent.Get(); }
    RoleAnimController* AnimController() const { return m_AnimController.Get(); }
    RoleAnimEvent* AnimEvent() const { return m_AnimEvent.Get(); }
    RoleMotionController* MotionController() const { return m_MotionController.get(); }
    RoleSelectionController* SelectionController() const { return m_SelectionController.get(); }
    FlyTextController* GetFlyTextController() const { return m_FlyTextController.get(); }
    HPController* HpBarController() const { return m_HpBarController.Get(); }
    // The equipped chips of the hero's skills, built when the hero is shown (null before).
    RoleSkillChipManager* ChipManager() const { return m_ChipManager.get(); }
    const VONewRoleInfo* VORoleInfo() const { return m_RoleData ? &m_RoleData->VORoleInfo() : nullptr; }
    // The data object's type id.
    int RoleId() const;
    float Chip_AttackRoundPercent() const { return m_attackRoundPercent; }
    bool IsMoving() const { return m_IsMoving; }
    // Writing calls OnMoveStateChange.
    void SetMoving(bool moving);
    bool IsDeathHandled() const { return m_IsDeaded; }
    bool IsShowDirTips() const { return m_IsShowDirTips; }
    float MoveSpeedMultipleSeen() const { return moveSpeedMultiple; }

    // ---- Operations ----
    // The data object's IsActive, and the navigation agent to match.
    void SetActivate(bool isActive);
    // Nothing without a data object, in the mini-gun appearance (create type 5), or when the agent is
    // already in that state.
    void EnableNavMeshAgent(bool enable);
    void ShowHp(bool show);
    // Maximum HP, HP and shield to the bar.
    void UpdateHpUI();
    void UpdateCalculateAttribute();
    // Takes maxHp - curHp from HP (a hero that carries its HP from the previous layer).
    void RecoverRememberHp(int curHp, int maxHp);
    // The scripted walk-out at the end of a run: inactive, loop-invincible, no joystick, the agent on and
    // sent to the point (its own speed applies), the model root facing it.
    void MoveToDestination(const engine::Vector3& point, float speed);
    // A game effect on the hero: at its position, turned as the model root, parented to this entity.
    int AddGameEffect(int effectId, float lifeTime);
    // The model root that turns to face a direction: the entity's first child, else the entity itself.
    engine::GameObject& GetRoleAngleGameObj() const;
    // Passes the damage to DoHit (the debug kill).
    void ReduceHP(const std::shared_ptr<DamageInfo>& damageInfo);
    // A negative id throws std::out_of_range naming "soundId".
    void PlaySound(int soundId);
    void PlaySoundRandom(const std::vector<int>& soundIds);
    float GetRelicKillMonsterValue() const { return m_RelicKillMonsterPercent; }
    // Turns the model root to the joystick direction.
    void TowardsInput();
    // Vibrates the device through the app's vibration class (pattern 0, ms; no repeat).
    void Vibrate(int milliseconds);

    // ---- Virtual operations of the targetable layer replaced here ----
    void OnAddBuff(BuffType buffType, BuffEffectEnum buffEffectType) override;
    void OnRemoveBuff(BuffType buffType, BuffEffectEnum buffEffectType) override;
    // The hero hit: the formula (unless REAL), the shields, a final 1 turned into a thousandth of the
    // maximum HP, HP, a vibration, and the HP check at once.
    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override;
    void Frozen(bool present) override;
    void Dizziness(bool present) override;
    void StopTime(bool present) override;
    using TargetableObject::AddHP;
    // The heal: the star-skill boost, the floating number, HP never above the maximum, the bar.
    void AddHP(int value) override;
    void OnBuffAttrChange(const AttributeChanges& changes) override;
    void ResumeAction() override {}
    void StopMove() override;
    // DECAY shields read their numbers as percentages of the maximum HP, FROST shields their number.
    void AddShield(const std::shared_ptr<ShieldData>& shield) override;

    // ---- Virtual operations declared here, in slot order ----
    virtual void Chip_ChangeAttackSpeedMultiple(float percent) { (void)percent; }
    virtual void Chip_Add_Damage_Multiple(float percent) { (void)percent; }
    virtual void Chip_SetAttackRoundPercent(float percent) { (void)percent; }
    virtual void Chip_AttackMultiplePercent(float percent) { (void)percent; }
    virtual void Chip_CritRatePercent(float percent) { (void)percent; }
    virtual void Chip_CritBoostPercent(float percent) { (void)percent; }
    virtual void Chip_StartSkillCommonAttribute(int skillId) { (void)skillId; }
    virtual void Chip_EndSkillCommonAttribute(int skillId) { (void)skillId; }
    virtual void AddMaxHpPercent(float percent);
    virtual void AddRoleDefPercent(float percent);
    virtual void AddRoleCritRate(float percent);
    virtual void PermanentReduceRoleSkillCd(float percent);
    // The normal appearance.
    virtual void AutoShow();
    // The four footstep handlers on the model root's animation callbacks.
    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();
    virtual void OnFixedUpdate(float fixedDeltaTime);
    virtual void OnMoveStateChange() {}
    virtual void AddHPPercent(float percent);
    // The plain hit: nothing while hits cannot hurt; while invincible "Miss" and a vibration; nothing
    // while the object is inactive; otherwise at least 1 HP and a floating number (not for an attacker
    // that hides its hit numbers on heroes).
    virtual void DoHit(const std::shared_ptr<DamageInfo>& damageInfo);

    // ---- Hooks of the star skills and hero skills ----
    engine::HandlerList<> hitEvent;
    engine::HandlerList<> attackDeath;
    engine::HandlerList<TargetableObject*> attackEvent;
    DeathEventList deathEvent;

    // Seconds standing still before the direction tip shows, and of joystick movement before it closes.
    float m_ForwardTipsTime = 3.f;
    float m_StopTipsTime = 1.5f;
    float hpControlHeigt = 2.f;
    // The joystick is being moved (the battle manager sets it).
    bool IsInputMove = false;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnPhysicsStep() override;

    // The HP check of the per-frame work: the bar, then the death when HP is below 1.
    void CheckHp();
    void OnDeath();
    void UpdateDirectionTip(float elapse);
    // The revive appearance: visible, collider on, active, 3 s of invincibility with its effect (the
    // squad then hooks the star skills again).
    void ReviveShow();
    // The hero's skills (its table row's hero and new skills) with the player's equipped chips.
    void BuildChipTable();

    std::shared_ptr<game::RoleData> m_RoleData;
    engine::Ref<engine::NavAgent> m_NavMeshAgent;
    engine::Ref<engine::RigidBody> m_Rigidbody;
    engine::Ref<engine::CapsuleCollider> m_Collider;
    engine::Ref<RoleAnimEvent> m_AnimEvent;
    engine::Ref<RoleAnimController> m_AnimController;
    std::unique_ptr<RoleMotionController> m_MotionController;
    std::unique_ptr<RoleSelectionController> m_SelectionController;
    engine::Ref<HPController> m_HpBarController;
    std::unique_ptr<FlyTextController> m_FlyTextController;
    std::unique_ptr<RoleSkillChipManager> m_ChipManager;

    float m_attackRoundPercent = 0.f;
    float m_RelicKillMonsterPercent = 0.f;
    float m_ForwardTipsCD = 0.f;
    float m_StopTipsCD = 0.f;
    bool m_IsShowDirTips = false;
    bool m_IsMoving = false;
    bool m_IsDeaded = false;
    float moveSpeedMultiple = 0.f;
    std::shared_ptr<GameTimer> m_DeathTimer;

private:
    std::vector<uint64_t> m_StepHandlers;
};

} // namespace game
