// The content check of the exchange shops: their prices, the card groups they draw from and the surprise
// offer at the head of the hero-strengthening shop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRRechargeLib.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// Feeds card pool and recharge rows to CheckExchangeShops and compares the violations as text. One
// test packs several faulty offers into a single table and expects the full list in order; the
// other shows that a sound set yields nothing. Offers reach card groups through their item cell,
// so the pool rows have to match the groups the offers name.
std::vector<std::string> ExchangeLines(const tabletest::Tables& t) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : ContentCheck::CheckExchangeShops(t.component))
        lines.push_back(v.ToString());
    return lines;
}

// Only the three cells that the cases vary are set; item and price stay raw text so that a case
// can misshape them.
tabletest::Cells Offer(int type, const std::string& item, const std::string& price) {
    return {{"RechargeType", std::to_string(type)}, {"RechargeItem", item}, {"RechargePrice", price}};
}

TEST(ExchangeContentCheck, UnpricedOffersPoolLessGroupsAndAMisplacedSurpriseAreNamedByTableRowAndColumn) {
    tabletest::Tables t;
    // Group 50 opens at level 1 but group 60 only at level 10, so an offer from group 60 finds
    // nothing at player level 1 although the group has a row.
    t.Add<DRCardPool>(1, {{"CardRewardGroup", "50"}, {"CardRewardUnlock", "1"}})
        .Add<DRCardPool>(2, {{"CardRewardGroup", "60"}, {"CardRewardUnlock", "10"}});
    // Row 1001 has the same price text as row 6101 but is of type 1, and no line is expected for
    // it.
    t.Add<DRRechargeLib>(5101, Offer(5, "[2,50,0]", "3,1002,50"))
        .Add<DRRechargeLib>(10302, Offer(5, "[1,1001,100]", "3,1002,50"))
        .Add<DRRechargeLib>(5102, Offer(5, "[2,60,0]", "3,1002,50"))
        .Add<DRRechargeLib>(6101, Offer(6, "[2,2,0]", "1,0,0.99"))
        .Add<DRRechargeLib>(10401, Offer(4, "[2,70,0]", "3,1002"))
        .Add<DRRechargeLib>(1001, Offer(1, "[1,1002,60]", "1,0,0.99"));
    // The two lines about the surprise offer come after those of the single offers, even though
    // row 5101 was added first.
    EXPECT_EQ(
        ExchangeLines(t),
        (std::vector<std::string>{
            "RechargeLib row 5102, RechargeItem: the offer draws from card group 60, which has no "
            "CardPool row at player level 1",
            "RechargeLib row 6101, RechargePrice: an exchange offer is priced [3, currency item, price]",
            "RechargeLib row 6101, RechargeItem: the offer draws from card group 2, which has no CardPool "
            "row at player level 1",
            "RechargeLib row 10401, RechargePrice: an exchange offer is priced [3, currency item, price]",
            "RechargeLib row 5101, Id: the first hero-strengthening offer must be the surprise offer 10302",
            "RechargeLib row 10302, RechargeItem: the surprise offer gives [1, 1002, count]",
        }));
}

TEST(ExchangeContentCheck, SoundExchangeRowsPass) {
    tabletest::Tables t;
    t.Add<DRCardPool>(1, {{"CardRewardGroup", "50"}, {"CardRewardUnlock", "1"}});
    // First means first in the table, not lowest id: 10302 is added ahead of 5101 and passes,
    // while the test above adds 5101 first and gets a violation.
    t.Add<DRRechargeLib>(10302, Offer(5, "[1,1002,100]", "3,1002,50"))
        .Add<DRRechargeLib>(5101, Offer(5, "[2,50,0]", "3,1002,50"))
        .Add<DRRechargeLib>(10401, Offer(4, "[1,10010,5]", "3,1002,100"));
    EXPECT_TRUE(ExchangeLines(t).empty());
}

} // namespace
} // namespace game
