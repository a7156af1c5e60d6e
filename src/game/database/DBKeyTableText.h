#pragma once
// The text of a module's key table: one JSON object, no spaces, whose members are the keys and whose
// values are JSON strings (each holding the JSON text of one field). Non-ASCII characters are written
// as UTF-8, not escaped.
#include <optional>
#include <string>
#include <string_view>

#include "game/database/IService.h"

namespace game {

class DBKeyTableText {
public:
    // No value when the text is not a JSON object whose members are all strings (an empty text
    // included).
    static std::optional<DBKeyTable> Parse(std::string_view text);
    static std::string ToText(const DBKeyTable& table);
};

} // namespace game
