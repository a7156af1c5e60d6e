#pragma once
// A texture as a recorder: its size, pixel format, filter and mipmap choice, the raw bytes it was given
// and how often it was uploaded (Apply). Nothing is drawn headless; the bytes are kept as they are.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class TextureFormat {
    RGBA32,   // 8 bits per channel, 4 bytes a pixel
    RGBAHalf, // half floats, 8 bytes a pixel
};

enum class FilterMode { Point, Bilinear, Trilinear };

const char* TextureFormatName(TextureFormat format);

class Texture2D {
public:
    // A texture without mipmaps (mipChain false) or with its full chain.
    Texture2D(int width, int height, TextureFormat format, bool mipChain);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    TextureFormat Format() const { return m_Format; }
    bool HasMipmaps() const { return m_MipChain; }

    FilterMode Filter() const { return m_Filter; }
    void SetFilter(FilterMode filter) { m_Filter = filter; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // The pixel data, taken as it is (its length is not checked against the size and format).
    void LoadRawTextureData(std::vector<uint8_t> bytes) { m_Raw = std::move(bytes); }
    const std::vector<uint8_t>& RawTextureData() const { return m_Raw; }

    // The colour of pixel (x, y) of an RGBA32 texture, each coordinate clamped to the texture; black
    // for a pixel its data does not hold (or another format).
    Color GetPixel(int x, int y) const;

    // Uploads the pixel data; counted.
    void Apply() { ++m_ApplyCount; }
    int ApplyCount() const { return m_ApplyCount; }

private:
    int m_Width;
    int m_Height;
    TextureFormat m_Format;
    bool m_MipChain;
    FilterMode m_Filter = FilterMode::Bilinear;
    std::string m_Name;
    std::vector<uint8_t> m_Raw;
    int m_ApplyCount = 0;
};

} // namespace engine
