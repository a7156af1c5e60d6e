#pragma once
// Quality test: six 200 by 100 buttons "Level1" to "Level6" set the quality level 1 to 6, applying the
// expensive changes too. The desktop window draws the buttons; here they are pressed by number.
#include "engine/Behaviour.h"

namespace game {

class TestQuality : public engine::Behaviour {
public:
    static constexpr int LevelCount = 6;
    // Levels outside 1 to 6 are not buttons and change nothing.
    bool PressLevel(int level) {
        if (level < 1 || level > LevelCount) return false;
        m_QualityLevel = level;
        m_ApplyExpensiveChanges = true;
        return true;
    }

    int m_QualityLevel = 0;
    bool m_ApplyExpensiveChanges = false;
};

} // namespace game
