#pragma once
// One key of a module text read as its type, without a service: what a manager checks of a text (the
// rows its load would look up) before it takes the text over.
#include <optional>
#include <string>
#include <string_view>

#include "game/database/DBJson.h"
#include "game/database/DBKeyTableText.h"

namespace game {

// No value when the text is no key table, or the key is absent or does not read as T.
template <class T> std::optional<T> DBKeyOf(std::string_view moduleText, const std::string& key) {
    const std::optional<DBKeyTable> table = DBKeyTableText::Parse(moduleText);
    const std::string* text = table ? table->Find(key) : nullptr;
    if (text == nullptr) return std::nullopt;
    try {
        return DBJson::FromText<T>(*text);
    } catch (const DBJsonError&) {
        return std::nullopt;
    }
}

} // namespace game
