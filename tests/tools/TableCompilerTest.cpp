// The table compiler round-trips every shipped table: text -> binary -> rows gives the rows the text
// form gives, the compiled content of the build is exactly what the compiler writes, and the game's
// loader reads those bytes back unchanged. A table whose header disagrees with its row class is refused
// naming the file, the line and the cell.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/BinaryWriter.h"
#include "framework/DataTableComponent.h"
#include "game/data/DataRowRegistry.h"
#include "game/data/DataTableException.h"
#include "game/data/DataTableExtension.h"
#include "game/data/TableCompiler.h"
#include "support/TestPaths.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, line ends included. A file that cannot be
// opened gives an empty string, so a missing compiled table shows up as a byte mismatch wherever
// the compiler wrote any rows.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(TableCompiler, EveryShippedTableRoundTrips) {
    // Counted so that an empty registry, with which the loop would check nothing, fails at the
    // end.
    int tables = 0;
    for (const auto& entry : DataRowRegistry::Default().Entries()) {
        const std::string name = entry->rowName;
        const fs::path source =
            fs::path(test_paths::SourceContent()) / TableCompiler::DataTablesFolder / (name + ".txt");
        const std::string text = ReadFile(source);
        const std::vector<uint8_t> bytes = TableCompiler::Compile(name, text, source.string());

        // The rows as the text form gives them.
        fw::DataTableComponent scratch;
        // The component is new for each registry entry. The text form takes the empty instance
        // name, which leaves "Again" for the second table of the same row class further down.
        fw::DataTableBase* fromText = entry->createTable(scratch, "");
        // The parser returns its error text, and an empty one means success. The assertion ends
        // the test here because the rows below would be worthless after a failed parse.
        ASSERT_EQ(DataTableExtension::ParseText(*fromText, name, text), "") << name;
        // The ordered form keeps the columns in the order in which the row wrote them, so the
        // comparison covers column order as well as values.
        auto expected = nlohmann::ordered_json::array();
        for (const DataRowBase* row : entry->rowsOf(*fromText))
            expected.push_back(row->ToJson());

        EXPECT_EQ(TableCompiler::Dump(name, bytes, name), expected) << name;

        // Writing the loaded rows again gives the same bytes.
        fw::DataTableBase* fromBytes = entry->createTable(scratch, "Again");
        ASSERT_EQ(DataTableExtension::ParseBinary(*fromBytes, name, bytes), "") << name;
        engine::BinaryWriter again;
        // A record goes into its own writer first because its length stands before its bytes and
        // is not known until the row is written. The compiled table is just these length and
        // record pairs one after the other: nothing is written before the first or after the last.
        for (const DataRowBase* row : entry->rowsOf(*fromBytes)) {
            engine::BinaryWriter record;
            row->WriteRow(record);
            again.Write7BitEncodedInt(static_cast<int>(record.Size()));
            again.WriteBytes(record.Bytes());
        }
        EXPECT_EQ(again.Bytes(), bytes) << name;

        // The build's compiled content is the compiler's output.
        const std::string built = ReadFile(fs::path(test_paths::CompiledContent()) /
                                           TableCompiler::DataTablesFolder / (name + ".bytes"));
        // The file was read as chars, so it is turned into unsigned bytes to compare with the
        // compiler's vector.
        EXPECT_EQ(std::vector<uint8_t>(built.begin(), built.end()), bytes) << name;
        ++tables;
    }
    EXPECT_GT(tables, 0);
}

// The row splits at its tabs into cell 0 (empty), 1001, menu, Menu01 and 0.1. Cell 2 is a comment
// cell, so "menu" does not reach the dump, and the line that starts with '#' gives no row.
TEST(TableCompiler, DumpNamesEveryColumn) {
    const std::string text = "#\theader\n\t1001\tmenu\tMenu01\t0.1\n";
    const auto rows =
        TableCompiler::Dump("Music", TableCompiler::Compile("Music", text, "Music.txt"), "Music.bytes");
    EXPECT_EQ(TableCompiler::DumpText(rows), "[\n{\"Id\":1001,\"AssetName\":\"Menu01\",\"Volume\":0.1}\n]\n");
}

TEST(TableCompiler, DumpOfAStringCellThatIsNotUtf8NamesFileRowAndColumn) {
    const std::string text = "#\theader\n\t1001\tmenu\tMenu01\t0.1\n\t1002\tbattle\tBattle\xff\t0.2\n";
    try {
        TableCompiler::Dump("Music", TableCompiler::Compile("Music", text, "Music.txt"), "Music.bytes");
        ADD_FAILURE() << "dumped a text that is not UTF-8";
    } catch (const DataTableException& e) {
        EXPECT_EQ(std::string(e.what()), "Music.bytes: Data table 'Music' row 2 (Id 1002), column "
                                         "'AssetName': the text is not valid UTF-8");
    }
}

TEST(TableCompiler, BadSourcesAreRefusedNamingFileAndLine) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"Music", "\t1\t\ta\t0.5\n\t1\t\tb\t0.5\n",
         "Music.txt: Data table 'Music' line 2: duplicate row id 1."},
        {"Music", "\t1\t\ta\tloud\n", "column 'Volume' (cell 4): \"loud\" is not a float"},
        // A decimal comma would read as a group separator: 15 instead of 1.5.
        {"Music", "\t1\t\ta\t1,5\n", "column 'Volume' (cell 4): \"1,5\" is not a float"},
        // A cell past the last column would be dropped.
        {"Music", "\t1\t\ta\t0.5\n\t2\t\tb\t0.5\tlouder\n",
         "Music.txt: Data table 'Music' line 2: cell 5 (\"louder\") is past the last column"},
        {"Music", "\t1\t\ta\t0.5\t\n", "Data table 'Music' line 1: cell 5 (\"\") is past the last column"},
        {"Nothing", "", "Can not get data row type with class name \"GameMain.DRNothing\"."},
        {"A_B_C", "", "Data table name 'A_B_C' is invalid."},
    };
    for (const auto& [table, text, expected] : cases) {
        try {
            TableCompiler::Compile(table, text, table + ".txt");
            // Reached only when the compiler threw nothing, so a source that is wrongly accepted
            // fails too.
            ADD_FAILURE() << "accepted " << table << ": " << text;
        } catch (const DataTableException& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
            // The message must not quote an empty table name, whichever case raised it.
            EXPECT_EQ(std::string(e.what()).find("Data table ''"), std::string::npos) << e.what();
        }
    }
}

// A header is a title line, a line of column names and a line of column types. The two tabs after
// Id leave cell 2 empty in the names and types, as the place of the comment cell. The pieces are
// kept apart so that the tests below can swap or drop a single line.
constexpr const char* MusicTitle = "#\tMusic\n";
constexpr const char* MusicNames = "#\tId\t\tAssetName\tVolume\n";
constexpr const char* MusicTypes = "#\tint\t\tstring\tfloat\n";
constexpr const char* MusicRow = "\t1001\tmenu\tMenu01\t1\n";

// The mark is three bytes. Left in place it would become part of cell 0, so the first line would
// no longer start with '#', or in the bare text cell 0 would no longer be empty.
TEST(TableCompiler, AByteOrderMarkAtTheStartOfTheSourceIsSkipped) {
    const std::string text = std::string("\xEF\xBB\xBF") + MusicTitle + MusicNames + MusicTypes + MusicRow;
    const auto rows = TableCompiler::Dump("Music", TableCompiler::CompileAuthored("Music", text, "Music.txt"),
                                          "Music.bytes");
    EXPECT_EQ(TableCompiler::DumpText(rows), "[\n{\"Id\":1001,\"AssetName\":\"Menu01\",\"Volume\":1.0}\n]\n");
    // Without a header the mark stands before the first row's cells.
    const auto bare = TableCompiler::Dump(
        "Music", TableCompiler::Compile("Music", std::string("\xEF\xBB\xBF") + MusicRow, "Music.txt"),
        "Music.bytes");
    // Asserted rather than expected, because the next line reads row 0.
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0]["Id"], 1001);
}

TEST(TableCompiler, HeadersThatMatchTheRowClassAreAccepted) {
    const std::string text = std::string(MusicTitle) + MusicNames + MusicTypes + MusicRow;
    EXPECT_NO_THROW(TableCompiler::CheckHeader("Music", text, "Music.txt"));
    // CR LF line ends and an instance name change nothing.
    std::string crlf;
    // Each line feed becomes a carriage return and a line feed, and other characters are copied as
    // they are.
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The part after the underscore is an instance name, so Music_Extra is checked against the
    // same row class as Music. More than one underscore is refused, as the A_B_C case above shows.
    EXPECT_NO_THROW(TableCompiler::CheckHeader("Music_Extra", crlf, "Music_Extra.txt"));
}

TEST(TableCompiler, HeadersThatDifferFromTheRowClassNameLineAndCell) {
    const std::string title = MusicTitle;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {title + "#\tId\t\tVolume\tAssetName\n" + MusicTypes,
         "Music.txt: Data table 'Music' line 2, cell 3: the header has \"Volume\" where DRMusic has column "
         "'AssetName'"},
        {title + MusicNames + "#\tint\t\tstring\tint\n", "Music.txt: Data table 'Music' line 3, cell 4: the "
                                                         "header has \"int\" where DRMusic has 'float', the "
                                                         "type of column 'Volume'"},
        {title + "#\tId\t\tAssetName\n" + MusicTypes,
         "line 2, cell 4: the header ends where DRMusic has column 'Volume'"},
        {title + MusicNames + "#\tint\t\tstring\tfloat\tint\n",
         "line 3, cell 5: \"int\" is past the last column of DRMusic"},
        {title + "#\tId\tAssetName\tVolume\n" + MusicTypes,
         "line 2, cell 2: the header has \"AssetName\" where DRMusic has an empty comment cell"},
        {title + "#\tid\t\tAssetName\tVolume\n" + MusicTypes,
         "line 2, cell 1: the header has \"id\" where DRMusic has column 'Id'"},
        {title + MusicRow, "line 2, cell 0: not a header line (it must start with '#'); the column names"},
        {title + MusicNames, "line 3, cell 0: not a header line (it must start with '#'); the column types"},
        {"", "line 2, cell 0: not a header line"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            TableCompiler::CheckHeader("Music", text, "Music.txt");
            ADD_FAILURE() << "accepted:\n" << text;
        } catch (const DataTableException& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

// Runs the real command line tool, so that its exit code, its message and the absence of an output
// file are tested together, which the calls to the compiler class above cannot show.
TEST(TableCompiler, CompileCommandRefusesAHeaderThatDiffersFromTheRowClass) {
    const fs::path fixture = fs::path(test_paths::TestData()) / "tables" / "MusicVolumeTypedInt.txt";
    const fs::path out =
        fs::temp_directory_path() / ("tablec-header-" + std::to_string(::getpid()) + ".bytes");
    // Single quotes keep a path with spaces in one argument. The redirection sends the tool's
    // error output into the pipe, which would otherwise carry standard output alone.
    const std::string command = std::string("'") + TABLEC_PATH + "' compile Music '" + fixture.string() +
                                "' '" + out.string() + "' 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    // Reads up to the end of the output before closing, so the tool cannot block on a full pipe
    // while the test waits for it to end.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    const int status = ::pclose(pipe);
    // Looked up after the tool has ended and before the clean-up, which would hide a file that was
    // written by mistake.
    const bool written = fs::exists(out);
    fs::remove(out);
    // The exit code has a meaning only after a normal exit, so this is asserted first.
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_NE(
        output.find("tablec: " + fixture.string() +
                    ": Data table 'Music' line 3, cell 4: the header has \"int\" where DRMusic has 'float', "
                    "the type of column 'Volume'"),
        std::string::npos)
        << output;
    EXPECT_FALSE(written) << "a refused table leaves no output file";
}

} // namespace
} // namespace game
