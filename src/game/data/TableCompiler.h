#pragma once
// The table compiler: text-form tables (as authored) to the binary files the game loads, and binary
// files back to JSON for reading. Both directions go through the game's own table loading and row
// classes, so what the compiler writes is exactly what the game reads.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/data/DataRowRegistry.h"

namespace game {

class TableCompiler {
public:
    // The row class of a table name ("Buff" or "Buff_Extra"); throws DataTableException naming it when
    // the name is malformed or has no row class.
    static const DataRowRegistry::Entry& RowClassOf(std::string_view tableName);

    // Checks the header of a text table against its row class: line 2 names the columns and line 3
    // gives their type words, each as "#", "Id" (type "int"), one empty cell per comment cell, then the
    // row class's columns in order. Throws DataTableException naming the source, the line and the
    // column (the 1-based tab-separated cell) of the first cell that differs.
    static void CheckHeader(std::string_view tableName, std::string_view text, const std::string& sourceName);
    // The binary form of a text table's rows (header lines are skipped, not checked). Throws
    // DataTableException naming the source, line and column.
    static std::vector<uint8_t> Compile(std::string_view tableName, std::string_view text,
                                        const std::string& sourceName);
    // An authored table file: its header checked, then its rows compiled.
    static std::vector<uint8_t> CompileAuthored(std::string_view tableName, std::string_view text,
                                                const std::string& sourceName);
    // Writes a compiled table whole: to a temporary file beside the target, renamed over it. Throws
    // DataTableException naming the file when it cannot be written.
    static void WriteTable(const std::filesystem::path& target, std::span<const uint8_t> bytes);
    // The rows of a binary table, one object per row ({"Id", then the columns by name}). Throws
    // DataTableException naming the source and row.
    static nlohmann::ordered_json Dump(std::string_view tableName, std::span<const uint8_t> bytes,
                                       const std::string& sourceName);
    // The dump as text: a JSON array with one row object per line.
    static std::string DumpText(const nlohmann::ordered_json& rows);

    // Compiles every "{src}/Assets/GameMain/Configs/DataTables/*.txt" to the matching ".bytes" under
    // out, headers checked. Returns the number of tables; throws DataTableException on the first bad
    // table.
    static int BuildContent(const std::filesystem::path& srcContentDir,
                            const std::filesystem::path& outContentDir);

    static constexpr const char* DataTablesFolder = "Assets/GameMain/Configs/DataTables";
};

} // namespace game
