#pragma once
// The hero layer: a targetable object that walks, carries an HP bar and floating texts, takes hits and
// heals, dies and is revived. The hero squad (PlayerSystem) is its one subclass.
//
// The hero's own forms of the shared operations (its hit with the damage formula, its heal, its death
// and revive, its HP bar and motion) come with the hero; for now the hero keeps the targetable forms,
// and its plain hit (DoHit, used by the debug kill) takes the damage straight from HP.
#include <memory>

#include "engine/GameObject.h"
#include "game/entity/RoleData.h"
#include "game/entity/TargetableObject.h"

namespace game {

class RoleBase : public TargetableObject {
public:
    const std::shared_ptr<game::RoleData>& GetRoleData() const { return m_RoleData; }
    // The data object's type id.
    int RoleId() const;
    // The model root that turns to face a direction: the entity's first child, else the entity itself.
    engine::GameObject& GetRoleAngleGameObj() const;
    // Passes the damage to DoHit (the debug kill).
    void ReduceHP(const std::shared_ptr<DamageInfo>& damageInfo);

    // ---- Virtual operations of the targetable layer replaced here ----
    // (OnAddBuff, OnRemoveBuff, ApplyDamage, Frozen, Dizziness, StopTime, AddHP, OnBuffAttrChange,
    // ResumeAction and AddShield take their hero forms with the hero.)
    void StopMove() override;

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
    virtual void AutoShow() {}
    virtual void SubscribeEvents() {}
    virtual void UnsubscribeEvents() {}
    virtual void OnFixedUpdate(float fixedDeltaTime) { (void)fixedDeltaTime; }
    virtual void OnMoveStateChange() {}
    virtual void AddHPPercent(float percent);
    // The plain hit: nothing while hits cannot hurt, while invincible or while the object is inactive;
    // otherwise at least 1 HP is taken.
    virtual void DoHit(const std::shared_ptr<DamageInfo>& damageInfo);

    bool IsMoving() const { return m_IsMoving; }

protected:
    void OnShow(const std::any& userData) override;
    void OnPhysicsStep() override;

    std::shared_ptr<game::RoleData> m_RoleData;
    bool m_IsMoving = false;
};

} // namespace game
