// Data tables in their authored text form, through the table compiler. The input's first line names
// the row class ("Buff"); the rest is the table's text.
#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "game/data/DataRowRegistry.h"
#include "game/data/DataTableException.h"
#include "game/data/TableCompiler.h"

FUZZ_TARGET(table_text) {
    const auto [rowName, text] = fuzz::SplitFirstLine(data);
    if (game::DataRowRegistry::Default().FindRow(rowName) == nullptr) return;
    try {
        const auto bytes = game::TableCompiler::CompileAuthored(rowName, fuzz::Text(text), "Table.txt");
        // What the compiler writes, the game reads back.
        (void)game::TableCompiler::Dump(rowName, bytes, "Table.txt");
    } catch (const game::DataTableException& e) {
        fuzz::ExpectNamed(e.what(), "Table.txt");
    }
}
