#pragma once
// Typed lookups of table rows, used by every feature instead of the data-table component. The lookups
// are grouped by area, one header each, all in the namespace DataTableUtility, so a call reads
// DataTableUtility::GetDRMusic(1001) whichever area it belongs to. A new area adds its header here.
//
// Every lookup reads the table of its row class without instance name, in file order. A row result is
// a reference to the row its table owns (rows live for the whole run); a list result is a new container.
// A strict lookup that misses throws DataTableException with its message; nothing is cached.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/DataTableComponent.h"
#include "framework/text/Text.h"
#include "game/data/DataTableException.h"

namespace game::DataTableUtility {

// The data-table component the lookups read: the one set here (a tool or a test that loads tables
// without a running game), else the game's. Set null to go back to the game's.
fw::DataTableComponent* Component();
void SetComponent(fw::DataTableComponent* component);
// The game's data-table component, handed over by the game's entry when it starts. It is held weakly:
// once the component is destroyed (its scene unloaded) the lookups read no tables until the next one.
void SetGameComponent(fw::DataTableComponent* component);

// The plain (no instance name) table of a row class, or null while it is not loaded.
template <class T> const fw::DataTable<T>* Table() {
    fw::DataTableComponent* component = Component();
    return component != nullptr ? component->GetDataTable<T>() : nullptr;
}

// The row with that Id; a miss (a table that never loaded counts as one) throws the message, formatted
// with the id as {0}.
template <class T> const T& StrictRow(int id, std::string_view missMessage) {
    const fw::DataTable<T>* table = Table<T>();
    const T* row = table != nullptr ? table->Row(id) : nullptr;
    if (row == nullptr) throw DataTableException(fw::Text::Format(missMessage, id));
    return *row;
}

// The row with that Id, or null.
template <class T> const T* LenientRow(int id) {
    const fw::DataTable<T>* table = Table<T>();
    return table != nullptr ? table->Row(id) : nullptr;
}

// Every row the predicate accepts, in file order (empty when none or the table is not loaded).
template <class T> std::vector<const T*> Rows(const std::function<bool(const T&)>& pred = nullptr) {
    const fw::DataTable<T>* table = Table<T>();
    if (table == nullptr) return {};
    return pred ? table->FindRows(pred) : table->Rows();
}

// The first row in file order the predicate accepts, or null.
template <class T> const T* FirstRow(const std::function<bool(const T&)>& pred) {
    const fw::DataTable<T>* table = Table<T>();
    return table != nullptr ? table->FindRow(pred) : nullptr;
}

// The row a keyed lookup found; a miss throws the message, already formatted by the caller.
template <class T> const T& Found(const T* row, const std::string& missMessage) {
    if (row == nullptr) throw DataTableException(missMessage);
    return *row;
}

// The row a lenient lookup found, or null with the message logged as an error.
template <class T> const T* Logged(const T* row, const std::string& missMessage) {
    if (row == nullptr) engine::Logger::Write(engine::LogLevel::Error, missMessage);
    return row;
}

// The rows a list lookup found; none at all throws the message.
template <class T>
std::vector<const T*> NotEmpty(std::vector<const T*> rows, const std::string& missMessage) {
    if (rows.empty()) throw DataTableException(missMessage);
    return rows;
}

} // namespace game::DataTableUtility

#include "game/data/DataTableUtilityBattle.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/data/meta/DataTableUtilityShop.h"
