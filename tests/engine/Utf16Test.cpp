/*
 * Checks the conversion, length, substring and search helpers that treat UTF-8 strings as if they
 * were indexed in UTF-16 units. Offsets and lengths are therefore neither bytes nor characters: a
 * character outside the basic plane takes two units. Malformed input is replaced by U+FFFD,
 * whereas a bad range throws.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf16.h"

using namespace engine;

namespace {
const std::string kEmoji = "\xF0\x9F\x98\x80"; // U+1F600, outside the basic plane
}

TEST(Utf16, CountsUnitsAsTheOriginalRuntimeDoes) {
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length("abc"), 3u);
    EXPECT_EQ(Utf16Length("场景配置"), 4u);         // 12 bytes, 4 units
    EXPECT_EQ(Utf16Length("a" + kEmoji + "b"), 4u); // the emoji counts 2
    EXPECT_EQ(Utf16Length("\xC3"), 1u);             // a cut sequence counts as one replacement
}

TEST(Utf16, SubstringCountsUnitsAndRejectsBadRanges) {
    // Units: 战 is 0, the emoji 1 and 2, 斗 3 and ! 4, so the length is 5. Position 5 is still a
    // valid start and gives an empty string; 6 throws.
    std::string text = "战" + kEmoji + "斗!";
    EXPECT_EQ(Utf16Substring(text, 0, 1), "战");
    EXPECT_EQ(Utf16Substring(text, 1, 2), kEmoji);
    EXPECT_EQ(Utf16Substring(text, 3), "斗!");
    EXPECT_EQ(Utf16Substring(text, 5), "");
    EXPECT_EQ(Utf16Substring(text, 1, 1), "\xEF\xBF\xBD") << "half a pair becomes U+FFFD";
    // 4 + 2 = 6 runs past the 5 units; the range is rejected, not shortened.
    EXPECT_THROW(Utf16Substring(text, 4, 2), std::out_of_range);
    EXPECT_THROW(Utf16Substring(text, -1, 1), std::out_of_range);
    EXPECT_THROW(Utf16Substring(text, 0, -1), std::out_of_range);
    EXPECT_THROW(Utf16Substring(text, 6), std::out_of_range);
}

TEST(Utf16, IndexOfGivesUnitPositions) {
    std::string text = kEmoji + "ab" + "中" + "ab";
    EXPECT_EQ(Utf16IndexOf(text, "ab"), 2);
    // The search begins at unit 3, past the first "ab" at 2, and the result still counts from the
    // start of the text.
    EXPECT_EQ(Utf16IndexOf(text, "ab", 3), 5);
    EXPECT_EQ(Utf16IndexOf(text, "中"), 4);
    EXPECT_EQ(Utf16IndexOf(text, "x"), -1);
    EXPECT_EQ(Utf16IndexOf(text, ""), 0);
    EXPECT_THROW(Utf16IndexOf(text, "a", 8), std::out_of_range);
}

TEST(Utf16, ConversionsRoundTripAndReplaceMalformedInput) {
    std::string text = "Hi 你好 " + kEmoji;
    std::u16string units = Utf8ToUtf16(text);
    EXPECT_EQ(units.size(), 8u);
    EXPECT_EQ(units[6], 0xD83D);
    EXPECT_EQ(units[7], 0xDE00);
    EXPECT_EQ(Utf16ToUtf8(units), text);
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
    // Overlong and surrogate encodings are not characters.
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), std::u16string(2, char16_t(0xFFFD)));
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80").front(), char16_t(0xFFFD));
}
