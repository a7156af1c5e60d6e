#pragma once
// The squad's skill coefficients the drops and pickups read (kinds of the skill buffs).
#include "game/battle/BattleManager.h"
#include "game/skills/RoleSkillManager.h"

namespace game {

enum class PickupCoefficientKind : int {
    PropEffect = 4,      // 道具效果变化参数: how much a health ball heals
    ExperienceGain = 8,  // 获取经验量系数: experience a ball grants
    PickupRange = 10,    // 拾取技能范围变化系数: the distance pickups start flying from
    ExperienceDrop = 12, // 经验掉落概率: the chance a dead enemy drops a ball
};

// The coefficient of the kind from the battle's skill manager (which answers 1 for these kinds while no
// skill has set them), and 1 outside a battle.
inline float PickupCoefficient(PickupCoefficientKind kind) {
    const RoleSkillManager* skills = BattleManager::Instance().GetSkillManager();
    return skills != nullptr ? skills->GetSkillBuff(static_cast<int>(kind)) : 1.f;
}

} // namespace game
