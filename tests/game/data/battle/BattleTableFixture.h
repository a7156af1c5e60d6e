#pragma once
// Battle-table rows for tests: a row is its Id plus the cells that matter, every other column taking its
// type's empty value ("0", "False", "" for text and lists). Rows go through the text form, so they read
// exactly as the authored tables do.
#include <map>
#include <stdexcept>
#include <string>

#include "framework/DataTableComponent.h"

namespace game::battletest {

using Cells = std::map<std::string, std::string>;

template <class T> std::string RowText(int id, const Cells& cells) {
    const auto& schema = T::StaticSchema();
    std::string line =
        "\t" + std::to_string(id) + std::string(static_cast<size_t>(schema.commentCells), '\t');
    size_t used = 0;
    for (const auto& column : schema.columns) {
        line += '\t';
        auto it = cells.find(column.name);
        if (it != cells.end()) {
            line += it->second;
            ++used;
        } else if (column.typeWord == "int" || column.typeWord == "float") {
            line += "0";
        } else if (column.typeWord == "bool") {
            line += "False";
        }
    }
    if (used != cells.size())
        throw std::invalid_argument(schema.rowName + ": a fixture cell names no column");
    return line;
}

// One row on its own, outside any table.
template <class T> T MakeRow(int id, const Cells& cells = {}) {
    T row;
    if (!row.ParseDataRow(RowText<T>(id, cells), nullptr)) throw std::invalid_argument(row.LastParseError());
    return row;
}

class Tables {
public:
    // Adds a row to the plain table of T, creating the table on first use.
    template <class T> Tables& Add(int id, const Cells& cells = {}) {
        fw::DataTable<T>* table = Empty<T>();
        if (!table->AddRowText(RowText<T>(id, cells), nullptr))
            throw std::invalid_argument(table->LastError());
        return *this;
    }
    // The plain table of T, created empty when it is not there yet.
    template <class T> fw::DataTable<T>* Empty() {
        fw::DataTable<T>* table = component.GetDataTable<T>();
        return table != nullptr ? table : component.CreateTable<T>();
    }

    fw::DataTableComponent component;
};

} // namespace game::battletest
