/*
 * Runs one skill's cooldown as a counter that climbs from minus the action's duration to a
 * threshold the caller supplies on each call.
 */
#include "game/data/battle/MonsterSkillTimer.h"

#include <algorithm>

namespace game {

MonsterSkillTimer::MonsterSkillTimer(const DRMonsterSkill& skill)
    : m_SkillId(skill.Id()), m_Duration(skill.SkillDuration()), m_Ultimate(IsUltimate(skill)),
      m_Timer(static_cast<float>(skill.TriggerValue())) {}

float MonsterSkillTimer::EffectiveTriggerValue(const DRMonsterSkill& skill, float reductionPercent,
                                               float reducedSeconds) {
    // The reduction is a fraction, not a number out of 100. TriggerValue 10 with reduction 0.8 is
    // held at 0.5, and 1 reduced second then leaves 4.
    const float reduction = std::clamp(reductionPercent, 0.f, 0.5f);
    return static_cast<float>(skill.TriggerValue()) * (1.f - reduction) - reducedSeconds;
}

bool MonsterSkillTimer::IsUltimate(const DRMonsterSkill& skill) {
    return skill.Id() % 10 == 2;
}

void MonsterSkillTimer::Update(float deltaTime, float triggerValue, bool ultimateAllowed) {
    if (m_Ultimate && !ultimateAllowed) return;
    if (m_Timer < triggerValue) m_Timer += deltaTime;
}

} // namespace game
