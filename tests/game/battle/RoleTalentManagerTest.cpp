// The trial talents: what each type does to the squad's main hero, taking a talent twice, the random
// hero's checked handle, the resume, the combat power with talents and the pause view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/battle/BattleManager.h"
#include "game/battle/RoleTalentManager.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRRoadOfTrialTalentLib.h"
#include "game/entity/PlayerSystem.h"
#include "support/HeroHarness.h"
#include "support/TableTestFixture.h"
#include "support/TrialBattleScript.h"

namespace game {
namespace {

using trialtest::RecordingRole;

class RoleTalentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Talent id = type for types 1 to 10 (value 200 thousandths, addition 50, for the hero team);
        // 21 is for a random hero, 22 for hero 1002, 23 for hero 1004.
        for (int type = 1; type <= 10; ++type)
            Talent(type, type, 0, 200, 50);
        Talent(21, 3, 1, 100, 100);
        Talent(22, 4, 1002, 100, 100);
        Talent(23, 4, 1004, 100, 100);
        DataTableUtility::SetComponent(&m_Tables.component);
        main = &m_Engine.GetWorld().CreateObject("Squad").AddComponent<RecordingRole>();
        main->Use(1002, 500);
        RoleTalentManager::SetMainRoleQuery([this]() -> RoleBase* { return main; });
        talents.Init();
    }
    void TearDown() override {
        talents.ClearTalent();
        talents.RandomRole.Reset();
        RoleTalentManager::SetMainRoleQuery({});
        DataTableUtility::SetComponent(nullptr);
    }
    void Talent(int id, int type, int role, int value, int addition) {
        m_Tables.Add<DRRoadOfTrialTalentLib>(id, {{"TalentType", std::to_string(type)},
                                                  {"TalentRole", std::to_string(role)},
                                                  {"TalentValueType", "1"},
                                                  {"Talentvalue", std::to_string(value)},
                                                  {"Talentaddition", std::to_string(addition)},
                                                  {"Talentquality", "2"},
                                                  {"TalentIcon", std::to_string(id)}});
    }

    engine::Engine m_Engine{engine::FrameConfig{}, engine::Services{}};
    tabletest::Tables m_Tables;
    RecordingRole* main = nullptr;
    RoleTalentManager& talents = RoleTalentManager::Instance();
};

TEST_F(RoleTalentTest, EachActingTypeLandsOnTheMainHeroWithItsValueInThousandths) {
    struct Case {
        int type;
        std::vector<RecordingRole::Call> calls;
    };
    const std::vector<Case> cases = {
        {1, {{"AddHPPercent", 0.2f}}},
        {2, {{"PermanentReduceRoleSkillCd", 0.2f}}},
        {3, {{"AddMaxHpPercent", 0.2f}}},
        {4, {{"AddRoleDefPercent", 0.2f}}},
        {5, {{"AddRoleCritRate", 0.2f}}},
        {6, {}},
        // The random-hero types act on the hero the last random-hero talent chose: none yet.
        {7, {}},
        {8, {}},
        {9, {{"AddHPPercent", 0.2f}}},
        {10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        main->calls.clear();
        talents.AddTalent(c.type);
        EXPECT_EQ(main->calls, c.calls);
        EXPECT_FLOAT_EQ(talents.GetTalentValueByType(c.type), 200.f);
        EXPECT_EQ(talents.HasHandler(static_cast<TalentTypeEnum>(c.type)), c.type <= 9);
    }
    EXPECT_FALSE(talents.HasHandler(TalentTypeEnum::AddSkillTargetNumber));

    // A random-hero talent chooses the main hero; the random-hero types then act on it.
    talents.AddTalent(21);
    ASSERT_EQ(talents.GetRandomAliveRole(), main);
    main->calls.clear();
    talents.ClearTalent();
    talents.AddTalent(7);
    talents.AddTalent(8);
    EXPECT_EQ(main->calls, (std::vector<RecordingRole::Call>{{"AddMaxHpPercent", 0.2f},
                                                             {"PermanentReduceRoleSkillCd", 0.2f}}));
}

TEST_F(RoleTalentTest, ATalentTakenTwiceCountsTwoAddsItsValueTwiceAndActsTwice) {
    talents.AddTalent(3);
    talents.AddTalent(3);
    const RoleTalentInfo* info = talents.GetTalentIdLibs().Find(3);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Number, 2);
    EXPECT_EQ(info->RoleId, 0);
    EXPECT_FLOAT_EQ(talents.GetTalentValueByType(TalentTypeEnum::TeamAddMaxHpLimitPercent), 400.f);
    EXPECT_EQ(main->calls.size(), 2u);

    talents.ClearTalent();
    EXPECT_FALSE(talents.HasTalentById(3));
    EXPECT_FLOAT_EQ(talents.GetTalentValueByType(3), 0.f);
}

TEST_F(RoleTalentTest, ARandomHeroTalentKeepsTheHeroByAHandleThatFindsNothingAfterItsBattle) {
    talents.AddTalent(21);
    EXPECT_EQ(talents.GetTalentIdLibs().Find(21)->RoleId, 1002) << "the main hero's role id";
    engine::Object::DestroyNow(&main->GetGameObject());
    main = nullptr;
    EXPECT_EQ(talents.GetRandomAliveRole(), nullptr);
    // The next battle's random-hero effects find no hero and do nothing (and do not crash).
    talents.AddTalent(7);
    talents.AddTalent(8);
    EXPECT_TRUE(talents.HasTalentById(7));
}

TEST_F(RoleTalentTest, AResumeTakesEverySavedTalentAsOftenAsItWasTaken) {
    auto saved = MakeDB<DBTalentInfo>();
    saved->TalentId = 3;
    saved->TalentNum = 2;
    auto random = MakeDB<DBTalentInfo>();
    random->TalentId = 21;
    random->TalentNum = 1;
    talents.DealReconnectTalent({saved, nullptr, random});
    EXPECT_EQ(talents.GetTalentIdLibs().Find(3)->Number, 2);
    EXPECT_EQ(main->calls,
              (std::vector<RecordingRole::Call>{
                  {"AddMaxHpPercent", 0.2f}, {"AddMaxHpPercent", 0.2f}, {"AddMaxHpPercent", 0.1f}}));
    EXPECT_EQ(talents.GetRandomAliveRole(), main) << "the new squad's main hero";
}

TEST_F(RoleTalentTest, CombatPowerAddsTeamTalentsToEveryHeroAndHeroTalentsToThatHeroInSinglePrecision) {
    const std::vector<int> team = {1001, 0, 1002, 1004, 0};
    auto attack = [](int roleId) { return roleId == 1001 ? 1000 : roleId == 1002 ? 2001 : 3333; };
    EXPECT_EQ(talents.GetAttckNumber(team, attack), 6334);
    // One team-wide talent of addition 50: each power x 1.05, truncated: 1050 + 2101 + 3499.
    talents.AddTalent(1);
    EXPECT_EQ(talents.GetAttckNumber(team, attack), 6650);
    // A talent for hero 1004 taken once (addition 100): that hero's 3333 x (1 + 0.05 + 0.1) only, 3832 in
    // single precision.
    talents.AddTalent(23);
    EXPECT_EQ(talents.GetAttckNumber(team, attack), 1050 + 2101 + 3832);
    // A talent whose hero is not in the team adds nothing.
    talents.ClearTalent();
    talents.AddTalent(22);
    EXPECT_EQ(talents.GetAttckNumber({1001, 1004}, attack), 4333);
}

TEST_F(RoleTalentTest, ThePauseViewListsEachHerosTalentsThenTheTeamsAndLeavesOutOtherHeroes) {
    talents.AddTalent(1);
    talents.AddTalent(1);
    talents.AddTalent(22);
    talents.AddTalent(23);
    const std::vector<VOTrialLandPauseInfo> views = talents.GetVOHaveTalentInfo({1002, 0, 1001});
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0].RoleId, 1002);
    ASSERT_EQ(views[0].TalentList.size(), 1u);
    EXPECT_EQ(views[0].TalentList[0].TalentId, 22);
    EXPECT_FLOAT_EQ(views[0].TalentList[0].Addition, 10.f) << "the shown value: Talentvalue / 10";
    EXPECT_EQ(views[1].RoleId, 1001);
    EXPECT_TRUE(views[1].TalentList.empty());
    EXPECT_EQ(views[2].RoleId, 0);
    ASSERT_EQ(views[2].TalentList.size(), 1u);
    EXPECT_EQ(views[2].TalentList[0].Number, 2);
    EXPECT_EQ(views[2].TalentList[0].Quality, 2);
}

TEST_F(RoleTalentTest, AnUnknownTalentThrowsTheTalentTablesLookupError) {
    try {
        talents.AddTalent(999);
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "试炼之路天赋库表.xlsx 中没找到id=999的数据！请检查！");
    }
    EXPECT_FALSE(talents.HasTalentById(999));
}

// The talents on a running battle's squad, found as the battle's main role: the heal, the maximum-HP
// layer with its heal, and the critical rate change the hero itself.
TEST(TalentsOnTheRunningSquad, TeamTalentsChangeTheBattlesMainHero) {
    herotest::HeroHarness h;
    auto talent = [&](int id, int type, int value) {
        h.tables.Add<DRRoadOfTrialTalentLib>(
            id, {{"TalentType", std::to_string(type)}, {"Talentvalue", std::to_string(value)}});
    };
    talent(1, 1, 200);
    talent(3, 3, 100);
    talent(5, 5, 50);
    h.StartBattle();
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    ASSERT_NE(squad, nullptr);
    RoleTalentManager& talents = RoleTalentManager::Instance();
    talents.Init();

    const int max = squad->MaxHp();
    ASSERT_GT(max, 100);
    squad->GetObjectData()->ConsumeHP(max / 2);
    const int hurt = squad->CurHp();
    talents.AddTalent(1);
    EXPECT_EQ(squad->CurHp(), hurt + static_cast<int>(static_cast<float>(max) * 0.2f));

    talents.AddTalent(3);
    EXPECT_GT(squad->MaxHp(), max) << "the talent layer's maximum-HP multiple";
    const float crit = squad->Attributes()->GetCritRate();
    talents.AddTalent(5);
    EXPECT_NEAR(squad->Attributes()->GetCritRate(), crit + 0.05f, 1e-4f);
    talents.ClearTalent();
}

} // namespace
} // namespace game
