#pragma once
// The looks of the menu, recruitment and room scenes: the menu's style switch with three style presets
// (daytime, dusk, night) and the followers that read its style every frame (the sun's direction, the
// skybox, particle tags shown per style), the world bend, the recruitment scene's style and look-at
// point, the room colours, the city pieces' simple light and the switch that clears the snow keyword.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/data/sceneconfig/IStyleScene.h"
#include "game/data/sceneconfig/SceneStyle.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

// The menu's style switch. The style is one value for the whole process (Daytime at first), kept
// across scene loads, so a menu loaded again shows the style it had. Applying presets needs exactly
// three (daytime, dusk, night); with another count the style is only told to the followers.
// Authored: "styleScenes" (style preset paths, in style order).
class MainUISceneSetting : public engine::Behaviour {
public:
    MainUISceneSetting() = default;
    MainUISceneSetting(const MainUISceneSetting& other)
        : engine::Behaviour(other), styleScenes(other.styleScenes) {}

    // Sets the process's style, tells the followers, and applies that style's preset (a value outside
    // the three applies the preset in force again).
    void SetSceneStyle(SceneStyle style);
    // The same, for editor bindings.
    void SetSceneStyle(int style) { SetSceneStyle(static_cast<SceneStyle>(style)); }

    void Load(const nlohmann::json& fields) override;
    void OnCreate() override;
    void OnStart() override;

    // The menu's style, read by the followers every frame.
    static SceneStyle sceneStyle;
    std::vector<std::shared_ptr<const IStyleScene>> styleScenes;
    std::shared_ptr<const IStyleScene> CurrStyle;
    engine::HandlerList<SceneStyle> SceneStyleChangeEvent;
};

// The sun of the menu: turned to `duskLightDir` while the menu is at dusk, else to `defaultLightDir`
// (Euler angles). Authored: "defaultLightDir", "duskLightDir".
class MainLightDir : public engine::Behaviour {
public:
    MainLightDir() = default;
    MainLightDir(const MainLightDir&) = default;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

    engine::Vector3 defaultLightDir;
    engine::Vector3 duskLightDir;
};

// The menu's sky: the main camera clears to the skybox, which follows the style. Nothing unless all
// three materials are set. Authored: "_sky_Morn", "_sky_Dusk", "_skyNight" (material paths).
class MainUISkyboxSetting : public engine::Behaviour {
public:
    MainUISkyboxSetting() = default;
    MainUISkyboxSetting(const MainUISkyboxSetting&) = default;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

    std::string _sky_Morn;
    std::string _sky_Dusk;
    std::string _skyNight;

private:
    bool Complete() const { return !_sky_Morn.empty() && !_sky_Dusk.empty() && !_skyNight.empty(); }

    // The three skies as the scene's render settings hold them (made at start, named for their paths):
    // the same material stays the skybox from frame to frame, so what is written on it stays.
    std::shared_ptr<engine::Material> m_Morn, m_Dusk, m_Night;
};

// A particle system shown only in one menu style: while the menu is in `_sceneStyle` its first mesh
// renderer below is on and the particles play; otherwise the particles stop, and once stopped the
// renderer goes off. Authored: "_sceneStyle" (Daytime, Dusk or Night).
class SceneStyleFXTag : public engine::Behaviour {
public:
    SceneStyleFXTag() = default;
    SceneStyleFXTag(const SceneStyleFXTag& other)
        : engine::Behaviour(other), _sceneStyle(other._sceneStyle) {}

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

    SceneStyle _sceneStyle = SceneStyle::Daytime;

private:
    engine::Ref<engine::ParticleSystem> m_Particles;
    engine::Ref<engine::MeshRenderer> m_Renderer;
};

// The world bend of the menu: while enabled, "BEND_ON" is on, the style fog off and "_Bend" the authored
// value (set again each frame unless it is all zero); disabled, "_Bend" is zero and the keyword stays.
// Authored: "bend" (4 numbers).
class MainUIGlobalSet : public engine::Behaviour {
public:
    MainUIGlobalSet() = default;
    MainUIGlobalSet(const MainUIGlobalSet&) = default;

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnFrameUpdate() override;
    void OnDisable() override;

    engine::Vector4 bend;
};

// The recruitment scene's look: its style preset, applied once, and "_Playerpos" at the look-at point
// (zero without one). Authored: "styleScene" (a style preset path), "lookatPoint" (an object path).
class LotterySceneSetting : public engine::Behaviour {
public:
    LotterySceneSetting() = default;
    LotterySceneSetting(const LotterySceneSetting& other)
        : engine::Behaviour(other), styleScene(other.styleScene), m_LookatPath(other.m_LookatPath) {}

    void Load(const nlohmann::json& fields) override;
    void OnCreate() override;
    void OnFrameUpdate() override;

    std::shared_ptr<const IStyleScene> styleScene;
    engine::Ref<engine::Transform> lookatPoint;

private:
    std::string m_LookatPath;
};

// The rooms' colours: when enabled, every material of every record gets "_RoomCol" = its colour and
// "_Room" = its area. A record's materials are those its renderers draw with.
// Authored: "roomDatas": [{"roomMats": [renderer object paths], "roomCol": [r,g,b,a], "roomArea": [4]}].
class RoomArtsSetting : public engine::Behaviour {
public:
    struct RoomData {
        std::vector<std::string> roomMats;
        engine::Color roomCol;
        engine::Vector4 roomArea;
    };

    RoomArtsSetting() = default;
    RoomArtsSetting(const RoomArtsSetting&) = default;

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;

    std::vector<RoomData> roomDatas;
};

// A city piece's simple light: each frame the mesh renderers below it get the per-renderer vector
// "_SimpleLight" = the light point's world position and the authored fourth part.
// Authored: "lightPos" (an object path), "simpleLight" (4 numbers).
class CityPrefabLightSet : public engine::Behaviour {
public:
    CityPrefabLightSet() = default;
    CityPrefabLightSet(const CityPrefabLightSet& other)
        : engine::Behaviour(other), simpleLight(other.simpleLight), m_LightPath(other.m_LightPath) {}

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

    engine::Ref<engine::Transform> lightPos;
    engine::Vector4 simpleLight;

private:
    std::string m_LightPath;
    std::vector<engine::Ref<engine::MeshRenderer>> m_Renderers;
};

// Switches the snow keyword "TOP_ON" off when it starts.
class MaterialTopInitial : public engine::Behaviour {
public:
    MaterialTopInitial() = default;
    MaterialTopInitial(const MaterialTopInitial&) = default;

    void OnStart() override;
};

} // namespace game
