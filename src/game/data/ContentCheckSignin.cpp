// The content check of the daily sign-in (the eight days of the cycle, each with its follow-up rewards)
// and of the seven-day advertisement rewards (seven days read by position from row 1001, every day
// configured for each week and with its two advertisement counts).
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/meta/DRSevenDayConfigLib.h"
#include "game/data/meta/DRSignin.h"

namespace game {

namespace {

// Day d of the cycle is row 1000 + d.
constexpr int FirstDayRow = 1001;
// With the first row at 1001 the cycle covers rows 1001 to 1008.
constexpr int Days = 8;
constexpr int SevenDayFirstRow = 1001;
constexpr size_t SevenDays = 7;
constexpr size_t RewardNodes = 2;

} // namespace

std::vector<ContentViolation> ContentCheck::CheckSignin(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* signin = tables.GetDataTable<DRSignin>();
    // An absent or empty table passes, so the missing days are reported only once the table has
    // some row.
    if (signin == nullptr || signin->Rows().empty()) return out;
    // Goes by id and not by position, so a gap is reported under the id it should have: a missing
    // 1003 is day 3. Rows past 1008 are not looked at.
    for (int id = FirstDayRow; id < FirstDayRow + Days; ++id) {
        const DRSignin* row = signin->Row(id);
        if (row == nullptr) {
            out.push_back(
                {"Signin", id, "Id",
                 fw::Text::Format("day {0} of the sign-in cycle is missing", id - FirstDayRow + 1)});
            // Without a row there is no follow-up list to test.
            continue;
        }
        if (row->SigninFollowup().empty())
            out.push_back({"Signin", id, "SigninFollowup",
                           "no reward for the cycles after the first (the list is empty)"});
    }
    return out;
}

std::vector<ContentViolation> ContentCheck::CheckSevenDayAds(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* seven = tables.GetDataTable<DRSevenDayConfigLib>();
    // Past this point there is at least one row, which front() and back() below depend on.
    if (seven == nullptr || seven->Rows().empty()) return out;
    const auto rows = seven->Rows();
    // Only a shortage counts; more than seven rows pass. The violation is put on the last row
    // present, so with five rows it names the fifth.
    if (rows.size() < SevenDays)
        out.push_back({"SevenDayConfigLib", rows.back()->Id(), "Id",
                       fw::Text::Format("the week has {0} days, not {1} (the days are read by position)",
                                        rows.size(), SevenDays)});
    if (rows.front()->Id() != SevenDayFirstRow)
        out.push_back(
            {"SevenDayConfigLib", rows.front()->Id(), "Id",
             fw::Text::Format("the first day is row {0}, not {1}", rows.front()->Id(), SevenDayFirstRow)});
    const DRSevenDayConfigLib* first = seven->Row(SevenDayFirstRow);
    // Row 1001 sets the number of weeks for both lists of every day. If it is absent the number is
    // 0 and neither comparison can fail, but the first-day check above has then already reported
    // the table.
    const size_t weeks = first != nullptr ? first->SigninFollowup().size() : 0;
    for (const DRSevenDayConfigLib* row : rows) {
        // With four weeks in row 1001 a day with three is reported, and a day with five passes.
        if (row->SigninFollowup().size() < weeks)
            out.push_back({"SevenDayConfigLib", row->Id(), "SigninFollowup",
                           fw::Text::Format("{0} weeks, fewer than the {1} of row {2}",
                                            row->SigninFollowup().size(), weeks, SevenDayFirstRow)});
        if (row->OtherRewards().size() < weeks)
            out.push_back({"SevenDayConfigLib", row->Id(), "OtherRewards",
                           fw::Text::Format("{0} weeks, fewer than the {1} of row {2}",
                                            row->OtherRewards().size(), weeks, SevenDayFirstRow)});
        // Unlike the week lists, this one must match exactly: both fewer and more than two are
        // reported.
        if (row->RewardNode().size() != RewardNodes)
            out.push_back({"SevenDayConfigLib", row->Id(), "RewardNode",
                           fw::Text::Format("{0} advertisement counts, not {1}", row->RewardNode().size(),
                                            RewardNodes)});
    }
    return out;
}

} // namespace game
