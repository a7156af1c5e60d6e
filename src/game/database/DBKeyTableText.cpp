#include "game/database/DBKeyTableText.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

namespace game {

std::optional<DBKeyTable> DBKeyTableText::Parse(std::string_view text) {
    nlohmann::ordered_json json;
    try {
        json = engine::JsonText::ParseOrdered(text);
    } catch (const engine::JsonTextError&) {
        return std::nullopt;
    }
    if (!json.is_object()) return std::nullopt;
    DBKeyTable table;
    for (auto& [key, value] : json.items()) {
        if (!value.is_string()) return std::nullopt;
        table[key] = value.get<std::string>();
    }
    return table;
}

std::string DBKeyTableText::ToText(const DBKeyTable& table) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : table)
        json[key] = value;
    // Texts that are not valid UTF-8 are written with the replacement character rather than failing
    // the whole save.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace game
