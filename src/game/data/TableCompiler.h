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

    // The binary form of a text table. Throws DataTableException naming the source, line and column.
    static std::vector<uint8_t> Compile(std::string_view tableName, std::string_view text,
                                        const std::string& sourceName);
    // The rows of a binary table, one object per row ({"Id", then the columns by name}). Throws
    // DataTableException naming the source and row.
    static nlohmann::ordered_json Dump(std::string_view tableName, std::span<const uint8_t> bytes,
                                       const std::string& sourceName);
    // The dump as text: a JSON array with one row object per line.
    static std::string DumpText(const nlohmann::ordered_json& rows);

    // Compiles every "{src}/Assets/GameMain/Configs/DataTables/*.txt" to the matching ".bytes" under
    // out. Returns the number of tables; throws DataTableException on the first bad table.
    static int BuildContent(const std::filesystem::path& srcContentDir,
                            const std::filesystem::path& outContentDir);

    static constexpr const char* DataTablesFolder = "Assets/GameMain/Configs/DataTables";
};

} // namespace game
