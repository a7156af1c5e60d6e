#pragma once
// A weather preset: fog and height fog, wind, snow, rain, the flow map, lightning flashes (their pause
// bounds in seconds) and monster brightness. The scene art starts and ends it.
#include "game/data/sceneconfig/ScenePreset.h"

namespace game {

// heightFogRange also makes applying the weather raise the scene's hurricane event; timeRange holds
// the lower and upper bound of the pause between two flashes.
#define GAME_IWEATHER_MEMBERS(X)                                                                             \
    X(bool, isFog)                                                                                           \
    X(float, fogRange)                                                                                       \
    X(std::string, fogGradientMap)                                                                           \
    X(std::string, heightFogTexture)                                                                         \
    X(engine::Vector4, heightFogTile)                                                                        \
    X(float, heightFogLum)                                                                                   \
    X(engine::Color, heightFogColor)                                                                         \
    X(bool, heightFogRange)                                                                                  \
    X(engine::Vector3, windDir)                                                                              \
    X(float, windPow)                                                                                        \
    X(std::string, weatherParticle)                                                                          \
    X(bool, isSnow)                                                                                          \
    X(engine::Color, snowColor)                                                                              \
    X(float, snowIntensity)                                                                                  \
    X(std::string, snowNoise)                                                                                \
    X(bool, isRain)                                                                                          \
    X(bool, isFlowMap)                                                                                       \
    X(bool, isFlash)                                                                                         \
    X(engine::Vector2, timeRange)                                                                            \
    X(float, monsterBrightness)

class IWeather final : public ScenePreset {
public:
    static constexpr std::string_view Class = "IWeather";
    using ScenePreset::ScenePreset;
    std::string_view ClassName() const override { return Class; }

    GAME_PRESET_MEMBERS(GAME_IWEATHER_MEMBERS, IWeather)
};

} // namespace game
