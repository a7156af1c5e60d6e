#pragma once
// One hit: the attacker, the raw damage and kind, and everything the receiver needs to show and react to
// it. A new record is made for every hit and shared (std::shared_ptr) between the attacker and its
// receivers; a receiver works on its own CopySelf. After the receiver has run the damage formula, Damage
// is the damage dealt. The attacker is held as a handle: once its entity is hidden the record has none.
#include <memory>

#include "engine/math/Vector3.h"
#include "framework/entity/EntityHandle.h"
#include "game/entity/BuffData.h"
#include "game/entity/DamageType.h"
#include "game/entity/EffectType.h"

namespace game {

class TargetableObject;

class DamageInfo {
public:
    // No attacker; attackObjPos zero.
    DamageInfo() = default;
    // attackObjPos is the attacker's world position (zero without one).
    explicit DamageInfo(TargetableObject* attacker);

    // A new record from the attacker with IsSecKill, IgnoreDefenses, Damage, DamageType, attackObjPos,
    // BoomRaduis, BoomNearFarRatio, AddHp, BackDis, HitEffectId, ObsDamageValue, PenetrateNumber,
    // AddHitEffectToParent, DelayedDamage, SkillId, skillCritRat, effectType, dizzinessTime, isPlayeText,
    // isPlayeHitEff, isPlayeHitSound and hitSoundID copied, and a new BuffList with the same requests
    // (empty when the source has none). EffectDamage, HitEffectType, OtherTriggerHpRatio,
    // OtherAddDamagePercent, hitObjPos and UpDis keep their defaults.
    std::shared_ptr<DamageInfo> CopySelf() const;

    // 0 without attacker; else its crit rate plus skillCritRat (in float), truncated.
    int GetCritRate() const;
    // 0 without attacker; else its crit boost, truncated.
    int GetCritBoost() const;
    // The attacker while its entity is shown.
    TargetableObject* Attacker() const;

    bool IsSecKill = false;
    bool IgnoreDefenses = false;
    int Damage = 0;
    float dizzinessTime = 0.f;
    int EffectDamage = 0;
    game::DamageType DamageType = game::DamageType::NONE;
    game::HitEffectType HitEffectType = game::HitEffectType::NONE;
    game::EffectType effectType = game::EffectType::怪物死亡血渍;
    bool isPlayeHitEff = true;
    bool isPlayeHitSound = true;
    int hitSoundID = -1;
    bool isPlayeText = true;
    float BoomRaduis = 0.f;
    float BoomNearFarRatio = 0.f;
    float OtherTriggerHpRatio = 0.f;
    float OtherAddDamagePercent = 0.f;
    fw::EntityHandle<TargetableObject> attackObj;
    engine::Vector3 hitObjPos;
    engine::Vector3 attackObjPos;
    int AddHp = 0;
    float BackDis = 0.f;
    float UpDis = 0.f;
    int HitEffectId = 0;
    std::shared_ptr<BuffDataList> BuffList;
    float ObsDamageValue = 0.f;
    int PenetrateNumber = 0;
    bool AddHitEffectToParent = false;
    float DelayedDamage = 0.f;
    int SkillId = 0;
    float skillCritRat = 0.f;
};

} // namespace game
