#pragma once
// The framework's JSON writer. Its output is exact, because saves and reports are compared byte for
// byte: no white space; non-ASCII text written raw as UTF-8; '"', '\\' and control characters escaped
// (\n, \t, ... or \uXXXX); integers in decimal; float and double in their shortest round-trip text
// with ".0" added to a whole number ("1.0"); NaN and infinities as the strings "NaN", "Infinity" and
// "-Infinity"; enums as their integer; date-times and time spans as their JSON texts; maps with
// integer keys as objects with decimal member names, with enum keys by the enumerator names, both in
// the map's own order; an empty optional or pointer as null. Records are objects of the fields their
// Visit lists, in that order; a std::pair is {"Key":...,"Value":...}.
#include "engine/core/EnumTraits.h"
#include "framework/json/JsonError.h"
#include "framework/json/JsonTraits.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeSpan.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class ITimeZone;
}

namespace fw {

class JsonWriter {
public:
    // Date-times of kind Local are written with the offset of this zone (fw::TimeSource's by default).
    explicit JsonWriter(const engine::ITimeZone* zone = nullptr);

    // The JSON text of any value the writer knows: records, vectors, maps, optionals, pointers,
    // strings, numbers, bool, enums, DateTime, TimeSpan and nlohmann values.
    template <class T> static std::string ToText(const T& value, const engine::ITimeZone* zone = nullptr) {
        JsonWriter w(zone);
        w.Write(value);
        return w.TakeText();
    }

    // Streaming: objects and arrays, member names, and values. Commas are placed by the writer.
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);
    void Null();
    void Bool(bool v);
    void Int(int64_t v);
    void UInt(uint64_t v);
    void Float(float v);
    void Double(double v);
    void String(std::string_view v);
    void Date(const fw::DateTime& v);
    void Span(const fw::TimeSpan& v);
    void Json(const nlohmann::ordered_json& v);

    // Off by default: string bytes are written as they are. When on, a byte that does not belong to a
    // well-formed UTF-8 sequence is written as U+FFFD, so that the text always reads back as JSON
    // (a save must never become unreadable because one name held a broken byte).
    void SetReplaceInvalidUtf8(bool replace) { m_ReplaceInvalidUtf8 = replace; }

    const std::string& Text() const { return m_Out; }
    std::string TakeText() { return std::move(m_Out); }

    // Float and double texts on their own, as the writer puts them.
    static std::string FloatText(float v);
    static std::string DoubleText(double v);

    template <class T> void Write(const T& value);

    // Visitor used on records: writes one member.
    template <class F> void operator()(const char* name, const F& field) {
        Key(name);
        Write(field);
    }

private:
    template <class K> void WriteKey(const K& key);
    void BeforeValue();
    void WriteQuoted(std::string_view v);
    // Length of the well-formed UTF-8 sequence starting at v[i], or 0 when it is not one.
    static size_t Utf8SequenceLength(std::string_view v, size_t i);

    std::string m_Out;
    // One entry per open container: whether a value has been written in it yet.
    std::vector<bool> m_HasItem;
    bool m_AfterKey = false;
    bool m_ReplaceInvalidUtf8 = false;
    const engine::ITimeZone* m_Zone;
};

template <class K> void JsonWriter::WriteKey(const K& key) {
    using U = std::remove_cvref_t<K>;
    if constexpr (engine::NamedEnum<U>) {
        Key(engine::EnumName(key));
    } else if constexpr (std::is_enum_v<U>) {
        Key(std::to_string(static_cast<int64_t>(key)));
    } else if constexpr (std::is_same_v<U, bool>) {
        Key(key ? "True" : "False");
    } else if constexpr (std::is_integral_v<U>) {
        Key(std::to_string(key));
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        Key(std::string_view(key));
    } else {
        static_assert(sizeof(U) == 0, "JsonWriter: unsupported map key type");
    }
}

template <class T> void JsonWriter::Write(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        Bool(value);
    } else if constexpr (std::is_enum_v<U>) {
        Int(static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
        Int(static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<U>) {
        UInt(static_cast<uint64_t>(value));
    } else if constexpr (std::is_same_v<U, float>) {
        Float(value);
    } else if constexpr (std::is_floating_point_v<U>) {
        Double(static_cast<double>(value));
    } else if constexpr (std::is_same_v<U, fw::DateTime>) {
        Date(value);
    } else if constexpr (std::is_same_v<U, fw::TimeSpan>) {
        Span(value);
    } else if constexpr (std::is_same_v<U, nlohmann::ordered_json> || std::is_same_v<U, nlohmann::json>) {
        Json(nlohmann::ordered_json(value));
    } else if constexpr (std::is_pointer_v<U> && std::is_convertible_v<U, std::string_view>) {
        if (value == nullptr) {
            Null();
        } else {
            String(value);
        }
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        String(std::string_view(value));
    } else if constexpr (json_detail::IsOptional<U>::value || json_detail::IsSharedPtr<U>::value ||
                         json_detail::IsUniquePtr<U>::value) {
        if (!value) {
            Null();
        } else {
            Write(*value);
        }
    } else if constexpr (json_detail::IsMap<U>) {
        BeginObject();
        for (const auto& [k, v] : value) {
            WriteKey(k);
            Write(v);
        }
        EndObject();
    } else if constexpr (json_detail::IsVector<U>::value || json_detail::IsArray<U>::value) {
        BeginArray();
        for (const auto& item : value)
            Write(static_cast<const typename U::value_type&>(item));
        EndArray();
    } else if constexpr (json_detail::IsPair<U>::value) {
        // A list of pairs is not a map: each pair is an object, as a key-value pair is written.
        BeginObject();
        Key("Key");
        Write(value.first);
        Key("Value");
        Write(value.second);
        EndObject();
    } else if constexpr (json_detail::Visitable<U>) {
        BeginObject();
        // Visit is shared with the reader and is not const; writing does not change the record.
        const_cast<U&>(value).Visit(*this);
        EndObject();
    } else {
        static_assert(sizeof(U) == 0, "JsonWriter: unsupported type (give the record a Visit)");
    }
}

} // namespace fw
