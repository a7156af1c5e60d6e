/*
 * Keeps a play flag and an alpha that two keys drive. Play resets the alpha and cancels a running
 * fade, Stop only starts one, and Fade, run after the keys each frame, carries it to the end.
 */
#include "game/debug/TestParticalSystemFadeOut.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Time.h"
#include "framework/Log.h"

namespace game {

void TestParticalSystemFadeOut::Play() {
    m_Playing = true;
    m_Fading = false;
    m_Alpha = 1.f;
}

void TestParticalSystemFadeOut::Stop() {
    fw::Log::Info("停止粒子！");
    m_Fading = true;
}

void TestParticalSystemFadeOut::Fade(float deltaTime) {
    if (!m_Fading) return;
    // A 0.03 s frame takes off 0.1; the clamp keeps the alpha from going negative.
    m_Alpha = std::max(0.f, m_Alpha - deltaTime / FadeSeconds);
    if (m_Alpha <= 0.f) {
        m_Fading = false;
        m_Playing = false;
    }
}

void TestParticalSystemFadeOut::OnFrameUpdate() {
    if (engine::Input* input = engine::Input::Current()) {
        if (input->KeyPressed("P")) Play();
        if (input->KeyPressed("S")) Stop();
    }
    Fade(engine::Time::DeltaTime());
}

} // namespace game
