#pragma once
// The crate demo's score keeper (the object "BaseGame"): points and the timer a crate hit resets.
#include "engine/Behaviour.h"

namespace game {

class BaseGame : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "BaseGame";

    void AddPoint() {
        ++m_Points;
        m_Timer = 0.f;
    }
    void Tick(float deltaTime) { m_Timer += deltaTime; }

    int m_Points = 0;
    float m_Timer = 0.f;
};

} // namespace game
