// Colours from HTML colour text and the word-by-word typewriter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/utility/CustomExtensionUI.h"
#include "tween/TweenManager.h"
#include "uikit/TextField.h"

namespace game {
namespace {

TEST(CustomExtensionUITest, HtmlColourTextParsesOrGivesTransparentBlack) {
    struct Case {
        const char* text;
        engine::Color expected;
    } cases[] = {
        {"#ff0000", {1, 0, 0, 1}},
        {"#F00", {1, 0, 0, 1}},
        {"#00ff0080", {0, 1, 0, 128.0f / 255.0f}},
        {"#0f08", {0, 1, 0, 136.0f / 255.0f}},
        {"White", {1, 1, 1, 1}},
        {"#12345", {0, 0, 0, 0}},
        {"#gg0000", {0, 0, 0, 0}},
        {"ff0000", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::Color got = CustomExtensionUI::GetColorFromHex(engine::Color{0.5f, 0.5f, 0.5f, 0.5f}, c.text);
        EXPECT_FLOAT_EQ(got.r, c.expected.r) << c.text;
        EXPECT_FLOAT_EQ(got.g, c.expected.g) << c.text;
        EXPECT_FLOAT_EQ(got.b, c.expected.b) << c.text;
        EXPECT_FLOAT_EQ(got.a, c.expected.a) << c.text;
    }
}

TEST(CustomExtensionUITest, TypewriterRevealsWholeWordsInUnscaledTime) {
    tween::TweenManager manager;
    uikit::TextField field;
    field.SetText("old");
    bool completed = false;
    CustomExtensionUI::DOTextNew(field, "one two three four", 0.05f).OnComplete([&] { completed = true; });
    EXPECT_EQ(field.Text(), "");
    std::vector<std::string> seen;
    for (int i = 0; i < 25 && !completed; ++i) {
        manager.Advance(tween::StepKind::Frame, 0.0f, 0.01f); // game time stopped: still types
        if (seen.empty() || seen.back() != field.Text()) seen.push_back(field.Text());
    }
    EXPECT_TRUE(completed);
    EXPECT_EQ(field.Text(), "one two three four");
    EXPECT_EQ(seen.back(), "one two three four");
    for (const std::string& step : seen)
        EXPECT_EQ(std::string("one two three four").rfind(step, 0), 0u) << step;
    EXPECT_GE(seen.size(), 4u) << "each word appears on its own step";
}

TEST(CustomExtensionUITest, CharacterTypewriterClearsTheFieldKeepsTagsWholeAndEndsOnTheFullText) {
    tween::TweenManager manager;
    uikit::TextField field;
    field.SetText("xxxxxx");
    const std::string end = "[color=#e11c1c]红[/color]ab";
    CustomExtensionUI::DOText(field, end, 0.3f);
    EXPECT_EQ(field.Text(), "") << "laid out, then cleared";
    std::vector<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        manager.Advance(tween::StepKind::Frame, 0.0f, 0.01f);
        if (seen.empty() || seen.back() != field.Text()) seen.push_back(field.Text());
    }
    EXPECT_EQ(field.Text(), end);
    for (const std::string& step : seen) {
        // Every step is a whole-tag prefix of the end text followed by what is left of the old text.
        const size_t open = std::count(step.begin(), step.end(), '['),
                     close = std::count(step.begin(), step.end(), ']');
        EXPECT_EQ(open, close) << step;
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "[color=#e11c1c]红"), seen.end());
}

// The field wraps the text as it will show it whole; the typed text carries those breaks from the start,
// so a word never jumps to the next line while it is being typed.
TEST(CustomExtensionUITest, CharacterTypewriterWritesTheFieldsLineBreaksIntoTheText) {
    tween::TweenManager manager;
    uikit::TextField field;
    field.SetMarkup(true);
    field.SetFontSize(20);
    field.SetSize(100.f, 40.f); // ten one-byte characters or five Chinese ones a line
    struct Case {
        const char* text;
        const char* typed;
    };
    const Case cases[] = {
        {"abcdefghijklmnopqrstuvwxy", "abcdefghij\nklmnopqrst\nuvwxy"},
        {"abcdefghij\nklm", "abcdefghij\nklm"}, // a written break is not doubled
        {"红红红红红红红", "红红红红红\n红红"}, // wide characters
        {"[color=#e11c1c]abcdefghijk[/color]", "[color=#e11c1c]abcdefghij\nk[/color]"}, // tags take no room
        {"short", "short"},
    };
    for (const Case& c : cases) {
        CustomExtensionUI::DOText(field, std::string(c.text), 0.1f);
        for (int i = 0; i < 20; ++i)
            manager.Advance(tween::StepKind::Frame, 0.0f, 0.01f);
        EXPECT_EQ(field.Text(), c.typed) << c.text;
    }
}

TEST(CustomExtensionUITest, CharacterTypewriterDurationPerUnitAndMissingText) {
    tween::TweenManager manager;
    uikit::TextField field;
    // 9 bytes of text (the red tags not counted): 9 * 0.333 = 2.997, so twice the unit duration.
    tween::Tween perUnit =
        CustomExtensionUI::DOText(field, std::string("[color=#e11c1c]红红红[/color]"), 0.1f, false);
    EXPECT_FLOAT_EQ(perUnit.Duration(), 0.2f);
    engine::MemorySink log;
    engine::ScopedSink scoped(log);
    field.SetText("old");
    CustomExtensionUI::DOText(field, std::nullopt, 0.1f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "你不能传递一个空字符串给DOText"));
    manager.Advance(tween::StepKind::Frame, 0.0f, 0.2f);
    EXPECT_EQ(field.Text(), "");
}

} // namespace
} // namespace game
