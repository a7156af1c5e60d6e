#pragma once
// A weather preset: fog, wind, snow, rain, flow map, lightning flashes and monster brightness.
#include "game/data/sceneconfig/ScenePreset.h"

namespace game {

class IWeather final : public ScenePreset {
public:
    static constexpr std::string_view Class = "IWeather";
    using ScenePreset::ScenePreset;
    std::string_view ClassName() const override { return Class; }
};

} // namespace game
