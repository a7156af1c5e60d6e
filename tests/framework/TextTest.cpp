/*
 * Checks the text helpers from both directions: values to text through Format, the float and
 * double converters, ToFixed and Join, and text back to numbers through the TryParse functions.
 * Expected strings are spelled out in full, so padding, rounding, sign and exponent style are all
 * part of the contract. Formatting problems are expected as exceptions, while parsing problems
 * come back as a false result. The tests share no state and can run in any order.
 */
#include "framework/text/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using fw::Text::Format;

// A class type whose only link to Format is its ToString method; ArgumentKinds passes one as an
// argument and expects that method's text.
struct Named {
    std::string ToString() const { return "Named!"; }
};

TEST(TextFormat, CompositeItemsAlignmentAndEscapes) {
    EXPECT_EQ(Format("{0}", 42), "42");
    // The width is a minimum: 42 gets three spaces in front to fill five places. A negative width
    // pads on the other side, and text longer than the width is kept whole instead of being cut.
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0,3}]", "abcdef"), "[abcdef]");
    // Doubled braces are literals, so this reads as "{", then the item {0}, then "}", giving {7}.
    EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    EXPECT_EQ(Format("no items"), "no items");
    // Alignment counts characters, not UTF-8 bytes.
    EXPECT_EQ(Format("[{0,3}]", "金币"), "[ 金币]");
    // The specifier runs before the alignment: 2.25 is an exact tie in binary, rounds to 2.3, and
    // only then is padded with three spaces to six places.
    EXPECT_EQ(Format("{0,6:F1}|", 2.25), "   2.3|");
}

TEST(TextFormat, ArgumentKinds) {
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0}{1}{2}", 'x', std::string("y"), std::string_view("z")), "xyz");
    // A null C string formats as empty text and must not be read through.
    const char* nullText = nullptr;
    EXPECT_EQ(Format("<{0}>", nullText), "<>");
    EXPECT_EQ(Format("{0}", Named{}), "Named!");
    // int8_t is usually a character type in C++, so it has to be printed as a number here. The
    // unsigned value is the largest 64-bit one and would turn negative if it passed through
    // int64_t.
    EXPECT_EQ(Format("{0} {1} {2}", int8_t{-5}, uint64_t{18446744073709551615u}, int64_t{-9000000000}),
              "-5 18446744073709551615 -9000000000");
    // A float needs its own shortest text. Widened to double first, 0.1f would print as
    // 0.10000000149011612.
    EXPECT_EQ(Format("{0} {1}", 0.1f, 0.1), "0.1 0.1");
    EXPECT_EQ(Format("{0}", 1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(Format("{0}", 1.0 / 3.0), "0.3333333333333333");
}

TEST(TextFormat, BadFormatsThrow) {
    // Two arguments are passed, so {0}{2} fails on its index while the others fail on syntax:
    // unclosed or stray braces, a name in place of an index, or an alignment without digits.
    for (const char* bad : {"{", "}", "{0", "{x}", "{0,}", "{0:F2", "a } b", "{0}{2}", "{0,-}"}) {
        EXPECT_THROW(Format(bad, 1, 2), fw::FormatException) << bad;
    }
    // D and X are refused for floating-point arguments, even though the format string itself is
    // well formed.
    EXPECT_THROW(Format("{0:D}", 1.5), fw::FormatException);
    EXPECT_THROW(Format("{0:X}", 1.5f), fw::FormatException);
}

TEST(TextFormat, StandardNumericSpecifiers) {
    // Every Format call runs while this list is built, so one that throws ends the test before any
    // comparison. D3 counts digits without the sign (-007), N1 rounds before grouping (999.96
    // becomes 1,000.0), and X takes its width from the argument type: -1 gives eight digits as int
    // and sixteen as int64_t.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Format("{0:D3}", 7), "007"},
        {Format("{0:D3}", -7), "-007"},
        {Format("{0:D}", 1200), "1200"},
        {Format("{0:F2}", 3.14159), "3.14"},
        {Format("{0:F0}", 2.5), "3"},
        {Format("{0:F2}", 0.125), "0.13"}, // an exact tie rounds away from zero
        {Format("{0:F2}", 2.675), "2.67"}, // 2.675 is 2.67499999... in binary
        {Format("{0:F}", 5), "5.00"},
        {Format("{0:F1}", 1e20), "100000000000000000000.0"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N}", -1234.5), "-1,234.50"},
        {Format("{0:N1}", 999.96), "1,000.0"},
        {Format("{0:P1}", 0.1234), "12.3 %"},
        {Format("{0:P0}", 1), "100 %"},
        {Format("{0:X}", 255), "FF"},
        {Format("{0:x4}", 255), "00ff"},
        {Format("{0:X}", -1), "FFFFFFFF"},
        {Format("{0:X}", int64_t{-1}), "FFFFFFFFFFFFFFFF"},
        {Format("{0:E}", 1234.5678), "1.234568E+003"},
        {Format("{0:e2}", 0.000123), "1.23e-004"},
        {Format("{0:G3}", 1234.5), "1.23E+03"},
        {Format("{0:G}", 15), "15"},
        {Format("{0:F2}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
    };
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(got, expected);
}

TEST(TextFormat, CustomPatterns) {
    // A few results are easy to break. -0.01 under 0.0 rounds to zero and drops its minus; a comma
    // just before the point divides by 1000, so 12345 becomes 12.345 and prints 12.3; the section
    // after a semicolon formats negatives without adding a sign.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Format("{0:0.00}", 3.14159), "3.14"},
        {Format("{0:0.00}", 2), "2.00"},
        {Format("{0:0.##}", 2.5), "2.5"},
        {Format("{0:0.##}", 2.0), "2"},
        {Format("{0:#,##0}", 1234567), "1,234,567"},
        {Format("{0:#,##0}", 12), "12"},
        {Format("{0:#,##0.00}", -1234.567), "-1,234.57"},
        {Format("{0:000}", 7), "007"},
        {Format("{0:#}", 0), ""},
        {Format("{0:0.0}", -0.01), "0.0"},
        {Format("{0:0%}", 0.25), "25%"},
        {Format("{0:0,.0}", 12345), "12.3"},
        {Format("{0:'x'0}", 5), "x5"},
        {Format("{0:0;(0)}", -5), "(5)"},
        {Format("{0:0.00}", 0.1f), "0.10"},
        {Format("{0:0.0000000000}", 0.1f), "0.1000000000"}, // single values keep 7 significant digits
    };
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(got, expected);
}

TEST(TextFloatToString, ShortestRoundTripAndExponentForm) {
    // Positional form holds down to 0.0001, and 1e-5 switches to an exponent of at least two
    // digits. Negative zero keeps its sign here, unlike in the custom patterns.
    const std::vector<std::pair<float, std::string>> cases = {
        {1.0f, "1"},
        {0.1f, "0.1"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {1.5e15f, "1.5E+15"},
        {100000.0f, "100000"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {3.4028235e38f, "3.4028235E+38"},
        {123456.7f, "123456.7"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(fw::Text::FloatToString(v), expected) << expected;

    EXPECT_EQ(fw::Text::DoubleToString(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(fw::Text::DoubleToString(1e15), "1E+15");
    // Fifteen whole digits still print in full; 1e15, with sixteen, is where the exponent form
    // starts.
    EXPECT_EQ(fw::Text::DoubleToString(123456789012345.0), "123456789012345");
    EXPECT_EQ(fw::Text::DoubleToString(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_STREQ(fw::Text::BoolToString(true), "True");
}

TEST(TextToFixed, RoundsExactBinaryValueHalfAwayFromZero) {
    EXPECT_EQ(fw::Text::ToFixed(0.5, 0), "1");
    EXPECT_EQ(fw::Text::ToFixed(-0.5, 0), "-1");
    EXPECT_EQ(fw::Text::ToFixed(1.005, 2), "1.00"); // binary 1.00499999...
    EXPECT_EQ(fw::Text::ToFixed(1.25, 1), "1.3");
    // The nearest double to 9.995 lies slightly below it, so there is no tie and the result goes
    // down. 1.25 and 99.5 are exact, so they do round away from zero, the latter gaining a digit.
    EXPECT_EQ(fw::Text::ToFixed(9.995, 2), "9.99");
    EXPECT_EQ(fw::Text::ToFixed(99.5, 0), "100");
    EXPECT_EQ(fw::Text::ToFixed(123.0, 3), "123.000");
    EXPECT_THROW(fw::Text::ToFixed(1.0, -1), std::out_of_range);
}

TEST(TextJoin, UsesDefaultTexts) {
    EXPECT_EQ(fw::Text::Join(", ", std::vector<int>{1, 2, 3}), "1, 2, 3");
    EXPECT_EQ(fw::Text::Join("|", std::vector<float>{0.5f, 2.0f}), "0.5|2");
    EXPECT_EQ(fw::Text::Join(",", std::vector<std::string>{}), "");
}

TEST(TextParse, IntegersAcceptSpaceAndSignOnly) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {{"42", true, 42},
                          {"  -17 ", true, -17},
                          {"+8", true, 8},
                          {"2147483647", true, 2147483647},
                          {"-2147483648", true, INT32_MIN},
                          {"2147483648", false, 0},
                          {"", false, 0},
                          {"-", false, 0},
                          {"1.0", false, 0},
                          {"12a", false, 0},
                          {"1 2", false, 0}};
    for (const Case& c : cases) {
        // The sentinel shows that a failed parse leaves the output variable untouched; 2147483648,
        // one past the int maximum, must neither wrap nor clamp.
        int v = -999;
        EXPECT_EQ(fw::Text::TryParseInt(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : -999) << c.text;
    }
    int64_t big = 0;
    EXPECT_TRUE(fw::Text::TryParseInt64("-9223372036854775808", big));
    EXPECT_EQ(big, INT64_MIN);
    EXPECT_FALSE(fw::Text::TryParseInt64("9223372036854775808", big));
}

TEST(TextParse, FloatingForms) {
    float f = 0;
    EXPECT_TRUE(fw::Text::TryParseFloat(" 0.1 ", f));
    EXPECT_EQ(f, 0.1f);
    EXPECT_TRUE(fw::Text::TryParseFloat("-.5", f));
    EXPECT_EQ(f, -0.5f);
    EXPECT_TRUE(fw::Text::TryParseFloat("1.5E+15", f));
    EXPECT_EQ(f, 1.5e15f);
    EXPECT_TRUE(fw::Text::TryParseFloat("1,234.5", f));
    EXPECT_EQ(f, 1234.5f);
    // A value beyond the float range still parses successfully and becomes infinity, whereas the
    // integer parsers refuse overflow.
    EXPECT_TRUE(fw::Text::TryParseFloat("1e40", f));
    EXPECT_EQ(f, std::numeric_limits<float>::infinity());
    double d = 0;
    EXPECT_TRUE(fw::Text::TryParseDouble("-Infinity", d));
    EXPECT_EQ(d, -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(fw::Text::TryParseDouble("0.30000000000000004", d));
    EXPECT_EQ(d, 0.1 + 0.2);
    for (const char* bad : {"", ".", "1e", "abc", "1.2.3", "--1", "1 e5"}) {
        EXPECT_FALSE(fw::Text::TryParseDouble(bad, d)) << bad;
    }
}

} // namespace
