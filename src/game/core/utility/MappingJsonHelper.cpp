#include "game/core/utility/MappingJsonHelper.h"

namespace game {

std::string MappingJsonHelper::ToJson(const nlohmann::ordered_json& value) const {
    return value.dump();
}

nlohmann::ordered_json MappingJsonHelper::ToObject(std::string_view json) const {
    try {
        return nlohmann::ordered_json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        throw fw::JsonError("JSON text is not valid at byte " + std::to_string(e.byte) + ": " + e.what());
    }
}

} // namespace game
