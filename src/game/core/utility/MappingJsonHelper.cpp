/*
 * Writes and parses JSON value trees with the mapping library, keeping member order, and turns the
 * engine's parse error into fw::JsonError.
 */
#include "game/core/utility/MappingJsonHelper.h"

namespace game {

std::string MappingJsonHelper::ToJson(const nlohmann::ordered_json& value) const {
    return value.dump();
}

nlohmann::ordered_json MappingJsonHelper::ToObject(std::string_view json) const {
    try {
        return engine::JsonText::ParseOrdered(json);
    } catch (const engine::JsonTextError& e) {
        throw fw::JsonError(std::string("JSON text is not valid: ") + e.what());
    }
}

} // namespace game
