#pragma once
// The style-and-weather controller of a battle scene. It holds the scene's three style presets (by
// SceneStyle) and its weather presets (one per level, level 1 first), applies a style by enum or by
// preset, the weather by level or a preset given by code, and runs the lightning flashes with their
// thunder each frame. Followers hear of a style change (SceneStyleChangeEvent), a snowy weather
// (SnowEvent) and a hurricane weather (FuracanEvent). History() records what was asked for, in order.
//
// There is one scene particle at a time, shared by every setting: a preset's particle replaces the one
// in force, 10 units in front of the main camera.
//
// Authored fields: "sceneStyle", "styleScenes" and "weathers" (preset asset paths), "weatherLevel" (1),
// "weatherStart", "addWeatherFlash", "ThunderSoundsId" ([11020, 11021, 11022]), "playerPosTest" (an
// object path from the scene's root, optional).
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/HandlerList.h"
#include "engine/core/Ref.h"
#include "game/data/sceneconfig/IStyleScene.h"
#include "game/data/sceneconfig/IWeather.h"
#include "game/data/sceneconfig/SceneStyle.h"

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class IVcamSetting;
class IMainUIAmbient;
// A virtual-camera preset named by a scene, read as the look presets are (throws naming its path).
std::shared_ptr<const IVcamSetting> LoadVcamPreset(const std::string& assetPath);
// A style preset and a chapter-map colour preset named by a scene, read the same way.
std::shared_ptr<const IStyleScene> LoadStylePreset(const std::string& assetPath);
std::shared_ptr<const IMainUIAmbient> LoadAmbientPreset(const std::string& assetPath);

class StyleScenesSetting : public engine::Behaviour {
public:
    struct Applied {
        enum class Kind { StyleByEnum, StyleObject, WeatherObject } kind = Kind::StyleByEnum;
        SceneStyle style = SceneStyle::Daytime;
        int weatherLevel = 1;
        std::shared_ptr<const IStyleScene> styleObject;
        std::shared_ptr<const IWeather> weatherObject;
        bool weatherStart = false;
        bool weatherFlash = false;
    };

    StyleScenesSetting() = default;
    StyleScenesSetting(const StyleScenesSetting& other);

    // Applies a style preset (none: nothing); a night-light style tells the followers Night.
    void SetSceneStyle(const std::shared_ptr<const IStyleScene>& style);
    // Applies the preset of the style (three presets, or the custom style when there are none), tells
    // the followers and applies the weather again.
    void SetSceneStyle(SceneStyle style);
    // Sets the custom weather and applies it, or (none) the weather by level.
    void SetIWeather(const std::shared_ptr<const IWeather>& weather);
    // Starts a weather preset (none: nothing); without a particle it ends again at once.
    void SetSceneWeather(const std::shared_ptr<const IWeather>& weather);
    // The weather by level (the argument is not used).
    void SetSceneWeather(int level);

    bool GetWeatherStart() const { return weatherStart; }
    void SetWeatherStart(bool on) { weatherStart = on; }
    void SetWeatherFlash(bool on) { addWeatherFlash = on; }
    void SetWeatherLevel(int level) { weatherLevel = level; }

    // The scene particle in force, or null.
    static engine::ParticleSystem* SceneParticle();

    const std::vector<Applied>& History() const { return m_History; }
    // The style last applied, by its SceneStyle name (a preset outside the three by its asset path);
    // empty before any.
    const std::string& LastAppliedStyle() const { return m_LastAppliedStyle; }
    // Flashes started by this setting.
    int FlashesStarted() const { return m_Flashes; }

    void Load(const nlohmann::json& fields) override;
    void OnCreate() override;
    void OnFrameUpdate() override;

    SceneStyle sceneStyle = SceneStyle::Daytime;
    std::vector<std::shared_ptr<const IStyleScene>> styleScenes;
    std::vector<std::shared_ptr<const IWeather>> weathers;
    std::shared_ptr<const IStyleScene> CurrStyle;
    std::shared_ptr<const IWeather> CurrWeather;
    int weatherLevel = 1;
    int CurrentWeatherLevel = 1;
    bool weatherStart = false;
    bool addWeatherFlash = false;
    std::shared_ptr<const IStyleScene> customStyle;
    std::shared_ptr<const IWeather> customWeather;
    std::vector<int> ThunderSoundsId{11020, 11021, 11022};
    engine::Ref<engine::Transform> playerPosTest;
    bool endAddWeather = false;

    engine::HandlerList<SceneStyle> SceneStyleChangeEvent;
    engine::HandlerList<> SnowEvent;
    engine::HandlerList<> FuracanEvent;

private:
    void ApplyStyle(const IStyleScene& style);
    void StartWeather(const IWeather& weather);
    void EndWeather(const IWeather& weather);
    void WeatherByLevel();
    void ReplaceSceneParticle(const std::string& templatePath);
    void PlayThunderSound();

    std::vector<Applied> m_History;
    std::string m_LastAppliedStyle;
    std::string m_PlayerPosTestPath;
    int m_Flashes = 0;
};

} // namespace game
