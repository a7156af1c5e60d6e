/*
 * Works out one scale and the centring offsets in the constructor; the conversions only apply
 * them. They come in inverse pairs, so a change to one direction needs its match in the other.
 */
#include "render/ScreenFit.h"

#include <algorithm>

namespace render {

// Sizes below 1 count as 1, which keeps the scale above zero for the division in ToScreen.
ScreenFit::ScreenFit(int windowWidth, int windowHeight, int screenWidth, int screenHeight)
    : m_WindowWidth(std::max(1, windowWidth)), m_WindowHeight(std::max(1, windowHeight)),
      m_ScreenWidth(std::max(1, screenWidth)), m_ScreenHeight(std::max(1, screenHeight)) {
    const float sx = static_cast<float>(m_WindowWidth) / static_cast<float>(m_ScreenWidth);
    const float sy = static_cast<float>(m_WindowHeight) / static_cast<float>(m_ScreenHeight);
    // The smaller ratio lets both sides fit: 1080x1920 in a 1080x960 window gets 0.5, is 540 wide
    // and leaves 270 pixels at each side.
    m_Scale = std::min(sx, sy);
    m_OffsetX = (static_cast<float>(m_WindowWidth) - m_Scale * static_cast<float>(m_ScreenWidth)) * 0.5f;
    m_OffsetY = (static_cast<float>(m_WindowHeight) - m_Scale * static_cast<float>(m_ScreenHeight)) * 0.5f;
}

Point ScreenFit::FromScreen(float x, float y) const {
    return {m_OffsetX + x * m_Scale, m_OffsetY + (static_cast<float>(m_ScreenHeight) - y) * m_Scale};
}

Point ScreenFit::ToScreen(float x, float y) const {
    return {(x - m_OffsetX) / m_Scale, static_cast<float>(m_ScreenHeight) - (y - m_OffsetY) / m_Scale};
}

Point ScreenFit::FromStage(float x, float y, float stageScale) const {
    return {m_OffsetX + x * stageScale * m_Scale, m_OffsetY + y * stageScale * m_Scale};
}

Point ScreenFit::ToStage(float x, float y, float stageScale) const {
    const float k = stageScale * m_Scale;
    // A stage scale of zero has no inverse; the origin is returned instead.
    if (k <= 0.f) return {0.f, 0.f};
    return {(x - m_OffsetX) / k, (y - m_OffsetY) / k};
}

bool ScreenFit::OnScreen(float x, float y) const {
    return x >= m_OffsetX && y >= m_OffsetY && x < m_OffsetX + m_Scale * static_cast<float>(m_ScreenWidth) &&
           y < m_OffsetY + m_Scale * static_cast<float>(m_ScreenHeight);
}

} // namespace render
