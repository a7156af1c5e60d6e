#pragma once
// A chapter-map colour preset: the colours the map's light, ambient, fog, shader colours, backgrounds
// and chapter text ease toward, and how fast. The scene art eases the map toward it every frame.
#include "game/data/sceneconfig/ScenePreset.h"

namespace game {

// ambientColor is an HDR colour (its parts may exceed 1).
#define GAME_IMAINUIAMBIENT_MEMBERS(X)                                                                       \
    X(engine::Color, lightCol)                                                                               \
    X(engine::Color, addLightCol)                                                                            \
    X(engine::Color, baseCol)                                                                                \
    X(engine::Color, maskCol)                                                                                \
    X(engine::Color, fogCol)                                                                                 \
    X(engine::Color, backgroundCol)                                                                          \
    X(engine::Color, backgroundColB)                                                                         \
    X(engine::Color, textCol)                                                                                \
    X(engine::Color, ambientColor)                                                                           \
    X(engine::Color, pathCol)                                                                                \
    X(float, switchSpeed)

class IMainUIAmbient final : public ScenePreset {
public:
    static constexpr std::string_view Class = "IMainUIAmbient";
    using ScenePreset::ScenePreset;
    std::string_view ClassName() const override { return Class; }

    GAME_PRESET_MEMBERS(GAME_IMAINUIAMBIENT_MEMBERS, IMainUIAmbient)
};

} // namespace game
