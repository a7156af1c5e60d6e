#pragma once
// The one place where the player database turns its values into JSON text and back. Records list
// their members through Visit(v), v("ExactName", field), base members first.
//
// The texts follow the save-file conventions: no spaces; UTF-8 written raw; integers in decimal;
// floats in the shortest text that reads back to the same float, with at least one decimal place
// (3 is "3.0"); bools as true/false; enumerations as their integers; date-times as
// "yyyy-MM-ddTHH:mm:ss[.fffffff]" plus the zone of their kind; time spans as "[-][d.]hh:mm:ss[.fffffff]";
// lists as arrays; maps as objects whose member names are the decimal keys, or the enumerator names
// for enumeration keys, in the map's order; an empty record as null.
//
// Reading constructs each record first and leaves members that are absent at their constructor
// values; unknown members are ignored; a value of the wrong type throws DBJsonError naming the member.
//
// This is written on the JSON parser directly because the framework's JSON writer and reader were
// not available when the database was built; the framework's date-time and time-span text forms are
// used as they are.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/EnumTraits.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeSpan.h"
#include "game/database/DBTypes.h"

namespace game {

class DBJsonError : public std::runtime_error {
public:
    explicit DBJsonError(const std::string& message) : std::runtime_error(message) {}
};

namespace dbjson {

using Json = nlohmann::ordered_json;

template <class T> struct IsList : std::false_type {};
template <class T> struct IsList<DBList<T>> : std::true_type {};

template <class T> struct IsDict : std::false_type {};
template <class K, class V, class H, class E>
struct IsDict<engine::OrderedMap<K, V, H, E>> : std::true_type {};

template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<DBRef<T>> : std::true_type {};

inline std::string FloatText(float value) {
    if (std::isnan(value)) return "\"NaN\"";
    if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    std::string text(buffer, end);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

inline std::string StringText(std::string_view value) {
    return Json(std::string(value)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class K> std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        return engine::EnumName(key);
    } else {
        return std::to_string(key);
    }
}

template <class T> void Write(std::string& out, const T& value);

struct MemberWriter {
    std::string& out;
    bool first = true;
    template <class X> void operator()(const char* name, const X& field) {
        if (!first) out += ',';
        first = false;
        out += StringText(name);
        out += ':';
        Write(out, field);
    }
};

template <class T> void Write(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, float>) {
        out += FloatText(value);
    } else if constexpr (std::is_enum_v<T>) {
        out += std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        out += std::to_string(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out += StringText(value);
    } else if constexpr (std::is_same_v<T, fw::DateTime>) {
        out += StringText(value.ToJsonText());
    } else if constexpr (std::is_same_v<T, fw::TimeSpan>) {
        out += StringText(value.ToString());
    } else if constexpr (IsRef<T>::value) {
        if (!value) {
            out += "null";
        } else {
            Write(out, *value);
        }
    } else if constexpr (IsList<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (!first) out += ',';
            first = false;
            Write(out, item);
        }
        out += ']';
    } else if constexpr (IsDict<T>::value) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value) {
            if (!first) out += ',';
            first = false;
            out += StringText(KeyText(key));
            out += ':';
            Write(out, item);
        }
        out += '}';
    } else {
        out += '{';
        MemberWriter writer{out};
        const_cast<T&>(value).Visit(writer);
        out += '}';
    }
}

[[noreturn]] inline void Fail(const std::string& path, const char* expected, const Json& json) {
    throw DBJsonError("JSON " + (path.empty() ? std::string("value") : path) + ": expected " + expected +
                      ", found " + json.type_name());
}

template <class K> K ReadKey(const std::string& text, const std::string& path) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else if constexpr (std::is_enum_v<K>) {
        if (auto value = engine::TryParseEnum<K>(text)) return *value;
        throw DBJsonError("JSON " + path + ": \"" + text + "\" is not a name of the map's key");
    } else {
        K key{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
            throw DBJsonError("JSON " + path + ": \"" + text + "\" is not a decimal key");
        }
        return key;
    }
}

template <class T> void Read(const Json& json, T& value, const std::string& path);

struct MemberReader {
    const Json& json;
    const std::string& path;
    template <class X> void operator()(const char* name, X& field) {
        auto it = json.find(name);
        if (it == json.end()) return;
        Read(*it, field, path.empty() ? std::string(name) : path + "." + name);
    }
};

template <class T> void Read(const Json& json, T& value, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Fail(path, "true or false", json);
        value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        if (json.is_string()) {
            const std::string& s = json.get_ref<const std::string&>();
            if (s == "NaN")
                value = std::numeric_limits<float>::quiet_NaN();
            else if (s == "Infinity")
                value = std::numeric_limits<float>::infinity();
            else if (s == "-Infinity")
                value = -std::numeric_limits<float>::infinity();
            else
                Fail(path, "a number", json);
            return;
        }
        if (!json.is_number()) Fail(path, "a number", json);
        value = json.get<float>();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        using I = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        if (!json.is_number_integer()) Fail(path, "an integer", json);
        if (json.is_number_unsigned()) {
            auto u = json.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<I>::max()))
                Fail(path, "an integer in range", json);
            value = static_cast<T>(static_cast<I>(u));
        } else {
            auto i = json.get<int64_t>();
            if (i < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
                i > static_cast<int64_t>(std::numeric_limits<I>::max())) {
                Fail(path, "an integer in range", json);
            }
            value = static_cast<T>(static_cast<I>(i));
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_null()) {
            value.clear();
            return;
        }
        if (!json.is_string()) Fail(path, "a text", json);
        value = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, fw::DateTime>) {
        if (!json.is_string()) Fail(path, "a date-time text", json);
        auto parsed = fw::DateTime::ParseJson(json.get_ref<const std::string&>());
        if (!parsed) Fail(path, "a date-time text", json);
        value = *parsed;
    } else if constexpr (std::is_same_v<T, fw::TimeSpan>) {
        if (!json.is_string()) Fail(path, "a time-span text", json);
        auto parsed = fw::TimeSpan::Parse(json.get_ref<const std::string&>());
        if (!parsed) Fail(path, "a time-span text", json);
        value = *parsed;
    } else if constexpr (IsRef<T>::value) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        auto made = std::make_shared<typename T::element_type>();
        Read(json, *made, path);
        value = std::move(made);
    } else if constexpr (IsList<T>::value) {
        value.clear();
        if (json.is_null()) return;
        if (!json.is_array()) Fail(path, "an array", json);
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            Read(json[i], item, path + "[" + std::to_string(i) + "]");
            value.push_back(std::move(item));
        }
    } else if constexpr (IsDict<T>::value) {
        value.Clear();
        if (json.is_null()) return;
        if (!json.is_object()) Fail(path, "an object", json);
        for (const auto& [name, item] : json.items()) {
            const std::string itemPath = path + "[" + name + "]";
            auto key = ReadKey<std::decay_t<decltype(value.begin()->first)>>(name, itemPath);
            std::decay_t<decltype(value.begin()->second)> read{};
            Read(item, read, itemPath);
            value.InsertOrAssign(key, std::move(read));
        }
    } else {
        if (!json.is_object()) Fail(path, "an object", json);
        MemberReader reader{json, path};
        value.Visit(reader);
    }
}

} // namespace dbjson

class DBJson {
public:
    template <class T> static std::string ToText(const T& value) {
        std::string out;
        dbjson::Write(out, value);
        return out;
    }

    // Throws DBJsonError when the text is not JSON of the value's type.
    template <class T> static T FromText(std::string_view text) {
        dbjson::Json json = dbjson::Json::parse(text, nullptr, false);
        if (json.is_discarded()) throw DBJsonError("not JSON: " + std::string(text.substr(0, 80)));
        T value = MakeValue<T>();
        dbjson::Read(json, value, "");
        return value;
    }

private:
    template <class T> static T MakeValue() { return T{}; }
};

} // namespace game
