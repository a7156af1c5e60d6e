#pragma once
// The colours of the schematic the window draws: the background, the ground and its obstacles, the
// fighters by layer, skill areas, pickups, trigger volumes, scene points, navigation areas, the bars over
// objects, the UI objects by kind and the overlays.
#include <cstdint>
#include <string_view>

namespace render {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Rgba&) const = default;
    constexpr Rgba WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
};

constexpr Rgba Hex(uint32_t rgb, uint8_t alpha = 255) {
    return {uint8_t((rgb >> 16) & 0xff), uint8_t((rgb >> 8) & 0xff), uint8_t(rgb & 0xff), alpha};
}

namespace palette {
inline constexpr Rgba Background = Hex(0x1b1f24); // the world behind everything
inline constexpr Rgba Letterbox = Hex(0x0b0d10);  // the window outside the game's screen
inline constexpr Rgba Ground = Hex(0x2b3a2e);     // the battle ground
inline constexpr Rgba GroundEdge = Hex(0x4b6350);
inline constexpr Rgba GroundGrid = Hex(0x3a4d3e);
inline constexpr Rgba Obstacle = Hex(0x78716c, 230);
inline constexpr Rgba FighterEdge = Hex(0x0b0d10, 200);
inline constexpr Rgba SkillArea = Hex(0xfde047);
inline constexpr Rgba Pickup = Hex(0x22d3ee);
inline constexpr Rgba Trigger = Hex(0x38bdf8);
inline constexpr Rgba TriggerFill = Hex(0x38bdf8, 36);
inline constexpr Rgba Point = Hex(0xf472b6);
inline constexpr Rgba PointName = Hex(0xf9a8d4, 200);
inline constexpr Rgba Navigation = Hex(0x84cc16, 200);
inline constexpr Rgba Line = Hex(0xfb923c);  // a line renderer's polyline
inline constexpr Rgba Model = Hex(0xe879f9); // a model a timeline shows
inline constexpr Rgba BarPlate = Hex(0x000000, 200);
inline constexpr Rgba BarHealth = Hex(0x4ade80);
inline constexpr Rgba BarShield = Hex(0xe0f2fe);
inline constexpr Rgba Label = Hex(0xe5e7eb);
inline constexpr Rgba LabelPlate = Hex(0x000000, 150);

inline constexpr Rgba UiEdge = Hex(0x64748b, 150); // components and text boxes
inline constexpr Rgba UiImage = Hex(0x334155);
inline constexpr Rgba UiImageEdge = Hex(0x64748b);
inline constexpr Rgba UiImageName = Hex(0x94a3b8);
inline constexpr Rgba UiText = Hex(0xf1f5f9);
inline constexpr Rgba UiProgress = Hex(0x22c55e); // a progress bar's fill
inline constexpr Rgba UiButton = Hex(0x1d4ed8);
inline constexpr Rgba UiButtonEdge = Hex(0x93c5fd);
inline constexpr Rgba UiButtonTitle = Hex(0xffffff);
inline constexpr Rgba UiGraph = Hex(0xa78bfa);
inline constexpr Rgba UiList = Hex(0x2dd4bf);
inline constexpr Rgba UiLoader = Hex(0xfbbf24);

inline constexpr Rgba OverlayPlate = Hex(0x000000, 185);
inline constexpr Rgba OverlayText = Hex(0xd1d5db);
inline constexpr Rgba OverlayWarning = Hex(0xfbbf24);
inline constexpr Rgba OverlayError = Hex(0xf87171);
inline constexpr Rgba Paused = Hex(0xfacc15);
} // namespace palette

// The colour of a world object by the name of its layer: heroes, enemies, elites, bosses and bullets
// each have their own; any other layer gets the default grey.
Rgba LayerColour(std::string_view layerName);
// The grey of the same lightness (grayed UI objects).
Rgba Grayed(Rgba colour);
// The colour with its alpha multiplied by `alpha` (0..1).
Rgba Faded(Rgba colour, float alpha);

} // namespace render
