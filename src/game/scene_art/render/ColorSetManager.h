#pragma once
// The colour approach the menu looks ease their colours with: each call moves a colour from where it
// is towards its target by the frame time times a speed, and lands on the target once red, green and
// blue are all within 0.01 of it. It holds no state.
#include "engine/math/Color.h"

namespace game {

class ColorSetManager {
public:
    static constexpr float SnapContrast = 0.01f;

    static ColorSetManager& Instance();

    // The next colour on the way from src to dst: src when it already equals dst, else the blend by
    // frame time x speed, or dst itself once that blend is within SnapContrast of it.
    engine::Color SetColor(const engine::Color& srcCol, const engine::Color& dstCol, float speed) const;
    // Whether red, green and blue differ by at most contrastVal each (alpha is not compared).
    static bool ColorContrast(const engine::Color& colorA, const engine::Color& colorB, float contrastVal);
};

} // namespace game
