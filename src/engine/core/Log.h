#pragma once
// The process-wide log: every layer writes through it, sinks decide where lines go.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4 };

const char* LogLevelName(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Logger {
public:
    // Lines below the minimum level are dropped before they reach any sink.
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();
    static void Write(LogLevel level, std::string_view text);
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
};

// Keeps every line, with its level and its exact UTF-8 text. Tests read it.
class MemorySink : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void Write(LogLevel level, std::string_view text) override;
    std::vector<Line> Lines() const;
    std::vector<std::string> TextsAt(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::vector<Line> m_Lines;
};

// Writes "[Level] text" lines to standard output. A record of several lines stays one record: its
// further lines are indented under the text of its first line, so every line that starts at the left
// margin starts a record. A stamp, when set, goes in front of every record ("  1234   20.567s [Info] ...").
// Records below `least` (by default the debug records) are left out.
class ConsoleSink : public LogSink {
public:
    using Stamp = std::function<std::string()>;
    explicit ConsoleSink(LogLevel least = LogLevel::Info) : m_Least(least) {}
    void Write(LogLevel level, std::string_view text) override;
    void SetStamp(Stamp stamp);
    // The record as Write prints it, with its final newline.
    static std::string Format(LogLevel level, std::string_view text, std::string_view stamp = {});

private:
    LogLevel m_Least;
    std::mutex m_Mutex;
    Stamp m_Stamp;
};

// Adds a sink for the lifetime of the object.
class ScopedSink {
public:
    explicit ScopedSink(LogSink& sink) : m_Sink(&sink) { Logger::AddSink(m_Sink); }
    ~ScopedSink() { Logger::RemoveSink(m_Sink); }
    ScopedSink(const ScopedSink&) = delete;
    ScopedSink& operator=(const ScopedSink&) = delete;

private:
    LogSink* m_Sink;
};

} // namespace engine
