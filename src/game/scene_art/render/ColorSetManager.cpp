/*
 * Eases one colour towards another by covering a share of the remaining gap on each call, with a
 * snap that ends the approach.
 */
#include "game/scene_art/render/ColorSetManager.h"

#include <cmath>

#include "engine/Time.h"

namespace game {

ColorSetManager& ColorSetManager::Instance() {
    static ColorSetManager instance;
    return instance;
}

engine::Color ColorSetManager::SetColor(const engine::Color& srcCol, const engine::Color& dstCol,
                                        float speed) const {
    if (srcCol == dstCol) return srcCol;
    const engine::Color c = engine::Color::Lerp(srcCol, dstCol, engine::Time::DeltaTime() * speed);
    // Blending by a share of the gap only nears the target. With speed 5 and a 0.02 s frame, red
    // going from 0 to 1 becomes 0.1, then 0.19; the snap finishes it.
    return ColorContrast(c, dstCol, SnapContrast) ? dstCol : c;
}

bool ColorSetManager::ColorContrast(const engine::Color& colorA, const engine::Color& colorB,
                                    float contrastVal) {
    return std::fabs(colorA.r - colorB.r) <= contrastVal && std::fabs(colorA.g - colorB.g) <= contrastVal &&
           std::fabs(colorA.b - colorB.b) <= contrastVal;
}

} // namespace game
