/*
 * Gathers what one shot of a skill needs before its bullet is shown, and works out the raw damage
 * of its hits. Each constructor stores rows and placement and then runs PickAsset, which chooses
 * an effect id and has GetEffectPath turn it into an asset name; Valid reports whether that
 * worked. The rows have to be in place before PickAsset, which reads them. CalculationDamage is
 * called later, hit by hit, so it uses the buffs of that moment.
 */
#include "game/skills/bullets/SkillBulletDataLevel.h"

#include <cmath>

#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/GameEntity.h"
#include "game/entity/TargetableObject.h"
#include "game/skills/BuffAttributeData.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/SkillBattleContext.h"

namespace game {

SkillBulletDataLevel::SkillBulletDataLevel(const DRNewSkillPPF* skill, const engine::Vector3& targetPos,
                                           int effIndex)
    : skillData(skill), TargetPos(targetPos) {
    PickAsset(effIndex);
}

SkillBulletDataLevel::SkillBulletDataLevel(const DRNewSkillPPF* skill, const DRNewMaxSkillPPF* maxSkill,
                                           const engine::Vector3& targetPos, int effIndex)
    : skillData(skill), maxSkillData(maxSkill), TargetPos(targetPos) {
    PickAsset(effIndex);
}

SkillBulletDataLevel::SkillBulletDataLevel(const DRNewSkillPPF* skill, TargetableObject* target,
                                           const engine::Vector3& targetPos, int effIndex)
    : SkillBulletDataLevel(skill, nullptr, target, targetPos, effIndex) {}

// TargetPos is a copy of the position at construction and does not follow a target that moves;
// Target keeps the link to the entity itself.
SkillBulletDataLevel::SkillBulletDataLevel(const DRNewSkillPPF* skill, const DRNewMaxSkillPPF* maxSkill,
                                           TargetableObject* target, const engine::Vector3& targetPos,
                                           int effIndex)
    : skillData(skill), maxSkillData(maxSkill),
      TargetPos(target != nullptr ? target->CachedTransform().Position() : targetPos), Target(target) {
    PickAsset(effIndex);
}

SkillBulletDataLevel::SkillBulletDataLevel(const DRNewSkillPPF* skill, engine::Transform* parent,
                                           int effIndex)
    : skillData(skill), Parent(parent) {
    PickAsset(effIndex);
}

SkillBulletDataLevel::SkillBulletDataLevel(const DRNewSkillPPF* skill, engine::Transform* parent,
                                           engine::Transform* follow, int effIndex)
    : skillData(skill), Parent(parent), followParent(follow) {
    PickAsset(effIndex);
}

// A bare nullptr as the evolution row would be ambiguous here, as it also fits the parent of the
// overload with a follow transform; such a call needs a pointer typed as DRNewMaxSkillPPF.
SkillBulletDataLevel::SkillBulletDataLevel(const DRNewSkillPPF* skill, const DRNewMaxSkillPPF* maxSkill,
                                           engine::Transform* parent, int effIndex)
    : skillData(skill), maxSkillData(maxSkill), Parent(parent) {
    PickAsset(effIndex);
}

// The type of the third argument alone separates this from the follow overload: a literal 0 is a
// number and lands here, a nullptr goes there.
SkillBulletDataLevel::SkillBulletDataLevel(const DRNewSkillPPF* skill, engine::Transform* parent,
                                           int skillNum, int effIndex)
    : skillData(skill), Parent(parent), SkillNum(skillNum) {
    PickAsset(effIndex);
}

SkillBulletDataLevel::SkillBulletDataLevel(const DRNewSkillPPF* skill, const DRNewMaxSkillPPF* maxSkill,
                                           engine::Transform* parent, int skillNum, int effIndex)
    : skillData(skill), maxSkillData(maxSkill), Parent(parent), SkillNum(skillNum) {
    PickAsset(effIndex);
}

// Each early return leaves m_Valid false. The evolution row wins even when its list is too short
// for the index: there is no fallback to the level row.
void SkillBulletDataLevel::PickAsset(int effIndex) {
    const std::vector<int>* sources = nullptr;
    int rowId = 0;
    const char* table = "NewSkillPPF";
    if (maxSkillData != nullptr) {
        sources = &maxSkillData->SkillEffectSourcesID();
        rowId = maxSkillData->Id();
        table = "NewMaxSkillPPF";
    } else if (skillData != nullptr) {
        sources = &skillData->SkillEffectSourcesID();
        rowId = skillData->Id();
    }
    if (sources == nullptr) {
        fw::Log::Error("Skill bullet: no skill row to take effect {0} from.", effIndex);
        return;
    }
    // A list of 3 entries takes indices 0 to 2; an empty list takes none.
    if (effIndex < 0 || static_cast<size_t>(effIndex) >= sources->size()) {
        fw::Log::Error(
            "Skill bullet: {0} row {1} has no effect index {2} in SkillEffectSourcesID ({3} entries).", table,
            rowId, effIndex, sources->size());
        return;
    }
    m_Valid = GetEffectPath((*sources)[static_cast<size_t>(effIndex)]);
    if (!m_Valid)
        fw::Log::Error("Skill bullet: {0} row {1} effect index {2} names no effect row.", table, rowId,
                       effIndex);
}

bool SkillBulletDataLevel::GetEffectPath(int id) {
    // A lookup that throws becomes a false result here, so a bad id costs one bullet and does not
    // throw out of the record's constructor.
    try {
        const DRGameEffect& row = DataTableUtility::GetDRGameEffect(id);
        AssetsName = SkillBattleContext::Current().IsLowQuality() ? row.LowAssetName() : row.AssetName();
        AssetName = AssetsName;
        return true;
    } catch (const std::exception& e) {
        fw::Log::Error(e.what());
        return false;
    }
}

int SkillBulletDataLevel::CalculationDamage(int roleAttack, bool isMaxSkill, bool isLoop) const {
    RoleSkillManager* skills = SkillBattleContext::Current().GetSkillManager();
    const float attackCoefficient =
        skills != nullptr ? skills->GetSkillBuff(static_cast<int>(BuffAttributeDataEnum::角色攻击力变化参数))
                          : 1.f;
    // Truncation happens once, at the end: a buff of 1.2, an attack of 101 and a coefficient of
    // 1.5 give 121.2, then 181.8, then 181. With isMaxSkill set and no evolution row the level row
    // does not step in, and the result is 121.
    float x = attackCoefficient * static_cast<float>(roleAttack);
    if (isMaxSkill) {
        if (maxSkillData != nullptr)
            x *= isLoop ? maxSkillData->EffectContinuedDamageContinuedTime()
                        : maxSkillData->EffectDamageCoefficient();
    } else if (skillData != nullptr) {
        x *= isLoop ? skillData->SkillContinuedDamageCoefficient() : skillData->SkillDamageCoefficient();
    }
    return static_cast<int>(std::trunc(x));
}

} // namespace game
