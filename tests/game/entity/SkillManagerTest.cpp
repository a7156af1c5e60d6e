// The skill registry of a targetable object: counters that count up (not in a time stop, ultimate skills
// only while allowed), the three trigger kinds, the forced next skill, the queries by skill type, the
// cooldown and duration changes and the attribute bonuses.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Random.h"
#include "game/entity/SkillManager.h"
#include "support/CombatHarness.h"

namespace game {
namespace {

using combattest::CombatHarness;
using combattest::Stats;

// Number is left at its default here, so a case that needs a head start or a debt sets it itself.
// The fixed duration of 1 matters for time skills, because a use sets their count to minus the
// duration.
SkillData Skill(int id, int triggerType, float trigger, int skillType = 0) {
    SkillData skill;
    skill.ID = id;
    skill.TriggerType = triggerType;
    skill.NormalTriggerNumber = trigger;
    skill.NormalDuration = 1.f;
    skill.SkillType = skillType;
    return skill;
}

// Both skills need 1 s and a frame is 0.5 s, so two frames make them ready. 3001 and 3002 differ
// only in what gates their counting, which lets one pair show both gates.
TEST(SkillManagerTest, TimeSkillsCountUpExceptInATimeStopAndUltimatesOnlyWhileAllowed) {
    CombatHarness h(0.5f);
    TargetableObject* owner = h.Spawn(Stats(100.f));
    SkillManager& skills = *owner->GetSkillManager();
    skills.AddSKill(Skill(3001, 1, 1.f));
    skills.AddSKill(Skill(3002, 1, 1.f, 2)); // an ultimate (its id ends in 2)
    // The registry is keyed by id, so a second 3001 is refused with an exception even though its
    // data is identical.
    EXPECT_THROW(skills.AddSKill(Skill(3001, 1, 1.f)), std::invalid_argument);
    h.Step(2);
    EXPECT_TRUE(skills.IsCanUsedSkill(3001, 0.f));
    EXPECT_TRUE(skills.IsCanUsedSkill(3002, 0.f));

    skills.UsedSkill(3001);
    skills.UsedSkill(3002);
    EXPECT_FLOAT_EQ(skills.GetSkillDataByID(3001)->Number, -1.f) << "minus the duration";
    // Four frames are 2 s, which would carry 3001 from -1 to its trigger of 1. It is still refused
    // afterwards, so the count really stood still and was not just slow.
    owner->IsBeStopTime = true;
    h.Step(4);
    EXPECT_FALSE(skills.IsCanUsedSkill(3001, 0.f)) << "no counting in a time stop";
    owner->IsBeStopTime = false;
    // The same 2 s now count for 3001, from -1 to 1. 3002 stays at -1 because the owner may not
    // use its ultimate, and the time stop before had held it too.
    owner->IsCanUltimateSkill = false;
    h.Step(4);
    EXPECT_TRUE(skills.IsCanUsedSkill(3001, 0.f));
    EXPECT_FLOAT_EQ(skills.GetSkillDataByID(3002)->Number, -1.f);
    EXPECT_FALSE(skills.IsCanUsedSkill(3002, 0.f));
    // An id that is not held answers false and does not throw.
    EXPECT_FALSE(skills.IsCanUsedSkill(9999, 0.f));

    skills.ClearSkill();
    EXPECT_FALSE(skills.HasSkill(3001));
}

// The trigger kinds read the trigger number differently: kind 1 is seconds to count, kind 2 a
// chance in percent, and kind 3 a limit that the caller's second argument must stay under. Only
// kind 3 gets a meaningful second argument here.
TEST(SkillManagerTest, ChanceAndThresholdSkillsAndTheCooldownChanges) {
    CombatHarness h;
    TargetableObject* owner = h.Spawn(Stats(100.f));
    SkillManager& skills = *owner->GetSkillManager();
    // 101 and not 100 keeps this check independent of the random draw, since a draw of exactly 100
    // fails a chance of 100.
    skills.AddSKill(Skill(1, 2, 101.f));
    skills.AddSKill(Skill(2, 2, 0.f));
    skills.AddSKill(Skill(3, 3, 10.f));
    skills.AddSKill(Skill(4, 1, 10.f));
    EXPECT_TRUE(skills.IsCanUsedSkill(1, 0.f));
    EXPECT_FALSE(skills.IsCanUsedSkill(2, 0.f));
    // The comparison is strict: 9 is under the limit of 10, while 10 itself is not.
    EXPECT_TRUE(skills.IsCanUsedSkill(3, 9.f));
    EXPECT_FALSE(skills.IsCanUsedSkill(3, 10.f));

    // The percent cuts add up to 0.6 and are then held at 0.5, so the cooldown of 10 becomes 5 and
    // not 4.
    skills.PermanentReduceRoleSkillCd(0.3f);
    skills.PermanentReduceRoleSkillCd(0.3f);
    EXPECT_FLOAT_EQ(skills.GetSkillDataByID(4)->TriggerNumber(), 5.f) << "the cut stops at half";
    // The seconds come off after the percent cut: 10 * 0.5 - 2 = 3. Taking them off first would
    // give (10 - 2) * 0.5 = 4.
    skills.PermanentReduceSpecifyRoleSkillCd(4, 2.f);
    EXPECT_FLOAT_EQ(skills.GetSkillDataByID(4)->TriggerNumber(), 3.f);
    skills.AddSkillDuration(4, 0.5f);
    EXPECT_FLOAT_EQ(skills.GetSkillDataByID(4)->Duration(), 1.5f);
    skills.PermanentReduceSpecifyRoleSkillCd(77, 2.f); // not held: nothing
}

// Each case on a fresh owner, at 1/64 s a frame.
struct RegistryCase {
    // Shown by SCOPED_TRACE when an expectation inside the case fails, so it states the rule being
    // checked.
    const char* name;
    std::function<void(CombatHarness&, TargetableObject&, SkillManager&)> run;
};

// For a chance skill each query makes a new draw, so asking the same question many times measures
// the chance. It also moves the shared random generator on.
int Passes(SkillManager& skills, int id, int draws) {
    int passes = 0;
    for (int i = 0; i < draws; ++i)
        passes += skills.IsCanUsedSkill(id, 0.f) ? 1 : 0;
    return passes;
}

// The cases share one harness but not an owner, so flags such as IsBeStopTime and the percent cuts
// of one case cannot reach the next.
TEST(SkillManagerTest, TheRegistryCasesAtSixtyFourFramesASecond) {
    const RegistryCase cases[] = {
        {"a time skill is ready at once and again 12 s after a use of duration 2, not in a time stop",
         [](CombatHarness& h, TargetableObject& owner, SkillManager& skills) {
             SkillData skill = Skill(10, 1, 10.f);
             // Starting the count at the trigger number makes the skill ready before any frame has
             // run.
             skill.Number = 10.f;
             skill.NormalDuration = 2.f;
             skills.AddSKill(skill);
             EXPECT_TRUE(skills.IsCanUsedSkill(10, 0.f));
             skills.UsedSkill(10);
             // After the use the count is -2, so the plain difference would be 12. The reported
             // time is limited to the cooldown of 10.
             EXPECT_FLOAT_EQ(skills.GetSkillCDTime(10), 10.f) << "the whole cooldown while below 0";
             owner.IsBeStopTime = true;
             // 13 s is longer than the 12 s the skill needs, so it would be ready if the time stop
             // let it count.
             h.Step(64 * 13);
             EXPECT_FALSE(skills.IsCanUsedSkill(10, 0.f));
             owner.IsBeStopTime = false;
             // 767 frames bring the count from -2 to just under 10, and the next frame reaches it
             // exactly. The boundary can be tested to the frame because 1/64 has an exact float
             // value and adds up without rounding.
             h.Step(64 * 12 - 1);
             EXPECT_FALSE(skills.IsCanUsedSkill(10, 0.f));
             h.Step();
             EXPECT_TRUE(skills.IsCanUsedSkill(10, 0.f));
         }},
        {"ReducePercent 0.8 acts as half, and a seconds cut larger than the cooldown reads 0",
         [](CombatHarness&, TargetableObject&, SkillManager& skills) {
             skills.AddSKill(Skill(10, 1, 10.f));
             skills.PermanentReduceRoleSkillCd(0.8f);
             EXPECT_FLOAT_EQ(skills.GetSkillDataByID(10)->TriggerNumber(), 5.f);
             skills.AddSKill(Skill(11, 1, 10.f));
             // The cut of 15 s exceeds the cooldown, so the result is held at 0 instead of going
             // negative, and the skill is usable without a frame being stepped.
             skills.PermanentReduceSpecifyRoleSkillCd(11, 15.f);
             EXPECT_FLOAT_EQ(skills.GetSkillDataByID(11)->TriggerNumber(), 0.f);
             EXPECT_TRUE(skills.IsCanUsedSkill(11, 0.f));
         }},
        {"a forced skill is the one choice once, then the normal list; an id not held forces nothing",
         [](CombatHarness&, TargetableObject&, SkillManager& skills) {
             SkillData ready = Skill(5, 3, 1.f);
             skills.AddSKill(ready);
             SkillData forced = Skill(7, 1, 10.f);
             // At -3 of 10 the skill is far from ready, so it can appear in the list only through
             // the force.
             forced.Number = -3.f;
             skills.AddSKill(forced);
             // The refused id must leave no force pending, otherwise the next query would not
             // return the normal list.
             skills.SetNextValidDisposeSkill(99);
             EXPECT_EQ(skills.GetCanUseSKills(), std::vector<int>{5});
             skills.SetNextValidDisposeSkill(7);
             // This query uses the force up. The next one is back to the normal list, where 7 now
             // qualifies by its own count.
             EXPECT_EQ(skills.GetCanUseSKills(), std::vector<int>{7});
             EXPECT_EQ(skills.GetCanUseSKills(), (std::vector<int>{5, 7})) << "7 was made ready";
         }},
        {"a threshold of 0 is never usable, of 0.5 always",
         [](CombatHarness&, TargetableObject&, SkillManager& skills) {
             skills.AddSKill(Skill(1, 3, 0.f));
             skills.AddSKill(Skill(2, 3, 0.5f));
             EXPECT_EQ(skills.GetCanUseSKills(), std::vector<int>{2});
         }},
        {"a chance of 100 passes, of 0 never, and a seconds cut leaves a chance alone",
         [](CombatHarness&, TargetableObject&, SkillManager& skills) {
             // A fixed seed makes the thousands of draws below repeat exactly from run to run.
             engine::Random::Seed(79);
             skills.AddSKill(Skill(1, 2, 100.f));
             skills.AddSKill(Skill(2, 2, 0.f));
             skills.AddSKill(Skill(3, 2, 50.f));
             // If the 60 s were taken off the chance of 50, it would never pass. The count near
             // 500 further down shows that it was not.
             skills.PermanentReduceSpecifyRoleSkillCd(3, 60.f);
             EXPECT_EQ(Passes(skills, 1, 1000), 1000);
             // A state whose next draw is exactly 100: the one draw a chance of 100 does not pass.
             const engine::RandomGenerator::State saved = engine::Random::Generator().GetState();
             engine::Random::Generator().SetState({1u, 2199679431u, 3u, 4u});
             EXPECT_FALSE(skills.IsCanUsedSkill(1, 0.f));
             // Going back to the saved state keeps the forced draw from influencing the counts
             // that follow.
             engine::Random::Generator().SetState(saved);
             EXPECT_EQ(Passes(skills, 2, 1000), 0);
             const int half = Passes(skills, 3, 1000);
             EXPECT_GT(half, 400);
             EXPECT_LT(half, 600);
         }},
        {"a skill whose id ends in 2 counts only while the owner may use its ultimate; SkillType 2 is "
         "refused",
         [](CombatHarness& h, TargetableObject& owner, SkillManager& skills) {
             // SkillType is 0 here, so the counting gate goes by the last digit of the id. In 3 s
             // the count would go from -1 to 2, past the trigger of 1, if it were allowed.
             SkillData twelve = Skill(12, 1, 1.f);
             twelve.Number = -1.f;
             skills.AddSKill(twelve);
             // The counterpart: the id does not end in 2 and a trigger of 0 needs no counting, so
             // only SkillType 2 can make the query refuse it.
             skills.AddSKill(Skill(20, 1, 0.f, 2));
             owner.IsCanUltimateSkill = false;
             h.Step(64 * 3);
             EXPECT_FLOAT_EQ(skills.GetSkillDataByID(12)->Number, -1.f);
             EXPECT_FALSE(skills.IsCanUsedSkill(20, 0.f));
             owner.IsCanUltimateSkill = true;
             h.Step(64 * 3);
             EXPECT_TRUE(skills.IsCanUsedSkill(12, 0.f));
             EXPECT_TRUE(skills.IsCanUsedSkill(20, 0.f));
         }},
        {"an ultimate's queries, its cut by percent of the base and its clearing",
         [](CombatHarness&, TargetableObject&, SkillManager& skills) {
             SkillData big = Skill(10, 1, 10.f, 2);
             big.SkillIcon = "Icon_Big";
             skills.AddSKill(big);
             skills.AddSKill(Skill(11, 1, 4.f, 4));
             EXPECT_TRUE(skills.IsUnlockBigSkill());
             EXPECT_TRUE(skills.IsUnlockActiveSkill());
             EXPECT_EQ(skills.GetSkillIdByType(4), 11);
             EXPECT_EQ(skills.GetSkillIconByType(2), "Icon_Big");
             EXPECT_EQ(skills.GetSkillIdByType(9), 0);
             // 20 percent of the base cooldown of 10 adds 2 s to the count. Called without an id,
             // GetSkillCDTime gives the time counted so far, 2, while with an id it gives the time
             // left, 8.
             skills.ReduceRoleBigSkillCD(20.f);
             EXPECT_FLOAT_EQ(skills.GetSkillCDTime(), 2.f);
             EXPECT_FLOAT_EQ(skills.GetSkillCDPercent(), 0.2f);
             EXPECT_FLOAT_EQ(skills.GetSkillCDTime(10), 8.f);
             // Clearing fills the count up to the trigger number, so the counted time reads 10 and
             // not 0.
             skills.ClearBigSkillCD();
             EXPECT_FLOAT_EQ(skills.GetSkillCDTime(), 10.f);
             EXPECT_FLOAT_EQ(skills.GetActiveSkillCDTime(), 0.f);
             EXPECT_FLOAT_EQ(skills.GetSkillCDTime(99), 0.f);
         }},
        {"a duplicate id throws and the first stays; a removed skill is gone from every list",
         [](CombatHarness&, TargetableObject&, SkillManager& skills) {
             skills.AddSKill(Skill(10, 1, 3.f));
             EXPECT_THROW(skills.AddSKill(Skill(10, 2, 50.f)), std::invalid_argument);
             EXPECT_EQ(skills.GetSkillDataByID(10)->TriggerType, 1);
             skills.RemoveSkill(10);
             // Removing an id that is already gone is allowed and does nothing.
             skills.RemoveSkill(10);
             EXPECT_FALSE(skills.HasSkill(10));
             EXPECT_EQ(skills.GetOneCanUseSKill(), 0);
         }},
    };
    CombatHarness h(1.f / 64.f);
    for (const RegistryCase& c : cases) {
        SCOPED_TRACE(c.name);
        TargetableObject* owner = h.Spawn(Stats(100.f));
        ASSERT_NE(owner, nullptr);
        c.run(h, *owner, *owner->GetSkillManager());
        owner->GetSkillManager()->ClearSkill();
    }
}

// Each row of SkillAddAttr is an attribute type and a percent. AddOneSkillAttr works from the data
// it is given, so the skill need not be in the registry.
TEST(SkillManagerTest, AttributeBonusesAddPercentsOfTheBaseAndStopAtABrokenEntry) {
    CombatHarness h;
    TargetableObject* owner = h.Spawn(Stats(100.f, 50.f));
    SkillManager& skills = *owner->GetSkillManager();
    SkillData skill = Skill(12, 3, 1.f);
    // The second row has no percent. The first row stays applied, as 10 percent of the attack of
    // 50 is 5, and the valid third row is never reached.
    skill.SkillAddAttr = {{1.f, 10.f}, {6.f}, {7.f, 30.f}};
    skills.AddOneSkillAttr(skill);
    Attributes& attributes = *owner->Attributes();
    EXPECT_FLOAT_EQ(attributes.BuffAttr().Get(AttributeTypeEnum::ATTACK), 5.f);
    EXPECT_FLOAT_EQ(attributes.BuffAttr().Get(AttributeTypeEnum::CRIT_BOOST), 0.f) << "stopped before it";
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "技能【12】属性加成配置数据有问题！"));
}

} // namespace
} // namespace game
