// The content check of the offline reward, each fault named by table, row and column.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/meta/DROffLineReward.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

std::vector<std::string> Lines(const std::vector<ContentViolation>& violations) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : violations)
        lines.push_back(v.ToString());
    return lines;
}

TEST(DailyRewardsContentCheck, OffLineLevelsStartAtLevelOneAndPriceEveryPaidQuickHangUp) {
    using T = tabletest::Tables;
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
        SCOPED_TRACE(c.what);
        T t;
        c.build(t);
        EXPECT_EQ(Lines(ContentCheck::CheckOffLineRewards(t.component)), c.expected);
    }
}

} // namespace
} // namespace game
