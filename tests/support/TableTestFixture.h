#pragma once
// Small in-memory tables for the table and lookup tests: a row is its Id plus the cells that matter, every
// other column taking its type's empty value ("0", "False", a fixed date, "" for text and lists). Rows go
// through the text form, so the fixtures read exactly as the authored tables do.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/DataTableComponent.h"
#include "game/data/DataTableException.h"
#include "game/data/DataTableUtility.h"

namespace game::tabletest {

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

// The message a strict lookup throws, or "no error" when it finds its row.
inline std::string MissMessage(const std::function<void()>& lookup) {
    try {
        lookup();
    } catch (const DataTableException& e) {
        return e.what();
    }
    return "no error";
}

// A strict lookup and the message it must throw.
struct MissCase {
    std::function<void()> lookup;
    std::string message;
};

// Checks that each lookup throws exactly its own message.
inline void ExpectMissMessages(const std::vector<MissCase>& cases) {
    for (const MissCase& c : cases)
        EXPECT_EQ(MissMessage(c.lookup), c.message);
}

// The Ids of a lookup's rows, in the order it returned them.
template <class T> std::vector<int> Ids(const std::vector<const T*>& rows) {
    std::vector<int> ids;
    for (const T* r : rows)
        ids.push_back(r->Id());
    return ids;
}

// A test whose lookups read its own in-memory tables instead of the game's.
class LookupTest : public ::testing::Test {
protected:
    void SetUp() override { DataTableUtility::SetComponent(&m_Tables.component); }
    void TearDown() override { DataTableUtility::SetComponent(nullptr); }

    template <class T> static std::vector<int> Ids(const std::vector<const T*>& rows) {
        return tabletest::Ids(rows);
    }

    Tables m_Tables;
};

} // namespace game::tabletest
