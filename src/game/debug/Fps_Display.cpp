/*
 * Averages the frame rate over short windows of unscaled time, so the game's time scale does not
 * distort it.
 */
#include "game/debug/Fps_Display.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Time.h"

namespace game {

void Fps_Display::Load(const nlohmann::json& fields) {
    bOpenFPSDisplay = fields.value("bOpenFPSDisplay", bOpenFPSDisplay);
    fontSize = fields.value("fontSize", fontSize);
}

void Fps_Display::OnFrameUpdate() {
    Tick(engine::Time::UnscaledDeltaTime());
}

void Fps_Display::Tick(float realDeltaTime) {
    if (!bOpenFPSDisplay) return;
    ++m_Frames;
    m_Elapsed += realDeltaTime;
    if (m_Elapsed >= UpdateInterval) {
        // Four frames of 0.03 s reach 0.12 s and give 4 / 0.12 = 33.3. The threshold keeps the
        // divisor above zero.
        m_FPS = float(m_Frames) / m_Elapsed;
        m_Frames = 0;
        m_Elapsed = 0.f;
    }
}

std::string Fps_Display::Text() const {
    return fmt::format("FPS：{:.1f}", m_FPS);
}

} // namespace game
