/*
 * Builds and duplicates hit records and reads the crit figures from the attacker at the moment
 * they are asked for. The blow's origin is stored by value, so it outlives the attacker, while the
 * crit figures fall to 0 once the handle no longer resolves.
 */
#include "game/entity/DamageInfo.h"

#include "engine/Transform.h"
#include "engine/core/Num.h"
#include "game/entity/TargetableObject.h"

namespace game {

DamageInfo::DamageInfo(TargetableObject* attacker) : attackObj(attacker) {
    if (attacker != nullptr) attackObjPos = attacker->CachedTransform().Position();
}

std::shared_ptr<DamageInfo> DamageInfo::CopySelf() const {
    auto copy = std::make_shared<DamageInfo>(attackObj.Get());
    copy->IsSecKill = IsSecKill;
    copy->IgnoreDefenses = IgnoreDefenses;
    copy->Damage = Damage;
    copy->DamageType = DamageType;
    // Overwrites the position the constructor has just read: the attacker may have moved or gone
    // since the hit, and the copy must keep the blow's original origin.
    copy->attackObjPos = attackObjPos;
    copy->BoomRaduis = BoomRaduis;
    copy->BoomNearFarRatio = BoomNearFarRatio;
    copy->attackObj = attackObj;
    copy->AddHp = AddHp;
    copy->BackDis = BackDis;
    copy->HitEffectId = HitEffectId;
    copy->ObsDamageValue = ObsDamageValue;
    copy->PenetrateNumber = PenetrateNumber;
    copy->AddHitEffectToParent = AddHitEffectToParent;
    copy->DelayedDamage = DelayedDamage;
    copy->SkillId = SkillId;
    copy->skillCritRat = skillCritRat;
    copy->effectType = effectType;
    copy->dizzinessTime = dizzinessTime;
    copy->isPlayeText = isPlayeText;
    copy->isPlayeHitEff = isPlayeHitEff;
    copy->isPlayeHitSound = isPlayeHitSound;
    copy->hitSoundID = hitSoundID;
    // The copy always has a list, even when the source has none, and adding to it leaves the
    // source's list unchanged.
    copy->BuffList = BuffList ? std::make_shared<BuffDataList>(*BuffList) : std::make_shared<BuffDataList>();
    return copy;
}

TargetableObject* DamageInfo::Attacker() const {
    return attackObj.Get();
}

int DamageInfo::GetCritRate() const {
    const TargetableObject* attacker = attackObj.Get();
    if (attacker == nullptr || attacker->Attributes() == nullptr) return 0;
    // The sum is truncated once, after adding: 10.5 plus 0.5 gives 11, where truncating each part
    // first would give 10.
    return engine::Num::TruncToInt(attacker->Attributes()->GetCritRate() + skillCritRat);
}

int DamageInfo::GetCritBoost() const {
    const TargetableObject* attacker = attackObj.Get();
    if (attacker == nullptr || attacker->Attributes() == nullptr) return 0;
    return engine::Num::TruncToInt(attacker->Attributes()->GetCritBoost());
}

} // namespace game
