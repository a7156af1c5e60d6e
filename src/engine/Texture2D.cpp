/*
 * Names the pixel formats and reads single pixels back from the stored bytes.
 */
#include "engine/Texture2D.h"

#include <algorithm>

namespace engine {

const char* TextureFormatName(TextureFormat format) {
    switch (format) {
    case TextureFormat::RGBA32:
        return "RGBA32";
    case TextureFormat::RGBAHalf:
        return "RGBAHalf";
    }
    return "?";
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : m_Width(width), m_Height(height), m_Format(format), m_MipChain(mipChain) {}

Color Texture2D::GetPixel(int x, int y) const {
    if (m_Format != TextureFormat::RGBA32 || m_Width <= 0 || m_Height <= 0) return Color(0.f, 0.f, 0.f, 1.f);
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    // Four bytes a pixel, row after row: at width 4, pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4;
    // The data may be shorter than the size implies, so the pixel's last byte is checked too.
    if (at + 4 > m_Raw.size()) return Color(0.f, 0.f, 0.f, 1.f);
    return Color32(m_Raw[at], m_Raw[at + 1], m_Raw[at + 2], m_Raw[at + 3]).ToColor();
}

} // namespace engine
