/*
 * Passes log records to registered sinks and implements the sinks that store or print them. A
 * record must pass the process-wide level filter, then goes to a snapshot of the sink list in the
 * order the sinks were added. One mutex guards the shared level and list, and the memory and
 * console sinks each lock their own state.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
    LogLevel minLevel = LogLevel::Debug;
};
// Built on first use, so code that logs during static initialization finds it ready.
LogState& State() {
    static LogState state;
    return state;
}
} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "Debug";
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    case LogLevel::Fatal:
        return "Fatal";
    }
    return "?";
}

void Logger::SetMinLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minLevel = level;
}

LogLevel Logger::MinLevel() {
    std::lock_guard lock(State().mutex);
    return State().minLevel;
}

void Logger::Write(LogLevel level, std::string_view text) {
    std::vector<LogSink*> sinks;
    {
        std::lock_guard lock(State().mutex);
        if (level < State().minLevel) return;
        // Copied so that sinks run with the mutex released; a sink that itself logs or changes the
        // list would otherwise deadlock here.
        sinks = State().sinks;
    }
    for (LogSink* sink : sinks)
        sink->Write(level, text);
}

// The list does not own the sink, which must outlive its registration. Added twice, it receives
// each record twice.
void Logger::AddSink(LogSink* sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(sink);
}

void Logger::RemoveSink(LogSink* sink) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    // Drops every registration of this sink; an unknown sink changes nothing.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void MemorySink::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(m_Mutex);
    m_Lines.push_back({level, std::string(text)});
}

std::vector<MemorySink::Line> MemorySink::Lines() const {
    std::lock_guard lock(m_Mutex);
    return m_Lines;
}

std::vector<std::string> MemorySink::TextsAt(LogLevel level) const {
    std::lock_guard lock(m_Mutex);
    std::vector<std::string> out;
    for (const auto& line : m_Lines)
        if (line.level == level) out.push_back(line.text);
    return out;
}

// An empty fragment matches any stored line, so the result is then false only when nothing is
// stored.
bool MemorySink::Contains(std::string_view fragment) const {
    std::lock_guard lock(m_Mutex);
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

bool MemorySink::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(m_Mutex);
    return std::any_of(m_Lines.begin(), m_Lines.end(), [&](const Line& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

size_t MemorySink::Count(LogLevel level) const {
    std::lock_guard lock(m_Mutex);
    return static_cast<size_t>(
        std::count_if(m_Lines.begin(), m_Lines.end(), [&](const Line& l) { return l.level == level; }));
}

void MemorySink::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Lines.clear();
}

std::string ConsoleSink::Format(LogLevel level, std::string_view text, std::string_view stamp) {
    std::string head(stamp);
    head += '[';
    head += LogLevelName(level);
    head += "] ";
    // Pads further lines to the width of the head: "a\nb" at Info gives "[Info] a", then seven
    // spaces and "b".
    const std::string indent(head.size(), ' ');
    std::string out = head;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank lines get no padding, so a text that ends in a newline adds one empty line.
        if (start > 0 && !line.empty()) out += indent;
        out += line;
        out += '\n';
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

void ConsoleSink::SetStamp(Stamp stamp) {
    std::lock_guard lock(m_Mutex);
    m_Stamp = std::move(stamp);
}

void ConsoleSink::Write(LogLevel level, std::string_view text) {
    if (level < m_Least) return;
    std::lock_guard lock(m_Mutex);
    // The stamp runs under this sink's lock, which keeps stamps in output order but means it must
    // not write to this sink.
    const std::string record = Format(level, text, m_Stamp ? m_Stamp() : std::string());
    std::fwrite(record.data(), 1, record.size(), stdout);
    std::fflush(stdout);
}

} // namespace engine
