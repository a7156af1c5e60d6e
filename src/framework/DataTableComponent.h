#pragma once
// The data tables, one per (row class, name). Loading table files from the assets is done by the table
// loader on top of the resource loader; this store holds what was loaded.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/DataTable.h"
#include "framework/FrameworkComponent.h"
#include "framework/FrameworkError.h"

namespace fw {

class DataTableComponent : public FrameworkComponent {
public:
    DataTableComponent() = default;

    // A second table of one row class and name throws fw::FrameworkError.
    template <class T> DataTable<T>* CreateTable(std::string name = {}) {
        if (Find(typeid(T), name) != nullptr) {
            throw FrameworkError("Data table '" + TableLabel(typeid(T), name) + "' already exists.");
        }
        auto table = std::make_unique<DataTable<T>>(std::move(name));
        DataTable<T>* made = table.get();
        m_Tables.push_back(std::move(table));
        return made;
    }
    template <class T> bool HasTable(std::string_view name = {}) const {
        return Find(typeid(T), name) != nullptr;
    }
    // The table, or null.
    template <class T> DataTable<T>* GetDataTable(std::string_view name = {}) const {
        return static_cast<DataTable<T>*>(Find(typeid(T), name));
    }
    template <class T> bool DestroyTable(std::string_view name = {}) { return Destroy(typeid(T), name); }
    int Count() const { return static_cast<int>(m_Tables.size()); }
    std::vector<DataTableBase*> AllTables() const;

    // Drops every table.
    void FrameworkShutdown() override { m_Tables.clear(); }

private:
    DataTableBase* Find(std::type_index type, std::string_view name) const;
    bool Destroy(std::type_index type, std::string_view name);
    static std::string TableLabel(const std::type_info& type, std::string_view name);

    std::vector<std::unique_ptr<DataTableBase>> m_Tables;
};

} // namespace fw
