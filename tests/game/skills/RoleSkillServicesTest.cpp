// What the battle uses of the squad's skill manager before the hero skills arrive: the coefficient
// kinds answer 1 and the heal-over-time ratio 0, a compound skill's parts are kept once, and the cooldown
// cut's restarts are counted.
#include <gtest/gtest.h>

#include "game/battle/BattleManager.h"
#include "game/skills/RoleSkillManager.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

TEST(RoleSkillServicesTest, CoefficientsAnswerOneCompoundPartsAreKeptOnceAndCooldownCutsAreCounted) {
    RoleSkillManager skills;
    for (int kind : {4, 8, 10, 12})
        EXPECT_FLOAT_EQ(skills.GetSkillBuff(kind), 1.f) << kind;
    EXPECT_FLOAT_EQ(skills.GetSkillBuff(13), 0.f) << "no heal over time without a buff skill";
    skills.SetSkillBuff(8, 1.5f);
    EXPECT_FLOAT_EQ(skills.GetSkillBuff(8), 1.5f);
    skills.AddComSkill(1001);
    skills.AddComSkill(1002);
    skills.AddComSkill(1001);
    EXPECT_EQ(skills.ComSkillSigns(), (std::vector<int>{1001, 1002}));

    battletest::BattleHarness h;
    h.StartBattle();
    RoleSkillManager* battleSkills = BattleManager::Instance().GetSkillManager();
    ASSERT_NE(battleSkills, nullptr);
    RoleSkillController_1019Max03::CDDown();
    RoleSkillController_1019Max03::CDDown();
    EXPECT_EQ(battleSkills->CDDownRequests, 2);
}

} // namespace
} // namespace game
