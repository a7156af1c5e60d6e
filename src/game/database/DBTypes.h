#pragma once
// The container shapes of the player-database records. Records are shared by reference, as the game
// hands the live record of a module to events and forms (a record field may also be empty, stored as
// null). Maps keep the order in which entries were added: that order is the order of the save file and
// the order in which the features walk them.
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace game {

template <class T> using DBRef = std::shared_ptr<T>;

template <class T> using DBList = std::vector<T>;

template <class K, class V> using DBDict = engine::OrderedMap<K, V>;

// A new record made with its parameterless constructor.
template <class T> DBRef<T> MakeDB() {
    return std::make_shared<T>();
}

} // namespace game
