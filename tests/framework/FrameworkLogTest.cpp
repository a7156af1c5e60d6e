/*
 * Captures log output in a memory sink and checks how the framework's log calls turn a format and
 * its arguments into a line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/Log.h"

namespace {

TEST(FrameworkLogTest, FormatsWithArgumentsAndWritesPlainTextAsItIs) {
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    fw::Log::Info("屏幕宽{0}高{1}", 1080, 1920);
    fw::Log::Warning("{0:F2} s", 1.5f);
    // Without arguments the text is not treated as a format, so the braces survive.
    fw::Log::Error("raw {braces} stay");
    fw::Log::Error("{0} missing", std::string("Hero.bytes"));
    EXPECT_EQ(sink.TextsAt(engine::LogLevel::Info), (std::vector<std::string>{"屏幕宽1080高1920"}));
    EXPECT_EQ(sink.TextsAt(engine::LogLevel::Warning), (std::vector<std::string>{"1.50 s"}));
    EXPECT_EQ(sink.TextsAt(engine::LogLevel::Error),
              (std::vector<std::string>{"raw {braces} stay", "Hero.bytes missing"}));
}

TEST(FrameworkLogTest, BadFormatStillWritesTheLine) {
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    // Index 1 asks for a second argument and there is only one. The line must still appear, with
    // its raw format.
    fw::Log::Error("value {1}", 5);
    ASSERT_EQ(sink.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "value {1}"));
}

} // namespace
