#pragma once
// The framework's JSON helper, as the game calls it: ToJson writes with fw::JsonWriter's conventions,
// ToObject reads with fw::JsonReader's.
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"

namespace fw {

class JsonHelper {
public:
    template <class T> static std::string ToJson(const T& value) { return JsonWriter::ToText(value); }
    template <class T> static T ToObject(std::string_view text) { return JsonReader::FromText<T>(text); }
};

} // namespace fw
