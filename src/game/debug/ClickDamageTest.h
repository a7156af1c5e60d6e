#pragma once
// Click damage test: a click that hits an object with damage control deals 20 damage and flashes its
// "_Brightness" from 10 down by 1 per frame.
#include "engine/Behaviour.h"

namespace game {

class ClickDamageTest : public engine::Behaviour {
public:
    static constexpr int ClickDamage = 20;
    static constexpr float FlashStart = 10.f;

    // A click hit this object.
    void Hit() {
        m_TotalDamage += ClickDamage;
        m_Brightness = FlashStart;
    }
    void OnFrameUpdate() override { FadeStep(); }
    void FadeStep() {
        if (m_Brightness > 0.f) m_Brightness = m_Brightness > 1.f ? m_Brightness - 1.f : 0.f;
    }

    int m_TotalDamage = 0;
    float m_Brightness = 0.f;
};

} // namespace game
