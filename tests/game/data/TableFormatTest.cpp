// The binary and text forms of table rows, through a small row class that has one column of each kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/BinaryWriter.h"
#include "framework/DataTable.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DataRow.h"
#include "game/data/DataTableExtension.h"

// The one list from which the row class takes its columns. Its order is the order of the bytes in
// a record and of the cells in a text line, so a change here also means changing kEmptyTail and
// the byte and text literals of the tests below.
#define GAME_TEST_DRPROBE_COLUMNS(X)                                                                         \
    X(int, Number)                                                                                           \
    X(std::string, Text)                                                                                     \
    X(game::ListListInt, Nested)                                                                             \
    X(game::ListListListInt, Deep)

namespace game {

// The smallest row class that still has a number, a string and lists nested two and three deep.
class DRProbe final : public DataRow<DRProbe> {
public:
    static constexpr const char* TableName = "Probe";
    // One cell between the Id and the first column is skipped in the text form: in "1, comment,
    // 42" the 42 is Number. The binary form has no such cell.
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_TEST_DRPROBE_COLUMNS)
};

namespace {

using Bytes = std::vector<uint8_t>;

// One row record: its length, then Id and the given column bytes.
Bytes Record(int id, const Bytes& columns) {
    // The body is written first because its size has to stand in front of it. Record(1, {05, 00,
    // 00, 00}) has a body of 5 bytes and gives 05 01 05 00 00 00, six bytes in all; the offsets in
    // the expected errors rest on this.
    engine::BinaryWriter body;
    body.Write7BitEncodedInt(id);
    body.WriteBytes(columns);
    engine::BinaryWriter out;
    out.Write7BitEncodedInt(static_cast<int>(body.Size()));
    out.WriteBytes(body.Bytes());
    return out.Take();
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Columns of a probe row after Number: empty text, no nested lists, no deep lists.
const Bytes kEmptyTail = {0x00, 0x00, 0x00};

std::string LoadBinary(fw::DataTable<DRProbe>& table, const Bytes& file) {
    // Returns the error text, which is "" when the whole file was read.
    return DataTableExtension::ParseBinary(table, "Probe", file);
}

TEST(TableFormat, SevenBitIntegerColumnsDecodeTheirPattern) {
    struct Case {
        Bytes encoded;
        int value;
    };
    // Each byte carries 7 bits, the lowest first, and its top bit says that another follows: AC 02
    // is 44 + 2 * 128 = 300. Four bytes give 28 bits, so a fifth supplies the last 4: 0F sets them
    // all, which is -1, and 07 leaves the sign bit clear, which is the largest int.
    const std::vector<Case> cases = {
        {{0x00}, 0},
        {{0x7F}, 127},
        {{0x80, 0x01}, 128},
        {{0xAC, 0x02}, 300},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, -1},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x07}, 2147483647},
        // Only the low 4 bits of a fifth byte count.
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, -1},
    };
    for (const Case& c : cases) {
        fw::DataTable<DRProbe> table("");
        Bytes columns = c.encoded;
        // The other three columns are needed as well, or the row would fail for being too short.
        columns.insert(columns.end(), kEmptyTail.begin(), kEmptyTail.end());
        // ASSERT stops the test here, since the next line dereferences the row.
        ASSERT_EQ(LoadBinary(table, Record(1, columns)), "") << c.value;
        EXPECT_EQ(table.Row(1)->Number(), c.value);
    }
}

TEST(TableFormat, WriterProducesTheDocumentedIntegerBytes) {
    // The opposite direction to the test above. A negative number takes the full five bytes, as
    // its high bits are set.
    const std::vector<std::pair<int, Bytes>> cases = {{0, {0x00}},
                                                      {127, {0x7F}},
                                                      {128, {0x80, 0x01}},
                                                      {300, {0xAC, 0x02}},
                                                      {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}};
    for (const auto& [value, bytes] : cases) {
        engine::BinaryWriter w;
        ColumnTraits<int>::Write(w, value);
        EXPECT_EQ(w.Bytes(), bytes) << value;
    }
}

TEST(TableFormat, FifthContinuationByteFailsTheLoadNamingTableAndRow) {
    fw::DataTable<DRProbe> table("");
    const Bytes good = Record(1, Concat({{0x05}, kEmptyTail}));
    // 8F still has its top bit set in the fifth byte and so announces a sixth, which a 32-bit
    // number cannot have.
    const Bytes bad = Record(2, Concat({{0xFF, 0xFF, 0xFF, 0xFF, 0x8F}, kEmptyTail}));
    const std::string error = LoadBinary(table, Concat({good, bad}));
    // Rows are counted from 1 and bytes from 0. The good record fills bytes 0 to 5, so the bad one
    // starts at byte 6.
    EXPECT_NE(error.find("Data table 'Probe' row 2 (at byte 6)"), std::string::npos) << error;
    EXPECT_NE(error.find("column 'Number'"), std::string::npos) << error;
    // Rows read before the fault stay.
    EXPECT_EQ(table.Count(), 1);
}

TEST(TableFormat, StringsAreCountedInBytes) {
    fw::DataTable<DRProbe> table("");
    const std::string chinese = "时停"; // two characters, six bytes
    // The length in front is 6, the UTF-8 bytes, and not 2, the characters. Counting characters
    // would cut the text short and read the rest of it as list counts.
    Bytes text = {0x06};
    text.insert(text.end(), chinese.begin(), chinese.end());
    const Bytes file = Concat(
        {Record(1, Concat({{0x00}, {0x00}, {0x00, 0x00}})), Record(2, Concat({{0x00}, text, {0x00, 0x00}}))});
    ASSERT_EQ(LoadBinary(table, file), "");
    EXPECT_EQ(table.Row(1)->Text(), "");
    EXPECT_EQ(table.Row(2)->Text(), chinese);
}

TEST(TableFormat, NestedListsHaveACountAtEveryLevel) {
    fw::DataTable<DRProbe> table("");
    // Nested: two empty inner lists (02 00 00). Deep: one middle list holding [7] and [] .
    const Bytes file = Record(1, Concat({{0x00, 0x00}, {0x02, 0x00, 0x00}, {0x01, 0x02, 0x01, 0x07, 0x00}}));
    // Deep reads as 01 for one middle list, 02 for its two inner lists, 01 07 for [7] and 00 for
    // []. An empty inner list still takes its count byte.
    ASSERT_EQ(LoadBinary(table, file), "");
    const DRProbe* row = table.Row(1);
    EXPECT_EQ(row->Nested(), (ListListInt{{}, {}}));
    EXPECT_EQ(row->Deep(), (ListListListInt{{{7}, {}}}));
}

TEST(TableFormat, ExtraRowBytesAreSkippedAndTheNextRowReads) {
    fw::DataTable<DRProbe> table("");
    // The record's length, not the last column, decides where the next row starts. Id, four column
    // bytes and three extra make 8, so with the length byte the second record begins at byte 9.
    const Bytes file = Concat({Record(1, Concat({{0x09}, kEmptyTail, {0xEE, 0xEE, 0xEE}})),
                               Record(2, Concat({{0x0A}, kEmptyTail}))});
    ASSERT_EQ(LoadBinary(table, file), "");
    EXPECT_EQ(table.Row(1)->Number(), 9);
    EXPECT_EQ(table.Row(2)->Number(), 10);
}

TEST(TableFormat, EmptyFileIsAnEmptyTable) {
    fw::DataTable<DRProbe> table("");
    // There is no file header to miss, so zero bytes are a valid table without rows.
    EXPECT_EQ(LoadBinary(table, {}), "");
    EXPECT_EQ(table.Count(), 0);
}

TEST(TableFormat, BrokenFilesFailTheLoad) {
    struct Case {
        const char* what;
        Bytes file;
        const char* expected;
    };
    // The first file promises 5 bytes and has 2. The second holds just Number and Text, so reading
    // stops at Nested. In the third, "row 2" is the position in the file, while 3 is the Id that
    // both records share.
    const std::vector<Case> cases = {
        {"row runs past the file", {0x05, 0x01, 0x00}, "runs past"},
        {"row shorter than its columns", Record(1, {0x00, 0x00}), "column 'Nested'"},
        {"duplicate Id",
         Concat({Record(3, Concat({{0x00}, kEmptyTail})), Record(3, Concat({{0x00}, kEmptyTail}))}),
         "Data table 'Probe' row 2 (at byte 6): duplicate row id 3."},
    };
    for (const Case& c : cases) {
        fw::DataTable<DRProbe> table("");
        const std::string error = LoadBinary(table, c.file);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

// A list count is refused when it is negative or more than the rest of the row can hold, at every
// level, before anything is allocated for it.
TEST(TableFormat, ImpossibleListCountsFailAtEveryLevel) {
    struct Case {
        const char* what;
        Bytes columns;
    };
    // The two leading zeros are Number and Text; the innermost cases add a third for an empty
    // Nested. The counts come out as -1, 2147483647, 268435455, -2 and 16, the last with a single
    // byte left in the row.
    const std::vector<Case> cases = {
        {"negative outer count", {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00}},
        {"huge outer count", {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00}},
        {"huge inner count", {0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0x7F, 0x00}},
        {"negative innermost count", {0x00, 0x00, 0x00, 0x01, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"huge innermost count", {0x00, 0x00, 0x00, 0x01, 0x01, 0x10, 0x01}},
    };
    for (const Case& c : cases) {
        fw::DataTable<DRProbe> table("");
        const std::string error = LoadBinary(table, Record(4, c.columns));
        // The Id in the record is 4, but the error names the position, row 1.
        EXPECT_NE(error.find("Data table 'Probe' row 1 (at byte 0)"), std::string::npos)
            << c.what << ": " << error;
        EXPECT_NE(error.find("list count"), std::string::npos) << c.what << ": " << error;
        // The row is added only once all its columns are read, so a refused count leaves no
        // partial row behind.
        EXPECT_EQ(table.Count(), 0) << c.what;
    }
}

TEST(TableFormat, TextRowsSkipHeadersAndCommentCells) {
    fw::DataTable<DRProbe> table("");
    // Lines that begin with '#' and blank lines are passed over, and "\r\n", "\n" and a lone "\r"
    // each end a line. The second row has an empty comment cell, which must still be stepped over.
    const std::string text = "#\tProbe\r\n"
                             "#\tId\t\tNumber\tText\tNested\tDeep\r\n"
                             "\r\n"
                             "\t1\tcomment\t 42 \t\"quoted\"\t[1,2][3]\t[1][2]*[3]\n"
                             "\t2\t\t-7\t\t\t\r";
    ASSERT_EQ(DataTableExtension::ParseText(table, "Probe", text), "");
    ASSERT_EQ(table.Count(), 2);
    const DRProbe* one = table.Row(1);
    // Spaces around a number are dropped, and below, the quotes around a text cell.
    EXPECT_EQ(one->Number(), 42);
    EXPECT_EQ(one->Text(), "quoted");
    EXPECT_EQ(one->Nested(), (ListListInt{{1, 2}, {3}}));
    // '*' parts the outer lists: [1][2] is the first, with two inner lists, and [3] the second.
    EXPECT_EQ(one->Deep(), (ListListListInt{{{1}, {2}}, {{3}}}));
    const DRProbe* two = table.Row(2);
    EXPECT_EQ(two->Number(), -7);
    EXPECT_TRUE(two->Nested().empty());
    EXPECT_TRUE(two->Deep().empty());
}

TEST(TableFormat, TextRowsRefuseCellsPastTheLastColumnAndSkipAByteOrderMark) {
    fw::DataTable<DRProbe> table("");
    // The first line is known as a header only when the three mark bytes before its '#' are
    // skipped. Cells are counted from 0, with the empty one before the Id as 0: Id 1, comment 2,
    // Number 3, Text 4, Nested 5, Deep 6. That leaves "stray" in cell 7.
    const std::string text = "\xEF\xBB\xBF#\tProbe\n\t1\t\t5\ta\t\t\n\t2\t\t6\tb\t\t\tstray\n";
    const std::string error = DataTableExtension::ParseText(table, "Probe", text);
    EXPECT_NE(error.find("Data table 'Probe' line 3: cell 7 (\"stray\") is past the last column"),
              std::string::npos)
        << error;
    // The row before the refused line stays in the table, as in the binary form.
    ASSERT_EQ(table.Count(), 1);
    EXPECT_EQ(table.Row(1)->Number(), 5);
    // A float cell with a group separator is refused; an int cell already was.
    EXPECT_THROW(ColumnTraits<float>::Parse("1,5"), DataCellError);
    // Even a well-placed group separator is refused. A comma parts the items of a list, so "1,5"
    // in a number cell must not pass as 1 or 15.
    EXPECT_THROW(ColumnTraits<float>::Parse("1,000.5"), DataCellError);
    EXPECT_THROW(ColumnTraits<int>::Parse("1,000"), DataCellError);
    EXPECT_FLOAT_EQ(ColumnTraits<float>::Parse(" 1.5 "), 1.5f);
}

TEST(TableFormat, TextRowThatDoesNotConvertFailsNamingLineAndColumn) {
    fw::DataTable<DRProbe> table("");
    const std::string text = "\t1\t\t1\ta\t\t\n\t2\t\tx\ta\t\t\n";
    const std::string error = DataTableExtension::ParseText(table, "Probe", text);
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_NE(error.find("column 'Number'"), std::string::npos) << error;
    EXPECT_EQ(table.Count(), 1);
}

TEST(TableFormat, TextCellParsers) {
    // A blank cell is an empty list, not a list with one bad number.
    EXPECT_EQ(DataTableExtension::ParseListInt("  "), ListInt{});
    EXPECT_EQ(DataTableExtension::ParseListInt(" 1, -2 ,3"), (ListInt{1, -2, 3}));
    EXPECT_THROW(DataTableExtension::ParseListInt("1,,2"), DataCellError);
    // For text, nothing is trimmed or dropped: " b" keeps its space and the last comma adds an
    // empty string. The number list above refuses an empty piece instead.
    EXPECT_EQ(DataTableExtension::ParseListString("a, b,"), (ListString{"a", " b", ""}));
    EXPECT_EQ(DataTableExtension::ParseListFloat("0.5,2"), (ListFloat{0.5f, 2.f}));
    EXPECT_EQ(DataTableExtension::ParseListListString("[a,b][c]"), (ListListString{{"a", "b"}, {"c"}}));
    // A piece between brackets is an inner list of its own; for numbers it does not convert.
    EXPECT_THROW(DataTableExtension::ParseListListInt("[1],[2]"), DataCellError);
    EXPECT_EQ(DataTableExtension::ParseListListListInt("[1][2]*[3]"), (ListListListInt{{{1}, {2}}, {{3}}}));
    EXPECT_EQ(ColumnTraits<bool>::Parse(" tRuE "), true);
    EXPECT_EQ(ColumnTraits<bool>::Parse("FALSE"), false);
    EXPECT_THROW(ColumnTraits<bool>::Parse("1"), DataCellError);
    const engine::Color32 none = DataTableExtension::ParseColor32("");
    // The parts are not negative, so a sum of 0 means that all four are 0.
    EXPECT_EQ(none.r + none.g + none.b + none.a, 0);
    const engine::Color32 c = DataTableExtension::ParseColor32("1,2,3,255");
    EXPECT_EQ(c.a, 255);
    EXPECT_THROW(DataTableExtension::ParseColor32("1,2,3,256"), DataCellError);
    // A fourth number is ignored, while fewer than three are an error.
    const engine::Vector3 v = DataTableExtension::ParseVector3("1,2,3,4");
    EXPECT_EQ(v.z, 3.f);
    EXPECT_THROW(DataTableExtension::ParseVector3("1,2"), DataCellError);
    // Ticks start at 0 on the first day of year 1 and run at 10000000 a second, so one second past
    // 1970 is the 1970 offset plus that amount.
    EXPECT_EQ(ColumnTraits<DataDateTime>::Parse("0001-01-01 00:00:00").Ticks, 0);
    EXPECT_EQ(ColumnTraits<DataDateTime>::Parse("1970-01-01 00:00:01").Ticks,
              621355968000000000LL + 10000000LL);
    // 2023 is no leap year; the day is refused and not carried over into March.
    EXPECT_THROW(ColumnTraits<DataDateTime>::Parse("2023-02-29"), DataCellError);
}

TEST(TableFormat, NumberedColumnsFormTheirGroup) {
    fw::DataTable<DRGameBasic> table("");
    // Starts the line with the Id and the comment cell; the loop then adds one cell for each
    // column.
    std::string line = "\t10000\tbasics";
    // 44 columns; the vault conditions Safeunlock1..3 are columns 35 to 37.
    for (int column = 1; column <= 44; ++column) {
        if (column == 28)
            line += "\t5:00:00";
        else if (column >= 23 && column <= 27)
            line += "\t1";
        else if (column >= 35 && column <= 37)
            line += "\t" + std::to_string(column * 10);
        else
            line += "\t";
    }
    ASSERT_EQ(DataTableExtension::ParseText(table, "GameBasic", line), "");
    const DRGameBasic& row = *table.Row(10000);
    EXPECT_EQ(row.SafeunlockCount(), 3);
    // GetSafeunlock takes the number in the column name, from 1, and GetSafeunlockAt a position
    // from 0. So 3 gives column 37 with 370, and position 0 gives column 35 with 350.
    EXPECT_EQ(row.GetSafeunlock(3), ListInt{370});
    EXPECT_EQ(row.GetSafeunlockAt(0), ListInt{350});
    EXPECT_EQ(row.Safeunlock2(), ListInt{360});
    // Runs a call and returns the text of its DataTableException, or "no error" when it does not
    // throw, so a getter that accepts a bad index fails the comparison.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const DataTableException& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // With three columns, position 3 is the first one past the end, as 4 is for the numbered form.
    // Each getter names itself and calls its argument an index or an id.
    EXPECT_EQ(message([&] { row.GetSafeunlockAt(3); }), "GetSafeunlockAt with invalid index '3'.");
    EXPECT_EQ(message([&] { row.GetSafeunlockAt(-1); }), "GetSafeunlockAt with invalid index '-1'.");
    EXPECT_EQ(message([&] { row.GetSafeunlock(4); }), "GetSafeunlock with invalid id '4'.");
}

} // namespace
} // namespace game
