#pragma once
// Everything that can be targeted, hit, healed, buffed and shielded: the hero squad, every enemy, the
// mini-gun turret and the story mode's guard car. Each show with data drops the last show's buff manager,
// shield manager and skill registry; each is made again on its first ask (most zombies never take a buff,
// a shield or a skill, and an empty one answers as none does). The control flags that buffs switch live here,
// with a timer of timed invincibility. HP lives only in the data object's attributes: an object is dead while
// its HP is below 1. The active flag and the HP the read-outs ask for are read from the object's own copy,
// which its data object keeps.
#include <memory>
#include <vector>

#include "engine/core/Num.h"
#include "engine/core/OrderedMap.h"
#include "game/entity/BuffData.h"
#include "game/entity/BuffType.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/GameEntity.h"
#include "game/entity/TargetableObjectData.h"
#include "game/heroes/AttributeTypeEnum.h"
#include "game/scene_art/effects/EffectZone.h"

namespace game {

class BattleBuffManager;
class ShieldManager;
class ShieldData;
class SkillManager;

enum class FightStateEnum { SELECTED_AND_HURT = 0, NO_SELECTED_AND_NO_HURT = 1, SELECTED_AND_NO_HURT = 2 };

using AttributeChanges = engine::OrderedMap<AttributeTypeEnum, float>;

class TargetableObject : public SceneEntity, public IEffectZoneTarget {
public:
    TargetableObject();
    ~TargetableObject() override;

    // ---- Read-outs ----
    // No data object, or its HP below 1.
    bool IsDead() const {
        if (m_Vitals.bound && m_Vitals.hasHp) return engine::Num::TruncToInt(m_Vitals.hp) < 1;
        return IsDeadByData();
    }
    // Asks for the memory IsDead() reads (the health in the data object) ahead of reading it, so a loop
    // over many targets overlaps those reads.
    void PrefetchHealth() const;
    bool IsActive() const { return m_Vitals.bound ? m_Vitals.active : IsActiveByData(); }
    int CurHp() const;
    int MaxHp() const;
    float HpRatio() const;
    // The shields' sum; reading it writes the sum into the data object's shield attribute.
    float Shield();
    float ShapeFactor() const;
    // Null while there is no data object.
    game::Attributes* Attributes() const;
    // Made on the first ask after a show with data; null before any such show.
    BattleBuffManager* GetBattleBuffManager() const;
    game::SkillManager* GetSkillManager() const;
    game::ShieldManager* GetShieldManager() const;
    const std::shared_ptr<TargetableObjectData>& GetObjectData() const { return m_Data; }
    bool IsInvincible() const { return m_IsInvincible; }

    // ---- Operations ----
    // Adds to the timer of timed invincibility (two calls add up).
    void SetInvincible(float seconds);
    void SetLoopInvincible(bool on) { IsLoopInvincible = on; }
    // The invincibility step of the per-frame work on its own.
    void UpdateInvincible(float elapse);
    // AddBuff for each request, in order; nothing for a missing or empty list.
    void AddBuffList(const std::shared_ptr<BuffDataList>& list);
    bool IsHaveBuff(BuffType type) const;
    // True unless invincible: the buff code asks before applying a harmful change.
    bool IsCanValidDeBuff() const { return !m_IsInvincible; }
    // The hide-time reset of the control flags.
    void ResetStates();

    // ---- Virtual operations, in slot order ----
    virtual void OnAddBuff(BuffType buffType, BuffEffectEnum buffEffectType);
    virtual void OnRemoveBuff(BuffType buffType, BuffEffectEnum buffEffectType);
    // Damage-taken scaling: Damage becomes the whole number at or above Damage x the final damage-taken
    // multiple (on the record given).
    virtual void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo);
    // An effect zone hurts a live, active enemy (an object on the monster layers).
    bool CanTakeZoneDamage() const override;
    void TakeZoneDamage(const std::shared_ptr<DamageInfo>& damage) override { ApplyDamage(damage); }
    virtual void AddMaxHp(bool present) { (void)present; }
    virtual void Frozen(bool present) { (void)present; }
    virtual void Dizziness(bool present) { (void)present; }
    virtual void Paralysis(bool present) { (void)present; }
    virtual void StopTime(bool present) { IsBeStopTime = present; }
    virtual void FrozenReduceSpeed(bool present) { (void)present; }
    virtual void SymbolTarget(bool present) { (void)present; }
    virtual void AttackState(bool present) { IsCanAttack = present; }
    virtual void UltimateSkillState(bool present) { IsCanUltimateSkill = present; }
    virtual void SetMissControl(bool present) { IsMissControl = present; }
    // Truncates and heals by the int form.
    virtual void AddHP(float value);
    // Heals through the data object, never above the maximum.
    virtual void AddHP(int value);
    // Nothing while invincible; otherwise truncates and consumes by the int form.
    virtual void ConsumeHP(float value);
    // Nothing while invincible; otherwise takes the amount from the HP attribute.
    virtual void ConsumeHP(int value);
    // A dead object (or one without data) takes only freezes and time stops; a caster under 光耀新星效果
    // puts no burn or poison on anyone; every other buff goes to the buff manager.
    virtual void AddBuff(TargetableObject* caster, int buffId, float addTime);
    virtual void RemoveBuff(int buffId);
    virtual void OnBuffAttrChange(const AttributeChanges& changes) { (void)changes; }
    virtual void StopAction() {}
    virtual void ResumeAction() {}
    virtual void StopMove() {}
    virtual void ResumeMove() {}
    // Stamps this object as the shield's owner and hands it to the shield manager.
    virtual void AddShield(const std::shared_ptr<ShieldData>& shield);
    // The shields absorb what they can; returns what is left for HP.
    virtual int ConsumeShield(int damage);
    virtual void SetFightState(FightStateEnum state) { (void)state; }
    virtual int GetBeHitType() { return 0; }
    virtual void AddHpOverflow(int hp) { (void)hp; }
    // A hit by this attacker floats no damage number over a hero (the plain zombies, whose hits are many).
    virtual bool HidesHitNumberOnHeroes() const { return false; }

    // ---- Flags ----
    bool IsCanSelected = true;
    bool IsCanHurt = true;
    bool IsCanAttack = true;
    bool IsCanUltimateSkill = true;
    bool IsLoopInvincible = false;
    bool IsMissControl = false;
    bool IsInAir = false;
    bool IsCanMove = true;
    bool IsBeStopTime = false;
    FightStateEnum fightStateEnum = FightStateEnum::SELECTED_AND_HURT;
    // Seconds of timed invincibility left.
    float invincible = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

    std::shared_ptr<TargetableObjectData> m_Data;
    // Null until the first ask through the getters above: read them here only where none means empty.
    mutable std::unique_ptr<BattleBuffManager> m_BattleBuffManager;
    mutable std::unique_ptr<game::SkillManager> m_SkillManager;
    mutable std::unique_ptr<game::ShieldManager> m_ShieldManager;

private:
    // The read-outs from the data object itself, while no copy is kept.
    bool IsDeadByData() const;
    bool IsActiveByData() const;
    void MapBuff(BuffType buffType, BuffEffectEnum buffEffectType, bool present);

    bool m_IsInvincible = false;
    // A show with data has happened: the managers may be made.
    bool m_HasManagers = false;
    FighterVitals m_Vitals;
};

} // namespace game
