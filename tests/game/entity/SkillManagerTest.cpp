// The skill registry of a targetable object: counters that count up (not in a time stop, ultimate skills
// only while allowed), the three trigger kinds, and the cooldown and duration changes.
#include <gtest/gtest.h>

#include "game/entity/SkillManager.h"
#include "support/CombatHarness.h"

namespace game {
namespace {

using combattest::CombatHarness;
using combattest::Stats;

SkillData Skill(int id, int triggerType, float trigger, int skillType = 0) {
    SkillData skill;
    skill.ID = id;
    skill.TriggerType = triggerType;
    skill.NormalTriggerNumber = trigger;
    skill.NormalDuration = 1.f;
    skill.SkillType = skillType;
    return skill;
}

TEST(SkillManagerTest, TimeSkillsCountUpExceptInATimeStopAndUltimatesOnlyWhileAllowed) {
    CombatHarness h(0.5f);
    TargetableObject* owner = h.Spawn(Stats(100.f));
    SkillManager& skills = *owner->GetSkillManager();
    skills.AddSKill(Skill(3001, 1, 1.f));
    skills.AddSKill(Skill(3002, 1, 1.f, 2)); // an ultimate (its id ends in 2)
    EXPECT_THROW(skills.AddSKill(Skill(3001, 1, 1.f)), std::invalid_argument);
    h.Step(2);
    EXPECT_TRUE(skills.IsCanUsedSkill(3001, 0.f));
    EXPECT_TRUE(skills.IsCanUsedSkill(3002, 0.f));

    skills.UsedSkill(3001);
    skills.UsedSkill(3002);
    EXPECT_FLOAT_EQ(skills.GetSkillDataByID(3001)->Number, -1.f) << "minus the duration";
    owner->IsBeStopTime = true;
    h.Step(4);
    EXPECT_FALSE(skills.IsCanUsedSkill(3001, 0.f)) << "no counting in a time stop";
    owner->IsBeStopTime = false;
    owner->IsCanUltimateSkill = false;
    h.Step(4);
    EXPECT_TRUE(skills.IsCanUsedSkill(3001, 0.f));
    EXPECT_FLOAT_EQ(skills.GetSkillDataByID(3002)->Number, -1.f);
    EXPECT_FALSE(skills.IsCanUsedSkill(3002, 0.f));
    EXPECT_FALSE(skills.IsCanUsedSkill(9999, 0.f));

    skills.ClearSkill();
    EXPECT_FALSE(skills.HasSkill(3001));
}

TEST(SkillManagerTest, ChanceAndThresholdSkillsAndTheCooldownChanges) {
    CombatHarness h;
    TargetableObject* owner = h.Spawn(Stats(100.f));
    SkillManager& skills = *owner->GetSkillManager();
    skills.AddSKill(Skill(1, 2, 101.f));
    skills.AddSKill(Skill(2, 2, 0.f));
    skills.AddSKill(Skill(3, 3, 10.f));
    skills.AddSKill(Skill(4, 1, 10.f));
    EXPECT_TRUE(skills.IsCanUsedSkill(1, 0.f));
    EXPECT_FALSE(skills.IsCanUsedSkill(2, 0.f));
    EXPECT_TRUE(skills.IsCanUsedSkill(3, 9.f));
    EXPECT_FALSE(skills.IsCanUsedSkill(3, 10.f));

    skills.PermanentReduceRoleSkillCd(0.3f);
    skills.PermanentReduceRoleSkillCd(0.3f);
    EXPECT_FLOAT_EQ(skills.GetSkillDataByID(4)->TriggerNumber(), 5.f) << "the cut stops at half";
    skills.PermanentReduceSpecifyRoleSkillCd(4, 2.f);
    EXPECT_FLOAT_EQ(skills.GetSkillDataByID(4)->TriggerNumber(), 3.f);
    skills.AddSkillDuration(4, 0.5f);
    EXPECT_FLOAT_EQ(skills.GetSkillDataByID(4)->Duration(), 1.5f);
    skills.PermanentReduceSpecifyRoleSkillCd(77, 2.f); // not held: nothing
}

} // namespace
} // namespace game
