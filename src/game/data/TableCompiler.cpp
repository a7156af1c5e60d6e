/*
 * Compiles authored text tables into length-prefixed binary rows and turns such rows back into
 * JSON. Both directions first find the row class through RowClassOf, then let the table loader
 * fill a table in a component local to the call and walk the rows it holds. BuildContent drives
 * the whole authored route: it reads a file, checks the header, compiles the rows and writes the
 * result. Problems found on the way are thrown as DataTableException, so a caller gets either a
 * full result or a message.
 */
#include "game/data/TableCompiler.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/BinaryWriter.h"
#include "engine/core/JsonText.h"
#include "game/data/DataAssetSource.h"
#include "game/data/DataTableException.h"
#include "game/data/DataTableExtension.h"

namespace game {

// Only the part before the underscore picks the class, so "Buff" and "Buff_Extra" share one. An
// empty name or one with two underscores, such as "Buff_A_B", is refused before the registry is
// asked.
const DataRowRegistry::Entry& TableCompiler::RowClassOf(std::string_view tableName) {
    const size_t underscore = tableName.find('_');
    if (tableName.empty() || (underscore != std::string_view::npos &&
                              tableName.find('_', underscore + 1) != std::string_view::npos)) {
        throw DataTableException("Data table name '" + std::string(tableName) + "' is invalid.");
    }
    // Without an underscore the length is npos, and substr then takes the whole name.
    const std::string_view rowName = tableName.substr(0, underscore);
    const DataRowRegistry::Entry* entry = DataRowRegistry::Default().FindRow(rowName);
    if (entry == nullptr) {
        throw DataTableException(
            "Can not get data row type with class name " +
            engine::JsonText::Quoted(std::string(DataRowRegistry::kPrefix) + std::string(rowName)) + ".");
    }
    return *entry;
}

namespace {

// A cell a header line must hold, and how a message names it ("column 'Volume'").
struct HeaderCell {
    std::string text;
    std::string named;
};

// Line 2 (names) or line 3 (types): "#", Id, the empty comment cells, then the row class's columns.
std::vector<HeaderCell> ExpectedHeader(const DataRowSchema& schema, bool types) {
    std::vector<HeaderCell> cells;
    cells.push_back({"#", "the header mark '#'"});
    cells.push_back(types ? HeaderCell{"int", "'int', the type of column 'Id'"}
                          : HeaderCell{"Id", "column 'Id'"});
    for (int i = 0; i < schema.commentCells; ++i)
        cells.push_back({"", "an empty comment cell"});
    // The row class's own columns start at cell 2 + commentCells: with one comment cell, the first
    // of them is cell 3.
    for (const DataColumnInfo& column : schema.columns) {
        cells.push_back(types ? HeaderCell{column.typeWord, "'" + column.typeWord +
                                                                "', the type of column '" + column.name + "'"}
                              : HeaderCell{column.name, "column '" + column.name + "'"});
    }
    return cells;
}

// Compares one header line with the row class and throws at the first difference. In the messages
// cells count from 0, while lines count from 1.
void CheckHeaderLine(const DataRowSchema& schema, std::string_view tableName, const std::string& sourceName,
                     std::string_view line, int lineNumber, bool types) {
    const std::string at =
        sourceName + ": Data table '" + std::string(tableName) + "' line " + std::to_string(lineNumber);
    const std::string rowClass = "DR" + schema.rowName;
    // The empty test must come first, since front() needs a character. It also catches a text that
    // ends before this line, which arrives here as an empty view.
    if (line.empty() || line.front() != '#') {
        throw DataTableException(at + ", cell 0: not a header line (it must start with '#'); the " +
                                 (types ? "column types" : "column names") + " of " + rowClass +
                                 " belong here");
    }
    const std::vector<HeaderCell> expected = ExpectedHeader(schema, types);
    const std::vector<std::string_view> cells =
        datacell::Split(line, DataTableExtension::DataSplitSeparators);
    // Running to the longer of the two lists finds surplus cells as well as missing ones. The two
    // bounds tests must stay ahead of the comparison, which indexes both lists: with 5 cells
    // expected and 4 present, i = 4 stops at the second test and names the fifth column.
    for (size_t i = 0; i < std::max(cells.size(), expected.size()); ++i) {
        const std::string cell = ", cell " + std::to_string(i) + ": ";
        if (i >= expected.size()) {
            throw DataTableException(at + cell + engine::JsonText::Quoted(cells[i]) +
                                     " is past the last column of " + rowClass);
        }
        if (i >= cells.size()) {
            throw DataTableException(at + cell + "the header ends where " + rowClass + " has " +
                                     expected[i].named);
        }
        if (cells[i] != expected[i].text) {
            throw DataTableException(at + cell + "the header has " + engine::JsonText::Quoted(cells[i]) +
                                     " where " + rowClass + " has " + expected[i].named);
        }
    }
}

} // namespace

void TableCompiler::CheckHeader(std::string_view tableName, std::string_view text,
                                const std::string& sourceName) {
    const DataRowSchema& schema = *RowClassOf(tableName).schema;
    text = DataTableExtension::SkipByteOrderMark(text);
    size_t pos = 0;
    // Line 1 is the title; lines 2 and 3 hold the column names and their types.
    for (int lineNumber = 1; lineNumber <= 3; ++lineNumber) {
        const std::string_view line =
            pos < text.size() ? DataTableExtension::NextTextLine(text, pos) : std::string_view();
        if (lineNumber > 1) CheckHeaderLine(schema, tableName, sourceName, line, lineNumber, lineNumber == 3);
    }
}

std::vector<uint8_t> TableCompiler::CompileAuthored(std::string_view tableName, std::string_view text,
                                                    const std::string& sourceName) {
    CheckHeader(tableName, text, sourceName);
    return Compile(tableName, text, sourceName);
}

void TableCompiler::WriteTable(const std::filesystem::path& target, std::span<const uint8_t> bytes) {
    std::filesystem::path temporary = target;
    // The suffix is appended to the file name, "Buff.bytes" becoming "Buff.bytes.tmp", so both
    // paths lie in one folder and the rename does not have to cross file systems.
    temporary += ".tmp";
    {
        // The enclosing block closes the stream before the rename; otherwise the last bytes could
        // still sit in its buffer when the file gets its final name.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw DataTableException("cannot write " + temporary.string());
    }
    std::error_code error;
    // The error_code overload does not throw a filesystem_error, so a failed rename can be
    // reported as a DataTableException like the other failures, after the temporary file is
    // removed.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw DataTableException("cannot write " + target.string());
    }
}

std::vector<uint8_t> TableCompiler::Compile(std::string_view tableName, std::string_view text,
                                            const std::string& sourceName) {
    const DataRowRegistry::Entry& entry = RowClassOf(tableName);
    // The table is made in a component local to this call, so tables held by another component are
    // not touched.
    fw::DataTableComponent scratch;
    fw::DataTableBase* table = entry.createTable(scratch, "");
    const std::string error = DataTableExtension::ParseText(*table, tableName, text);
    if (!error.empty()) throw DataTableException(sourceName + ": " + error);
    engine::BinaryWriter out;
    for (const DataRowBase* row : entry.rowsOf(*table)) {
        // Each row goes into its own buffer first because its byte length is written ahead of it
        // and is known only once the row is complete.
        engine::BinaryWriter record;
        row->WriteRow(record);
        out.Write7BitEncodedInt(static_cast<int>(record.Size()));
        out.WriteBytes(record.Bytes());
    }
    // The output is just the records one after another, with no row count or file header, so a
    // table without rows gives an empty vector.
    return out.Take();
}

nlohmann::ordered_json TableCompiler::Dump(std::string_view tableName, std::span<const uint8_t> bytes,
                                           const std::string& sourceName) {
    const DataRowRegistry::Entry& entry = RowClassOf(tableName);
    fw::DataTableComponent scratch;
    fw::DataTableBase* table = entry.createTable(scratch, "");
    const std::string error = DataTableExtension::ParseBinary(*table, tableName, bytes);
    if (!error.empty()) throw DataTableException(sourceName + ": " + error);
    auto rows = nlohmann::ordered_json::array();
    for (const DataRowBase* row : entry.rowsOf(*table)) {
        nlohmann::ordered_json cells = row->ToJson();
        // A JSON dump holds only UTF-8 text: a string cell that is not is named here, by row and column.
        for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
            // The dumped text is thrown away; the call is made only because nlohmann::json raises
            // type_error on a string that is not UTF-8. Testing cell by cell here lets the message
            // name the place, which a failure later in DumpText could not.
            try {
                (void)cell.value().dump();
            } catch (const nlohmann::json::type_error&) {
                // The current row has not been added yet, so size() + 1 is its number counted from
                // 1.
                throw DataTableException(sourceName + ": Data table '" + std::string(tableName) + "' row " +
                                         std::to_string(rows.size() + 1) + " (Id " +
                                         std::to_string(row->Id()) + "), column '" + cell.key() +
                                         "': the text is not valid UTF-8");
            }
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::string TableCompiler::DumpText(const nlohmann::ordered_json& rows) {
    // The general path would put the brackets of an empty array on separate lines.
    if (rows.empty()) return "[]\n";
    std::string text = "[\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        text += rows[i].dump();
        text += i + 1 < rows.size() ? ",\n" : "\n";
    }
    return text + "]\n";
}

int TableCompiler::BuildContent(const std::filesystem::path& srcContentDir,
                                const std::filesystem::path& outContentDir) {
    namespace fs = std::filesystem;
    const fs::path srcDir = srcContentDir / DataTablesFolder;
    const fs::path outDir = outContentDir / DataTablesFolder;
    // A missing source folder is not an error: it counts as no tables, and no output folder is
    // created.
    if (!fs::is_directory(srcDir)) return 0;
    std::vector<fs::path> sources;
    for (const auto& item : fs::directory_iterator(srcDir)) {
        if (item.is_regular_file() && item.path().extension() == ".txt") sources.push_back(item.path());
    }
    // Directory iteration has no fixed order. Sorting makes each run stop at the same bad table,
    // with the tables before it already written.
    std::sort(sources.begin(), sources.end());
    fs::create_directories(outDir);
    for (const fs::path& source : sources) {
        AssetBytes text = DataAssetSource::ReadFile(source);
        if (!text.ok) throw DataTableException(text.error);
        // "Buff_Extra.txt" gives the table name "Buff_Extra", which selects row class "Buff" and
        // is written to "Buff_Extra.bytes".
        const std::string tableName = source.stem().string();
        const auto bytes = CompileAuthored(
            tableName, std::string_view(reinterpret_cast<const char*>(text.bytes.data()), text.bytes.size()),
            source.string());
        WriteTable(outDir / (tableName + ".bytes"), bytes);
    }
    return static_cast<int>(sources.size());
}

} // namespace game
