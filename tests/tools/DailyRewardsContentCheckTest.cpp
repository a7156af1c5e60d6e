// The content check of the offline reward and the vault, each fault named by table, row and column.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/meta/DROffLineReward.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRVaultLib.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// Checks the offline reward levels and the vault products through CheckOffLineRewards and
// CheckVaults. In both tests a small lambda adds the rows, each case calls it with sound or faulty
// values, and the violations are turned to text here and compared as a whole list. A case with an
// empty list therefore demands silence, and a faulty one demands exactly its own line.
std::vector<std::string> Lines(const std::vector<ContentViolation>& violations) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : violations)
        lines.push_back(v.ToString());
    return lines;
}

TEST(DailyRewardsContentCheck, OffLineLevelsStartAtLevelOneAndPriceEveryPaidQuickHangUp) {
    using T = tabletest::Tables;
    // The row id and the offline level are separate arguments, so a case can put level 2 in row 5
    // and leave level 1 without a row.
    auto level = [](T& t, int id, int level, const char* prices, int paid) {
        t.Add<DROffLineReward>(id, {{"Offlinelevel", std::to_string(level)},
                                    {"Bezahlenaufgelegt", prices},
                                    {"HangupMaxNum", std::to_string(paid)}});
    };
    const struct {
        const char* what;
        std::function<void(T&)> build;
        std::vector<std::string> expected;
    } cases[] = {
        {"two sound levels",
         [&](T& t) {
             // Prices may outnumber the paid uses: level 2 has four prices for three uses and
             // passes, while two prices for three uses is reported below.
             level(t, 1, 1, "20,40,60", 3);
             level(t, 2, 2, "20,40,60,80", 3);
         },
         {}},
        {"no offline table: nothing to check", [](T&) {}, {}},
        {"fewer prices than paid uses",
         [&](T& t) {
             level(t, 1, 1, "20,40,60", 3);
             level(t, 2, 2, "20,40", 3);
         },
         {"OffLineReward row 2, Bezahlenaufgelegt: 2 prices for 3 paid quick hang-ups a day"}},
        {"no level 1",
         [&](T& t) { level(t, 5, 2, "20", 1); },
         {"OffLineReward row 5, Offlinelevel: no row of offline level 1, the level a new player starts at"}},
    };
    for (const auto& c : cases) {
        // The trace adds the case's name to a failure, which the shared comparison below would not
        // show.
        SCOPED_TRACE(c.what);
        T t;
        c.build(t);
        EXPECT_EQ(Lines(ContentCheck::CheckOffLineRewards(t.component)), c.expected);
    }
}

TEST(DailyRewardsContentCheck, EveryVaultIsSoldAsTheVaultProductOfItsOwnId) {
    using T = tabletest::Tables;
    // Vault id and product id are passed apart so that they can differ: vault 5201 with product
    // 21001 of type 21 breaks only the rule that both ids are equal.
    auto vault = [](T& t, int id, int product, int type) {
        t.Add<DRVaultLib>(id, {{"RechargeId", std::to_string(product)}});
        // Type 0 leaves the product row out, which is how the case without a RechargeLib row is
        // built.
        if (type > 0) t.Add<DRRechargeLib>(product, {{"RechargeType", std::to_string(type)}});
    };
    const struct {
        const char* what;
        std::function<void(T&)> build;
        std::vector<std::string> expected;
    } cases[] = {
        {"three sound vaults",
         [&](T& t) {
             // These cover the whole accepted range of types, 21 to 23; the last case uses type 2
             // to fall outside it.
             vault(t, 5201, 5201, 21);
             vault(t, 5202, 5202, 22);
             vault(t, 5203, 5203, 23);
         },
         {}},
        {"a product of another id",
         [&](T& t) { vault(t, 5201, 21001, 21); },
         {"VaultLib row 5201, RechargeId: product 21001 is not the vault's own id 5201"}},
        {"no product row",
         [&](T& t) { vault(t, 5202, 5202, 0); },
         {"VaultLib row 5202, RechargeId: product 5202 has no RechargeLib row"}},
        {"a product of another kind",
         [&](T& t) { vault(t, 5203, 5203, 2); },
         {"RechargeLib row 5203, RechargeType: vault 5203's product is of type 2, not 21 to 23"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        T t;
        c.build(t);
        EXPECT_EQ(Lines(ContentCheck::CheckVaults(t.component)), c.expected);
    }
}

} // namespace
} // namespace game
