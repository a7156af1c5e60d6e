#pragma once
// Small in-memory meta-game tables for the lookup tests: a row is its Id plus the cells that matter,
// every other column taking its type's empty value ("0", "False", a fixed date, "" for text and lists).
// Rows go through the text form, so the fixtures read exactly as the authored tables do.
#include <map>
#include <stdexcept>
#include <string>

#include "framework/DataTableComponent.h"

namespace game::metatest {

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
        } else if (column.typeWord == "DateTime") {
            line += "2000-01-01 00:00:00";
        }
    }
    if (used != cells.size())
        throw std::invalid_argument(schema.rowName + ": a fixture cell names no column");
    return line;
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

} // namespace game::metatest
