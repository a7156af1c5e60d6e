#pragma once
// The JSON helper over the framework's general JSON reader and writer (fw::JsonReader and
// fw::JsonWriter, with their exact text conventions and typed records).
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"
#include "game/core/utility/IJsonHelper.h"

namespace game {

class GeneralJsonHelper : public IJsonHelper {
public:
    template <class T> std::string ToJson(const T& obj) const { return fw::JsonWriter::ToText(obj); }
    template <class T> T ToObject(std::string_view json) const { return fw::JsonReader::FromText<T>(json); }

    std::string ToJson(const nlohmann::ordered_json& value) const override;
    nlohmann::ordered_json ToObject(std::string_view json) const override;
    using IJsonHelper::ToObject;
};

} // namespace game
