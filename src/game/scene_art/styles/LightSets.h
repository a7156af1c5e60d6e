#pragma once
// Point lights fed to the shaders as global arrays of ten ("_LitCount", "_LitPosList" with each light's
// world position and its tag's shake strength, "_LitColList" with its colour and range), and the neon
// lights of night scenes. A set always uploads (MultiLitsSet), or only at night: following the battle
// scene's style (MultiLitsContainer) or the menu's (MainUIMultiLits). A set holds at most ten lights.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/data/sceneconfig/SceneStyle.h"

namespace engine {
class Light;
class Transform;
} // namespace engine

namespace game {

class MainUISceneSetting;
class StyleScenesSetting;

// Marks a point light of a set. Authored: "shakeStrength" (0.5).
class MultiLitsTag : public engine::Behaviour {
public:
    MultiLitsTag() = default;
    MultiLitsTag(const MultiLitsTag&) = default;

    void Load(const nlohmann::json& fields) override;

    float shakeStrength = 0.5f;
};

// What the three sets share: the point lights named by "pointLits" (object paths, each carrying a light
// and a MultiLitsTag), gathered when the set starts, and their upload.
class PointLightSet : public engine::Behaviour {
public:
    static constexpr int MaxLights = 10;

    void Load(const nlohmann::json& fields) override;
    // Sends the lights to the shaders (nothing without lights).
    void Upload() const;
    int LightCount() const { return static_cast<int>(m_Points.size()); }

    // Authored paths of the lights, and the lights themselves once gathered (a caller may set them).
    std::vector<std::string> pointLitPaths;
    std::vector<engine::Ref<engine::Transform>> pointLits;

protected:
    PointLightSet() = default;
    PointLightSet(const PointLightSet& other)
        : engine::Behaviour(other), pointLitPaths(other.pointLitPaths), pointLits(other.pointLits) {}
    // Finds the authored lights (when none were given) and their lights and tags.
    void Gather();

private:
    struct Point {
        engine::Ref<engine::Transform> transform;
        engine::Ref<engine::Light> light;
        engine::Ref<MultiLitsTag> tag;
    };
    std::vector<Point> m_Points;
};

class MultiLitsSet : public PointLightSet {
public:
    MultiLitsSet() = default;
    MultiLitsSet(const MultiLitsSet&) = default;

    void OnStart() override { Gather(); }
    void OnPhysicsStep() override { Upload(); }
};

// Uploads while the battle scene's style is night: the style Night, or a style preset with its night
// lights on.
class MultiLitsContainer : public PointLightSet {
public:
    MultiLitsContainer() = default;
    MultiLitsContainer(const MultiLitsContainer& other) : PointLightSet(other) {}

    void OnStart() override;
    void OnDestroy() override;
    void OnPhysicsStep() override {
        if (isNight) Upload();
    }

    bool isNight = false;

private:
    engine::Ref<StyleScenesSetting> m_Setting;
    engine::HandlerList<SceneStyle>::Id m_Handler = 0;
};

// Uploads while the menu's style is Night (the style in force when it starts, then each change).
class MainUIMultiLits : public PointLightSet {
public:
    MainUIMultiLits() = default;
    MainUIMultiLits(const MainUIMultiLits& other) : PointLightSet(other) {}

    void OnStart() override;
    void OnDestroy() override;
    void OnPhysicsStep() override {
        if (isNight) Upload();
    }

    bool isNight = false;

private:
    engine::Ref<MainUISceneSetting> m_Setting;
    engine::HandlerList<SceneStyle>::Id m_Handler = 0;
};

// A neon light of a battle scene: at night it blinks off for 0.2 s of every 3 s and flickers for 0.3 s
// of every 5 s ("_neonTimeA", "_neonTimeB"), its colour the colour it started with times their sum
// (at most 1.25), counted from the scene's load.
class NeonLightColControl : public engine::Behaviour {
public:
    NeonLightColControl() = default;
    NeonLightColControl(const NeonLightColControl&) : engine::Behaviour() {}

    void OnStart() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    bool isNight = false;

private:
    engine::Ref<engine::Light> m_Light;
    engine::Color m_StartColor;
    engine::Ref<StyleScenesSetting> m_Setting;
    engine::HandlerList<SceneStyle>::Id m_Handler = 0;
};

} // namespace game
