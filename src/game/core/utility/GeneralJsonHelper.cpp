/*
 * Passes JSON value trees straight to the framework's writer and reader and returns their results
 * unchanged.
 */
#include "game/core/utility/GeneralJsonHelper.h"

namespace game {

std::string GeneralJsonHelper::ToJson(const nlohmann::ordered_json& value) const {
    return fw::JsonWriter::ToText(value);
}

nlohmann::ordered_json GeneralJsonHelper::ToObject(std::string_view json) const {
    return fw::JsonReader::Parse(json);
}

} // namespace game
