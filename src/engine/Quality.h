#pragma once
// The engine's quality levels: the game picks one of the authored levels by index. Headless there are
// no render settings behind the levels; the current index and each change are kept for what reads
// them. One set per engine.
#include <vector>

namespace engine {

class Quality {
public:
    struct Change {
        int index = 0;
        bool applyExpensiveChanges = false;
        bool operator==(const Change&) const = default;
    };

    // Makes level `index` the current one; applyExpensiveChanges also applies the settings that cost a
    // pause (anti-aliasing and the like).
    static void SetLevel(int index, bool applyExpensiveChanges);
    // The current engine's level index (the first level, 0, until a change).
    static int GetLevel();
    // The current engine's changes, in call order (empty without an engine).
    static const std::vector<Change>& Changes();

    // The engine's own record.
    void Record(Change change) {
        m_Level = change.index;
        m_Changes.push_back(change);
    }
    int Level() const { return m_Level; }
    const std::vector<Change>& RecordedChanges() const { return m_Changes; }

private:
    int m_Level = 0;
    std::vector<Change> m_Changes;
};

} // namespace engine
