#pragma once
// The one way outside JSON text (content files, saves, command-line files, downloads, messages)
// becomes a JSON value. Parse gives the whole value or throws JsonTextError with the byte position:
// for text that is not JSON, for a number too large for a double ("1e400") and for nesting deeper
// than MaxDepth arrays and objects, so nothing recursive (a copy, a dump, a reader) ever meets a
// value deeper than that. Shown gives a value for an error message, cut to ShownLength characters.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonTextError : public std::runtime_error {
public:
    JsonTextError(const std::string& message, size_t byte) : std::runtime_error(message), m_Byte(byte) {}

    // The parser's count of bytes read when it stopped: the 1-based position of the byte at fault.
    size_t Byte() const { return m_Byte; }

private:
    size_t m_Byte;
};

class JsonText {
public:
    // Arrays and objects nested deeper than this are refused.
    static constexpr int MaxDepth = 512;
    // The longest value or library text an error message quotes.
    static constexpr size_t ShownLength = 200;

    // Throws JsonTextError "invalid JSON at byte N: ..." (see above).
    static nlohmann::json Parse(std::string_view text);
    static nlohmann::ordered_json ParseOrdered(std::string_view text);

    // The value as compact JSON, cut to ShownLength characters ("..." marks the cut); bytes that are
    // not UTF-8 show as U+FFFD. It never writes more of the value than it shows.
    static std::string Shown(const nlohmann::json& value);
    static std::string Shown(const nlohmann::ordered_json& value);
    // A text cut to ShownLength characters the same way.
    static std::string Cut(std::string_view text);
    // A text from outside for a log line: control characters, backslashes and bytes that are not UTF-8
    // written as escapes (\n, \t, \\, \xff), so the line is well-formed UTF-8 whatever the text held,
    // then cut as Cut does.
    static std::string Escaped(std::string_view text);
    // A quoted value for a message: the escaped text in double quotes ('"' escaped too) and, when it
    // was cut, its length in bytes after it: "abc..." (1000099 bytes).
    static std::string Quoted(std::string_view text);

    // A whole number (written without a fraction) within [min, max]; none for anything else.
    static std::optional<int64_t> Integer(const nlohmann::json& value, int64_t min, int64_t max);
    static std::optional<int64_t> Integer(const nlohmann::ordered_json& value, int64_t min, int64_t max);
    // A number that a float holds (finite, within the float range); none for anything else.
    static std::optional<float> Float(const nlohmann::json& value);
    static std::optional<float> Float(const nlohmann::ordered_json& value);
};

} // namespace engine
