/*
 * Turns a table name and an asset name into a filled data table. LoadDataTable resolves the row
 * class through the registry, creates the table, reads the asset and hands its bytes to ReadTable,
 * which picks the binary or the text parser. The parsers return an error string, empty on success,
 * and stop at the first bad row. LoadDataTable then logs a failure and fires the matching event.
 */
#include "game/data/DataTableExtension.h"

#include <chrono>
#include <exception>
#include <vector>

#include "engine/core/BinaryReader.h"
#include "engine/core/JsonText.h"
#include "framework/Log.h"
#include "framework/events/TableLoadFailedEvent.h"
#include "framework/events/TableLoadedEvent.h"
#include "game/data/DataAssetSource.h"
#include "game/data/DataRowBase.h"
#include "game/data/DataRowRegistry.h"

namespace game {

namespace {

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The reason a row refused its data: the row's own parse error when it gave one, else the table's
// (a duplicate Id, for example).
std::string RowFailure(const fw::DataTableBase& table) {
    // A row that parsed but was refused by the table leaves its own error empty, which is why the
    // parsers clear that error before each row.
    const std::string& own = DataRowBase::LastParseError();
    return own.empty() ? table.LastError() : own;
}

} // namespace

// Walks records of a length prefix and that many row bytes. A record at byte 0 with length 5 has a
// one-byte prefix, so its row starts at byte 1 and the next record at byte 6. An empty file is a
// success with no rows.
std::string DataTableExtension::ParseBinary(fw::DataTableBase& table, std::string_view tableName,
                                            std::span<const uint8_t> bytes) {
    engine::BinaryReader reader(bytes);
    // Rows are counted from 1, as the text form counts its lines.
    int row = 1;
    while (!reader.AtEnd()) {
        // Kept for the messages: they name the byte where the record's length prefix begins, not
        // where its row data begins.
        const size_t recordAt = reader.Position();
        int length = 0;
        try {
            length = reader.Read7BitEncodedInt();
        } catch (const std::exception& e) {
            return "Data table '" + std::string(tableName) + "' row " + std::to_string(row) +
                   ": bad row length: " + e.what();
        }
        const size_t start = reader.Position();
        // Remaining is counted after the prefix, so a last record that exactly fills the file
        // passes. This check must come before AddRow, which is given the whole file with only a
        // start and a length to mark out the row.
        if (length < 0 || static_cast<size_t>(length) > reader.Remaining()) {
            return "Data table '" + std::string(tableName) + "' row " + std::to_string(row) + " (at byte " +
                   std::to_string(recordAt) + "): row length " + std::to_string(length) + " runs past the " +
                   std::to_string(reader.Remaining()) + " bytes left in the file";
        }
        // The error slot outlives a failed load. Without this, a duplicate Id could be reported
        // with the message of some earlier row's parse failure.
        DataRowBase::ClearLastParseError();
        if (!table.AddRow(bytes, static_cast<int>(start), length, nullptr)) {
            return "Data table '" + std::string(tableName) + "' row " + std::to_string(row) + " (at byte " +
                   std::to_string(recordAt) + "): " + RowFailure(table);
        }
        // AddRow does not move this reader, so it is set to the record's end here. The position
        // comes from the length prefix, not from what the row read, so bytes a row left unread are
        // skipped.
        reader.Seek(static_cast<int64_t>(start) + length);
        ++row;
    }
    return {};
}

std::string DataTableExtension::ParseText(fw::DataTableBase& table, std::string_view tableName,
                                          std::string_view text) {
    text = SkipByteOrderMark(text);
    size_t pos = 0;
    int lineNumber = 0;
    while (pos < text.size()) {
        const std::string_view line = NextTextLine(text, pos);
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in the file.
        ++lineNumber;
        // Only a '#' in the very first position marks a comment; after a space or a tab the line
        // is parsed as a row. The empty test must come first, since front() needs a character.
        if (line.empty() || line.front() == '#') continue;
        DataRowBase::ClearLastParseError();
        if (!table.AddRowText(line, nullptr)) {
            return "Data table '" + std::string(tableName) + "' line " + std::to_string(lineNumber) + ": " +
                   RowFailure(table);
        }
    }
    return {};
}

std::string_view DataTableExtension::SkipByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.substr(0, mark.size()) == mark ? text.substr(mark.size()) : text;
}

// With "a\r\nb" and pos 0 this returns "a" and leaves pos at 3. Each call made with pos inside the
// text moves pos forward, which is what ends the loop in ParseText. The line is a view into the
// text.
std::string_view DataTableExtension::NextTextLine(std::string_view text, size_t& pos) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end;
    if (pos < text.size())
        pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
    return line;
}

std::string DataTableExtension::ReadTable(fw::DataTableBase& table, std::string_view tableName,
                                          std::string_view dataTableAssetName,
                                          std::span<const uint8_t> bytes) {
    // The suffix match is case-sensitive, and any other ending falls through to the text parser.
    if (EndsWith(dataTableAssetName, ".bytes")) return ParseBinary(table, tableName, bytes);
    return ParseText(table, tableName,
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void DataTableExtension::LoadDataTable(fw::DataTableComponent& dataTableComponent,
                                       std::string_view dataTableName, std::string_view dataTableAssetName,
                                       const std::any& userData, fw::EventComponent* events) {
    if (dataTableName.empty()) {
        fw::Log::Warning("Data table name is invalid.");
        return;
    }
    std::vector<std::string_view> parts;
    size_t begin = 0;
    // Runs one step past the last character so that the final part is pushed as well. "Music_Alt"
    // gives "Music" and "Alt", "Music" gives one part, and "A_B_C" gives three and is refused
    // below. There is at least one part, so parts[0] exists.
    for (size_t i = 0; i <= dataTableName.size(); ++i) {
        if (i == dataTableName.size() || dataTableName[i] == '_') {
            parts.push_back(dataTableName.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    if (parts.size() >= 3) {
        fw::Log::Warning("Data table name is invalid.");
        return;
    }
    const std::string className = std::string(DataRowClassPrefixName) + std::string(parts[0]);
    const DataRowRegistry::Entry* entry = DataRowRegistry::Default().Find(className);
    if (entry == nullptr) {
        fw::Log::Warning("Can not get data row type with class name {0}.",
                         engine::JsonText::Quoted(className));
        return;
    }
    // "Music_" has an empty second part and so yields the same empty instance name as "Music".
    const std::string instanceName = parts.size() == 2 ? std::string(parts[1]) : std::string();
    fw::DataTableBase* table = nullptr;
    try {
        table = entry->createTable(dataTableComponent, instanceName);
    } catch (const std::exception& e) {
        fw::Log::Warning("{0}", e.what());
        return;
    }

    // The reported duration, in seconds, covers reading the asset and parsing it, but not creating
    // the table.
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    AssetBytes asset = DataAssetSource::Read(dataTableAssetName);
    // A failed read and a failed parse both end up in error, so they share one log line and one
    // event below.
    if (!asset.ok) {
        error = asset.error;
    } else {
        error = ReadTable(*table, dataTableName, dataTableAssetName, asset.bytes);
    }
    if (!error.empty()) {
        const std::string message = "Load data table '" + std::string(dataTableAssetName) +
                                    "' failure, error message '" + error + "'.";
        // The message goes in as an argument, not as the format string, because it can quote table
        // data that contains braces.
        fw::Log::Error("{0}", message);
        if (events != nullptr) {
            events->Fire(&dataTableComponent, fw::TableLoadFailedEvent::Create(
                                                  std::string(dataTableAssetName), message, userData));
        }
        return;
    }
    const float duration = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
    if (events != nullptr) {
        events->Fire(&dataTableComponent,
                     fw::TableLoadedEvent::Create(std::string(dataTableAssetName), duration, userData));
    }
}

} // namespace game
