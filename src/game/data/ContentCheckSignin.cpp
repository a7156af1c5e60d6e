// The content check of the daily sign-in: the eight days of the cycle, each with its follow-up
// rewards.
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/meta/DRSignin.h"

namespace game {

namespace {

// Day d of the cycle is row 1000 + d.
constexpr int FirstDayRow = 1001;
constexpr int Days = 8;

} // namespace

std::vector<ContentViolation> ContentCheck::CheckSignin(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* signin = tables.GetDataTable<DRSignin>();
    if (signin == nullptr || signin->Rows().empty()) return out;
    for (int id = FirstDayRow; id < FirstDayRow + Days; ++id) {
        const DRSignin* row = signin->Row(id);
        if (row == nullptr) {
            out.push_back(
                {"Signin", id, "Id",
                 fw::Text::Format("day {0} of the sign-in cycle is missing", id - FirstDayRow + 1)});
            continue;
        }
        if (row->SigninFollowup().empty())
            out.push_back({"Signin", id, "SigninFollowup",
                           "no reward for the cycles after the first (the list is empty)"});
    }
    return out;
}

} // namespace game
