// Compiled (binary) data tables as the game loads them, and their dump. The input's first line names
// the row class ("Buff"); the rest is the table's bytes.
#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "game/data/DataRowRegistry.h"
#include "game/data/DataTableException.h"
#include "game/data/TableCompiler.h"

FUZZ_TARGET(table_rows) {
    const auto [rowName, bytes] = fuzz::SplitFirstLine(data);
    if (game::DataRowRegistry::Default().FindRow(rowName) == nullptr) return;
    try {
        const auto rows = game::TableCompiler::Dump(rowName, bytes, "Table.bytes");
        (void)game::TableCompiler::DumpText(rows);
    } catch (const game::DataTableException& e) {
        fuzz::ExpectNamed(e.what(), "Table.bytes");
    }
}
