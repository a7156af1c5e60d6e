// The relic collection: the first relic and the grids, buying a grid, wearing, taking off and what the
// worn relics give, and the records the relic forms show.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RelicTestFixture.h"
#include "game/database/RelicService.h"
#include "game/heroes/VONewRoleInfo.h"

namespace game::relictest {
namespace {

using tabletest::Cells;

// In the status lists 0 is an open empty grid, 1 a grid with a worn relic and 2 a locked one. The
// start opens the first grid of the starting hero and leaves the other two locked.
TEST_F(RelicTest, ANewPlayerOwnsOneUnwornFirstRelicAndTheStartingHerosGridsStoredByTheStart) {
    StartNewPlayer();
    EXPECT_EQ(Relics().GetHaveRelicNumber(21601), 1);
    EXPECT_FALSE(Relics().IsWearRelic(21601));
    EXPECT_EQ(Statuses(1001), (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(CountOf("DBRelicAddEvent"), 1u);
    // What the start saved, read back from the folder.
    RelicService& saved = RelicService::Instance();
    // Loads the data again over what is in memory, so the checks below see what was really written
    // and not what the manager still held.
    saved.LoadData(std::nullopt);
    ASSERT_NE(saved.GridInfo.Find(1001), nullptr);
    EXPECT_EQ((*saved.GridInfo.Find(1001))[0]->Status, 0);
    ASSERT_NE(saved.AllHaveRelic.Find(21601), nullptr);
    EXPECT_EQ((*saved.AllHaveRelic.Find(21601))->HaveNumber, 1);
    EXPECT_EQ(saved.RelicTalentRed.Size(), 3u) << "every talent has its red-dot flag";

    // A hero unlocked in play gets its grids locked; its first grid opens at the next start.
    UnlockHero(1002);
    // Unlocking a hero does not open the first grid by itself; the restart below does, which turns
    // {2, 2, 2} into {0, 2, 2}.
    EXPECT_EQ(Statuses(1002), (std::vector<int>{2, 2, 2}));
    Restart();
    EXPECT_EQ(Statuses(1002), (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(Relics().GetHaveRelicNumber(21601), 1) << "the first relic is granted once";
}

// A price of 0 does not mean a grid is given away: buying it is refused, and that grid opens at
// the next start instead. An open grid is refused as well, so nobody pays twice.
TEST_F(RelicTest, AGridIsBoughtOpenForItsDiamondPriceAndAFreeOrOpenGridIsNeverSold) {
    StartNewPlayer();
    UnlockHero(1002);
    // Drops the events of the start and of the hero's unlock, so the counts below belong to the
    // purchases.
    m_RelicEvents.clear();
    const int diamonds = ItemManager::Instance().GetItemNum(1002);
    Relics().UnlockGridByDiamond(1002, 1); // price 0
    Relics().UnlockGridByDiamond(1001, 1); // already open
    Deliver();
    EXPECT_EQ(Statuses(1002), (std::vector<int>{2, 2, 2}));
    // A refused purchase still sends its event, marked as a failure; what it leaves out is the
    // toast.
    EXPECT_EQ(CountOf("DBRelicGridUnlockEvent"), 2u);
    for (const RelicEvent& e : m_RelicEvents)
        EXPECT_EQ(e.result, DBResponseResultEnum::FAILURE);
    EXPECT_TRUE(m_Toasts.empty());

    m_RelicEvents.clear();
    Relics().UnlockGridByDiamond(1001, 2);
    Deliver();
    EXPECT_EQ(Statuses(1001), (std::vector<int>{0, 0, 2}));
    // The balance was read before the two refused calls, so the difference of 100 also shows that
    // those took nothing.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), diamonds - 100);
    ASSERT_EQ(m_RelicEvents.size(), 1u);
    EXPECT_EQ(m_RelicEvents[0].result, DBResponseResultEnum::SUCCESS);
    EXPECT_EQ(m_Toasts, (std::vector<std::string>{"遗物格已解锁"}));
}

// Two rules meet here: a grid holds one relic, and a hero wears one relic of each type. 21601 and
// 60101 share type 1 and 60111 is of type 2, so 60111 can stay in grid 1 while the other two push
// each other out.
TEST_F(RelicTest, WearingTakesOffTheGridsRelicAndAWornRelicOfTheSameTypeOrMovesIt) {
    StartNewPlayer();
    BuyAllGrids(1001);
    Relics().AddRelic(
        {std::make_shared<AddRelicData>(60101, 1, false), std::make_shared<AddRelicData>(60111, 1, false)});
    ASSERT_TRUE(Wear(21601, 1));
    ASSERT_TRUE(Wear(60111, 1)); // the grid's relic comes off
    EXPECT_EQ(Worn(1001), (std::vector<int>{60111, 0, 0}));
    EXPECT_FALSE(Relics().IsWearRelic(21601));
    ASSERT_TRUE(Wear(60101, 2));
    // Grid 3 is empty, but 60101 in grid 2 has the same type, so it comes off and grid 2 returns
    // to status 0.
    ASSERT_TRUE(Wear(21601, 3)); // 60101 is of the same type
    EXPECT_EQ(Worn(1001), (std::vector<int>{60111, 0, 21601}));
    EXPECT_EQ(Statuses(1001), (std::vector<int>{1, 0, 1}));
    EXPECT_FALSE(Relics().IsWearRelic(60101));
    // The relic is already worn, so it changes its grid; grid 3 must be empty afterwards and the
    // number of worn relics stays 2.
    ASSERT_TRUE(Wear(21601, 2)); // moved
    EXPECT_EQ(Worn(1001), (std::vector<int>{60111, 21601, 0}));
    EXPECT_EQ(Relics().GetRoleRelicNum(1001), 2);

    // Copies from a box keep a worn relic worn.
    Relics().AddRelic({std::make_shared<AddRelicData>(21601, 2, false)});
    EXPECT_TRUE(Relics().IsWearRelic(21601));
    // One copy from the start and two from the box make three; the added copies must not reset the
    // worn mark.
    EXPECT_EQ(Relics().GetHaveRelicNumber(21601), 3);

    Relics().RelicUninstall(VORelicItemInfo(60111));
    Deliver();
    EXPECT_EQ(Worn(1001), (std::vector<int>{0, 21601, 0}));
    EXPECT_FALSE(Relics().IsWearRelic(60111));
    // Five wear calls succeeded and each sent one event. The relics pushed out on the way sent no
    // take-off event of their own; the single one counted next comes from RelicUninstall.
    EXPECT_EQ(CountOf("DBRelicWearEvent"), 5u);
    EXPECT_EQ(CountOf("DBRelicUnstallEvent"), 1u);
}

TEST_F(RelicTest, WearingIsRefusedForARelicWithoutACopyAGridOfAnotherHeroOrALockedGrid) {
    StartNewPlayer();
    // The hero owns a copy of 60101, so the first two cases can only fail because of the grid.
    // Saving before the snapshot keeps this change out of the byte comparison at the end.
    Relics().AddRelic(60101, 1, false);
    Relics().SaveData();
    Deliver();
    m_RelicEvents.clear();
    const std::vector<uint8_t> before = RawBytes(FileOf("Relic"));
    struct Case {
        const char* name;
        int relicId;
        int gridId;
    };
    // Each row breaks one condition: a locked grid, a grid number outside the hero's three, a
    // relic that is not owned, and a relic whose hero has no grids yet.
    for (const Case& c : {Case{"into the locked grid 2", 60101, 2}, Case{"a grid the hero lacks", 60101, 9},
                          Case{"a relic without a copy", 60102, 1}, Case{"a hero without grids", 60201, 1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Wear(c.relicId, c.gridId));
        EXPECT_TRUE(
            m_Log.Contains(engine::LogLevel::Warning, "遗物" + std::to_string(c.relicId) + "不能装到英雄"));
    }
    Deliver();
    EXPECT_EQ(Statuses(1001), (std::vector<int>{0, 2, 2}));
    EXPECT_FALSE(Relics().IsWearRelic(60101));
    EXPECT_TRUE(m_RelicEvents.empty());
    EXPECT_EQ(RawBytes(FileOf("Relic")), before) << "nothing saved";
}

// The dot needs both an open empty grid and an owned type that is not worn. The steps change one
// condition at a time: the only open grid gets filled, then free grids come without a new type,
// then a relic of type 2 arrives.
TEST_F(RelicTest, AMergedAwayRelicKeepsItsRecordAndTheFreeGridDotWantsAnOpenGridAndAnUnwornType) {
    StartNewPlayer();
    EXPECT_TRUE(Relics().RoleIsRelicWear(1001)) << "an open empty grid, 21601 unworn";
    ASSERT_TRUE(Wear(21601, 1));
    EXPECT_FALSE(Relics().RoleIsRelicWear(1001)) << "no empty open grid";
    BuyAllGrids(1001);
    EXPECT_FALSE(Relics().RoleIsRelicWear(1001)) << "every type worn";
    Relics().AddRelic(60111, 3, false);
    EXPECT_TRUE(Relics().RoleIsRelicWear(1001)) << "type 2 is not worn";

    // Uses up the three copies of 60111 and leaves a count of 0. The restart afterwards checks
    // that the emptied record survives saving and loading.
    Relics().AllRelicLevelUp(Relics().GetRoleAllRelicInfo(1001));
    EXPECT_EQ(Relics().GetHaveRelicNumber(60111), 0);
    ASSERT_NE(Relics().GetRoleRelicTypes(1001), nullptr);
    EXPECT_EQ(*Relics().GetRoleRelicTypes(1001), (std::set<int>{1, 2}));
    Restart();
    EXPECT_EQ(Relics().GetHaveRelicNumber(60111), 0) << "the record is kept";
    EXPECT_EQ(*Relics().GetRoleRelicTypes(1001), (std::set<int>{1, 2}));
}

TEST_F(RelicTest, TalentsCountEveryWornEntryOfTheirTypeAgainstTheStepsOfTheTable) {
    // Removes the shipped steps, so the results below depend on the three rows added here: 40001
    // gives 100 from two entries and 200 from four, and 40002 gives 50 from one.
    m_Tables.Empty<DRRelicTalentLib>()->RemoveAllRows();
    m_Tables
        .Add<DRRelicTalentLib>(
            1, Cells{{"Talentunlocked", "2"}, {"Talenttype", "40001"}, {"Talentvalue", "100"}})
        .Add<DRRelicTalentLib>(
            2, Cells{{"Talentunlocked", "4"}, {"Talenttype", "40001"}, {"Talentvalue", "200"}})
        .Add<DRRelicTalentLib>(
            3, Cells{{"Talentunlocked", "1"}, {"Talenttype", "40002"}, {"Talentvalue", "50"}});
    // Adds a one-star relic of hero 1001. The talents are a comma-separated list in which an id
    // may appear twice, and both entries count.
    const auto relic = [&](int id, int type, const char* talents) {
        m_Tables.Add<DRRelicStarLevelLib>(id, Cells{{"RelicType", std::to_string(type)},
                                                    {"RelicRole", "1001"},
                                                    {"RelicStar", "1"},
                                                    {"Relicctalent", talents}});
    };
    relic(70001, 1, "40001");
    relic(70002, 2, "40001");
    relic(70003, 3, "40001,40001");
    StartNewPlayer();
    BuyAllGrids(1001);
    for (const int id : {70001, 70002, 70003})
        Relics().AddRelic(id, 1, false);
    // All three relics are owned by now, so these zeros show that owning without wearing gives
    // nothing.
    EXPECT_EQ(Relics().GetRoleRelicTalentAddition(1001, 40001), 0) << "nothing worn";
    EXPECT_TRUE(Relics().GetRelicPropertyAddition(1001).empty());
    EXPECT_FLOAT_EQ(Relics().GetRelicCombatpowerAddition(1001), 0.f);
    EXPECT_FALSE(Relics().ShowRelicTalentRedtag(1001, 40001));

    ASSERT_TRUE(Wear(70001, 1));
    // One entry is below the first step of 2. The second relic makes two entries and gives 100;
    // the third adds two more, and four entries give 200.
    EXPECT_EQ(Relics().GetRoleRelicTalentAddition(1001, 40001), 0) << "below the first step";
    EXPECT_FALSE(Relics().ShowRelicTalentRedtag(1001, 40001));
    ASSERT_TRUE(Wear(70002, 2));
    EXPECT_EQ(Relics().GetRoleRelicTalentAddition(1001, 40001), 100);
    EXPECT_TRUE(Relics().ShowRelicTalentRedtag(1001, 40001));
    ASSERT_TRUE(Wear(70003, 3)); // lists the talent twice
    EXPECT_EQ(Relics().GetRoleRelicTalentAddition(1001, 40001), 200);
    // The pop-up lists one line for each step of the talent, here those at 2 and 4, and the second
    // is marked as reached.
    EXPECT_EQ(Relics().GetRelicTalentPopupInfo(1001, 40001).AdditionList.size(), 2u);
    EXPECT_TRUE(Relics().GetRelicTalentPopupInfo(1001, 40001).AdditionList[1].Achieve);

    // Opening the talent form of a talent carried once leaves its dot; carried more often, the dot goes
    // for every hero.
    Relics().OpenTalentPopup(1001, VORelicTalentItemInfo(40001, 1, 4));
    // The number carried by the item passed in decides here, not what the hero wears: four entries
    // are worn, yet a 1 leaves the dot and a 4 clears it.
    EXPECT_TRUE(Relics().ShowRelicTalentRedtag(1001, 40001));
    Relics().OpenTalentPopup(1001, VORelicTalentItemInfo(40001, 4, 4));
    EXPECT_FALSE(Relics().ShowRelicTalentRedtag(1001, 40001));
    // Both calls open the form; the one that leaves the dot is no exception.
    ASSERT_EQ(m_Opened.size(), 2u);
    EXPECT_EQ(m_Opened[1].id, UIFormId::RelicTalentInfoForm);
    const auto& data = std::any_cast<const RelicTalentInfoData&>(m_Opened[1].data);
    EXPECT_EQ(data.RoleId, 1001);
    EXPECT_EQ(data.TalentType, 40001);
}

TEST_F(RelicTest, WornRelicsRaiseTheCombatPowerAlikeForTheHeroManagerAndTheHeroView) {
    // 21601 (50) shares type 1 with 60103 (300): a relic of 50 of another type stands in for it.
    m_Tables.Add<DRRelicStarLevelLib>(
        70050,
        Cells{{"RelicType", "2"}, {"RelicRole", "1001"}, {"RelicStar", "1"}, {"Reliccombatpower", "50"}});
    StartNewPlayer();
    Grant(1002, 1000);
    Relics().UnlockGridByDiamond(1001, 2);
    // Measured before anything is worn, so the expected power can be computed from it.
    const int base = NewRoleManager::Instance().GetRoleAttack(1001);
    Relics().AddRelic(60103, 1, false);
    Relics().AddRelic(70050, 1, false);
    ASSERT_TRUE(Wear(60103, 1));
    ASSERT_TRUE(Wear(70050, 2));
    // The worn values add up to 300 + 50 = 350, which counts as 0.35 on top of the base power.
    EXPECT_FLOAT_EQ(Relics().GetRelicCombatpowerAddition(1001), 0.35f);
    // The cast cuts the fraction off. Both the manager and the hero view must reach this same
    // integer, or the player would see two different powers for one hero.
    const int expected = static_cast<int>(1.35f * static_cast<float>(base));
    EXPECT_EQ(NewRoleManager::Instance().GetRoleAttack(1001), expected);
    EXPECT_EQ(NewRoleManager::Instance().GetRoleInfo(1001).CalculateRoleCE(), expected);
    // Property 50 of type 1 is a 0.05 attack multiple, shown as 5.
    EXPECT_EQ(Relics().GetRelicPopupInfo(VORelicItemInfo(60101)).PropertyValue, (std::vector<float>{5.f}));
}

TEST_F(RelicTest, TheBagListsEveryCopyTheWornFirstAndTheWearViewCountsTalentsOnce) {
    StartNewPlayer();
    BuyAllGrids(1001);
    Relics().AddRelic(60101, 3, false);
    Relics().AddRelic(60121, 1, false); // quality 4, talents 40001 and 40003
    // This record must not show in the bag: three copies of 60101, one of 60121 and the first
    // relic make the five entries.
    Relics().AddRelic(60112, 0, false); // a record without copies
    ASSERT_TRUE(Wear(60101, 2));
    const std::vector<VOBagRelicItemInfo> bag = Relics().GetRoleAllRelicInfo(1001);
    std::vector<std::pair<int, bool>> entries;
    for (const VOBagRelicItemInfo& entry : bag)
        entries.emplace_back(entry.RelicItem.Id, entry.ShowWearTip);
    // Wearing marks a single copy: the worn 60101 leads the list, while its two spare copies stand
    // at the end without the mark.
    EXPECT_EQ(entries, (std::vector<std::pair<int, bool>>{
                           {60101, true}, {60121, false}, {21601, false}, {60101, false}, {60101, false}}));
    EXPECT_TRUE(Relics().GetRoleAllRelicInfo(1004).empty());

    // Grids 1 to 3 then hold 60111 (40001), 60101 (40002) and 60121 (40001, 40003).
    Relics().AddRelic(60111, 1, false);
    ASSERT_TRUE(Wear(60111, 1));
    ASSERT_TRUE(Wear(60121, 3));
    const VORelicWearInfo wear = Relics().GetRelicWearInfo(1001);
    ASSERT_EQ(wear.GridList.size(), 3u);
    ASSERT_TRUE(wear.GridList[1].RelicInfo.has_value());
    EXPECT_EQ(wear.GridList[1].RelicInfo->Id, 60101);
    std::vector<std::pair<int, int>> talents;
    for (const VORelicTalentItemInfo& t : wear.AllRelicTalent)
        talents.emplace_back(t.RelicTalenType, t.CurrentNumber);
    // 40001 is carried by 60111 and 60121 and so appears once with a count of 2; the other two
    // talents have one carrier each.
    EXPECT_EQ(talents, (std::vector<std::pair<int, int>>{{40001, 2}, {40002, 1}, {40003, 1}}));
    EXPECT_EQ(wear.AllRelicTalent[0].TotalNumber, 3);

    // Asking for the grids of a hero without any makes them, locked.
    EXPECT_EQ(Relics().GetRoleRelicGridInfo(1004), nullptr);
    // This read has a side effect: it creates the three grids that the line above reported as
    // missing. The order of the two calls therefore matters.
    const VORelicWearInfo none = Relics().GetRelicWearInfo(1004);
    ASSERT_EQ(none.GridList.size(), 3u);
    EXPECT_EQ(none.GridList[1].UnlockDiamond, 100);
    EXPECT_EQ(Statuses(1004), (std::vector<int>{2, 2, 2}));
}

TEST_F(RelicTest, TheCodexShowsPerQualityTheLastStarThreeRowOfEachType) {
    // A second star-three row of type 1 and quality 1. It comes after the shipped ones, so the
    // codex must show it in place of the shipped relic of that type.
    m_Tables.Add<DRRelicStarLevelLib>(
        70003, Cells{{"RelicType", "1"}, {"RelicQuality", "1"}, {"RelicStar", "3"}, {"RelicRole", "1001"}});
    StartNewPlayer();
    const std::vector<VORelicPokedexInfo> codex = Relics().GetRelicPokedexInfo();
    std::vector<std::pair<int, std::vector<int>>> shown;
    for (const VORelicPokedexInfo& quality : codex) {
        std::vector<int> ids;
        for (const VORelicItemInfo& relic : quality.RelicList)
            ids.push_back(relic.Id);
        shown.emplace_back(quality.Quality, ids);
    }
    // The qualities are expected in the order 1, 3, 2, 4; the nested vectors compare this order as
    // well as the relics within each quality.
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::vector<int>>>{
                         {1, {70003, 60223}}, {3, {60403, 60213}}, {2, {60203}}, {4, {60123}}}));
}

} // namespace
} // namespace game::relictest
