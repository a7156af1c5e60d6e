/*
 * ReadValue chooses a branch at compile time from the target type and calls itself for elements
 * and members, lengthening the path at each level. Single values go to the Read functions in the
 * .cpp file, and records call back through RecordVisitor, once per listed field. Maps and vectors
 * are built aside and moved in when complete, while records, fixed arrays and pairs are filled in
 * place, so an error can leave those half read.
 */
#pragma once
// The framework's JSON reader: text is parsed by nlohmann (ordered), then read into typed values.
// A record is constructed first and keeps its constructor defaults for absent members; members it
// does not know are ignored; a value of the wrong type throws fw::JsonError naming the member path
// ("Heroes[2].Level"); text that is not JSON throws fw::JsonError with the byte position. Integer-keyed
// maps read decimal member names and enum-keyed maps names or numbers.
#include "engine/core/EnumTraits.h"
#include "engine/core/JsonText.h"
#include "framework/json/JsonError.h"
#include "framework/json/JsonTraits.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeSpan.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace engine {
class ITimeZone;
}

namespace fw {

// The pointers are borrowed and must outlive the read. Paths are added to the lists without
// clearing them, so one list can gather the results of several reads.
struct JsonReadOptions {
    // When set, the path of every record member absent from the text is appended here.
    std::vector<std::string>* missingMembers = nullptr;
    // When set, the path of every object member no record knows is appended here.
    std::vector<std::string>* unknownMembers = nullptr;
    // Zone used for date-times with an offset (fw::TimeSource's by default).
    const engine::ITimeZone* zone = nullptr;
};

class JsonReader {
public:
    explicit JsonReader(JsonReadOptions options = {}) : m_Options(options) {}

    // Parses JSON text; an error names the byte position.
    static nlohmann::ordered_json Parse(std::string_view text);

    // T must be default constructible, because absent members keep what this fresh value holds.
    template <class T> static T FromText(std::string_view text, const JsonReadOptions& options = {}) {
        T value{};
        JsonReader(options).ReadValue(Parse(text), value, {});
        return value;
    }
    // Reads into an existing object: a record member absent from the JSON keeps what out held
    // before the call, which need not be the constructor's default.
    template <class T>
    static void Read(const nlohmann::ordered_json& j, T& out, const JsonReadOptions& options = {}) {
        JsonReader(options).ReadValue(j, out, {});
    }

    // The path is used for messages and the option lists; it is empty at the document's root.
    template <class T> void ReadValue(const nlohmann::ordered_json& j, T& out, const std::string& path);

private:
    [[noreturn]] static void TypeError(const std::string& path, const char* expected,
                                       const nlohmann::ordered_json& j);
    [[noreturn]] static void KeyError(const std::string& path, const std::string& key, const char* problem);
    static std::string Member(const std::string& path, std::string_view name);
    int64_t ReadInt(const nlohmann::ordered_json& j, const std::string& path, int64_t min, int64_t max);
    uint64_t ReadUInt(const nlohmann::ordered_json& j, const std::string& path, uint64_t max);
    double ReadDouble(const nlohmann::ordered_json& j, const std::string& path);
    fw::DateTime ReadDate(const nlohmann::ordered_json& j, const std::string& path);
    fw::TimeSpan ReadSpan(const nlohmann::ordered_json& j, const std::string& path);
    template <class K> K ReadKey(const std::string& key, const std::string& path);

    // Passed to a record's Visit to read one JSON object. It holds references to locals and
    // parameters of ReadValue, so it must not outlive that call. seen is null unless unknown
    // members are wanted.
    template <class R> struct RecordVisitor {
        JsonReader& reader;
        const nlohmann::ordered_json& object;
        const std::string& path;
        std::unordered_set<std::string_view>* seen;
        template <class F> void operator()(const char* name, F& field) {
            // The set stores views, not copies, so a name must stay alive until the unknown
            // members have been checked; a string literal does.
            if (seen) seen->insert(name);
            auto it = object.find(name);
            // Absent is not the same as null: a null member is found and goes to ReadValue, which
            // clears a string but throws for an int.
            if (it == object.end()) {
                if (reader.m_Options.missingMembers)
                    reader.m_Options.missingMembers->push_back(Member(path, name));
                return;
            }
            // With path "Heroes[2]" and name "Level" the field is read under "Heroes[2].Level".
            reader.ReadValue(*it, field, Member(path, name));
        }
    };

    JsonReadOptions m_Options;
};

// Converts a member name to the map's key type; path is the map's own, and the key is joined to it
// for errors.
template <class K> K JsonReader::ReadKey(const std::string& key, const std::string& path) {
    using U = std::remove_cvref_t<K>;
    if constexpr (engine::NamedEnum<U>) {
        if (auto e = engine::TryParseEnum<U>(key)) return *e;
        KeyError(path, key,
                 (engine::JsonText::Quoted(key) + " is not a name of the key's enumeration").c_str());
    } else if constexpr (std::is_enum_v<U>) {
        // An enumeration without names is read as its underlying integer, so "3" becomes the
        // enumerator with value 3, whether or not one is declared.
        return static_cast<U>(ReadKey<std::underlying_type_t<U>>(key, path));
    } else if constexpr (std::is_integral_v<U> && !std::is_same_v<U, bool>) {
        const nlohmann::ordered_json asNumber = [&]() -> nlohmann::ordered_json {
            // Decimal member names only: an optional '-' and digits.
            if (key.empty()) return nullptr;
            size_t start = key[0] == '-' ? 1 : 0;
            // The first test catches a lone "-". The second rejects forms such as "+5" and "1e3"
            // before the JSON parser sees them.
            if (start == key.size() || key.find_first_not_of("0123456789", start) != std::string::npos)
                return nullptr;
            // With exceptions off, bad text yields a discarded value instead of a throw. "007" is
            // no JSON number and ends that way; a digit string too long for 64 bits becomes a
            // float. Both fail the integer test below.
            return nlohmann::ordered_json::parse(key, nullptr, false);
        }();
        if (!asNumber.is_number_integer())
            KeyError(path, key, "the member name is not a decimal integer key");
        // The number goes through the same range checks as a field of type U, so the narrowing
        // cast cannot change it.
        if constexpr (std::is_signed_v<U>) {
            return static_cast<U>(ReadInt(asNumber, Member(path, key), std::numeric_limits<U>::min(),
                                          std::numeric_limits<U>::max()));
        } else {
            return static_cast<U>(ReadUInt(asNumber, Member(path, key), std::numeric_limits<U>::max()));
        }
    } else if constexpr (std::is_same_v<U, std::string>) {
        return key;
    } else {
        // The condition depends on U, so it fails just when a map with such a key is instantiated,
        // not whenever the header is included.
        static_assert(sizeof(U) == 0, "JsonReader: unsupported map key type");
    }
}

// The order of the branches matters: bool also counts as integral and a named enumeration is also
// an enumeration, so the narrower test must come first.
template <class T>
void JsonReader::ReadValue(const nlohmann::ordered_json& j, T& out, const std::string& path) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        // Numbers are not accepted as booleans: 0 and 1 throw.
        if (!j.is_boolean()) TypeError(path, "true or false", j);
        out = j.get<bool>();
    } else if constexpr (engine::NamedEnum<U>) {
        if (j.is_string()) {
            auto e = engine::TryParseEnum<U>(j.get_ref<const std::string&>());
            if (!e) TypeError(path, "a name of the enumeration", j);
            out = *e;
        } else {
            using Under = std::underlying_type_t<U>;
            // A number needs to fit the underlying type but is not checked against the declared
            // names.
            out = static_cast<U>(
                ReadInt(j, path, std::numeric_limits<Under>::min(), std::numeric_limits<Under>::max()));
        }
    } else if constexpr (std::is_enum_v<U>) {
        using Under = std::underlying_type_t<U>;
        out = static_cast<U>(
            ReadInt(j, path, std::numeric_limits<Under>::min(), std::numeric_limits<Under>::max()));
    } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
        // The limits are those of U, so 200 for an int8_t field throws instead of wrapping to -56.
        out = static_cast<U>(ReadInt(j, path, std::numeric_limits<U>::min(), std::numeric_limits<U>::max()));
    } else if constexpr (std::is_integral_v<U>) {
        out = static_cast<U>(ReadUInt(j, path, std::numeric_limits<U>::max()));
    } else if constexpr (std::is_floating_point_v<U>) {
        out = static_cast<U>(ReadDouble(j, path));
    } else if constexpr (std::is_same_v<U, std::string>) {
        // Null empties the string, whereas an absent member leaves the record's default in place.
        if (j.is_null()) {
            out.clear();
        } else {
            if (!j.is_string()) TypeError(path, "a string", j);
            out = j.get<std::string>();
        }
    } else if constexpr (std::is_same_v<U, fw::DateTime>) {
        out = ReadDate(j, path);
    } else if constexpr (std::is_same_v<U, fw::TimeSpan>) {
        out = ReadSpan(j, path);
    } else if constexpr (std::is_same_v<U, nlohmann::ordered_json>) {
        out = j;
    } else if constexpr (json_detail::IsOptional<U>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            // Starts from a fresh value, so nothing of the optional's former content survives. The
            // path is unchanged because an optional adds no level to the JSON.
            typename U::value_type v{};
            ReadValue(j, v, path);
            out = std::move(v);
        }
    } else if constexpr (json_detail::IsSharedPtr<U>::value || json_detail::IsUniquePtr<U>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            using E = typename U::element_type;
            // A shared_ptr can take over a unique_ptr, so one branch serves both. The object
            // created is exactly an E, and the old one is released after the new one was read.
            auto v = std::make_unique<E>();
            ReadValue(j, *v, path);
            out = std::move(v);
        }
    } else if constexpr (json_detail::IsMap<U>) {
        if (j.is_null()) {
            out = U{};
            return;
        }
        if (!j.is_object()) TypeError(path, "an object", j);
        // Filling a local map means that an error leaves out untouched and that old entries are
        // replaced, not merged.
        U result;
        for (const auto& [key, item] : j.items()) {
            auto k = ReadKey<typename U::key_type>(key, path);
            typename U::mapped_type v{};
            ReadValue(item, v, Member(path, key));
            if constexpr (json_detail::IsOrderedMap<U>::value) {
                result.InsertOrAssign(k, std::move(v));
            } else {
                // Two names can give one key, such as "0" and "-0" for an int; the later member
                // then wins.
                result.insert_or_assign(k, std::move(v));
            }
        }
        out = std::move(result);
    } else if constexpr (json_detail::IsVector<U>::value) {
        if (j.is_null()) {
            out.clear();
            return;
        }
        if (!j.is_array()) TypeError(path, "an array", j);
        U result;
        result.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            // Each element starts fresh, so an absent member in one record does not pick up a
            // value from the element before it.
            typename U::value_type v{};
            ReadValue(j[i], v, path + "[" + std::to_string(i) + "]");
            result.push_back(std::move(v));
        }
        out = std::move(result);
    } else if constexpr (json_detail::IsArray<U>::value) {
        // Unlike a vector, a fixed array takes neither null nor another length. Elements are
        // overwritten in place, so a fault at index 2 leaves 0 and 1 already changed.
        if (!j.is_array() || j.size() != out.size()) TypeError(path, "an array of fixed length", j);
        for (size_t i = 0; i < out.size(); ++i)
            ReadValue(j[i], out[i], path + "[" + std::to_string(i) + "]");
    } else if constexpr (json_detail::IsPair<U>::value) {
        if (!j.is_object()) TypeError(path, "an object with Key and Value", j);
        // Either half may be absent and then keeps its value. Pairs bypass RecordVisitor, so the
        // missing and unknown lists get no entry for their own two names.
        if (auto k = j.find("Key"); k != j.end()) ReadValue(*k, out.first, Member(path, "Key"));
        if (auto v = j.find("Value"); v != j.end()) ReadValue(*v, out.second, Member(path, "Value"));
    } else if constexpr (json_detail::Visitable<U>) {
        if (j.is_null()) return; // keeps the constructed record
        if (!j.is_object()) TypeError(path, "an object", j);
        std::unordered_set<std::string_view> seen;
        RecordVisitor<U> visitor{*this, j, path, m_Options.unknownMembers ? &seen : nullptr};
        out.Visit(visitor);
        // Must follow Visit, which fills seen; before it every member would look unknown.
        if (m_Options.unknownMembers) {
            for (const auto& [key, item] : j.items()) {
                if (!seen.contains(key)) m_Options.unknownMembers->push_back(Member(path, key));
            }
        }
    } else {
        static_assert(sizeof(U) == 0, "JsonReader: unsupported type (give the record a Visit)");
    }
}

} // namespace fw
