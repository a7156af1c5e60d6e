#pragma once
// Shooting look test: sets the animator flag "IsAttack"; a press plays its particles and draws a line
// to its target, a release collapses the line.
#include "engine/Behaviour.h"

namespace game {

class ShotTest : public engine::Behaviour {
public:
    void OnStart() override;
    void Press() {
        ++m_Shots;
        m_LineShown = true;
    }
    void Release() { m_LineShown = false; }

    int m_Shots = 0;
    bool m_LineShown = false;
};

} // namespace game
