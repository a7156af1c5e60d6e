/*
 * Checks the conversion between text and enums registered with the traits macro, using a scoped
 * enum with a gap in its values and a plain enum one byte wide. Names must match exactly, whole
 * decimal numbers pass even if no name has them, and other text is refused.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/EnumTraits.h"

namespace sample {
// The gap between 2 and 5 leaves values such as 3 and 4 without a name.
enum class Mode { Chapter = 0, Spider = 1, Story = 2, Trial = 5 };
enum Plain : uint8_t { PlainA = 3, PlainB = 7 };
} // namespace sample

// Plain is listed here in the opposite order to its declaration, so a test can tell that
// EnumValues follows this list.
ENGINE_ENUM_TRAITS(sample::Mode, Chapter, Spider, Story, Trial)
ENGINE_ENUM_TRAITS(sample::Plain, PlainB, PlainA)

using namespace engine;
using sample::Mode;

TEST(EnumTraits, ParsesExactNamesAndDecimalValues) {
    struct Case {
        const char* text;
        Mode expected;
    };
    // Blanks around the text are dropped and a single sign is accepted. 9 and -1 convert although
    // they have no name, so code that needs a named value must also ask IsDefinedEnum.
    const Case cases[] = {{"Chapter", Mode::Chapter},   {"Trial", Mode::Trial}, {"2", Mode::Story},
                          {" Spider ", Mode::Spider},   {"+5", Mode::Trial},    {"9", static_cast<Mode>(9)},
                          {"-1", static_cast<Mode>(-1)}};
    for (const Case& c : cases)
        EXPECT_EQ(ToEnum<Mode>(c.text), c.expected) << c.text;
    EXPECT_EQ(ToEnum<sample::Plain>("PlainB"), sample::PlainB);
    EXPECT_EQ(ToEnum<sample::Plain>("3"), sample::PlainA);
}

TEST(EnumTraits, RejectsOtherText) {
    for (const char* bad : {"chapter", "", "  ", "Story2", "2x", "+-1", "Spi der", "1.5"}) {
        EXPECT_THROW(ToEnum<Mode>(bad), std::invalid_argument) << '"' << bad << '"';
        EXPECT_FALSE(TryParseEnum<Mode>(bad).has_value()) << '"' << bad << '"';
    }
    // A uint8_t ends at 255; cut to eight bits, 300 would pass as 44.
    EXPECT_THROW(ToEnum<sample::Plain>("300"), std::invalid_argument) << "out of the byte range";
}

TEST(EnumTraits, NamesAndValuesInDeclarationOrder) {
    EXPECT_EQ(EnumName(Mode::Story), "Story");
    // A value without a name is written as its number, a form that ToEnum reads back.
    EXPECT_EQ(EnumName(static_cast<Mode>(4)), "4");
    EXPECT_EQ(EnumName(static_cast<sample::Plain>(9)), "9");
    EXPECT_EQ(EnumValues<Mode>(), (std::vector<Mode>{Mode::Chapter, Mode::Spider, Mode::Story, Mode::Trial}));
    EXPECT_EQ(EnumValues<sample::Plain>(), (std::vector<sample::Plain>{sample::PlainB, sample::PlainA}));
    EXPECT_TRUE(IsDefinedEnum(Mode::Trial));
    EXPECT_FALSE(IsDefinedEnum(static_cast<Mode>(3)));
    for (Mode m : EnumValues<Mode>())
        EXPECT_EQ(ToEnum<Mode>(EnumName(m)), m);
}
