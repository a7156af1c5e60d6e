#pragma once
// While a watch exists, what a module load finds damaged is handed to it instead of being logged, and
// no file is moved: the start-up reads each module under a watch, falls back to the module's last good
// copy or to a new module itself, and then tells the player in one line what it did.
#include <string>

namespace game {

class DBLoadWatch {
public:
    DBLoadWatch() : m_Outer(s_Current) { s_Current = this; }
    ~DBLoadWatch() { s_Current = m_Outer; }
    DBLoadWatch(const DBLoadWatch&) = delete;
    DBLoadWatch& operator=(const DBLoadWatch&) = delete;

    // The innermost watch, or null when loads log their damage themselves.
    static DBLoadWatch* Current() { return s_Current; }
    // False while a watched load has found damage: a feature then repairs what it took over without
    // a line of its own, since the start-up says in one line what became of the module.
    static bool LoadIsWhole() { return s_Current == nullptr || s_Current->Whole(); }

    // What a load found wrong; the first report is kept.
    void Report(const std::string& problem) {
        if (m_Problem.empty()) m_Problem = problem.empty() ? "?" : problem;
    }
    bool Whole() const { return m_Problem.empty(); }
    const std::string& Problem() const { return m_Problem; }

private:
    DBLoadWatch* m_Outer;
    std::string m_Problem;
    static inline DBLoadWatch* s_Current = nullptr;
};

} // namespace game
