/*
 * Holds the part of the reader that does not depend on the target type: parsing text, building
 * errors and converting single values. ReadValue in the header picks a function here by the
 * field's type and passes the path reached so far. Each conversion returns a value within the
 * limits it was given or throws JsonError.
 */
#include "framework/json/JsonReader.h"

#include "engine/core/JsonText.h"
#include "framework/time/TimeSource.h"

namespace fw {

// Turns the engine's parse error into a JsonError, so callers catch one type. The byte must be
// copied, since IsSyntaxError tests just that.
nlohmann::ordered_json JsonReader::Parse(std::string_view text) {
    try {
        return engine::JsonText::ParseOrdered(text);
    } catch (const engine::JsonTextError& e) {
        JsonError::Detail detail;
        detail.byte = e.Byte();
        throw JsonError(e.what(), std::move(detail));
    }
}

// The message names the member while detail.path stays the map's own: path "Heroes" and key "x"
// give 'Heroes.x' in the text.
void JsonReader::KeyError(const std::string& path, const std::string& key, const char* problem) {
    JsonError::Detail detail;
    detail.path = path;
    detail.badKey = true;
    detail.key = key;
    throw JsonError("JSON member '" + Member(path, key) + "': " + problem, std::move(detail));
}

std::string JsonReader::Member(const std::string& path, std::string_view name) {
    if (path.empty()) return std::string(name);
    return path + "." + std::string(name);
}

// "(root)" stands in the message alone; Path() stays empty for the document itself.
void JsonReader::TypeError(const std::string& path, const char* expected, const nlohmann::ordered_json& j) {
    const std::string shown = engine::JsonText::Shown(j);
    JsonError::Detail detail;
    detail.path = path;
    detail.expected = expected;
    detail.found = j.type_name();
    throw JsonError("JSON member '" + (path.empty() ? std::string("(root)") : path) + "': expected " +
                        expected + ", found " + j.type_name() + " " + shown,
                    std::move(detail));
}

int64_t JsonReader::ReadInt(const nlohmann::ordered_json& j, const std::string& path, int64_t min,
                            int64_t max) {
    // In nlohmann is_number_integer is also true for unsigned values, so these are excluded and
    // handled next.
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        const int64_t v = j.get<int64_t>();
        if (v < min || v > max) TypeError(path, "an integer in range", j);
        return v;
    }
    // The parser stores 5 as unsigned and -5 as signed, so non-negative input arrives here and
    // needs just the upper bound.
    if (j.is_number_unsigned()) {
        const uint64_t v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(max)) TypeError(path, "an integer in range", j);
        return static_cast<int64_t>(v);
    }
    if (j.is_number_float()) {
        // A whole number written with a fraction ("3.0") is read as that integer.
        const double d = j.get<double>();
        // The bounds are compared as doubles: max + 1 is a power of two, so it is exact.
        if (std::floor(d) == d && d >= static_cast<double>(min) && d < static_cast<double>(max) + 1.0)
            return static_cast<int64_t>(d);
    }
    TypeError(path, "an integer", j);
}

uint64_t JsonReader::ReadUInt(const nlohmann::ordered_json& j, const std::string& path, uint64_t max) {
    if (j.is_number_unsigned()) {
        const uint64_t v = j.get<uint64_t>();
        if (v > max) TypeError(path, "an integer in range", j);
        return v;
    }
    // With max 255, 255.0 passes since it is below 256.0; 255.5 fails the floor test and 256.0 the
    // bound.
    if (j.is_number_float()) {
        const double d = j.get<double>();
        if (std::floor(d) == d && d >= 0 && d < static_cast<double>(max) + 1.0)
            return static_cast<uint64_t>(d);
    }
    TypeError(path, j.is_number_integer() ? "a non-negative integer" : "an integer", j);
}

double JsonReader::ReadDouble(const nlohmann::ordered_json& j, const std::string& path) {
    if (j.is_number()) return j.get<double>();
    // These three exact spellings are what JsonWriter writes for non-finite numbers, which JSON
    // cannot express.
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<double>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    TypeError(path, "a number", j);
}

fw::DateTime JsonReader::ReadDate(const nlohmann::ordered_json& j, const std::string& path) {
    if (!j.is_string()) TypeError(path, "a date-time string", j);
    // A zone in the options wins over the global one.
    const engine::ITimeZone& zone = m_Options.zone != nullptr ? *m_Options.zone : TimeSource::Zone();
    auto v = fw::DateTime::ParseJson(j.get_ref<const std::string&>(), zone);
    if (!v) TypeError(path, "a date-time (yyyy-MM-ddTHH:mm:ss)", j);
    return *v;
}

fw::TimeSpan JsonReader::ReadSpan(const nlohmann::ordered_json& j, const std::string& path) {
    if (!j.is_string()) TypeError(path, "a time-span string", j);
    auto v = fw::TimeSpan::Parse(j.get_ref<const std::string&>());
    if (!v) TypeError(path, "a time span ([-][d.]hh:mm:ss[.fffffff])", j);
    return *v;
}

} // namespace fw
