// The battle-table lookups over small in-memory tables: their miss messages, the single stamina row,
// and the filtered and derived lookups that keep file order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BattleTableFixture.h"
#include "game/data/DataTableUtilityBattle.h"

namespace game {
namespace {

namespace dtu = DataTableUtility;

// The tables come from the base class, and gtest builds a new fixture for each test, so a test
// starts with no rows and adds what it needs. That is what makes the "no table yet" checks
// possible.
class BattleLookups : public tabletest::LookupTest {};

using tabletest::MissMessage;

// Three tables hold row 1 alone and the others are never added, so both kinds of miss run through
// the same list.
TEST_F(BattleLookups, StrictLookupsRaiseTheirSheetsMessageWithTheId) {
    // The tables are loaded but hold no row 7 (and a table never loaded misses the same way).
    m_Tables.Add<DRBattleBase>(1).Add<DRMonsterBase>(1).Add<DRBuff>(1);
    // Each text is spelled out because wording and spacing differ between sheets: the monster
    // message has a space after ".xlsx", the buff message has none. The id is printed with its
    // sign, as -7 shows, the compose lookup names both of its keys, and the stamina lookup names
    // its fixed id 1001.
    const std::vector<tabletest::MissCase> cases = {
        {[] { dtu::GetDRBattleBase(7); }, "战斗配置表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRBattleBaseSpider(7); }, "战斗配置表-蜘蛛领地.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRBattleBaseStory(7); }, "战斗配置表-剧情副本.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRBattleBaseMiniGun(7); }, "战斗配置表-机枪守卫.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRMiniGun(7); }, "机枪守卫模式-机枪表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRBattleBaseRunaway(7); }, "战斗配置表-逃出生天.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRRunawayPickItem(7); }, "逃出生天模式-拾取表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetRoadOfTrialStrategy(7); }, "试炼之路怪物策略表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetRoadOfTrialEnemyLib(7); }, "试炼之路怪物配置表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRStageDifficulty(7); }, "关卡难度表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRMonsterBase(7); }, "怪物基础表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRMonsterSkill(7); }, "怪物技能表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { dtu::GetDRBuff(7); }, "Buff表.xlsx中找不到id=7的数据！"},
        {[] { dtu::GetDRBuff(-7); }, "Buff表.xlsx中找不到id=-7的数据！"},
        {[] { dtu::GetDRResidue(7); }, "残留物表.xlsx中找不到id=7的数据！"},
        {[] { dtu::GetDRBattleItem(7); }, "战斗道具表.xlsx中找不到id=7的数据！"},
        {[] { dtu::GetDRAirDropBase(7); }, "空投基础表.xlsx中找不到id=7的数据！"},
        {[] { dtu::GetDRAirDropStrategy(7); }, "空投策略表.xlsx中找不到id=7的数据！"},
        {[] { dtu::GetDRDropLib(7); }, "掉落库表.xlsx找不到对应id=7的数据！"},
        {[] { dtu::GetDRBattleRoleComposeStrategy(7); }, "战斗角色合成策略表.xlsx中找不到id=7的数据！"},
        {[] { dtu::GetDRRoleComposeLevel(7, 3); }, "角色合成升级表.xlsx中找不到roleId=7,rankId=3的数据！"},
        {[] { dtu::GetDrBattleEnergy(); }, "体力表.xlsx中找不到id=1001的数据！"},
    };
    tabletest::ExpectMissMessages(cases);
}

// Two monster rows with different Hp show that the id picks the row, not its position: 10040 was
// added second and gives 5000, 10010 gives 100. Cells are passed as text and come back in the type
// of their column.
TEST_F(BattleLookups, StrictLookupsReturnTheRowOfTheId) {
    m_Tables.Add<DRMonsterBase>(10010, {{"Hp", "100"}}).Add<DRMonsterBase>(10040, {{"Hp", "5000"}});
    m_Tables.Add<DRBuff>(10001, {{"BuffName", "冰冻"}});
    EXPECT_EQ(dtu::GetDRMonsterBase(10040).Hp(), 5000);
    EXPECT_EQ(dtu::GetDRMonsterBase(10010).Hp(), 100);
    EXPECT_EQ(dtu::GetDRBuff(10001).BuffName(), "冰冻");
    // The same row object every time: rows are shared, not copied.
    EXPECT_EQ(&dtu::GetDRMonsterBase(10040), &dtu::GetDRMonsterBase(10040));
}

// Rows 1000 and 1002 surround the wanted id, so neither the first row nor the closest one can
// stand in for 1001.
TEST_F(BattleLookups, StaminaLookupReadsOnlyRow1001) {
    m_Tables.Add<DRBattleEnergy>(1000, {{"Staminaupperlimit", "10"}})
        .Add<DRBattleEnergy>(1002, {{"Staminaupperlimit", "20"}});
    EXPECT_EQ(MissMessage([] { dtu::GetDrBattleEnergy(); }), "体力表.xlsx中找不到id=1001的数据！");
    // Adding the row after a failed lookup makes the next one succeed: the miss was not
    // remembered.
    m_Tables.Add<DRBattleEnergy>(1001, {{"Staminaupperlimit", "30"}});
    EXPECT_EQ(dtu::GetDrBattleEnergy().Staminaupperlimit(), 30);
}

// The result follows the table and not the request. Asking for {3, 1, 3} gives {1, 3}: the order
// is that of the rows, and the repeated 3 yields its row once. An unknown id such as 9 is left out
// without raising a message, unlike in the strict lookups.
TEST_F(BattleLookups, StoryListKeepsFileOrderAndYieldsEachRowOnce) {
    EXPECT_TRUE(dtu::GetDRBattleBaseStoryList({1, 2}).empty()) << "no table yet";
    m_Tables.Add<DRBattleBaseStory>(1).Add<DRBattleBaseStory>(2).Add<DRBattleBaseStory>(3);
    EXPECT_EQ(Ids(dtu::GetDRBattleBaseStoryList({3, 1, 3})), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(dtu::GetDRBattleBaseStoryList({3, 1, 2})), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(dtu::GetDRBattleBaseStoryList({9}).empty());
    EXPECT_TRUE(dtu::GetDRBattleBaseStoryList({}).empty());
}

// The values returned are SceneConfigId, not row ids. Rows 5 and 1 both have difficulty 1 and were
// added in that order, so the answer is {503, 501}; sorting by id would turn it round.
TEST_F(BattleLookups, RoadOfTrialSceneIdsOfADifficultyInFileOrder) {
    EXPECT_TRUE(dtu::GetRoadOfTrialStageConfigIds(1).empty()) << "no table yet";
    m_Tables.Add<DRBattleBaseRoadOfTrial>(5, {{"PushTowerdifficulty", "1"}, {"SceneConfigId", "503"}})
        .Add<DRBattleBaseRoadOfTrial>(2, {{"PushTowerdifficulty", "2"}, {"SceneConfigId", "601"}})
        .Add<DRBattleBaseRoadOfTrial>(1, {{"PushTowerdifficulty", "1"}, {"SceneConfigId", "501"}});
    EXPECT_EQ(dtu::GetRoadOfTrialStageConfigIds(1), (std::vector<int>{503, 501}));
    EXPECT_EQ(dtu::GetRoadOfTrialStageConfigIds(2), (std::vector<int>{601}));
    EXPECT_TRUE(dtu::GetRoadOfTrialStageConfigIds(3).empty());
}

// Role and rank form the key, and the row id takes no part in the search. Rows 9 and 3 share the
// key 1001/2, and 9 wins because it was added first, although 3 is the smaller id. A caller that
// needs one certain row must keep the pair unique in the table.
TEST_F(BattleLookups, ComposeLevelTakesTheFirstMatchingRowInFileOrder) {
    m_Tables.Add<DRRoleComposeLevel>(9, {{"RoleId", "1001"}, {"RankId", "2"}})
        .Add<DRRoleComposeLevel>(3, {{"RoleId", "1001"}, {"RankId", "2"}})
        .Add<DRRoleComposeLevel>(4, {{"RoleId", "1001"}, {"RankId", "3"}});
    EXPECT_EQ(dtu::GetDRRoleComposeLevel(1001, 2).Id(), 9);
    EXPECT_EQ(dtu::GetDRRoleComposeLevel(1001, 3).Id(), 4);
    EXPECT_EQ(MissMessage([] { dtu::GetDRRoleComposeLevel(1002, 2); }),
              "角色合成升级表.xlsx中找不到roleId=1002,rankId=2的数据！");
}

// None of these lookups raises: a missing table gives null or an empty list, and a missing row
// gives null, so callers have to test the result.
TEST_F(BattleLookups, LenientAndWholeTableLookups) {
    EXPECT_EQ(dtu::GetChestsById(1), nullptr) << "no table yet";
    EXPECT_EQ(dtu::GetRandEventByID(1), nullptr);
    EXPECT_TRUE(dtu::GetAllExpData().empty());
    EXPECT_TRUE(dtu::GetAllChestsData().empty());
    EXPECT_TRUE(dtu::GetAllRandEventData().empty());

    // The larger id goes in first in each of the three tables, so a lookup that sorted by id would
    // fail the order checks below.
    m_Tables.Add<DRFightExp>(3, {{"MaxExp", "35"}}).Add<DRFightExp>(1, {{"MaxExp", "10"}});
    m_Tables.Add<DRBattleChest>(2).Add<DRBattleChest>(1);
    m_Tables.Add<DRBattleRandEvcentLib>(20, {{"TypeID", "1005"}}).Add<DRBattleRandEvcentLib>(10);
    EXPECT_EQ(Ids(dtu::GetAllExpData()), (std::vector<int>{3, 1}));
    EXPECT_EQ(Ids(dtu::GetAllChestsData()), (std::vector<int>{2, 1}));
    EXPECT_EQ(Ids(dtu::GetAllRandEventData()), (std::vector<int>{20, 10}));
    // Asserted rather than expected, because the next line dereferences the pointer.
    ASSERT_NE(dtu::GetChestsById(1), nullptr);
    EXPECT_EQ(dtu::GetChestsById(1)->Id(), 1);
    EXPECT_EQ(dtu::GetChestsById(5), nullptr);
    ASSERT_NE(dtu::GetRandEventByID(20), nullptr);
    EXPECT_EQ(dtu::GetRandEventByID(20)->TypeID(), 1005);
    EXPECT_EQ(dtu::GetRandEventByID(30), nullptr);
}

} // namespace
} // namespace game
