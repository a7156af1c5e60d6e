/*
 * Parses JSON under a nesting limit, renders values and raw text in short form for messages, and
 * converts JSON numbers to range-checked integers and floats. The public functions for json and
 * ordered_json forward to shared templates. Parsing runs through DepthLimitedBuilder, and
 * ParseLimited turns its recorded outcome into a JsonTextError. Shown, Escaped and Quoted all stop
 * producing text soon after ShownLength and leave the final shortening to Cut, so a huge input
 * costs little to report.
 */
#include "engine/core/JsonText.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// The library's tree builder, with a count of the open arrays and objects: one more than MaxDepth
// stops the parse before anything is built below it. Every fault the parser meets (syntax, a number
// out of the double range) arrives here with its position instead of as the library's exception.
template <class BasicJson>
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<BasicJson> {
    using Base = nlohmann::detail::json_sax_dom_parser<BasicJson>;

public:
    // The false keeps the base class from throwing, so faults are recorded in the members below.
    explicit DepthLimitedBuilder(BasicJson& result) : Base(result, false) {}

    // Open runs first, so a refused bracket never reaches the tree builder, and the false returned
    // ends the parse.
    bool start_object(std::size_t elements) { return Open() && Base::start_object(elements); }
    bool start_array(std::size_t elements) { return Open() && Base::start_array(elements); }
    bool end_object() {
        --m_Depth;
        return Base::end_object();
    }
    bool end_array() {
        --m_Depth;
        return Base::end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& /*lastToken*/, const Exception& error) {
        m_Failed = true;
        m_Byte = position;
        m_Reason = error.what();
        return false;
    }

    bool TooDeep() const { return m_TooDeep; }
    bool Failed() const { return m_Failed; }
    size_t Byte() const { return m_Byte; }
    const std::string& Reason() const { return m_Reason; }

private:
    // This stop does not go through parse_error, so m_TooDeep is what tells it apart from a syntax
    // fault.
    bool Open() {
        if (++m_Depth <= JsonText::MaxDepth) return true;
        m_TooDeep = true;
        return false;
    }

    int m_Depth = 0;
    bool m_TooDeep = false;
    bool m_Failed = false;
    size_t m_Byte = 0;
    std::string m_Reason;
};

// The 1-based position of the bracket that opens level MaxDepth + 1 (strings skipped).
size_t TooDeepByte(std::string_view text) {
    // Counting brackets is enough here: the parser has already accepted everything before the
    // offending one.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JsonText::MaxDepth) return i + 1;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

template <class BasicJson> BasicJson ParseLimited(std::string_view text) {
    BasicJson result;
    DepthLimitedBuilder<BasicJson> builder(result);
    const bool ok = BasicJson::sax_parse(text.begin(), text.end(), &builder);
    // Tested before the general failure, because a depth stop records neither position nor reason.
    // The builder is not told where a bracket stands, so the text is scanned again to find it.
    if (builder.TooDeep()) {
        const size_t byte = TooDeepByte(text);
        throw JsonTextError("invalid JSON at byte " + std::to_string(byte) +
                                ": arrays and objects nest deeper than " +
                                std::to_string(JsonText::MaxDepth) + " levels",
                            byte);
    }
    if (!ok || builder.Failed()) {
        // The library's reason may quote the input, so it is escaped before it goes into the
        // message.
        throw JsonTextError("invalid JSON at byte " + std::to_string(builder.Byte()) + ": " +
                                JsonText::Escaped(builder.Reason()),
                            builder.Byte());
    }
    return result;
}

// A scalar, or a text cut just past the limit, as compact JSON (bytes that are not UTF-8 replaced).
template <class BasicJson> std::string ScalarText(const BasicJson& value, size_t limit) {
    // Keeping limit + 1 bytes avoids escaping all of a huge string, yet leaves the result over the
    // limit so that Cut marks it as shortened. The cut may split a UTF-8 sequence; the replace
    // handler keeps dump from throwing on that.
    if (value.is_string() && value.template get_ref<const std::string&>().size() > limit)
        return BasicJson(value.template get_ref<const std::string&>().substr(0, limit + 1))
            .dump(-1, ' ', false, BasicJson::error_handler_t::replace);
    return value.dump(-1, ' ', false, BasicJson::error_handler_t::replace);
}

// Appends the value's compact text until `out` is longer than the limit; the caller cuts it.
template <class BasicJson>
void AppendShown(const BasicJson& value, std::string& out, size_t limit, int depth) {
    if (out.size() > limit) return;
    if (!value.is_object() && !value.is_array()) {
        out += ScalarText(value, limit);
        return;
    }
    const bool object = value.is_object();
    // Bounds the recursion, since a value built in code may nest deeper than one that was parsed.
    if (depth >= JsonText::MaxDepth) {
        out += object ? "{...}" : "[...]";
        return;
    }
    out += object ? '{' : '[';
    // The size is checked again for each element, so a long array stops soon after the limit is
    // passed.
    for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
        if (it != value.begin()) out += ',';
        // Only object iterators have a key. It is printed as a JSON string, so its quotes and
        // escapes come out right.
        if (object) out += ScalarText(BasicJson(it.key()), limit) + ':';
        AppendShown(it.value(), out, limit, depth + 1);
    }
    out += object ? '}' : ']';
}

template <class BasicJson> std::string ShownOf(const BasicJson& value) {
    std::string out;
    AppendShown(value, out, JsonText::ShownLength, 0);
    return JsonText::Cut(out);
}

template <class BasicJson>
std::optional<int64_t> IntegerOf(const BasicJson& value, int64_t min, int64_t max) {
    // Must come first: is_number_integer is also true for unsigned values, and reading
    // 18446744073709551615 as int64_t would give -1.
    if (value.is_number_unsigned()) {
        const uint64_t v = value.template get<uint64_t>();
        // A negative max has to be ruled out before the cast, which would make it a huge bound
        // that lets everything through.
        if (max < 0 || v > static_cast<uint64_t>(max)) return std::nullopt;
        const auto signedValue = static_cast<int64_t>(v);
        if (signedValue < min) return std::nullopt;
        return signedValue;
    }
    // Numbers stored as floating point are refused, even whole ones such as 3.0.
    if (!value.is_number_integer()) return std::nullopt;
    const int64_t v = value.template get<int64_t>();
    if (v < min || v > max) return std::nullopt;
    return v;
}

template <class BasicJson> std::optional<float> FloatOf(const BasicJson& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.template get<double>();
    // Checked while still a double, because converting a value outside the float range is
    // undefined. 1e39 is refused here.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(d);
}

} // namespace

nlohmann::json JsonText::Parse(std::string_view text) {
    return ParseLimited<nlohmann::json>(text);
}

nlohmann::ordered_json JsonText::ParseOrdered(std::string_view text) {
    return ParseLimited<nlohmann::ordered_json>(text);
}

std::string JsonText::Shown(const nlohmann::json& value) {
    return ShownOf(value);
}

std::string JsonText::Shown(const nlohmann::ordered_json& value) {
    return ShownOf(value);
}

std::optional<int64_t> JsonText::Integer(const nlohmann::json& value, int64_t min, int64_t max) {
    return IntegerOf(value, min, max);
}

std::optional<int64_t> JsonText::Integer(const nlohmann::ordered_json& value, int64_t min, int64_t max) {
    return IntegerOf(value, min, max);
}

std::optional<float> JsonText::Float(const nlohmann::json& value) {
    return FloatOf(value);
}

std::optional<float> JsonText::Float(const nlohmann::ordered_json& value) {
    return FloatOf(value);
}

std::string JsonText::Cut(std::string_view text) {
    if (text.size() <= ShownLength) return std::string(text);
    // Leaves room for the three dots, so the result is at most ShownLength bytes. text[end] is the
    // first byte dropped; while it is a continuation byte, the cut moves back to the start of that
    // character.
    size_t end = ShownLength - 3;
    // Never cut inside a UTF-8 sequence.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + "...";
}

namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0 when the byte there starts none.
size_t Utf8Length(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    unsigned int min = 0;
    unsigned int code = 0;
    if (lead < 0x80) return 1;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII. For E2 82 AC
    // the lead gives 2, then 0x82, then 0x20AC.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min = 0x80, code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, code = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed; this also keeps the loop
    // below in bounds.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    // Refuses overlong forms (E0 80 80 gives 0, below 0x800), values past the Unicode range (F4 90
    // 80 80 gives 0x110000) and surrogates (ED A0 80 gives 0xD800).
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// The escaped text, stopping once it is longer than `limit` bytes.
std::string EscapeUpTo(std::string_view text, size_t limit, bool quote) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    // The output may pass the limit by one piece. If it ends within the limit, the whole text was
    // escaped, which Quoted relies on.
    for (size_t i = 0; i < text.size() && out.size() <= limit;) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t length = Utf8Length(text, i);
        if (c == '\\' || (quote && c == '"')) {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            // Only the one bad byte is consumed, so decoding resumes at the next byte and valid
            // text after it is kept. Byte 1F comes out as \x1f.
            out += "\\r";
        } else if (length == 0 || c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
            i += 1;
            continue;
        } else {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        i += 1;
    }
    return out;
}

} // namespace

std::string JsonText::Escaped(std::string_view text) {
    return Cut(EscapeUpTo(text, ShownLength, false));
}

std::string JsonText::Quoted(std::string_view text) {
    const std::string escaped = EscapeUpTo(text, ShownLength, true);
    // Past the limit the text is shortened, so the byte count of the original, not of the escaped
    // form, is added after the closing quote.
    if (escaped.size() <= ShownLength) return "\"" + escaped + "\"";
    return "\"" + Cut(escaped) + "\" (" + std::to_string(text.size()) + " bytes)";
}

} // namespace engine
