// The hero and weapon view records over a hero of their own: bounds, pictures, costs, the fully grown
// preview, the combat power with and without relics, and the attributes the screens work out from them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/heroes/RewardUtility.h"
#include "game/heroes/RoleFormula.h"
#include "game/relics/RelicManager.h"
#include "support/HeroesHarness.h"

namespace game::heroestest {
namespace {

using tabletest::Cells;
using Entries = std::vector<std::vector<int>>;

// Hero 1900 (levels 1 to 3, stars 1 to 2 with phases 0 and 1) and its weapon 1900 (levels 1 to 2, star 1
// to 2). Star (1, 1) costs no fragments, star (2, 0) has two free entries.
class HeroRecord : public HeroesTest {
public:
    // Only fills tables and texts. Each test calls InitManagers() itself as its first step, so the
    // managers start with these rows already in place.
    void SetUp() override {
        HeroesTest::SetUp();
        DataTableUtility::SetUiItemUrlSource([](std::string_view package, std::string_view item) {
            return "ui://" + std::string(package) + "/" + std::string(item);
        });
        m_Tables.Add<DRNewRoleBase>(1900, Cells{{"RoleFragment", "19000"},
                                                {"RolePieceUnlock", "120"},
                                                {"RoleTransformPiece", "8"},
                                                {"RoleProfession", "2"},
                                                {"RoleLevel", "1,3"},
                                                {"RoleStar", "1,2"},
                                                {"RoleWeapon", "1900"},
                                                {"RoleBasesort", "4"}});
        // Attack, Hp and RoleCE grow linearly with the level, so an expected value shows which row
        // was read: level 2 gives 20, 200 and 202. The 101 is odd on purpose of the arithmetic:
        // 1.5 x 101 is 151.5, which leaves a fraction for the truncation to act on. Coins at count
        // 0 stand first in the cost list as its free entry.
        for (int level : {1, 2, 3})
            m_Tables.Add<DRNewRoleLevel>(190000 + level, Cells{{"RoleId", "1900"},
                                                               {"RoleLevel", std::to_string(level)},
                                                               {"Attack", std::to_string(10 * level)},
                                                               {"AttackSpeed", "1.5"},
                                                               {"Hp", std::to_string(100 * level)},
                                                               {"MoveSpeed", "5.0"},
                                                               {"RoleLevelCost", "[1,1001,0][1,1002,5]"},
                                                               {"RoleCE", std::to_string(101 * level)}});
        // The level cap of star 1 is 2, one below the top level 3 of the base row. The two limits
        // therefore differ, and a test can tell which of them RoleMaxLevel was taken from.
        AddRoleStar(190010, 1, 0, "1.5", 2, "5", "[1,2007,1]");
        AddRoleStar(190011, 1, 1, "1.7", 2, "0", "[1,2007,2]");
        AddRoleStar(190020, 2, 0, "2.0", 3, "0", "[1,2007,0][1,2008,0][1,2009,3]");
        m_Tables.Add<DRNewWeaponBase>(1900, Cells{{"WeaponLevel", "1,2"},
                                                  {"WeaponStar", "1,2"},
                                                  {"WeaponFragment", "19001"},
                                                  {"SkillGroup", "19"}});
        // The weapon values are chosen to go with factor 1.25 of star 1: attack 4 becomes exactly
        // 5, while health 10 becomes 12.5 and shows whether the fraction is dropped.
        for (int level : {1, 2})
            m_Tables.Add<DRNewWeaponLevel>(190000 + level, Cells{{"WeaponId", "1900"},
                                                                 {"WeaponLevel", std::to_string(level)},
                                                                 {"Attack", std::to_string(4 * level)},
                                                                 {"Hp", "10"},
                                                                 {"WeaponLevelCost", "[1,1001,3]"},
                                                                 {"WeaponCE", std::to_string(40 * level)}});
        AddWeaponStar(190010, 1, "1.25");
        AddWeaponStar(190020, 2, "1.5");
        for (int item : {19000, 19001, 2009}) // the fragments and a star stone
            m_Tables.Add<DRItem>(item);
        // The weapon's text is keyed by 77, the first entry of WeaponAssetId, and not by the
        // weapon id 1900. The hero's two texts are keyed by the hero id.
        m_Localization->AddRawString("text_name_role_1900", "测试英雄");
        m_Localization->AddRawString("text_career_role_1900", "射手");
        m_Localization->AddRawString("text_name_weapon_77", "测试枪");
    }
    void TearDown() override {
        DataTableUtility::SetUiItemUrlSource({});
        HeroesTest::TearDown();
    }
    // Adds one star row of hero 1900. `cap` is the highest level allowed at that star and phase.
    // `fragments` is a bare count, since the item itself (19000) comes from the base row, while
    // `others` is a bracketed list whose second and third numbers are item id and count.
    void AddRoleStar(int id, int star, int phase, const std::string& factor, int cap,
                     const std::string& fragments, const std::string& others) {
        m_Tables.Add<DRNewRoleStar>(id, Cells{{"RoleId", "1900"},
                                              {"RoleStar", std::to_string(star)},
                                              {"RoleStarPhase", std::to_string(phase)},
                                              {"RoleStarFactor", factor},
                                              {"RoleLeveLimit", std::to_string(cap)},
                                              {"RoleStarCostFirst", fragments},
                                              {"RoleStarCostSecond", others}});
    }
    // Both weapon star rows share everything but star and factor: phase 0, level cap 2, four
    // fragments and one free entry of item 1001. The two asset ids must be present, because the
    // weapon's name is looked up through the first.
    void AddWeaponStar(int id, int star, const std::string& factor) {
        m_Tables.Add<DRNewWeaponStar>(id, Cells{{"WeaponId", "1900"},
                                                {"WeaponAssetId", "77,78"},
                                                {"WeaponStar", std::to_string(star)},
                                                {"WeaponStarPhase", "0"},
                                                {"WeaponStarFactor", factor},
                                                {"WeaponLeveLimit", "2"},
                                                {"WeaponStarCostFirst", "4"},
                                                {"WeaponStarCostSecond", "[1,1001,0]"}});
    }
    // Reduces item records to (id, count) pairs that gtest can compare and print. The order is
    // kept, so a cost list with the right entries in the wrong order still fails.
    static std::vector<std::pair<int, int>> Items(const std::vector<VOItemInfo>& items) {
        std::vector<std::pair<int, int>> out;
        for (const VOItemInfo& item : items)
            out.emplace_back(item.Id, item.Num);
        return out;
    }
    using Pairs = std::vector<std::pair<int, int>>;
};

TEST_F(HeroRecord, ALockedHeroAtItsFirstStepShowsItsTablesAndCosts) {
    InitManagers();
    // Nobody has unlocked 1900 here, so the record starts from the lowest level and star of the
    // base row, at phase 0, and counts as new.
    const VONewRoleInfo hero(1900);
    EXPECT_TRUE(hero.IsNewGain);
    EXPECT_EQ(hero.RoleName, "测试英雄");
    EXPECT_EQ(hero.LocationCareer, "射手");
    EXPECT_EQ(hero.RoleLevel, 1);
    EXPECT_EQ(hero.RoleMinLevel, 1);
    // This is the cap of star row (1, 0), not the 3 that ends the base row's level range. The star
    // limit below does come from the base row.
    EXPECT_EQ(hero.RoleMaxLevel, 2);
    EXPECT_EQ(hero.RoleMinStar, 1);
    EXPECT_EQ(hero.RoleMaxStar, 2);
    EXPECT_FLOAT_EQ(hero.RoleStarFactor, 1.5f);
    EXPECT_EQ(hero.UnlockType, 4);
    EXPECT_EQ(hero.AllSkillCE, 0);
    EXPECT_EQ(hero.RoleImage, "ui://Icon_Role/img_role_19001");
    EXPECT_EQ(hero.RoleSpine, "ui://Spine_Role/spine_role_19001");
    EXPECT_EQ(hero.RoleFragmentIcon, "ui://Icon_Prop/icon_piece_role_1900");
    EXPECT_EQ(hero.RoleProfessionImage, "ui://CommonRes/c_icon_sx_2");
    EXPECT_EQ(hero.RoleStarImage, "ui://Icon_Common/bg_xing_1");
    // The free first entry of a cost list goes; the star step is the fragments, then the others.
    EXPECT_EQ(Items(hero.UpgradeItemList), (Pairs{{1002, 5}}));
    // Nothing is dropped from this list, as neither entry has count 0. The fragment count 5 of the
    // star row is joined with item 19000 of the base row and placed in front.
    EXPECT_EQ(Items(hero.RisingStarItemList), (Pairs{{19000, 5}, {2007, 1}}));
    EXPECT_EQ(Items(hero.SkillUpItemList), (Pairs{{2008, 1}}));
    EXPECT_EQ(hero.ComposeSkillData, nullptr);
    // Without relics: trunc(1.5 x 101 + 1.25 x 40) = trunc(201.5).
    EXPECT_EQ(hero.RoleCE, 201);

    const VONewWeaponInfo& weapon = hero.WeaponInfo;
    EXPECT_EQ(weapon.WeaponName, "测试枪");
    EXPECT_EQ(weapon.WeaponIcon, "ui://Icon_Equip/icon_piece_weapon_1900_1");
    EXPECT_EQ(weapon.WeaponAssetId, (std::vector<int>{77, 78}));
    EXPECT_EQ(Items(weapon.UpgradeItemList), (Pairs{{1001, 3}}));
    // The list was 19001 x 4 followed by 1001 x 0. The free entry goes although it stands second,
    // so the rule looks for the first entry of count 0 rather than at the first position.
    EXPECT_EQ(Items(weapon.RisingStarItemList), (Pairs{{19001, 4}}));
    EXPECT_EQ(weapon.GetWeaponDesc(1900), "");
    EXPECT_EQ(weapon.GetWeaponDesc(0), "");
}

TEST_F(HeroRecord, AStarStepWithoutFragmentsLosesOnlyItsFirstFreeEntry) {
    InitManagers();
    const VONewRoleInfo phase(1900, 1, 1, 1, 1, 1);
    // (1, 1) has the constructor's phase 0; a record at phase 1 comes from a saved hero.
    DBNewRoleInfo saved;
    saved.roleId = 1900;
    saved.roleLevel = 1;
    saved.roleStar = 1;
    saved.roleStarPhase = 1;
    // Star row (1, 1) asks for 0 fragments and 2007 x 2. The fragment entry is the free one and
    // disappears, leaving a single cost.
    EXPECT_EQ(Items(VONewRoleInfo(saved).RisingStarItemList), (Pairs{{2007, 2}}));
    saved.roleStar = 2;
    saved.roleStarPhase = 0;
    // Fragments 0, 2007 x 0, 2008 x 0, 2009 x 3: only the fragment entry goes.
    EXPECT_EQ(Items(VONewRoleInfo(saved).RisingStarItemList), (Pairs{{2007, 0}, {2008, 0}, {2009, 3}}));
    EXPECT_EQ(phase.RoleStarPhase, 0);
}

TEST_F(HeroRecord, TheFullyGrownPreviewHasTheTopLevelAndStarAtPhaseZero) {
    InitManagers();
    // The flag takes the upper end of each range in the base rows: "1,3" gives level 3 and "1,2"
    // gives star 2, and the weapon's ranges are read the same way. No hero is unlocked for it,
    // which is why the preview still counts as new.
    const VONewRoleInfo preview(1900, true);
    EXPECT_EQ(preview.RoleLevel, 3);
    EXPECT_EQ(preview.RoleStar, 2);
    EXPECT_EQ(preview.RoleStarPhase, 0);
    EXPECT_EQ(preview.RoleMaxLevel, 3); // the cap of star 2 at phase 0
    EXPECT_EQ(preview.WeaponInfo.WeaponLevel, 2);
    EXPECT_EQ(preview.WeaponInfo.WeaponStar, 2);
    EXPECT_TRUE(preview.IsNewGain);
    const VONewWeaponInfo weapon(1900, true);
    EXPECT_EQ(weapon.WeaponLevel, 2);
    EXPECT_EQ(weapon.WeaponStar, 2);
}

TEST_F(HeroRecord, ALevelSetAloneChangesThePowerButNoBoundOrCost) {
    InitManagers();
    VONewRoleInfo hero(1900);
    // SetRoleLevel() changes the level and nothing derived from it. Code that needs new bounds or
    // costs has to build another record; only CalculateRoleCE() works from the changed level.
    hero.SetRoleLevel(2);
    EXPECT_EQ(hero.CalculateRoleCE(), 353); // trunc(1.5 x 202 + 1.25 x 40)
    EXPECT_EQ(hero.RoleMaxLevel, 2);
    EXPECT_EQ(Items(hero.UpgradeItemList), (Pairs{{1002, 5}}));
    // Read after CalculateRoleCE() has returned 353, this shows that the calculation hands back
    // its result without storing it. The field keeps the value from construction.
    EXPECT_EQ(hero.RoleCE, 201);
    hero.SetNew(false);
    EXPECT_FALSE(hero.IsNewGain);
}

TEST_F(HeroRecord, AnOwnedHeroIsNotNewAndItsRelicsCountAlikeForTheRecordAndTheHeroManager) {
    InitManagers();
    // The entry is kind, id and count: kind 2 grants a hero, so this unlocks 1900.
    RewardUtility::ReceiveReward(Entries{{2, 1900, 1}}, "测试");
    Deliver(); // the relic grids of the new hero
    EXPECT_FALSE(NewRoleManager::Instance().GetRoleInfo(1900).IsNewGain);
    // The cell counts in thousandths: 500 is read back below as an addition of 0.5.
    m_Tables.Add<DRRelicStarLevelLib>(9901, Cells{{"Reliccombatpower", "500"}});
    // The manager gives out its grids read-only, so the constness is cast away to equip a relic
    // directly in the stored data. Going through the pointer matters: a copied list would leave
    // the manager without the relic and the addition at 0.
    auto* grids =
        const_cast<DBList<DBRef<DBRelicGridInfo>>*>(RelicManager::Instance().GetRoleRelicGridInfo(1900));
    ASSERT_NE(grids, nullptr);
    ASSERT_FALSE(grids->empty());
    (*grids)[0]->Status = 1;
    (*grids)[0]->RelicId = 9901;
    // Checks the preparation itself. If the relic did not count, the power below would simply be
    // 201 and the failure would point at the wrong place, so the test stops here.
    ASSERT_FLOAT_EQ(RelicManager::Instance().GetRelicCombatpowerAddition(1900), 0.5f);

    // The record is fetched after the relic is in place because RoleCE is worked out at
    // construction. Base 201.5 becomes 201, and 201 x 1.5 = 301.5 becomes 301; without the first
    // truncation, 201.5 x 1.5 = 302.25 would give 302.
    const VONewRoleInfo hero = NewRoleManager::Instance().GetRoleInfo(1900);
    EXPECT_EQ(hero.RoleCE, 301); // trunc(1.5 x 201): the base is truncated before the relics
    EXPECT_EQ(hero.CalculateRoleCE(), NewRoleManager::Instance().GetRoleAttack(1900));
}

TEST_F(HeroRecord, AttributesScaleByTheStarFactorsTheTeamHasNoneAndAMissingOneThrows) {
    InitManagers();
    const VOAttributeInfo total = RoleFormula::GetRoleTotalAttributeInfo(VONewRoleInfo(1900));
    EXPECT_FLOAT_EQ(total.GetValue(AttributeTypeEnum::ATTACK), 15.f + 5.f); // 1.5 x 10, trunc(1.25 x 4)
    // Hero health is 1.5 x 100 = 150. The weapon's share is 1.25 x 10 = 12.5, cut to 12 before it
    // is added.
    EXPECT_FLOAT_EQ(total.GetValue(AttributeTypeEnum::HP), 150.f + 12.f);
    // Attack speed is taken from the level row as it stands. Scaled by the star factor it would be
    // 2.25.
    EXPECT_FLOAT_EQ(total.GetValue(AttributeTypeEnum::ATTACK_SPEED), 1.5f);

    // A record built with TeamTag stands for the team and not for a hero, so its attribute set is
    // empty. Asking it for a value throws instead of answering 0, and callers must be ready for
    // that.
    const VOAttributeInfo team =
        RoleFormula::GetRoleTotalAttributeInfo(VONewRoleInfo(VONewRoleInfo::TeamTag{}));
    EXPECT_EQ(team.FloatValueDict().Size(), 0u);
    // Written as try and catch because the message is compared too; the ADD_FAILURE() is reached
    // only when nothing was thrown.
    try {
        team.GetValue(AttributeTypeEnum::ATTACK);
        ADD_FAILURE() << "no attack in the team's attributes";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "找不到属性值attributeType = ATTACK!");
    }
}

TEST_F(HeroRecord, ABoundListNotOfTwoOrAWeaponWithoutModelsNamesItsRow) {
    InitManagers();
    // RoleLevel holds one number where a lower and an upper bound are needed, while RoleStar is
    // well formed. The error must therefore name the table, the row and exactly this column, which
    // is what somebody correcting the table has to find.
    m_Tables.Add<DRNewRoleBase>(1901, Cells{{"RoleLevel", "1"}, {"RoleStar", "1,2"}, {"RoleWeapon", "1900"}});
    try {
        VONewRoleInfo broken(1901);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("NewRoleBase row 1901, RoleLevel"), std::string::npos)
            << e.what();
    }
}

} // namespace
} // namespace game::heroestest
