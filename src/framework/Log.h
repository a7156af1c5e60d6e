#pragma once
// The framework's log: C#-style composite formatting ("{0}", "{1:F2}") through fw::Text::Format, written
// through the engine's logger. A call with only a text writes it as it is, braces included.
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/text/Text.h"

namespace fw {

class Log {
public:
    static void Debug(std::string_view text) { Write(engine::LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(engine::LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(engine::LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(engine::LogLevel::Error, text); }
    static void Fatal(std::string_view text) { Write(engine::LogLevel::Fatal, text); }

    template <class A, class... R>
    static void Debug(std::string_view format, const A& first, const R&... rest) {
        WriteFormatted(engine::LogLevel::Debug, format, first, rest...);
    }
    template <class A, class... R>
    static void Info(std::string_view format, const A& first, const R&... rest) {
        WriteFormatted(engine::LogLevel::Info, format, first, rest...);
    }
    template <class A, class... R>
    static void Warning(std::string_view format, const A& first, const R&... rest) {
        WriteFormatted(engine::LogLevel::Warning, format, first, rest...);
    }
    template <class A, class... R>
    static void Error(std::string_view format, const A& first, const R&... rest) {
        WriteFormatted(engine::LogLevel::Error, format, first, rest...);
    }
    template <class A, class... R>
    static void Fatal(std::string_view format, const A& first, const R&... rest) {
        WriteFormatted(engine::LogLevel::Fatal, format, first, rest...);
    }

    static void Write(engine::LogLevel level, std::string_view text) { engine::Logger::Write(level, text); }

private:
    // A bad format string never loses the line: the raw format is written, with what was wrong.
    template <class... A>
    static void WriteFormatted(engine::LogLevel level, std::string_view format, const A&... args) {
        if (level < engine::Logger::MinLevel()) return;
        std::string text;
        try {
            text = Text::Format(format, args...);
        } catch (const std::exception& e) {
            text = std::string(format) + " [log format error: " + e.what() + "]";
        }
        engine::Logger::Write(level, text);
    }
};

} // namespace fw
