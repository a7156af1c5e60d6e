#pragma once
// The lines of a reader that may meet the same fault many times (a save of 100,000 bad records, a
// setting of 300,000 bad entries): the first few are logged as they come, with their positions, and
// the rest are counted and summed up in one line when the reader is done, so one bad input cannot
// flood the log.
//
//     FaultLines lines(LogLevel::Error, "道具存档：另有{0}条数量小于1的道具记录已删除");
//     for (...) if (bad) lines.Add("道具" + id + "的数量" + num + "小于1，该记录已删除");
//     // the summary, when more than Shown were added, is written as `lines` goes
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

class FaultLines {
public:
    // The faults logged one by one; the rest are counted.
    static constexpr size_t Shown = 5;

    // `summary` is the line written for the faults past Shown; "{0}" in it stands for their number.
    FaultLines(LogLevel level, std::string summary) : m_Level(level), m_Summary(std::move(summary)) {}
    ~FaultLines() { Finish(); }
    FaultLines(const FaultLines&) = delete;
    FaultLines& operator=(const FaultLines&) = delete;

    void Add(std::string_view line) {
        if (++m_Count <= Shown) Logger::Write(m_Level, line);
    }
    size_t Count() const { return m_Count; }

    // Writes the summary now (once) instead of when the object goes.
    void Finish() {
        if (m_Count <= Shown || m_Finished) return;
        m_Finished = true;
        std::string line = m_Summary;
        const std::string rest = std::to_string(m_Count - Shown);
        if (const size_t at = line.find("{0}"); at != std::string::npos)
            line.replace(at, 3, rest);
        else
            line += " (" + rest + ")";
        Logger::Write(m_Level, line);
    }

private:
    LogLevel m_Level;
    std::string m_Summary;
    size_t m_Count = 0;
    bool m_Finished = false;
};

} // namespace engine
