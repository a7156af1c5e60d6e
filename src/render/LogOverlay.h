#pragma once
// The last lines of the log, kept for the window's log overlay. A log text of several lines counts as
// several lines.
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace render {

class LogOverlay : public engine::LogSink {
public:
    static constexpr size_t kLines = 20;

    struct Line {
        engine::LogLevel level = engine::LogLevel::Info;
        std::string text;
    };

    void Write(engine::LogLevel level, std::string_view text) override;
    // The newest lines, oldest first.
    std::vector<Line> Lines() const;

private:
    mutable std::mutex m_Mutex;
    std::deque<Line> m_Lines;
};

} // namespace render
