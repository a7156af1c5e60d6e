// Hero data: a hero's attributes from its level, star and weapon rows, the squad's from the team, and a
// hero brought back from a saved state.
#include <gtest/gtest.h>

#include "game/data/heroes/DRNewRoleLevel.h"
#include "game/data/heroes/DRNewRoleStar.h"
#include "game/data/heroes/DRNewWeaponLevel.h"
#include "game/entity/BattleRoleMemento.h"
#include "game/heroes/RoleFormula.h"
#include "support/HeroHarness.h"

using namespace game;

namespace {

// The data table utility keeps a global pointer to the component inside these tables. TearDown
// clears it before the fixture and its tables are destroyed, so no later test reads through a
// dangling pointer.
struct HeroData : ::testing::Test {
    void SetUp() override { DataTableUtility::SetComponent(&tables.component); }
    void TearDown() override { DataTableUtility::SetComponent(nullptr); }
    tabletest::Tables tables;
};

} // namespace

TEST_F(HeroData, StarAndWeaponFactorsScaleTheRowsAndSpeedsStayUnscaled) {
    // The star factor scales the level row and the weapon factor the weapon row, and the two are
    // then added: 100 * 1.5 + 40 * 1.25 = 150 + 50 = 200 attack. Maximum HP has no weapon part, so
    // it is 1000 * 1.5 = 1500.
    const VONewRoleInfo hero = herotest::AddHero(tables, 1001, 1000, 100, "1.5", 1001, 40, 1.25f);
    const VOAttributeInfo total = RoleFormula::GetRoleTotalAttributeInfo(hero);
    EXPECT_FLOAT_EQ(total.GetValue(AttributeTypeEnum::ATTACK), 200.f);
    EXPECT_FLOAT_EQ(total.GetValue(AttributeTypeEnum::ATTACK_SPEED), 2.f);
    EXPECT_FLOAT_EQ(total.GetValue(AttributeTypeEnum::MOVE_SPEED), 6.f);
    EXPECT_FLOAT_EQ(total.GetValue(AttributeTypeEnum::MAX_HP), 1500.f);
}

TEST_F(HeroData, AScaledValueIsTruncated) {
    const VONewRoleInfo hero = herotest::AddHero(tables, 1002, 1000, 9, "1.2");
    // 9 * 1.2 = 10.8 comes out as 10; rounding to the nearest would give 11.
    EXPECT_FLOAT_EQ(RoleFormula::GetRoleTotalAttributeInfo(hero).GetValue(AttributeTypeEnum::ATTACK), 10.f);
}

TEST_F(HeroData, TheSquadAddsTheTeamUpButKeepsTheFirstHerosResistanceAndSpeed) {
    const VONewRoleInfo first = herotest::AddHero(tables, 1001, 1000, 10, "1.0", 0, 0, 1.f, "7", "5.0");
    const VONewRoleInfo second = herotest::AddHero(tables, 1002, 800, 10, "1.0", 0, 0, 1.f, "20", "9.0");
    // Built with the team tags, the squad belongs to no single hero: its type is 0 and the formula
    // finds no attributes for it until Init gets the team.
    RoleData squad(VONewRoleInfo(VONewRoleInfo::TeamTag{}), RoleData::TeamTag{});
    EXPECT_EQ(squad.TypeId, 0);
    EXPECT_EQ(squad.VORoleInfo().RoleId, VONewRoleInfo::TeamRoleId);
    EXPECT_TRUE(RoleFormula::GetRoleTotalAttributeInfo(squad.VORoleInfo()).FloatValueDict().Empty());
    squad.Init({first, second});
    EXPECT_EQ(squad.MaxHp(), 1800);
    // Maximum HP is the sum 1000 + 800, but the resistance is the first hero's 7, neither 20 nor
    // the sum 27. The order of the list passed to Init therefore matters.
    EXPECT_EQ(squad.CritResist(), 7);
    EXPECT_FLOAT_EQ(squad.MoveSpeed(), 5.f);
}

TEST_F(HeroData, AHeroSavedAt300Of1000ComesBackAt300) {
    const VONewRoleInfo hero = herotest::AddHero(tables, 1001, 1000, 10, "1.0");
    BattleRoleMemento memento;
    memento.SetState(1001, 300, 1000, 2);
    RoleData data(hero, memento);
    // The saved 300 wins over the full 1000 that a newly made hero would start with.
    EXPECT_EQ(data.Hp(), 300);
    EXPECT_EQ(data.MaxHp(), 1000);
    EXPECT_EQ(data.ComposeLevel, 2);
    EXPECT_FLOAT_EQ(data.ShapeFactor, 1.f);
}
