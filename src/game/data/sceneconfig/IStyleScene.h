#pragma once
// A scene-style preset: fog and height fog, wind, the main light and the flat ambient colour, the neon
// and night-light switches, the camera background, greying, and the brightness of monsters and effects.
// The scene art applies it (its render state is written there, not here).
#include "game/data/sceneconfig/ScenePreset.h"

namespace game {

// lightColor's alpha doubles as the main light's shadow strength; lightDir holds Euler angles.
#define GAME_ISTYLESCENE_MEMBERS(X)                                                                          \
    X(bool, isFog)                                                                                           \
    X(float, fogRange)                                                                                       \
    X(std::string, fogGradientMap)                                                                           \
    X(std::string, heightFogTexture)                                                                         \
    X(engine::Vector4, heightFogTile)                                                                        \
    X(float, heightFogLum)                                                                                   \
    X(engine::Color, heightFogColor)                                                                         \
    X(std::string, windNoise)                                                                                \
    X(engine::Vector3, windDir)                                                                              \
    X(float, windPow)                                                                                        \
    X(std::string, sceneParticle)                                                                            \
    X(bool, isActiveSFX)                                                                                     \
    X(engine::Color, lightColor)                                                                             \
    X(engine::Color, ambientColor)                                                                           \
    X(float, lightIntensity)                                                                                 \
    X(engine::Vector3, lightDir)                                                                             \
    X(bool, isNeon)                                                                                          \
    X(bool, lightSwitch)                                                                                     \
    X(engine::Color, cameraCol)                                                                              \
    X(float, gray)                                                                                           \
    X(float, monsterBrightness)                                                                              \
    X(float, effectBrightness)                                                                               \
    X(bool, onHotDistrot)

class IStyleScene final : public ScenePreset {
public:
    static constexpr std::string_view Class = "IStyleScene";
    using ScenePreset::ScenePreset;
    std::string_view ClassName() const override { return Class; }

    GAME_PRESET_MEMBERS(GAME_ISTYLESCENE_MEMBERS, IStyleScene)
};

} // namespace game
