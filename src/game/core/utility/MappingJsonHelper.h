#pragma once
// The JSON helper over a mapping-style JSON library: values are mapped to and from JSON by their
// to_json / from_json functions (nlohmann's mapping), with the library's own text conventions.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "framework/json/JsonError.h"
#include "game/core/utility/IJsonHelper.h"

namespace game {

class MappingJsonHelper : public IJsonHelper {
public:
    template <class T> std::string ToJson(const T& obj) const { return nlohmann::json(obj).dump(); }
    // Text that is not JSON, or JSON of another shape, throws fw::JsonError.
    template <class T> T ToObject(std::string_view json) const {
        try {
            return engine::JsonText::Parse(json).get<T>();
        } catch (const engine::JsonTextError& e) {
            throw fw::JsonError(std::string("JSON text is not valid: ") + e.what());
        } catch (const nlohmann::json::exception& e) {
            throw fw::JsonError(std::string("JSON does not match the type: ") + e.what());
        }
    }

    std::string ToJson(const nlohmann::ordered_json& value) const override;
    nlohmann::ordered_json ToObject(std::string_view json) const override;
    using IJsonHelper::ToObject;
};

} // namespace game
