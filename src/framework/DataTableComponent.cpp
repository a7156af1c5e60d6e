/*
 * Finds and removes tables by row class and name together, so one class can have several tables.
 * CreateTable checks Find first, which keeps each pair unique.
 */
#include "framework/DataTableComponent.h"

#include <algorithm>

#include "framework/FsmBase.h"

namespace fw {

DataTableBase* DataTableComponent::Find(std::type_index type, std::string_view name) const {
    for (const auto& table : m_Tables) {
        // The exact type match is what lets GetDataTable cast the result to DataTable<T>.
        if (table->RowType() == type && table->Name() == name) return table.get();
    }
    return nullptr;
}

bool DataTableComponent::Destroy(std::type_index type, std::string_view name) {
    auto it = std::find_if(m_Tables.begin(), m_Tables.end(),
                           [&](const auto& t) { return t->RowType() == type && t->Name() == name; });
    if (it == m_Tables.end()) return false;
    // Frees the table with its rows; pointers to either become invalid.
    m_Tables.erase(it);
    return true;
}

std::vector<DataTableBase*> DataTableComponent::AllTables() const {
    std::vector<DataTableBase*> all;
    for (const auto& table : m_Tables)
        all.push_back(table.get());
    return all;
}

std::string DataTableComponent::TableLabel(const std::type_info& type, std::string_view name) {
    std::string label = ReadableTypeName(type);
    // An unnamed table is labelled by its row class alone.
    if (!name.empty()) label += "." + std::string(name);
    return label;
}

} // namespace fw
