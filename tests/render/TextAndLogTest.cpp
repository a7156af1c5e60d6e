/*
 * Checks text drawing by counting coloured pixels in a small picture, and the log overlay by
 * reading back its lines. The painter tests put a memory sink in place before they create the
 * painter, because a font that fails to load is reported through the log.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "render/LogOverlay.h"

namespace {

using rendertest::Picture;

// Counts exact matches, so blended edge pixels of smoothed glyphs are left out; x1 and y1 are
// exclusive.
int InkedPixels(const Picture& picture, int x0, int y0, int x1, int y1, render::Rgba ink) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const render::Rgba c = picture.At(x, y);
            if (c.r == ink.r && c.g == ink.g && c.b == ink.b) ++n;
        }
    return n;
}

TEST(TextPainter, ChineseAndLatinTextIsDrawnWithTheShippedFont) {
    Picture picture(200, 60);
    engine::MemorySink log;
    engine::ScopedSink sink(log);
    render::TextPainter text(picture.renderer, render::DefaultFontFile);
    ASSERT_TRUE(text.FontLoaded()) << "the CJK font is missing: " << render::DefaultFontFile;
    const render::TextPainter::Size size = text.Draw("进入流程 OK", 4, 4, 20, render::Hex(0xffffff));
    EXPECT_GT(size.w, 60);
    EXPECT_GT(size.h, 15);
    EXPECT_GT(InkedPixels(picture, 0, 0, 200, 60, render::Hex(0xffffff)), 20);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Wrapped to a width, the text takes more lines.
    EXPECT_GT(text.Measure("进入流程 进入流程 进入流程", 20, 60).h, size.h * 2);
}

TEST(TextPainter, AFontThatCannotLoadIsReportedOnceAndTextsBecomeBoxes) {
    Picture picture(200, 60);
    engine::MemorySink log;
    engine::ScopedSink sink(log);
    render::TextPainter text(picture.renderer, "/no/such/font.ttf");
    EXPECT_FALSE(text.FontLoaded());
    const render::TextPainter::Size size = text.Draw("T1 进入", 4, 4, 20, render::Hex(0xffffff));
    // A second text at another size must not add a second error; it starts at y 30, below the rows
    // counted next.
    text.Draw("again", 4, 30, 14, render::Hex(0xffffff));
    EXPECT_GT(size.w, 40);
    EXPECT_GT(InkedPixels(picture, 0, 0, 200, 30, render::Hex(0xffffff)), 20); // the boxes
    const std::vector<std::string> errors = log.TextsAt(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/no/such/font.ttf"), std::string::npos) << errors[0];
}

TEST(LogOverlay, KeepsTheLastTwentyLinesOfTheLog) {
    render::LogOverlay overlay;
    for (int i = 0; i < 25; ++i)
        overlay.Write(engine::LogLevel::Info, "line " + std::to_string(i));
    overlay.Write(engine::LogLevel::Error, "first\nsecond");
    const std::vector<render::LogOverlay::Line> lines = overlay.Lines();
    ASSERT_EQ(lines.size(), render::LogOverlay::kLines);
    EXPECT_EQ(lines.front().text, "[Info] line 7");
    EXPECT_EQ(lines[18].text, "[Error] first");
    EXPECT_EQ(lines[19].text, "    second");
    EXPECT_EQ(lines[19].level, engine::LogLevel::Error);
}

} // namespace
