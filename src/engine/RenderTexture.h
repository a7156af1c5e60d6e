#pragma once
// A render texture as a record: its name, size and how it is stored and sampled. Nothing is rendered;
// shader globals and material textures name it by its name.
#include <memory>
#include <string>

#include "engine/Texture2D.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, R8, RGB111110Float, DefaultHDR };
enum class TextureWrapMode { Repeat, Clamp };

struct RenderTexture {
    std::string name;
    int width = 0;
    int height = 0;
    int depth = 0; // bits of the depth buffer; 0 for none
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
    int antiAliasing = 1; // samples per pixel
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
};

} // namespace engine
