// The content check of the daily sign-in and the seven-day advertisement rewards, each fault named by
// table, row and column.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/meta/DRSevenDayConfigLib.h"
#include "game/data/meta/DRSignin.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// Turns findings into text in the order reported, for both tests below, which compare complete
// lists.
std::vector<std::string> Lines(const std::vector<ContentViolation>& violations) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : violations)
        lines.push_back(v.ToString());
    return lines;
}

// The eight days, day 1 first, each with one follow-up reward.
void SoundSignin(tabletest::Tables& t, int without = 0) {
    // Day n is row 1000 + n. The default without of 0 matches no id, so all eight days are added;
    // 1005 leaves out day 5.
    for (int id = 1001; id <= 1008; ++id)
        if (id != without)
            t.Add<DRSignin>(id, {{"SigninWeek", "1,1002,10"}, {"SigninFollowup", "[1,1002,1]"}});
}

TEST(SigninContentCheck, AMissingDayAndAnEmptyFollowUpAreNamedByTableRowAndColumn) {
    using T = tabletest::Tables;
    // Each case builds its own tables and lists every line the check should give; an empty list
    // means it must stay silent. An absent table is silent too, while a table with a gap is not.
    const struct {
        const char* what;
        std::function<void(T&)> build;
        std::vector<std::string> expected;
    } cases[] = {
        {"the sound set", [](T& t) { SoundSignin(t); }, {}},
        {"no sign-in table: nothing to check", [](T&) {}, {}},
        {"day 5 missing",
         [](T& t) { SoundSignin(t, 1005); },
         {"Signin row 1005, Id: day 5 of the sign-in cycle is missing"}},
        {"day 8 without follow-up rewards",
         [](T& t) {
             // Leaves day 8 out of the sound set and adds it again without the follow-up column,
             // so the row exists and only its list is empty.
             SoundSignin(t, 1008);
             t.Add<DRSignin>(1008, {{"SigninWeek", "1,1002,10"}});
         },
         {"Signin row 1008, SigninFollowup: no reward for the cycles after the first (the list is empty)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // New tables for every case, so no rows carry over from the one before.
        T t;
        c.build(t);
        EXPECT_EQ(Lines(ContentCheck::CheckSignin(t.component)), c.expected);
    }
}

// Seven days from row 1001, two weeks each, two advertisement counts each.
void SoundSevenDays(tabletest::Tables& t, int days = 7, int first = 1001) {
    // Rows run from first up to, but not including, first + days: six days from 1001 end at 1006.
    // Each bracketed reward stands for one week, so both reward lists hold two, and "2,4" holds
    // two counts.
    for (int id = first; id < first + days; ++id)
        t.Add<DRSevenDayConfigLib>(id, {{"SigninFollowup", "[1,1002,1][1,1002,2]"},
                                        {"RewardNode", "2,4"},
                                        {"OtherRewards", "[1,1001,5][1,1001,6]"}});
}

TEST(SevenDayContentCheck, ShortWeeksAndMissingDaysAreNamedByTableRowAndColumn) {
    using T = tabletest::Tables;
    // The short week is reported at its last row, 1006. Starting at 1002 gives rows 1002 to 1008,
    // still seven days, so only the first day is wrong.
    const struct {
        const char* what;
        std::function<void(T&)> build;
        std::vector<std::string> expected;
    } cases[] = {
        {"the sound set", [](T& t) { SoundSevenDays(t); }, {}},
        {"six days",
         [](T& t) { SoundSevenDays(t, 6); },
         {"SevenDayConfigLib row 1006, Id: the week has 6 days, not 7 (the days are read by position)"}},
        {"a first day other than 1001",
         [](T& t) { SoundSevenDays(t, 7, 1002); },
         {"SevenDayConfigLib row 1002, Id: the first day is row 1002, not 1001"}},
        {"a day with one week and a day with three counts",
         [](T& t) {
             // Six sound days and a seventh that breaks three columns at once. Both reward lists
             // have one week, fewer than the two of row 1001, and there are three counts where two
             // are expected. Each column gets its own line, the two reward lists before the
             // counts.
             SoundSevenDays(t, 6);
             t.Add<DRSevenDayConfigLib>(
                 1007,
                 {{"SigninFollowup", "[1,1002,1]"}, {"RewardNode", "2,4,6"}, {"OtherRewards", "[1,1001,5]"}});
         },
         {"SevenDayConfigLib row 1007, SigninFollowup: 1 weeks, fewer than the 2 of row 1001",
          "SevenDayConfigLib row 1007, OtherRewards: 1 weeks, fewer than the 2 of row 1001",
          "SevenDayConfigLib row 1007, RewardNode: 3 advertisement counts, not 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        T t;
        c.build(t);
        // Compares the complete list, so a further finding or a different order fails the case as
        // well.
        EXPECT_EQ(Lines(ContentCheck::CheckSevenDayAds(t.component)), c.expected);
    }
}

} // namespace
} // namespace game
