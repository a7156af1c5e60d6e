// The content check of the VIP tables and the ad-free packs: the level chain, the rows a level names,
// the gifts' diamond prices and the packs' recharge kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipDaliy.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// Flattens the violations of one CheckVip run to text and keeps the order in which the check
// returned them. CheckVip takes the whole table component, so the lines can name RechargeLib rows
// as well as Vip rows.
std::vector<std::string> VipLines(const tabletest::Tables& t) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : ContentCheck::CheckVip(t.component))
        lines.push_back(v.ToString());
    return lines;
}

// The expected list is compared whole, so a missing line, an extra line or a changed order fails
// the test.
TEST(VipContentCheck, BrokenLevelChainsMissingRowsAndWrongPacksAreNamedByTableRowAndColumn) {
    tabletest::Tables t;
    // Privilege 1 and daily pack 1 are the only ones that exist. Of the references below,
    // privilege 7 and daily pack 9 therefore miss.
    t.Add<DRVipPrivilegeLib>(1, {{"PrivilegeType", "5"}});
    t.Add<DRVipDaliy>(1, {{"VIPpackage", "[1,1001,500]"}});
    // Elements count from 0: "3,1002,200" has element 2, which is 200, while "3,1002" of row 11002
    // ends at element 1.
    t.Add<DRRechargeLib>(11001, {{"RechargeType", "11"}, {"RechargePrice", "3,1002,200"}})
        .Add<DRRechargeLib>(11002, {{"RechargeType", "11"}, {"RechargePrice", "3,1002"}})
        .Add<DRRechargeLib>(10001, {{"RechargeType", "10"}})
        .Add<DRRechargeLib>(10002, {{"RechargeType", "3"}});
    // Id 10003 is left out, so row 10004 breaks both the id chain and the grade chain. Row 10005
    // follows 10004 by one in both and is reported for its gift alone.
    t.Add<DRVip>(10001, {{"VIPgrade", "1"}})
        .Add<DRVip>(10002,
                    {{"VIPgrade", "2"}, {"VIPprivilege", "1,7"}, {"VIPgiftbag", "11001"}, {"Dailypack", "1"}})
        .Add<DRVip>(10004, {{"VIPgrade", "4"}, {"VIPgiftbag", "11002"}, {"Dailypack", "9"}})
        .Add<DRVip>(10005, {{"VIPgrade", "5"}, {"VIPgiftbag", "11009"}});
    EXPECT_EQ(VipLines(t),
              (std::vector<std::string>{
                  "Vip row 10001, VIPgrade: the first VIP row is grade 1, not 0",
                  "Vip row 10002, VIPprivilege: privilege 7 has no VipPrivilegeLib row",
                  "Vip row 10004, Id: the row after VIP row 10002 must be 10003: the next level is id + 1",
                  "Vip row 10004, VIPgrade: grade 4 does not follow grade 2 by one",
                  "Vip row 10004, Dailypack: daily pack 9 has no VipDaliy row",
                  "RechargeLib row 11002, RechargePrice: a VIP gift's diamond price is element 2 of "
                  "RechargePrice, which it lacks",
                  "Vip row 10005, VIPgiftbag: gift 11009 has no RechargeLib row",
                  "RechargeLib row 10002, RechargeType: the ad-free pack is of kind 3, not 10",
              }));
}

} // namespace
} // namespace game
