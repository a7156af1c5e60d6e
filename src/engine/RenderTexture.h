#pragma once
// A render texture as a record: its name, size and how it is stored and sampled. Nothing is rendered;
// shader globals and material textures name it by its name. Headless, its image is a text naming what
// was drawn into it (a camera's frame, or a shader over another image; empty: black), so tests follow an
// image through a chain of copies (engine::Graphics::Blit).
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
    bool hidden = false; // kept out of the scene and never saved
    std::string image;
};

} // namespace engine
