/*
 * Answers the lookup of a type by its name with an exception, whatever the arguments are.
 */
#include "game/core/utility/IJsonHelper.h"

#include "game/core/utility/NotSupportedError.h"

namespace game {

std::any IJsonHelper::ToObject(std::string_view objectType, std::string_view json) const {
    (void)objectType;
    (void)json;
    throw NotSupportedError("ToObject(Type objectType, string json)");
}

} // namespace game
