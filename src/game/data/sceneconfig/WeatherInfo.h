#pragma once
// The look and weather of a battle scene: a style and a weather level used when no preset applies,
// or a style preset and a weather preset with the weather-start and lightning switches.
#include <memory>

#include "game/data/sceneconfig/IStyleScene.h"
#include "game/data/sceneconfig/IWeather.h"
#include "game/data/sceneconfig/SceneStyle.h"
#include "game/data/sceneconfig/WEATHERLEVEL.h"

namespace game {

class WeatherInfo {
public:
    SceneStyle artType = SceneStyle::Daytime;
    bool openWeather = false;
    WEATHERLEVEL weatherLevel = WEATHERLEVEL::小雨;
    bool isOpenThunder = false;
    std::shared_ptr<const IStyleScene> styleScene;
    std::shared_ptr<const IWeather> iWeather;

    // Copies the six settings of another look into this one (the presets stay shared).
    void LoadInfo(const WeatherInfo& info) { *this = info; }
    // A new look with this look's six settings.
    WeatherInfo SaveInfo() const { return *this; }

    bool HasPreset() const { return styleScene != nullptr || iWeather != nullptr; }

    template <class V> void Visit(V& v) {
        v("artType", artType);
        v("openWeather", openWeather);
        v("weatherLevel", weatherLevel);
        v("isOpenThunder", isOpenThunder);
        v("styleScene", styleScene);
        v("iWeather", iWeather);
    }
    bool operator==(const WeatherInfo&) const = default;
};

} // namespace game
