// The hero, weapon, skill, item and player-level lookups over small in-memory tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "support/HeroTableFixture.h"

namespace game {
namespace {

namespace dtu = DataTableUtility;

// Adds one cleanup step to the shared lookup fixture: the icon URL source is set through a free
// function, not held by the fixture, so it would outlast the test that set it.
class HeroLookups : public tabletest::LookupTest {
protected:
    void TearDown() override {
        tabletest::LookupTest::TearDown();
        // Null removes the lambda installed by the skill icon test, so later tests do not depend
        // on the order they run in.
        dtu::SetUiItemUrlSource(nullptr);
    }
};

using tabletest::MissMessage;

TEST_F(HeroLookups, ConversionValuesMultiplyInSinglePrecisionAndTruncateTowardZero) {
    m_Tables.Add<DRItem>(1004, {{"TransformDiamond", "2.5"}, {"TransformStarDust", "5"}})
        .Add<DRItem>(1005, {{"TransformDiamond", "0.7"}})
        .Add<DRItem>(1006, {{"TransformDiamond", "3e9"}});
    // 2.5 * 3 is 7.5, cut to 7.
    EXPECT_EQ(dtu::GetItemTransformDiamond(1004, 3), 7);
    // -7.5 is cut to -7; rounding down would give -8.
    EXPECT_EQ(dtu::GetItemTransformDiamond(1004, -3), -7);
    EXPECT_EQ(dtu::GetItemTransformStarDust(1004, 3), 15);
    // 0.7 is 0.69999999 as a float; times 10 in single precision that rounds to 7, where a double
    // product would stay below 7 and truncate to 6.
    EXPECT_EQ(dtu::GetItemTransformDiamond(1005, 10), 7);
    // A product past the int range stops at its end instead of being undefined.
    EXPECT_EQ(dtu::GetItemTransformDiamond(1006, 1), 2147483647);
    // No item 9 was added, so the lookup raises its miss, and the message has to carry the asked
    // id.
    EXPECT_EQ(MissMessage([] { dtu::GetItemTransformDiamond(9, 1); }),
              "道具表.xlsx 中没找到id=9的数据！请检查！");
}

TEST_F(HeroLookups, StrictLookupsRaiseTheirMissMessages) {
    // Every table present but without the asked row; the hero table empty.
    m_Tables.Empty<DRNewRoleBase>();
    m_Tables.Empty<DRNewRoleLevel>();
    m_Tables.Empty<DRNewRoleStar>();
    m_Tables.Empty<DRNewWeaponBase>();
    m_Tables.Empty<DRNewWeaponLevel>();
    m_Tables.Empty<DRNewWeaponStar>();
    m_Tables.Empty<DRNewWeaponFeature>();
    m_Tables.Empty<DRSkillChipLib>();
    m_Tables.Empty<DRPlayerLevel>();
    // Each case pairs a call with its whole message. Spacing and punctuation differ from table to
    // table, as in "id=7" and " ID= 3 ", so the texts must match character for character. Limit
    // lookups report the table they search: GetRoleStarLimitNew names the hero base table,
    // GetRoleLevelLimitNew the hero star table. Lookups that return all rows treat an empty table
    // as a miss and have no key to name.
    const std::vector<tabletest::MissCase> cases = {
        {[] { dtu::GetDRRoleBaseNew(7); }, "New角色基础表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetRoleStarLimitNew(7); }, "New角色基础表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRRoleBaseNewAll(); }, "New角色基础表.xlsx 中没找到数据！请检查！"},
        {[] { dtu::GetDRRoleBaseCanUse(nullptr); }, "New角色基础表.xlsx 中没找到数据！请检查！"},
        {[] { dtu::GetDRRoleBaseByFragIdNew(10010); },
         "New角色基础表.xlsx 中没找到RoleFragment=10010的数据！请检查！"},
        {[] { dtu::GetDRRoleLevelByRoleNew(1001, 3); },
         "New角色等级表.xlsx 中没找到roleId=1001,roleLevel=3的数据！请检查！"},
        {[] { dtu::GetDRRoleStarByRoleNew(1001, 2, 4); },
         "New角色星级表.xlsx 中没找到roleId=1001,roleStar=2,roleStarPhase=4的数据！请检查！"},
        {[] { dtu::GetRoleLevelLimitNew(1001, 2, 4); },
         "New角色星级表.xlsx 中没找到roleId=1001,roleStar=2,roleStarPhase=4的数据！请检查！"},
        {[] { dtu::GetDRWeaponBaseNew(5); }, "New武器基础表.xlsx 中没找到id=5的数据！请检查！"},
        {[] { dtu::GetDRWeaponLevelNew(5, 6); },
         "New武器等级表.xlsx 中没找到weaponId=5,weaponLevel=6的数据！请检查！"},
        {[] { dtu::GetDRWeaponFeatureNew(501, 2); },
         "New武器特性表.xlsx 中没找到 skillGroup=501 skillLevel=2 的数据！请检查！"},
        {[] { dtu::GetDRWeaponStarByRoleNew(5, 1, 0); },
         "New武器星级表.xlsx 中没找到weaponId=5,weaponStar=1,weaponStarPhase=0的数据！请检查！"},
        {[] { dtu::GetOneChipsLib(3); }, "技能芯片库表.xlsx 中没有找到 ID= 3 的数据! 请检查"},
        {[] { dtu::GetDRPlayerLevel(2); }, "玩家等级表.xlsx中找不到对应id=2的数据！"},
        {[] { dtu::GetDRPlayerLevelByLevel(2); }, "玩家等级表.xlsx中找不到对应PlayerGrade = 2的数据！"},
        {[] { dtu::GetDRPlayerLevelByLessLevel(2); }, "玩家等级表.xlsx中找不到PlayerGrade < 2的数据！"},
        {[] { dtu::GetPlayerLevelMax(); }, "玩家等级表.xlsx中找不到数据！"},
    };
    // The list above only stores the lambdas; the lookups run from here, after all the empty
    // tables are in place.
    tabletest::ExpectMissMessages(cases);
}

TEST_F(HeroLookups, HeroKeysFindTheFirstMatchingRowInFileOrder) {
    // The rows chain together: fragment 10021 belongs to weapon 2, which heroes 1002 and 1003 both
    // use. Repeated keys are deliberate, so that the order of adding decides the answer.
    m_Tables.Add<DRNewWeaponBase>(1, {{"WeaponFragment", "10011"}})
        .Add<DRNewWeaponBase>(2, {{"WeaponFragment", "10021"}})
        .Add<DRNewRoleBase>(1001, {{"RoleFragment", "10010"}, {"RoleWeapon", "1"}, {"RoleStar", "1,5"}})
        .Add<DRNewRoleBase>(1002, {{"RoleFragment", "10020"}, {"RoleWeapon", "2"}, {"RoleStar", "2"}})
        .Add<DRNewRoleBase>(1003, {{"RoleFragment", "10020"}, {"RoleWeapon", "2"}})
        .Add<DRNewRoleBase>(1004, {{"RoleWeapon", "99"}}) // a weapon that does not exist is skipped
        .Add<DRNewRoleStar>(
            1, {{"RoleId", "1001"}, {"RoleStar", "2"}, {"RoleStarPhase", "4"}, {"RoleLeveLimit", "30"}})
        .Add<DRNewRoleStar>(
            2, {{"RoleId", "1001"}, {"RoleStar", "2"}, {"RoleStarPhase", "4"}, {"RoleLeveLimit", "99"}});
    // Heroes 1002 and 1003 share fragment 10020; the one added first wins.
    EXPECT_EQ(dtu::GetDRRoleBaseByFragIdNew(10020).Id(), 1002);
    // An ASSERT, because the next line dereferences the pointer and a null there would crash the
    // test run.
    ASSERT_NE(dtu::GetDRRoleBaseByWeaponIdNew(10021), nullptr);
    // Goes from fragment 10021 to weapon 2 and on to the first hero whose RoleWeapon is 2.
    EXPECT_EQ(dtu::GetDRRoleBaseByWeaponIdNew(10021)->Id(), 1002);
    // An unknown weapon fragment gives null, where an unknown hero fragment raises an error, so
    // callers of this lookup must check the result.
    EXPECT_EQ(dtu::GetDRRoleBaseByWeaponIdNew(12345), nullptr);
    // Both star rows match hero 1001, star 2, phase 4; the first gives 30 and the second's 99 is
    // ignored.
    EXPECT_EQ(dtu::GetRoleLevelLimitNew(1001, 2, 4), 30);
    // RoleStar is "1,5" and its second value is the limit.
    EXPECT_EQ(dtu::GetRoleStarLimitNew(1001), 5);
    // A RoleStar list without its highest star is refused with the hero named, never read past its end.
    EXPECT_EQ(MissMessage([] { dtu::GetRoleStarLimitNew(1002); }),
              "New角色基础表.xlsx 中id=1002的RoleStar不足两个数值！请检查！");
}

TEST_F(HeroLookups, StarSkillsReachedUpToAStarLeaveOutRowsWithoutOne) {
    const std::vector<std::tuple<int, int, int, int>> rows = {
        // id, hero, star, star skill
        {1, 1001, 0, 7}, {2, 1001, 1, 0},  {3, 1001, 2, 8},
        {4, 1001, 3, 9}, {5, 1001, 4, 10}, {6, 1002, 1, 11},
    };
    // Row ids differ from the star values, so the ids checked below show exactly which rows were
    // kept.
    for (const auto& [id, hero, star, skill] : rows) {
        m_Tables.Add<DRNewRoleStar>(id, {{"RoleId", std::to_string(hero)},
                                         {"RoleStar", std::to_string(star)},
                                         {"StarSkillID", std::to_string(skill)}});
    }
    // The star limit is inclusive and star 0 counts. Row 2 goes because its skill is 0, row 5
    // because star 4 is above 3, and row 6 because it belongs to another hero.
    EXPECT_EQ(Ids(dtu::GetRoleStarByStar(1001, 3)), (std::vector<int>{1, 3, 4}));
    // A hero without rows gives an empty list, not a miss error.
    EXPECT_TRUE(dtu::GetRoleStarByStar(1003, 3).empty());
}

TEST_F(HeroLookups, UsableHeroesLeaveOutTheConfiguredOnes) {
    m_Tables.Add<DRNewRoleBase>(1001).Add<DRNewRoleBase>(1002).Add<DRNewRoleBase>(1004);
    EXPECT_EQ(Ids(dtu::GetDRRoleBaseCanUse(nullptr)), (std::vector<int>{1001, 1002, 1004}))
        << "no configuration read";
    EXPECT_EQ(Ids(dtu::GetDRRoleBaseCanUse({})), (std::vector<int>{1001, 1002, 1004}));
    // Hero 1002 is left out and the others keep their order. The 7 matches no hero and has no
    // effect.
    EXPECT_EQ(Ids(dtu::GetDRRoleBaseCanUse({1002, 7})), (std::vector<int>{1001, 1004}));
}

TEST_F(HeroLookups, PlayerLevelsReadTheLastRowAsTheHighestAndKeepTheAskedLevel) {
    m_Tables.Add<DRPlayerLevel>(1, {{"PlayerGrade", "1"}})
        .Add<DRPlayerLevel>(2, {{"PlayerGrade", "70"}})
        .Add<DRPlayerLevel>(3, {{"PlayerGrade", "60"}});
    // The grades run 1, 70, 60, out of order on purpose: the answer is the last row's 60, not the
    // largest value. The real table therefore has to end with its highest level.
    EXPECT_EQ(dtu::GetPlayerLevelMax(), 60);
    EXPECT_EQ(dtu::GetDRPlayerLevelByLevel(70).Id(), 2);
    // The rows up to and including the level.
    EXPECT_EQ(Ids(dtu::GetDRPlayerLevelByLessLevel(60)), (std::vector<int>{1, 3}));
}

TEST_F(HeroLookups, SkillLookupsSelectBySignLevelTopAndHero) {
    m_Tables.Add<DRNewSkillPPF>(11, {{"SkillSignID", "1001"}, {"SkillLevel", "1"}, {"UseRoleID", "1001"}})
        .Add<DRNewSkillPPF>(12, {{"SkillSignID", "1001"}, {"SkillLevel", "2"}, {"IsMaxLevel", "True"}})
        .Add<DRNewSkillPPF>(13, {{"SkillSignID", "1001"}, {"SkillLevel", "100"}})
        .Add<DRNewSkillPPF>(21, {{"SkillSignID", "1050"}, {"SkillLevel", "1"}, {"CompoundID", "1001,2001"}})
        .Add<DRNewSkillPPF>(
            22, {{"SkillSignID", "1051"}, {"SkillLevel", "1"}, {"CompoundID", "1001"}, {"UseRoleID", "1001"}})
        .Add<DRNewSkillWeightPPF>(1, {{"SkillSignID", "1001"}, {"SkillLevel", "2"}})
        .Add<DRNewSkillWeightPPF>(2, {{"SkillSignID", "1001"}, {"SkillLevel", "2"}, {"IsLevelMax", "True"}})
        .Add<DRNewSkillWeightPPF>(3, {{"SkillSignID", "1001"}, {"SkillLevel", "3"}, {"IsLevelMax", "True"}})
        .Add<DRGlobalAttributeControlPPF>(201, {{"SkillSignID", "2001"}, {"SkillLevel", "1"}})
        .Add<DRGlobalAttributeControlPPF>(202,
                                          {{"SkillSignID", "2001"}, {"SkillLevel", "2"}, {"IsMax", "True"}})
        .Add<DRStarSkillLib>(5, {{"TypeID", "1002"}});
    // Rows 11 and 13 both lack the top-level flag, and the first of them is returned.
    EXPECT_EQ(dtu::GetNewSkillBySignIDAndMaxLevel(1001, false)->Id(), 11);
    // The IsMaxLevel flag decides, not the number: row 12 at level 2 is chosen although row 13 has
    // level 100.
    EXPECT_EQ(dtu::GetNewSkillBySignIDAndMaxLevel(1001, true)->Id(), 12);
    EXPECT_EQ(dtu::GetNewSkillBySignIDAndSkillLevel(1001, 100)->Id(), 13);
    // The level must match exactly. Level 3 lies between existing levels 2 and 100 and still gives
    // null.
    EXPECT_EQ(dtu::GetNewSkillBySignIDAndSkillLevel(1001, 3), nullptr);
    EXPECT_EQ(Ids(dtu::GetNewSkillBySignIDAndSkillLevels(1001)), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(Ids(dtu::GetComSkill()), (std::vector<int>{21})) << "one component is no compound";
    // Rows are matched on UseRoleID whatever their sign id, so 22 is found beside 11. The single
    // form below returns the first of these.
    EXPECT_EQ(Ids(dtu::GetNewSkillsByRoleID(1001)), (std::vector<int>{11, 22}));
    EXPECT_EQ(dtu::GetNewSkillByRoleID(1001)->Id(), 11);
    EXPECT_EQ(dtu::GetNewSkillByID(99), nullptr);
    // The three weight forms: by row id, by sign and level, by sign at the top level.
    EXPECT_EQ(dtu::GetNewSkillWeightData(3)->Id(), 3);
    // Rows 1 and 2 both have sign 1001 at level 2; the first is taken, with or without its
    // top-level flag.
    EXPECT_EQ(dtu::GetNewSkillWeightData(1001, 2)->Id(), 1);
    // The bool argument selects another overload, so passing 1 instead of true would ask for level
    // 1. Rows 2 and 3 are both flagged, and the first wins despite its lower level.
    EXPECT_EQ(dtu::GetNewSkillWeightData(1001, true)->Id(), 2);
    // Row 202 is found through its IsMax flag; the lookup by sign and level below finds row 201 in
    // the same table.
    EXPECT_EQ(dtu::GetGlobalAttributeControlMaxLevel(2001)->Id(), 202);
    EXPECT_EQ(dtu::GetGlobalAttributeControlySignIdAndLevel(2001, 1)->Id(), 201);
    EXPECT_EQ(dtu::GetStarSkillByID(5)->TypeID(), 1002);
    EXPECT_EQ(dtu::GetStarSkillByID(6), nullptr);
}

TEST_F(HeroLookups, SkillIconsComeFromTheTableTheSignIdSelects) {
    // 1999 and 4000 lie just outside the range 2000 to 3999, whose icons come from the attribute
    // table, so both edges are tested from either side.
    for (int sign : {1999, 4000}) {
        m_Tables.Add<DRNewSkillPPF>(
            sign * 10 + 1, {{"SkillSignID", std::to_string(sign)}, {"SkillLevel", "1"}, {"IconID", "hero"}});
    }
    for (int sign : {2000, 3999}) {
        // These signs also get a row in the skill table, with the icon "wrong", so reading the
        // wrong table shows up as a wrong URL and not as a missing row.
        m_Tables.Add<DRNewSkillPPF>(
            sign * 10 + 1, {{"SkillSignID", std::to_string(sign)}, {"SkillLevel", "1"}, {"IconID", "wrong"}});
        m_Tables.Add<DRGlobalAttributeControlPPF>(
            sign * 10 + 1,
            {{"SkillSignID", std::to_string(sign)}, {"SkillLevel", "1"}, {"IconID", "attribute"}});
    }
    // Has the same row id as the skill row for sign 1999 (1999 * 10 + 1 = 19991), so only the
    // isMax argument can tell the two tables apart.
    m_Tables.Add<DRNewMaxSkillPPF>(19991, {{"SkillSignID", "1999"}, {"IconID", "evolution"}});
    // Stands in for the UI's URL lookup and puts both arguments into the result, so the checks
    // cover the package name as well as the icon.
    dtu::SetUiItemUrlSource([](std::string_view package, std::string_view item) {
        return "ui://" + std::string(package) + "/" + std::string(item);
    });
    // The id changes meaning with the flag: with false it is a sign id such as 1999, with true the
    // row id 19991 of the evolution table.
    const std::vector<std::tuple<int, bool, std::string>> cases = {
        {1999, false, "ui://Icon_Skill/hero"},      {2000, false, "ui://Icon_Skill/attribute"},
        {3999, false, "ui://Icon_Skill/attribute"}, {4000, false, "ui://Icon_Skill/hero"},
        {19991, true, "ui://Icon_Skill/evolution"}, {5000, false, ""},
    };
    for (const auto& [id, isMax, url] : cases)
        EXPECT_EQ(dtu::GetSkillIcon(id, isMax), url) << id;
}

} // namespace
} // namespace game
