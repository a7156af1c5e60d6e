#pragma once
// The "Item" module, which has a format of its own: one JSON object mapping item ids (decimal texts)
// to item records, {"1002":{"id":1002,"num":5},...}, without the text-in-text wrapping of the other
// modules. The item feature keeps the items in memory and reads and writes them through this.
#include <optional>
#include <string>
#include <string_view>

#include "game/database/DBItemInfo.h"
#include "game/database/DBTypes.h"

namespace game {

class DBItemModule {
public:
    using ItemMap = DBDict<int, DBRef<DBItemInfo>>;

    static bool HasModule();

    // The items of a module text, read from the module's file when no text is given. A text that is
    // not an item map (a 0-byte file included), or whose record lacks a member, is damaged: the file
    // it came from is kept aside, the damage is logged, and no items are returned, so start-up goes on
    // and the next save does not destroy the only copy. A record whose count is below 1 is dropped
    // with a line, the other items kept.
    static ItemMap Load(std::optional<std::string_view> dataSource);
    // Drops the records of a count below 1 (or null), logging each as FaultLines does.
    static void DropEmptyRecords(ItemMap& items);

    static std::string ToText(const ItemMap& items);
    static bool Save(const ItemMap& items, bool updateRedTag);
};

} // namespace game
