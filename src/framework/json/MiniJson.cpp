/*
 * Converts between JSON text and a std::any tree in two recursive walks. Parsing takes the whole
 * nlohmann document from JsonReader and copies it node by node into plain C++ values. Writing goes
 * down the tree and feeds a single JsonWriter, which places the commas. The two walks agree on
 * types: whatever FromJson puts in a tree, WriteAny can write back.
 */
#include "framework/json/MiniJson.h"

#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"

#include <cstdint>
#include <typeinfo>

namespace fw {

namespace {

std::any FromJson(const nlohmann::ordered_json& j) {
    switch (j.type()) {
    case nlohmann::ordered_json::value_t::boolean:
        return j.get<bool>();
    case nlohmann::ordered_json::value_t::number_integer:
        return j.get<int64_t>();
    case nlohmann::ordered_json::value_t::number_unsigned: {
        const uint64_t u = j.get<uint64_t>();
        // An int64_t ends at 9223372036854775807. One more than that becomes a double, which may
        // lose low digits; 5 passes this test and is stored as the int64_t 5.
        if (u > static_cast<uint64_t>(INT64_MAX)) return static_cast<double>(u);
        return static_cast<int64_t>(u);
    }
    case nlohmann::ordered_json::value_t::number_float:
        return j.get<double>();
    case nlohmann::ordered_json::value_t::string:
        return j.get<std::string>();
    case nlohmann::ordered_json::value_t::array: {
        MiniJson::Array out;
        out.reserve(j.size());
        for (const auto& item : j)
            out.push_back(FromJson(item));
        return out;
    }
    case nlohmann::ordered_json::value_t::object: {
        MiniJson::Object out;
        for (const auto& [k, item] : j.items())
            out.InsertOrAssign(k, FromJson(item));
        return out;
    }
    // Null lands here and gives an empty std::any, which WriteAny turns back into null.
    default:
        return {};
    }
}

void WriteAny(JsonWriter& w, const std::any& v) {
    if (!v.has_value()) return w.Null();
    const std::type_info& t = v.type();
    // typeid compares the exact stored type and converts nothing, so int needs its own line beside
    // int64_t, and an unsigned int reaches the throw at the end.
    if (t == typeid(bool)) return w.Bool(std::any_cast<bool>(v));
    if (t == typeid(int64_t)) return w.Int(std::any_cast<int64_t>(v));
    if (t == typeid(int)) return w.Int(std::any_cast<int>(v));
    if (t == typeid(double)) return w.Double(std::any_cast<double>(v));
    if (t == typeid(float)) return w.Float(std::any_cast<float>(v));
    if (t == typeid(std::string)) return w.String(std::any_cast<const std::string&>(v));
    if (t == typeid(std::string_view)) return w.String(std::any_cast<std::string_view>(v));
    if (t == typeid(const char*)) return w.String(std::any_cast<const char*>(v));
    if (t == typeid(MiniJson::Array)) {
        w.BeginArray();
        for (const auto& item : std::any_cast<const MiniJson::Array&>(v))
            WriteAny(w, item);
        return w.EndArray();
    }
    if (t == typeid(MiniJson::Object)) {
        w.BeginObject();
        for (const auto& [k, item] : std::any_cast<const MiniJson::Object&>(v)) {
            w.Key(k);
            WriteAny(w, item);
        }
        return w.EndObject();
    }
    throw JsonError(std::string("MiniJson: cannot write a value of type ") + t.name());
}

} // namespace

std::any MiniJson::Parse(std::string_view text) {
    return FromJson(JsonReader::Parse(text));
}

std::string MiniJson::Write(const std::any& value) {
    JsonWriter w;
    // If this throws, the half-built text goes away with the local writer, so a caller never gets
    // a partial text.
    WriteAny(w, value);
    return w.TakeText();
}

} // namespace fw
