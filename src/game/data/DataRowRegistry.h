#pragma once
// The row classes by full name ("GameMain.DR" + table name). A table name from the table list selects its
// row class here; the table compiler and the dump find their schemas here too.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/DataTableComponent.h"
#include "game/data/DataRowBase.h"

namespace game {

class DataRowRegistry {
public:
    struct Entry {
        std::string fullName; // "GameMain.DRBuff"
        std::string rowName;  // "Buff"
        std::type_index type;
        std::function<std::unique_ptr<DataRowBase>()> makeRow;
        // Creates the table of this row class under an instance name (empty: none) and returns it.
        std::function<fw::DataTableBase*(fw::DataTableComponent&, const std::string&)> createTable;
        // The rows of a table of this row class, in file order.
        std::function<std::vector<const DataRowBase*>(const fw::DataTableBase&)> rowsOf;
        const DataRowSchema* schema;
    };

    // A second registration of a name throws DataTableException.
    template <class T> void Register() {
        Add(Entry{std::string(kPrefix) + T::TableName, T::TableName, typeid(T),
                  [] { return std::unique_ptr<DataRowBase>(std::make_unique<T>()); },
                  [](fw::DataTableComponent& c, const std::string& name) -> fw::DataTableBase* {
                      return c.CreateTable<T>(name);
                  },
                  [](const fw::DataTableBase& table) {
                      std::vector<const DataRowBase*> rows;
                      for (const T* row : static_cast<const fw::DataTable<T>&>(table).Rows())
                          rows.push_back(row);
                      return rows;
                  },
                  &T::StaticSchema()});
    }

    // By full name ("GameMain.DRBuff"), or null.
    const Entry* Find(std::string_view fullName) const;
    // By table name without instance ("Buff"), or null.
    const Entry* FindRow(std::string_view rowName) const;
    // Row names in registration order.
    std::vector<std::string> RowNames() const;
    const std::vector<std::unique_ptr<Entry>>& Entries() const { return m_Order; }

    // The game's row classes, registered on first use. Each table's area adds its rows in the
    // registration function it keeps beside its row classes (see DataRowRegistry.cpp).
    static const DataRowRegistry& Default();

    static constexpr std::string_view kPrefix = "GameMain.DR";

private:
    void Add(Entry entry);

    std::vector<std::unique_ptr<Entry>> m_Order;
    std::map<std::string, const Entry*, std::less<>> m_ByName;
};

// The presentation, buff and effect tables and the game-basics row.
void RegisterCommonDataRows(DataRowRegistry& registry);

} // namespace game
