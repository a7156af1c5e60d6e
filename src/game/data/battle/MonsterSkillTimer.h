#pragma once
// The cooldown of one time-triggered enemy skill. The timer starts at the skill's trigger value, so the
// skill is usable at once; battle time makes it grow until it reaches the trigger value; using the skill
// sets it to minus the skill's duration, so the next use comes SkillDuration plus the trigger value
// later. The enemy stops calling Update while it is stopped in time.
#include "game/data/battle/DRMonsterSkill.h"

namespace game {

class MonsterSkillTimer {
public:
    explicit MonsterSkillTimer(const DRMonsterSkill& skill);

    // The cooldown after buffs: TriggerValue x (1 - reduction percent, clamped to 0 to 0.5) - the
    // reduced seconds.
    static float EffectiveTriggerValue(const DRMonsterSkill& skill, float reductionPercent,
                                       float reducedSeconds);

    // Whether the skill's cooldown runs only while its enemy may use its ultimate skill (ids ending in 2).
    static bool IsUltimate(const DRMonsterSkill& skill);

    // One frame of battle time. The timer grows only while it is below the trigger value, and an
    // ultimate skill's timer only while the ultimate may be used.
    void Update(float deltaTime, float triggerValue, bool ultimateAllowed = true);
    bool IsReady(float triggerValue) const { return m_Timer >= triggerValue; }
    // The skill was used: the cooldown starts after its action.
    void Use() { m_Timer = -m_Duration; }

    float Timer() const { return m_Timer; }
    int SkillId() const { return m_SkillId; }

private:
    int m_SkillId;
    float m_Duration;
    bool m_Ultimate;
    float m_Timer;
};

} // namespace game
