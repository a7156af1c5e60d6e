/*
 * Writes JSON as compact text straight into m_Out, with no tree in between. m_HasItem has one flag
 * per open object or array, telling whether a comma is due, and m_AfterKey marks that a member
 * name awaits its value. Value methods call BeforeValue first, so callers just keep the order:
 * Begin, then Key and value pairs or plain values, then End.
 */
#include "framework/json/JsonWriter.h"

#include <nlohmann/json.hpp>

#include "framework/time/TimeSource.h"

#include <charconv>
#include <cmath>

namespace fw {

JsonWriter::JsonWriter(const engine::ITimeZone* zone) : m_Zone(zone) {}

// Writes the comma a value needs. For [1,2] the flag is false at 1, so no comma, and true at 2, so
// one is written first.
void JsonWriter::BeforeValue() {
    // Key has already written this member's comma, so the value adds none and just clears the
    // mark.
    if (m_AfterKey) {
        m_AfterKey = false;
        return;
    }
    // An empty stack means the value is the root and has no neighbours.
    if (!m_HasItem.empty()) {
        if (m_HasItem.back()) m_Out.push_back(',');
        m_HasItem.back() = true;
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    m_Out.push_back('{');
    m_HasItem.push_back(false);
}

void JsonWriter::EndObject() {
    // The check comes first because pop_back on an empty vector is undefined.
    if (m_HasItem.empty()) throw JsonError("JsonWriter: EndObject without an open object");
    m_HasItem.pop_back();
    m_Out.push_back('}');
}

void JsonWriter::BeginArray() {
    BeforeValue();
    m_Out.push_back('[');
    m_HasItem.push_back(false);
}

void JsonWriter::EndArray() {
    if (m_HasItem.empty()) throw JsonError("JsonWriter: EndArray without an open array");
    m_HasItem.pop_back();
    m_Out.push_back(']');
}

// Does the comma itself and then sets m_AfterKey, so that the value's BeforeValue does not put a
// second one after the colon.
void JsonWriter::Key(std::string_view name) {
    if (m_HasItem.empty()) throw JsonError("JsonWriter: a member name outside an object");
    if (m_HasItem.back()) m_Out.push_back(',');
    m_HasItem.back() = true;
    WriteQuoted(name);
    m_Out.push_back(':');
    m_AfterKey = true;
}

void JsonWriter::Null() {
    BeforeValue();
    m_Out += "null";
}

void JsonWriter::Bool(bool v) {
    BeforeValue();
    m_Out += v ? "true" : "false";
}

void JsonWriter::Int(int64_t v) {
    BeforeValue();
    m_Out += std::to_string(v);
}

void JsonWriter::UInt(uint64_t v) {
    BeforeValue();
    m_Out += std::to_string(v);
}

namespace {
template <class F> std::string ShortestText(F v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    // Keeps a whole number recognizable as a float: 3 becomes "3.0", while "1e+20" already has an
    // exponent and stays.
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}
} // namespace

std::string JsonWriter::FloatText(float v) {
    return ShortestText(v);
}
std::string JsonWriter::DoubleText(double v) {
    return ShortestText(v);
}

void JsonWriter::Float(float v) {
    if (!std::isfinite(v)) {
        // NaN is tested first because v < 0 is false for it. String calls BeforeValue itself, so
        // the return must come before the call below or a second comma would follow.
        String(std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity"));
        return;
    }
    BeforeValue();
    m_Out += ShortestText(v);
}

void JsonWriter::Double(double v) {
    if (!std::isfinite(v)) {
        String(std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity"));
        return;
    }
    BeforeValue();
    m_Out += ShortestText(v);
}

void JsonWriter::String(std::string_view v) {
    BeforeValue();
    WriteQuoted(v);
}

// Adds quotes and escapes but no comma, which lets Key and String share it.
void JsonWriter::WriteQuoted(std::string_view v) {
    static const char* kHex = "0123456789abcdef";
    m_Out.push_back('"');
    for (size_t i = 0; i < v.size(); ++i) {
        const char ch = v[i];
        // Where char is signed, bytes from 0x80 up are negative and would pass the < 0x20 test;
        // the cast prevents that.
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            m_Out += "\\\"";
            break;
        case '\\':
            m_Out += "\\\\";
            break;
        case '\n':
            m_Out += "\\n";
            break;
        case '\r':
            m_Out += "\\r";
            break;
        case '\t':
            m_Out += "\\t";
            break;
        case '\b':
            m_Out += "\\b";
            break;
        case '\f':
            m_Out += "\\f";
            break;
        default:
            if (c < 0x20) {
                m_Out += "\\u00";
                m_Out.push_back(kHex[c >> 4]);
                m_Out.push_back(kHex[c & 15]);
            } else if (c >= 0x80 && m_ReplaceInvalidUtf8) {
                // With the option off, bytes from 0x80 up are copied unchecked by the last branch.
                const size_t length = Utf8SequenceLength(v, i);
                if (length == 0) {
                    // These three bytes are U+FFFD in UTF-8. One bad byte is replaced at a time,
                    // and the next byte is examined afresh.
                    m_Out += "\xEF\xBF\xBD";
                } else {
                    m_Out.append(v.substr(i, length));
                    // The loop's own ++i adds the last step: a three-byte sequence moves i by 2
                    // here.
                    i += length - 1;
                }
            } else {
                m_Out.push_back(ch);
            }
        }
    }
    m_Out.push_back('"');
}

// Returns the length of the valid sequence starting at i, or 0 if there is none; i must be inside
// v.
size_t JsonWriter::Utf8SequenceLength(std::string_view v, size_t i) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(v[k]); };
    const unsigned char lead = at(i);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    // 0xC0 and 0xC1 are left out as they could only begin overlong forms; 0x80 to 0xBF never begin
    // a sequence.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // nothing past U+10FFFF
    } else {
        return 0;
    }
    // Text cut off in mid-sequence counts as invalid, and the test keeps the reads below inside v.
    if (i + length > v.size()) return 0;
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    // Starts at 2 because the second byte was checked above against its narrower range.
    for (size_t k = 2; k < length; ++k) {
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    }
    return length;
}

void JsonWriter::Date(const fw::DateTime& v) {
    // The zone given to the constructor wins; without one the global zone is looked up at each
    // call.
    String(v.ToJsonText(m_Zone != nullptr ? *m_Zone : TimeSource::Zone()));
}

void JsonWriter::Span(const fw::TimeSpan& v) {
    String(v.ToString());
}

// Replays a parsed tree through the public methods, calling itself for nested values, so commas,
// escapes and number text match those of directly written values.
void JsonWriter::Json(const nlohmann::ordered_json& v) {
    switch (v.type()) {
    case nlohmann::ordered_json::value_t::null:
    // A discarded value, left by a parse that failed without throwing, is written as null.
    case nlohmann::ordered_json::value_t::discarded:
        Null();
        break;
    case nlohmann::ordered_json::value_t::boolean:
        Bool(v.get<bool>());
        break;
    case nlohmann::ordered_json::value_t::number_integer:
        Int(v.get<int64_t>());
        break;
    case nlohmann::ordered_json::value_t::number_unsigned:
        UInt(v.get<uint64_t>());
        break;
    case nlohmann::ordered_json::value_t::number_float:
        Double(v.get<double>());
        break;
    case nlohmann::ordered_json::value_t::string:
        String(v.get_ref<const std::string&>());
        break;
    case nlohmann::ordered_json::value_t::array:
        BeginArray();
        for (const auto& item : v)
            Json(item);
        EndArray();
        break;
    case nlohmann::ordered_json::value_t::object:
        BeginObject();
        for (const auto& [k, item] : v.items()) {
            Key(k);
            Json(item);
        }
        EndObject();
        break;
    case nlohmann::ordered_json::value_t::binary:
        // Text written before the binary value was reached stays in m_Out.
        throw JsonError("JsonWriter: binary values have no JSON text");
    }
}

} // namespace fw
