// Card draws from a card-pool group: the row for the player's level, the library picks, the counts and
// the relic filter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawTestFixture.h"
#include "game/relics/CardUtility.h"

namespace game::drawtest {
namespace {

// The tests fill the DRCardPool table with a few rows of their own, draw through the static
// CardUtility calls and compare the item ids and counts that come back. A library entry reads
// item, least count, greatest count, weight, so "[1001,2,2,100]" yields exactly two of item 1001.
// The rows must be in place before a draw, and which relics stay in the running also depends on
// the heroes unlocked in NewRoleManager at that moment.
class CardDrawTest : public DrawTest {
public:
    // A pool of group 90 for every level whose libraries hold one item each: money 1001 (x2) in
    // library 0, hero experience 2001 (x3) in library 1; and the same of relics in group 93: 60101 (x2)
    // and 60201 (x3).
    void AddPools(const std::string& weights) {
        // Both helpers start from an empty table, so a second call, as in the loop over weights,
        // draws from its own rows alone.
        m_Tables.Empty<DRCardPool>()->RemoveAllRows();
        m_Tables.Add<DRCardPool>(9001, {{"CardRewardGroup", "90"},
                                        {"CardRewardUnlock", "1"},
                                        {"LibWeight", weights},
                                        {"NormalLib", "[1001,2,2,100]"},
                                        {"ExpItemLib", "[2001,3,3,100]"}});
        m_Tables.Add<DRCardPool>(9301, {{"CardRewardGroup", "93"},
                                        {"CardRewardUnlock", "1"},
                                        {"LibWeight", weights},
                                        {"NormalLib", "[60101,2,2,100]"},
                                        {"ExpItemLib", "[60201,3,3,100]"}});
    }
    // A relic pool of group 91: relics of heroes 1002 and 1004 (locked for a new player); 60101 of the
    // unlocked hero 1001 too when withUnlocked, weighing nothing.
    void AddRelicPool(bool withUnlocked) {
        m_Tables.Empty<DRCardPool>()->RemoveAllRows();
        m_Tables.Add<DRCardPool>(9101, {{"CardRewardGroup", "91"},
                                        {"CardRewardUnlock", "1"},
                                        {"LibWeight", "1,0,0,0,0"},
                                        {"NormalLib", std::string(withUnlocked ? "[60101,1,1,0]" : "") +
                                                          "[60201,1,1,100][60401,1,1,100]"}});
    }
    // Drops the counts but keeps the draw order, for tests that care only about which items came.
    static std::vector<int> Ids(const std::vector<ExtractCardItemInfo>& cards) {
        std::vector<int> ids;
        for (const ExtractCardItemInfo& card : cards)
            ids.push_back(card.ItemId);
        return ids;
    }
};

TEST_F(CardDrawTest, NoDrawStillLooksUpThePoolOfThePlayersLevel) {
    // Caught by hand because the message itself is compared: it has to name the group and the
    // player's level.
    try {
        CardUtility::ExtractCardData(99, 0);
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "卡池表.xlsx中99组卡池找不到玩家等级为1级的数据！");
    }
    // With a pool present, the same count of zero gives an empty result and no error.
    AddPools("0,5,0,0,0");
    EXPECT_TRUE(CardUtility::ExtractCard(90, 0).empty());
}

TEST_F(CardDrawTest, LibraryWeightsPickTheLibraryAndCountsStayWithinTheirBounds) {
    struct Case {
        const char* weights;
        int item, relic, count;
    };
    // Weights that are all zero fall to library 0, hence 1001 and 60101; a lone weight of 5 in
    // second place picks library 1. Least and greatest count are equal in each library, so the
    // expected count is exact.
    const std::vector<Case> cases = {{"0,0,0,0,0", 1001, 60101, 2}, {"0,5,0,0,0", 2001, 60201, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weights);
        AddPools(c.weights);
        for (const VOUIItemInfo& card : CardUtility::ExtractCard(90, 5)) {
            EXPECT_EQ(card.ID, c.item);
            EXPECT_EQ(card.Number(), c.count);
        }
        // Comparing whole vectors also pins the number of cards: for the first weights, five times
        // 60101 with count 2.
        const std::vector<ExtractCardItemInfo> data = CardUtility::ExtractCardData(93, 5);
        EXPECT_EQ(data, std::vector<ExtractCardItemInfo>(5, ExtractCardItemInfo(c.relic, c.count)));
    }
}

TEST_F(CardDrawTest, RelicsOfLockedHeroesOnlyDrawFromTheWholeLibrary) {
    AddRelicPool(false);
    // The case needs both heroes locked; with one unlocked the filter would keep that hero's relic
    // and shorten the library.
    ASSERT_FALSE(NewRoleManager::Instance().IsRoleUnLock(1002));
    ASSERT_FALSE(NewRoleManager::Instance().IsRoleUnLock(1004));
    const ListListInt whole = {{60201, 1, 1, 100}, {60401, 1, 1, 100}};
    // When no relic passes, the filter hands back its input unchanged instead of an empty library,
    // so the draw still has entries to pick from.
    EXPECT_EQ(CardUtility::FilterRelicFragLib(whole), whole);
    for (int id : Ids(CardUtility::ExtractCardData(91, 10)))
        EXPECT_TRUE(id == 60201 || id == 60401) << id;
}

TEST_F(CardDrawTest, RelicsOfUnlockedHeroesAreKeptAndAHeroUnlockedLaterCountsFromTheNextCall) {
    AddRelicPool(true);
    if (!NewRoleManager::Instance().IsRoleUnLock(1001)) NewRoleManager::Instance().RoleUnlock(1001, "test");
    // Only 60101 is kept, weightless as it is.
    EXPECT_EQ(Ids(CardUtility::ExtractCardData(91, 3)), (std::vector<int>(3, 60101)));
    // The library now filters down to 60101 with weight 0 and 60201 with weight 100, so each draw
    // must land on 60201. A filter result remembered from the draw above would still give 60101.
    NewRoleManager::Instance().RoleUnlock(1002, "test");
    for (int id : Ids(CardUtility::ExtractCardData(91, 3)))
        EXPECT_EQ(id, 60201);
}

TEST_F(CardDrawTest, TenDrawsComeInDrawOrderAsTenSingleDraws) {
    m_Tables.Empty<DRCardPool>()->RemoveAllRows();
    // Three libraries of equal weight, two of them with two entries, and counts from 1 to 3 leave
    // much to chance, so a changed order of random picks is likely to show.
    m_Tables.Add<DRCardPool>(9201, {{"CardRewardGroup", "92"},
                                    {"CardRewardUnlock", "1"},
                                    {"LibWeight", "1,1,1,0,0"},
                                    {"NormalLib", "[60201,1,3,100][60401,1,3,100]"},
                                    {"ExpItemLib", "[60202,1,3,100]"},
                                    {"StarItemLib", "[60402,1,3,100][60403,1,3,50]"}});
    engine::Random::Generator().Seed(11);
    const std::vector<ExtractCardItemInfo> ten = CardUtility::ExtractCardData(92, 10);
    // Seeding again with the same value replays the same random sequence. The results match only
    // if ten draws use it up exactly as ten single draws do.
    engine::Random::Generator().Seed(11);
    std::vector<ExtractCardItemInfo> singles;
    for (int i = 0; i < 10; ++i)
        singles.push_back(CardUtility::ExtractCardData(92, 1).front());
    EXPECT_EQ(ten, singles);
}

} // namespace
} // namespace game::drawtest
