// The squad's skill pool: the starting skills of the team, level-ups, evolutions, compounds, buff skills
// and their summed coefficients, the cooldown icons and the skill choices.
#include <gtest/gtest.h>

#include "framework/ReferencePool.h"

#include "game/battle/BattleManager.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/data/battle/DRBattleRandEvcentLib.h"
#include "game/entity/Attributes.h"
#include "game/entity/BattleRandEvent.h"
#include "game/skills/BattleSelectSkillEventArgs.h"
#include "support/SkillPoolHarness.h"

namespace game {
namespace {

using skilltest::SkillPoolHarness;
using tabletest::Cells;

// The team slot value that UseRoleID in the rows below names; a slot holding 0 is an empty one.
constexpr int PoolHero = 9001;
// Evolution ids are built from this sign as Sign * 10 + n, so its two evolutions are 19001 and
// 19002.
constexpr int Sign = 1900;
constexpr int Buff = 2900;

struct PoolHarness : SkillPoolHarness {
    // Fills the tables with one skill of three levels and two evolutions, plus one buff of three
    // levels, and then starts the battle. Tests needing further skills register their own classes
    // and rows on top.
    PoolHarness() {
        RegisterLevel(Sign);
        RegisterEvolution(Sign, 1);
        RegisterEvolution(Sign, 2);
        AddLevel(Sign, 1, {{"UseRoleID", std::to_string(PoolHero)}, {"IsShowSkillIcon", "True"}});
        // The top level is marked both IsMaxLevel and IsDisappear. An evolution's controller runs
        // on this row, and a compound may consume the skill because of it.
        AddLevel(Sign, 3,
                 {{"UseRoleID", std::to_string(PoolHero)}, {"IsMaxLevel", "True"}, {"IsDisappear", "True"}});
        // Level 2 is added after level 3 on purpose: a pool that simply kept the last row it met
        // would end at 2 and fail the highest-level test.
        AddLevel(Sign, 2, {{"UseRoleID", std::to_string(PoolHero)}});
        AddEvolution(Sign, 1);
        AddEvolution(Sign, 2);
        // The cooldown values are offsets from 1: level 1 gives a coefficient of 0.9 and level 2
        // gives 0.8.
        AddBuff(Buff, 1, {{"CriticalHitChangeCoefficient", "5"}, {"GlobalCDCoefficient", "-0.1"}});
        AddBuff(Buff, 2, {{"CriticalHitChangeCoefficient", "8"}, {"GlobalCDCoefficient", "-0.2"}});
        // Only the top row carries IsDisappear, so a compound can consume the buff while it is
        // still held at level 1.
        AddBuff(Buff, 3, {{"CriticalHitChangeCoefficient", "9"}, {"IsMax", "True"}, {"IsDisappear", "True"}});
        StartBattle();
    }
    float Crit() { return BattleManager::Instance().GetMainRole()->Attributes()->GetCritRate(); }
    // Plays one choice through the manager's event handler. Type 0 adds or raises a level skill by
    // sign and level, 1 adds the evolution named by skillId, and 2 adds a buff by sign and level.
    // The arguments go back to the reference pool right after the call, so nothing may read them
    // later.
    void Select(int type, int skillId, int sign, int level) {
        auto info = std::make_shared<VOGlobalSkillInfo>();
        info->SkillType = type;
        info->SkillId = skillId;
        info->SignSkillId = sign;
        info->SkillLevel = level;
        auto* args = BattleSelectSkillEventArgs::Create(info);
        Skills().SelectSkillEvent(nullptr, *args);
        fw::ReferencePool::Release(args);
    }
};

TEST(SkillPool, ATeamOfEmptySlotsOrNoneGivesNoControllerAndRestartsTheDrawCounter) {
    for (const std::vector<int>& team : {std::vector<int>{0, 0, 0}, std::vector<int>{}}) {
        PoolHarness h;
        // A value other than 0, so that the reset by InitSkillPool can be seen.
        h.Skills().PickSkillIndex = 4;
        h.Skills().InitSkillPool(team);
        EXPECT_TRUE(h.Skills().m_SkillDict.Empty());
        EXPECT_TRUE(h.Skills().m_GlobalBuffDic.Empty());
        EXPECT_EQ(h.Skills().PickSkillIndex, 0);
        // The cooldown dictionary has to exist even for an empty team; it is just without entries.
        ASSERT_NE(h.Skills().m_SkillCDDic, nullptr);
        EXPECT_EQ(h.Skills().m_SkillCDDic->Size(), 0u);
    }
}

TEST(SkillPool, AHerosRowsOfOneSkillKeepTheHighestLevelAndItsIcon) {
    PoolHarness h;
    h.Skills().InitSkillPool({0, PoolHero});
    // Runs the battle on before the icon's maxCD is read, since the controller is what supplies
    // that value.
    h.Step();
    ASSERT_EQ(h.Skills().m_SkillDict.Size(), 1u);
    EXPECT_EQ(h.Skills().m_SkillDict.At(Sign)->skillData->SkillLevel(), 3);
    ASSERT_TRUE(h.Skills().m_SkillCDDic->Contains(Sign));
    EXPECT_FLOAT_EQ(h.Skills().m_SkillCDDic->At(Sign).maxCD, 10.f) << "the controller feeds its icon";
    EXPECT_TRUE(h.log.Contains("skill pool: 1900 level 3"));
}

TEST(SkillPool, TheSkillBuffIsOneForEveryCoefficientButTheRestoreRatioAndOutsideTheList) {
    PoolHarness h;
    const RoleSkillManager& skills = h.Skills();
    for (int index = 0; index <= 12; ++index)
        EXPECT_FLOAT_EQ(skills.GetSkillBuff(index), 1.f) << index;
    // The neutral value differs here: the other kinds are factors, where 1 changes nothing, while
    // a restore ratio must be 0 to restore nothing.
    EXPECT_FLOAT_EQ(skills.GetSkillBuff(13), 0.f);
    EXPECT_FLOAT_EQ(skills.GetSkillBuff(14), 1.f);
    EXPECT_FLOAT_EQ(skills.GetSkillBuff(-1), 1.f);
}

TEST(SkillPool, AHigherBuffLevelTakesBackTheOldRowsAttributesFirst) {
    PoolHarness h;
    const float base = h.Crit();
    ASSERT_TRUE(h.Skills().AddBuffSkill(Buff, 1));
    EXPECT_FLOAT_EQ(h.Crit(), base + 5.f);
    ASSERT_TRUE(h.Skills().AddBuffSkill(Buff, 2));
    // The second level gives base + 8, not base + 13, because level 1's 5 is removed before level
    // 2's 8 is added.
    EXPECT_FLOAT_EQ(h.Crit(), base + 8.f);
    // 1 - 0.2 = 0.8; with level 1's -0.1 still counted it would be 0.7.
    EXPECT_FLOAT_EQ(h.Skills().GetSkillBuff(0), 0.8f);
}

TEST(SkillPool, ABuffLevelNotAboveTheOwnedOneIsRefusedAndChangesNothing) {
    PoolHarness h;
    ASSERT_TRUE(h.Skills().AddBuffSkill(Buff, 2));
    const float crit = h.Crit();
    // The summed coefficient is kept as well as the attribute, because a refused call could leave
    // one unchanged and still add to the other.
    const float cd = h.Skills().m_tempBuffData.GlobalCDCoefficient;
    // An equal level and a lower one are both refused; only a strictly higher level replaces the
    // held row.
    EXPECT_FALSE(h.Skills().AddBuffSkill(Buff, 2));
    EXPECT_FALSE(h.Skills().AddBuffSkill(Buff, 1));
    EXPECT_FLOAT_EQ(h.Crit(), crit);
    EXPECT_FLOAT_EQ(h.Skills().m_tempBuffData.GlobalCDCoefficient, cd);
    EXPECT_EQ(h.Skills().m_GlobalBuffDic.At(Buff)->SkillLevel(), 2);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, "buff skill 2900 is held at level 2; level 2"));
}

TEST(SkillPool, SelectionsAddEvolveAndBuffAndAnUnknownKindIsIgnored) {
    PoolHarness h;
    h.Select(0, 0, Sign, 1);
    ASSERT_TRUE(h.Skills().m_SkillDict.Contains(Sign));
    EXPECT_TRUE(h.Skills().m_SkillDict.At(Sign)->isShoot) << "a skill picked in battle fires at once";
    // A higher level of a held sign moves the existing entry to the new row instead of adding a
    // second one.
    h.Select(0, 0, Sign, 2);
    EXPECT_EQ(h.Skills().m_SkillDict.At(Sign)->skillData->SkillLevel(), 2);
    // The level of 100 has no matching row and does not matter here: the evolution is found by its
    // id, 19001, and takes the skill's top level row.
    h.Select(1, Sign * 10 + 1, Sign, 100);
    EXPECT_FALSE(h.Skills().m_SkillDict.Contains(Sign)) << "the evolution replaces the level controller";
    ASSERT_TRUE(h.Skills().m_MaxSkillDic.Contains(Sign * 10 + 1));
    EXPECT_EQ(h.Skills().m_MaxSkillDic.At(Sign * 10 + 1)->skillData->SkillLevel(), 3) << "the top level row";
    EXPECT_EQ(BattleUIManager::Instance().RemovedSkillCDIcons(), std::vector<int>{Sign});
    h.Select(2, 0, Buff, 1);
    EXPECT_TRUE(h.Skills().m_GlobalBuffDic.Contains(Buff));
    h.Select(3, 0, 1900, 1);
    // Level 2 would be a valid raise of the held buff, so the buff staying at level 1 shows that
    // kind 3 is not handled as a buff choice.
    h.Select(3, 0, Buff, 2);
    EXPECT_EQ(h.Skills().m_GlobalBuffDic.At(Buff)->SkillLevel(), 1);
    EXPECT_EQ(h.Skills().m_MaxSkillDic.Size(), 1u);
}

// A stand-in controller fires nothing: the battle's log says so once for each stand-in class it makes
// (a hero's two rows of one skill make it twice), and never for a built class; the next battle says so
// again.
TEST(SkillPool, AStandInClassIsLoggedOnceABattleAndABuiltClassNever) {
    constexpr int StandIn = 1905, Built = 1906;
    // Each round builds its own harness and battle, so the second warning appears only if the
    // record of what was already logged does not outlive the battle.
    for (int battle = 0; battle < 2; ++battle) {
        SkillPoolHarness h;
        h.registry.Register<RoleSkillControllerStub>(LevelControllerName(StandIn),
                                                     RoleSkillControllerTraits{-1, {}, true});
        h.RegisterLevel(Built);
        for (int level : {1, 2})
            h.AddLevel(StandIn, level, {{"UseRoleID", std::to_string(PoolHero)}});
        h.AddLevel(Built, 1, {{"UseRoleID", std::to_string(PoolHero)}});
        h.StartBattle();
        h.Skills().InitSkillPool({PoolHero, PoolHero});
        ASSERT_TRUE(h.Skills().m_SkillDict.Contains(StandIn));
        ASSERT_TRUE(h.Skills().m_SkillDict.Contains(Built));
        std::vector<std::string> standIns;
        for (const std::string& line : h.log.TextsAt(engine::LogLevel::Warning))
            if (line.find("stand-in") != std::string::npos) standIns.push_back(line);
        // Comparing the whole list catches both a repeated line and a line about the built class.
        EXPECT_EQ(standIns, std::vector<std::string>{"Skill pool: skill row 1905001 runs on "
                                                     "RoleSkillController_1905Level, a stand-in that counts "
                                                     "its cooldown and fires nothing."})
            << "battle " << battle + 1;
    }
}

TEST(SkillPool, ASecondEvolutionOfAHeldIdOnlyLogs) {
    PoolHarness h;
    ASSERT_TRUE(h.Skills().AddSkill(Sign * 10 + 1));
    // A pointer for comparing identity only; the dictionary keeps ownership. It shows that the
    // refused call did not swap in a new controller.
    RoleSkillControllerBase* held = h.Skills().m_MaxSkillDic.At(Sign * 10 + 1).get();
    EXPECT_FALSE(h.Skills().AddSkill(Sign * 10 + 1));
    EXPECT_TRUE(
        h.log.Contains(engine::LogLevel::Error, "添加max技能失败，已经挂载了maxSkillID为19001的max技能"));
    EXPECT_EQ(h.Skills().m_MaxSkillDic.Size(), 1u);
    EXPECT_EQ(h.Skills().m_MaxSkillDic.At(Sign * 10 + 1).get(), held);
}

TEST(SkillPool, ACompoundConsumesOnlyTheComponentsWhoseTopRowDisappears) {
    PoolHarness h;
    constexpr int Kept = 1903, Compound = 1904;
    h.RegisterEvolution(Kept, 1);
    h.RegisterLevel(Compound);
    // This top row lacks IsDisappear, which is the one difference that lets component 1903 survive
    // the compound.
    h.AddLevel(Kept, 1, {{"IsMaxLevel", "True"}});
    const int keptEvolution = h.AddEvolution(Kept, 1);
    h.AddLevel(Compound, 1, {{"CompoundID", "1900,1903,2900"}});
    ASSERT_TRUE(h.Skills().AddSkill(Sign * 10 + 2));
    ASSERT_TRUE(h.Skills().AddSkill(keptEvolution));
    ASSERT_TRUE(h.Skills().AddBuffSkill(Buff, 1));
    // Buff level 1 is already applied, so its 5 is subtracted to get the rate from before the
    // buff.
    const float base = h.Crit() - 5.f;
    ASSERT_TRUE(h.Skills().AddSkill(Compound, 1));
    EXPECT_FALSE(h.Skills().m_MaxSkillDic.Contains(Sign * 10 + 2));
    EXPECT_TRUE(h.Skills().m_MaxSkillDic.Contains(keptEvolution));
    EXPECT_FALSE(h.Skills().m_GlobalBuffDic.Contains(Buff));
    EXPECT_FLOAT_EQ(h.Crit(), base) << "the consumed buff's attributes are taken back";
    EXPECT_FLOAT_EQ(h.Skills().GetSkillBuff(0), 1.f);
    // The consumed signs follow the order of the CompoundID list, with the surviving 1903 left
    // out.
    EXPECT_EQ(h.Skills().comSkillSingID, (std::vector<int>{Sign, Buff}));
}

TEST(SkillPool, CooldownDownAddsThatFractionOfEveryElapsedCooldown) {
    PoolHarness h;
    ASSERT_TRUE(h.Skills().AddSkill(Sign * 10 + 1));
    h.RegisterLevel(1905);
    h.AddLevel(1905, 1);
    ASSERT_TRUE(h.Skills().AddSkill(1905, 1));
    h.Skills().m_SkillDict.At(1905)->timer_CD = 4.f;
    h.Skills().m_MaxSkillDic.At(Sign * 10 + 1)->timer_CD = 2.f;
    // The timers hold elapsed time, so adding to them shortens the wait: 4 + 4 * 0.5 = 6 and 2 + 2
    // * 0.5 = 3. Level skills and evolutions are both covered.
    h.Skills().CDDown(0.5f);
    EXPECT_FLOAT_EQ(h.Skills().m_SkillDict.At(1905)->timer_CD, 6.f);
    EXPECT_FLOAT_EQ(h.Skills().m_MaxSkillDic.At(Sign * 10 + 1)->timer_CD, 3.f);
}

TEST(SkillPool, TheRandomCompoundEventGrantsOneCompoundPerHero) {
    PoolHarness h;
    constexpr int Compound = 1906;
    h.RegisterLevel(Compound);
    h.AddLevel(Compound, 1);
    h.tables.Add<DRBattleRandEvcentLib>(900001,
                                        Cells{{"TypeID", "1001"}, {"IsDebuff", "True"}, {"Prob", "1"}});
    // The event's Data names the compound skill to grant, here 1906.
    h.tables.Add<DRBattleRandEvcentLib>(900002, Cells{{"TypeID", "1002"}, {"Prob", "1"}, {"Data", "1906"}});
    FunctionUnlockManager::Instance().SetIsRandEventUnlock(true);
    h.Config().NormalRandEventProb = 100;
    // The event has to be drawn before InitSkillPool, because building the pool is what grants the
    // compound.
    BattleManager::Instance().GetBattleRandEvent()->InitRandEvent(true);
    ASSERT_NE(BattleManager::Instance().GetBattleRandEvent()->GetRandEventData(1002), nullptr);
    // Two filled slots ask for the grant twice; the second must neither raise the level nor record
    // the sign again.
    h.Skills().InitSkillPool({PoolHero, 0, PoolHero});
    EXPECT_TRUE(h.Skills().m_SkillDict.Contains(Compound));
    EXPECT_EQ(h.Skills().comSkillSingID, std::vector<int>{Compound}) << "marked consumed once";
    EXPECT_EQ(h.Skills().m_SkillDict.At(Compound)->skillData->SkillLevel(), 1);
}

} // namespace
} // namespace game
