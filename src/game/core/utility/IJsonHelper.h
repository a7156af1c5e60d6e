#pragma once
// The JSON helper the framework's JSON operations go through: ToJson(obj) -> text, ToObject<T>(json)
// -> T, and ToObject(objectType, json). Typed values go through the templates of each helper; the
// virtual operations below work on JSON value trees, so a helper can be chosen at run time.
#include <any>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

class IJsonHelper {
public:
    virtual ~IJsonHelper() = default;

    // The text of a value tree.
    virtual std::string ToJson(const nlohmann::ordered_json& value) const = 0;
    // The value tree of a text; text that is not JSON throws fw::JsonError with the byte position.
    virtual nlohmann::ordered_json ToObject(std::string_view json) const = 0;
    // A value of a type known only by its name: not supported. Throws NotSupportedError with the
    // message "ToObject(Type objectType, string json)".
    virtual std::any ToObject(std::string_view objectType, std::string_view json) const;
};

} // namespace game
