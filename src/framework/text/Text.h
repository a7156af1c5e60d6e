#pragma once
// Number-to-text and text-to-number conversions with the invariant culture, and composite formatting
// ("{index[,alignment][:format]}") as the game's scripts wrote it. Every number the game shows or logs
// goes through here, never through std::to_string or stream defaults.
#include "engine/core/EnumTraits.h"
#include "framework/text/FormatException.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fw::Text {

// One argument of a composite format, already reduced to the few kinds the formatter knows.
struct FormatArg {
    enum class Kind { Signed, Unsigned, Single, Double, Bool, Text };
    Kind kind = Kind::Text;
    int bits = 32;    // width of an integer argument, for hexadecimal of negative values
    int64_t i = 0;    // Signed, Bool
    uint64_t u = 0;   // Unsigned
    double d = 0.0;   // Single (exactly widened) and Double
    std::string text; // Text
};

template <class T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};

template <class T> FormatArg MakeArg(const T& v) {
    using U = std::remove_cvref_t<T>;
    FormatArg a;
    if constexpr (std::is_same_v<U, bool>) {
        a.kind = FormatArg::Kind::Bool;
        a.i = v ? 1 : 0;
    } else if constexpr (std::is_same_v<U, char>) {
        a.kind = FormatArg::Kind::Text;
        a.text = std::string(1, v);
    } else if constexpr (engine::NamedEnum<U>) {
        // An enum with declared names formats as its name, as the runtime does.
        a.kind = FormatArg::Kind::Text;
        a.text = engine::EnumName(v);
    } else if constexpr (std::is_enum_v<U>) {
        using Under = std::underlying_type_t<U>;
        return MakeArg(static_cast<Under>(v));
    } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
        a.kind = FormatArg::Kind::Signed;
        a.bits = static_cast<int>(sizeof(U) * 8);
        a.i = static_cast<int64_t>(v);
    } else if constexpr (std::is_integral_v<U>) {
        a.kind = FormatArg::Kind::Unsigned;
        a.bits = static_cast<int>(sizeof(U) * 8);
        a.u = static_cast<uint64_t>(v);
    } else if constexpr (std::is_same_v<U, float>) {
        a.kind = FormatArg::Kind::Single;
        a.d = static_cast<double>(v);
    } else if constexpr (std::is_floating_point_v<U>) {
        a.kind = FormatArg::Kind::Double;
        a.d = static_cast<double>(v);
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        a.kind = FormatArg::Kind::Text;
        if constexpr (std::is_pointer_v<U>) {
            if (v != nullptr) a.text = v;
        } else {
            a.text = std::string(std::string_view(v));
        }
    } else if constexpr (HasToString<U>) {
        a.kind = FormatArg::Kind::Text;
        a.text = v.ToString();
    } else {
        static_assert(sizeof(U) == 0, "fw::Text::Format: unsupported argument type");
    }
    return a;
}

// The formatter behind Format, on arguments already reduced to FormatArg.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);
// One value with one format specifier ("D3", "F2", "0.00", ...; empty for the default text).
std::string FormatValue(const FormatArg& arg, std::string_view spec);

// Composite formatting: "{0}", "{0,5}", "{0,-5}", "{0:F2}", "{{" and "}}". A malformed format or an
// index beyond the arguments throws fw::FormatException.
template <class... A> std::string Format(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {MakeArg(args)...};
        return FormatArgs(format, std::span<const FormatArg>(list, sizeof...(A)));
    }
}

// The default texts: shortest round-trip digits, exponent form ("1E-05", "1.5E+15") for very small
// and very large magnitudes, "NaN", "Infinity", "-Infinity".
std::string FloatToString(float v);
std::string DoubleToString(double v);
const char* BoolToString(bool v);
// v with exactly `decimals` decimals (0..99), rounding the exact binary value with halves away from zero.
std::string ToFixed(double v, int decimals);

// The items' default texts joined by the separator.
template <class Range> std::string Join(std::string_view separator, const Range& items) {
    std::string out;
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += separator;
        first = false;
        out += FormatValue(MakeArg(item), {});
    }
    return out;
}

// Invariant parses. Leading and trailing white space and a leading sign are accepted; anything else
// (empty text, stray characters, out of range) gives false and leaves the output unchanged.
bool TryParseInt(std::string_view text, int& out);
bool TryParseInt64(std::string_view text, int64_t& out);
// Decimal or exponent form, thousands separators in the integer part, "NaN", "Infinity".
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);

} // namespace fw::Text
