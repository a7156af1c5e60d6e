// The binary and text layouts of the meta-game tables and their numbered-column groups.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "MetaTableFixture.h"
#include "framework/DataTableComponent.h"
#include "game/data/meta/DRAdsReward.h"
#include "game/data/meta/DROffLineReward.h"
#include "game/data/meta/DRRecruitCard.h"
#include "game/data/meta/DRRecruitLib.h"
#include "game/data/meta/DRSignin.h"
#include "game/data/meta/DRTaskLib.h"

namespace game {
namespace {

using metatest::Cells;
using metatest::RowText;

// Hands the whole buffer to the row parser, from offset 0 to its full length. A failed parse is
// recorded with the parser's own error text but does not stop the test, so the row is still
// returned and later expectations may fail as well.
template <class T> T ParseBytes(const std::vector<uint8_t>& bytes) {
    T row;
    EXPECT_TRUE(row.ParseDataRow(std::span<const uint8_t>(bytes), 0, static_cast<int>(bytes.size()), nullptr))
        << DataRowBase::LastParseError();
    return row;
}

// The text counterpart of ParseBytes: one tab-separated line goes in, and a failed parse is
// reported the same way.
template <class T> T ParseText(const std::string& line) {
    T row;
    EXPECT_TRUE(row.ParseDataRow(std::string_view(line), nullptr)) << DataRowBase::LastParseError();
    return row;
}

// Turns a failed access into its message so that it can be compared as text. An access that
// succeeds gives "no error", which no expected message equals. Other exception types pass through
// and fail the test.
std::string LookupMiss(const std::function<void()>& access) {
    try {
        access();
    } catch (const DataTableException& e) {
        return e.what();
    }
    return "no error";
}

// The binary layout carries no column names, so position alone decides which field gets which
// bytes. A column added, dropped or read with the wrong width shifts each field after it, and the
// two date fields at the end would show that.
TEST(MetaTables, RecruitBannerReadsFloatAndDateColumnsInFileOrder) {
    // Id 101, group 1, level 2, factor 1.5f, unlock 10, ticket 1003, library 1001, start and end ticks.
    const std::vector<uint8_t> bytes = {0x65, 0x01, 0x02, 0x00, 0x00, 0xC0, 0x3F, 0x0A, 0xEB, 0x07,
                                        0xE9, 0x07, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                        0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    const auto row = ParseBytes<DRRecruitCard>(bytes);
    EXPECT_EQ(row.Id(), 101);
    EXPECT_EQ(row.RecruitGroup(), 1);
    EXPECT_EQ(row.RecruitLevel(), 2);
    // An exact comparison is sound here because 1.5 has an exact float representation.
    EXPECT_EQ(row.RecruitFactor(), 1.5f);
    EXPECT_EQ(row.RecruitUnlock(), 10);
    EXPECT_EQ(row.RecruitCost(), 1003);
    EXPECT_EQ(row.RecruitLib(), 1001);
    EXPECT_EQ(row.RecruitStart().Ticks, 1);
    EXPECT_EQ(row.RecruitEnd().Ticks, 2);
}

// A flat list is followed directly by a nested one. If the first were read with a wrong length,
// the second would start at the wrong byte.
TEST(MetaTables, SigninRowReadsItsRewardListsFromBytes) {
    // Id 1003; SigninWeek [1, 1002, 50]; SigninFollowup [[1, 1001, 7]].
    const std::vector<uint8_t> bytes = {0xEB, 0x07, 0x03, 0x01, 0xEA, 0x07, 0x32,
                                        0x01, 0x03, 0x01, 0xE9, 0x07, 0x07};
    const auto row = ParseBytes<DRSignin>(bytes);
    EXPECT_EQ(row.Id(), 1003);
    EXPECT_EQ(row.SigninWeek(), (ListInt{1, 1002, 50}));
    EXPECT_EQ(row.SigninFollowup(), (ListListInt{{1, 1001, 7}}));
}

// The line starts with a tab, so its first cell is empty and the id is in the second; the two
// cells after the id are passed over. In the reward cell an asterisk separates targets and
// brackets separate rewards within a target: here the first target gives one reward and the second
// gives two.
TEST(MetaTables, TaskRowsSkipTwoCommentCellsAndReadOneRewardListPerTarget) {
    const auto row =
        ParseText<DRTaskLib>("\t301\tname\tnote\t3\t5\t2,1001\t10,50\t[1,1002,50]*[1,1002,100][1,1001,5]\t7");
    EXPECT_EQ(row.Id(), 301);
    EXPECT_EQ(row.TaskCategory(), 3);
    EXPECT_EQ(row.TaskType(), 5);
    EXPECT_EQ(row.TaskRoleId(), (ListInt{2, 1001}));
    EXPECT_EQ(row.TaskValues(), (ListInt{10, 50}));
    EXPECT_EQ(row.TaskReward(), (ListListListInt{{{1, 1002, 50}}, {{1, 1002, 100}, {1, 1001, 5}}}));
    EXPECT_EQ(row.TaskActivity(), 7);
}

// The column is named Role2Lib2, so its group has one member with id 2. By id it is reached as 2,
// by position as 0, and id 1 is an error although the group is not empty.
TEST(MetaTables, SecondTierHeroLibraryFormsTheRole2LibGroup) {
    const Cells cells = {
        {"Role1Lib", "[1001,10]"}, {"Role2Lib2", "[1002,20][1004,30]"}, {"Role3Lib", "[1005,40]"}};
    // The same cells build a row of each type, which checks that both tables name and group these
    // columns alike.
    const auto recruit = ParseText<DRRecruitLib>(RowText<DRRecruitLib>(1, cells));
    const auto box = ParseText<DRAdsReward>(RowText<DRAdsReward>(1, cells));
    EXPECT_EQ(recruit.Role2LibCount(), 1);
    EXPECT_EQ(recruit.GetRole2Lib(2), (ListListInt{{1002, 20}, {1004, 30}}));
    EXPECT_EQ(recruit.GetRole2LibAt(0), recruit.Role2Lib2());
    EXPECT_EQ(box.Role2LibCount(), 1);
    EXPECT_EQ(box.GetRole2Lib(2), recruit.GetRole2Lib(2));
    EXPECT_EQ(LookupMiss([&] { recruit.GetRole2Lib(1); }), "GetRole2Lib with invalid id '1'.");
    EXPECT_EQ(LookupMiss([&] { box.GetRole2LibAt(-1); }), "GetRole2LibAt with invalid index '-1'.");
}

// Ids in the group start at 1 and positions at 0, so position 1 is the column Hangupbonus2. The
// two failing calls, id 3 and position 2, each go one step past the end.
TEST(MetaTables, HangUpBonusesFormANumberedGroupOfTwo) {
    const auto row = ParseText<DROffLineReward>(
        RowText<DROffLineReward>(1, {{"Hangupbonus1", "[1001,10]"}, {"Hangupbonus2", "[1002,5][4001,2]"}}));
    EXPECT_EQ(row.HangupbonusCount(), 2);
    EXPECT_EQ(row.GetHangupbonus(1), (ListListInt{{1001, 10}}));
    EXPECT_EQ(row.GetHangupbonus(2), (ListListInt{{1002, 5}, {4001, 2}}));
    EXPECT_EQ(row.GetHangupbonusAt(1), row.Hangupbonus2());
    EXPECT_EQ(LookupMiss([&] { row.GetHangupbonus(3); }), "GetHangupbonus with invalid id '3'.");
    EXPECT_EQ(LookupMiss([&] { row.GetHangupbonusAt(2); }), "GetHangupbonusAt with invalid index '2'.");
}

} // namespace
} // namespace game
