#include "game/data/TableCompiler.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/BinaryWriter.h"
#include "game/data/DataAssetSource.h"
#include "game/data/DataTableException.h"
#include "game/data/DataTableExtension.h"

namespace game {

const DataRowRegistry::Entry& TableCompiler::RowClassOf(std::string_view tableName) {
    const size_t underscore = tableName.find('_');
    if (tableName.empty() || (underscore != std::string_view::npos &&
                              tableName.find('_', underscore + 1) != std::string_view::npos)) {
        throw DataTableException("Data table name '" + std::string(tableName) + "' is invalid.");
    }
    const std::string_view rowName = tableName.substr(0, underscore);
    const DataRowRegistry::Entry* entry = DataRowRegistry::Default().FindRow(rowName);
    if (entry == nullptr) {
        throw DataTableException("Can not get data row type with class name '" +
                                 std::string(DataRowRegistry::kPrefix) + std::string(rowName) + "'.");
    }
    return *entry;
}

std::vector<uint8_t> TableCompiler::Compile(std::string_view tableName, std::string_view text,
                                            const std::string& sourceName) {
    const DataRowRegistry::Entry& entry = RowClassOf(tableName);
    fw::DataTableComponent scratch;
    fw::DataTableBase* table = entry.createTable(scratch, "");
    const std::string error = DataTableExtension::ParseText(*table, tableName, text);
    if (!error.empty()) throw DataTableException(sourceName + ": " + error);
    engine::BinaryWriter out;
    for (const DataRowBase* row : entry.rowsOf(*table)) {
        engine::BinaryWriter record;
        row->WriteRow(record);
        out.Write7BitEncodedInt(static_cast<int>(record.Size()));
        out.WriteBytes(record.Bytes());
    }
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
    for (const DataRowBase* row : entry.rowsOf(*table))
        rows.push_back(row->ToJson());
    return rows;
}

std::string TableCompiler::DumpText(const nlohmann::ordered_json& rows) {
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
    if (!fs::is_directory(srcDir)) return 0;
    std::vector<fs::path> sources;
    for (const auto& item : fs::directory_iterator(srcDir)) {
        if (item.is_regular_file() && item.path().extension() == ".txt") sources.push_back(item.path());
    }
    std::sort(sources.begin(), sources.end());
    fs::create_directories(outDir);
    for (const fs::path& source : sources) {
        AssetBytes text = DataAssetSource::ReadFile(source);
        if (!text.ok) throw DataTableException(text.error);
        const std::string tableName = source.stem().string();
        const auto bytes = Compile(
            tableName, std::string_view(reinterpret_cast<const char*>(text.bytes.data()), text.bytes.size()),
            source.string());
        const fs::path target = outDir / (tableName + ".bytes");
        const fs::path temporary = outDir / (tableName + ".bytes.tmp");
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) throw DataTableException("cannot write " + temporary.string());
        }
        fs::rename(temporary, target);
    }
    return static_cast<int>(sources.size());
}

} // namespace game
