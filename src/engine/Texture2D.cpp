#include "engine/Texture2D.h"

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

} // namespace engine
