#include "render/Palette.h"

#include <algorithm>

namespace render {

namespace {

struct LayerColourEntry {
    std::string_view layer;
    Rgba colour;
};

// The layers the start scene names for what moves in a battle; the first entry is the fallback.
constexpr LayerColourEntry kLayerColours[] = {
    {"Default", Hex(0x9ca3af)},      {"Player", Hex(0x22c55e)}, {"Enemy", Hex(0xef4444)},
    {"Elite", Hex(0xf97316)},        {"Boss", Hex(0xc084fc)},   {"Bullet", Hex(0xfde047)},
    {"EnvRigidbody", Hex(0xb45309)}, {"Water", Hex(0x3b82f6)},  {"UIModel", Hex(0x2dd4bf)},
};

} // namespace

Rgba LayerColour(std::string_view layerName) {
    for (const LayerColourEntry& e : kLayerColours)
        if (e.layer == layerName) return e.colour;
    return kLayerColours[0].colour;
}

Rgba Grayed(Rgba c) {
    const int luma = (c.r * 299 + c.g * 587 + c.b * 114) / 1000;
    const auto v = static_cast<uint8_t>(std::clamp(luma, 0, 255));
    return {v, v, v, c.a};
}

Rgba Faded(Rgba c, float alpha) {
    const float a = std::clamp(alpha, 0.f, 1.f) * static_cast<float>(c.a);
    return c.WithAlpha(static_cast<uint8_t>(a + 0.5f));
}

} // namespace render
