#pragma once
// Particle fade test: P plays the particles; S logs "停止粒子！" and fades their colour out over 0.3
// seconds.
#include "engine/Behaviour.h"

namespace game {

class TestParticalSystemFadeOut : public engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.3f;

    void OnFrameUpdate() override;
    void Play();
    void Stop();
    // Advances the fade by deltaTime.
    void Fade(float deltaTime);

    bool m_Playing = false;
    bool m_Fading = false;
    float m_Alpha = 1.f;
};

} // namespace game
