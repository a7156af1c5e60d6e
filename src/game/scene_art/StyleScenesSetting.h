#pragma once
// The style-and-weather controller of a battle scene: its look (a style preset chosen by enum, or a
// style object) and its weather (a weather object, its start and lightning switches). The look itself is
// drawn by the renderer from these values; History() records what was applied, in order.
//
// Weather objects that start and end by themselves wait while a skill's time stop runs; that timing
// comes with the weather presets.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "game/data/sceneconfig/IStyleScene.h"
#include "game/data/sceneconfig/IWeather.h"
#include "game/data/sceneconfig/SceneStyle.h"
#include "game/data/sceneconfig/WEATHERLEVEL.h"

namespace game {

class StyleScenesSetting : public engine::Behaviour {
public:
    struct Applied {
        enum class Kind { StyleByEnum, StyleObject, WeatherObject } kind = Kind::StyleByEnum;
        SceneStyle style = SceneStyle::Daytime;
        WEATHERLEVEL weatherLevel = WEATHERLEVEL::小雨;
        std::shared_ptr<const IStyleScene> styleObject;
        std::shared_ptr<const IWeather> weatherObject;
        bool weatherStart = false;
        bool weatherFlash = false;
    };

    StyleScenesSetting() = default;
    StyleScenesSetting(const StyleScenesSetting& other) = default;

    // Applies the preset of the style (at the current weather level).
    void SetSceneStyle(SceneStyle style);
    // Applies a style object (none: nothing).
    void SetSceneStyle(const std::shared_ptr<const IStyleScene>& style);
    // Applies a weather object with the current start and lightning switches (none: nothing).
    void SetIWeather(const std::shared_ptr<const IWeather>& weather);

    const std::vector<Applied>& History() const { return m_History; }
    const std::shared_ptr<const IStyleScene>& CurrentStyleObject() const { return m_StyleObject; }
    const std::shared_ptr<const IWeather>& CurrentWeather() const { return m_Weather; }

    void Load(const nlohmann::json& fields) override;

    SceneStyle sceneStyle = SceneStyle::Daytime;
    WEATHERLEVEL weatherLevel = WEATHERLEVEL::小雨;
    bool weatherStart = false;
    bool addWeatherFlash = false;

private:
    std::vector<Applied> m_History;
    std::shared_ptr<const IStyleScene> m_StyleObject;
    std::shared_ptr<const IWeather> m_Weather;
};

} // namespace game
