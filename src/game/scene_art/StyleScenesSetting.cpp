#include "game/scene_art/StyleScenesSetting.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/core/EnumTraits.h"

namespace game {

void StyleScenesSetting::SetSceneStyle(SceneStyle style) {
    sceneStyle = style;
    Applied applied;
    applied.kind = Applied::Kind::StyleByEnum;
    applied.style = style;
    applied.weatherLevel = weatherLevel;
    m_History.push_back(std::move(applied));
}

void StyleScenesSetting::SetSceneStyle(const std::shared_ptr<const IStyleScene>& style) {
    if (!style) return;
    m_StyleObject = style;
    Applied applied;
    applied.kind = Applied::Kind::StyleObject;
    applied.styleObject = style;
    m_History.push_back(std::move(applied));
}

void StyleScenesSetting::SetIWeather(const std::shared_ptr<const IWeather>& weather) {
    if (!weather) return;
    m_Weather = weather;
    Applied applied;
    applied.kind = Applied::Kind::WeatherObject;
    applied.weatherObject = weather;
    applied.weatherStart = weatherStart;
    applied.weatherFlash = addWeatherFlash;
    m_History.push_back(std::move(applied));
}

void StyleScenesSetting::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto it = fields.find("sceneStyle"); it != fields.end() && !it->is_null()) {
        if (!it->is_string()) throw std::runtime_error("'sceneStyle' must be Daytime, Dusk or Night");
        auto style = engine::TryParseEnum<SceneStyle>(it->get<std::string>());
        if (!style) throw std::runtime_error("'sceneStyle' must be Daytime, Dusk or Night");
        sceneStyle = *style;
    }
    engine::content::ReadIf(fields, "weatherStart", weatherStart, engine::content::ReadBool);
    engine::content::ReadIf(fields, "addWeatherFlash", addWeatherFlash, engine::content::ReadBool);
}

} // namespace game
