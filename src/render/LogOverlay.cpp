/*
 * Splits each log text at its line feeds into a queue of bounded length and hands out copies of
 * it, both under one mutex.
 */
#include "render/LogOverlay.h"

namespace render {

void LogOverlay::Write(engine::LogLevel level, std::string_view text) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    size_t start = 0;
    // With <=, an empty text still gives one line, and "a\n" gives two.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line = start == 0 ? "[" + std::string(engine::LogLevelName(level)) + "] " : "    ";
        line.append(text.substr(start, end - start));
        m_Lines.push_back({level, std::move(line)});
        if (m_Lines.size() > kLines) m_Lines.pop_front();
        start = end + 1;
    }
}

std::vector<LogOverlay::Line> LogOverlay::Lines() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return {m_Lines.begin(), m_Lines.end()};
}

} // namespace render
