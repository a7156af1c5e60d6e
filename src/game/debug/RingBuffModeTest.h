#pragma once
// Ring effect test: a click on an object tagged "Player" moves its particle effect there and plays it.
#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class RingBuffModeTest : public engine::Behaviour {
public:
    static constexpr const char* PlayerTag = "Player";

    void ClickedPlayer(const engine::Vector3& position) {
        m_EffectPosition = position;
        ++m_PlayCount;
    }

    engine::Vector3 m_EffectPosition;
    int m_PlayCount = 0;
};

} // namespace game
