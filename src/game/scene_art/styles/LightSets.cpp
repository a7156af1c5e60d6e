/*
 * Collects a scene's point lights once at start and copies their current state into global shader
 * arrays on physics steps, so lights may move or change colour while they run. Gather fills
 * m_Points and Upload reads it, so Gather has to come first. The night-only components keep an
 * isNight flag that a style event updates, and test it before each step's work. Their handlers
 * capture a bare this, which is why OnDestroy must unsubscribe them.
 */
#include "game/scene_art/styles/LightSets.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/ShaderGlobals.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/Log.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "game/scene_art/styles/LookObjects.h"
#include "game/scene_art/styles/MenuLooks.h"

namespace game {

namespace {

// Gives null both without a running engine and without such a component; callers then simply have
// no style to follow.
template <class T> T* FindInWorld() {
    engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->GetWorld().FindFirst<T>() : nullptr;
}

} // namespace

void MultiLitsTag::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "shakeStrength", shakeStrength, engine::content::ReadFloat);
}

// ---- PointLightSet ----

void PointLightSet::Load(const nlohmann::json& fields) {
    pointLitPaths = look::ReadPaths(fields, "pointLits");
}

void PointLightSet::Gather() {
    // References already set by a caller or carried over by a copy take precedence, and the paths
    // are then not looked up.
    if (pointLits.empty())
        for (const std::string& path : pointLitPaths) {
            engine::GameObject* found = look::FindNamed(GetGameObject(), path);
            if (found == nullptr)
                fw::Log::Error("point light " + path + " of " + GetGameObject().Name() +
                               " is not in the scene");
            else
                pointLits.emplace_back(&found->GetTransform());
        }
    // The shaders' arrays hold ten lights: the rest of a longer list is left out.
    if (pointLits.size() > static_cast<size_t>(MaxLights)) {
        fw::Log::Warning(GetGameObject().Name() + " names " + std::to_string(pointLits.size()) +
                         " point lights; only the first " + std::to_string(MaxLights) + " are lit");
        pointLits.resize(MaxLights);
    }
    // Rebuilt from empty so that a repeated call adds no duplicates. Null references are skipped,
    // so LightCount can be lower than the length of pointLits.
    m_Points.clear();
    for (const engine::Ref<engine::Transform>& ref : pointLits) {
        engine::Transform* t = ref.Get();
        if (t == nullptr) continue;
        Point point;
        point.transform = t;
        // Light and tag are both optional; a point lacking either is kept, and Upload deals with
        // the gap.
        point.light = t->GetGameObject().GetComponent<engine::Light>();
        point.tag = t->GetGameObject().GetComponent<MultiLitsTag>();
        m_Points.push_back(std::move(point));
    }
}

void PointLightSet::Upload() const {
    if (m_Points.empty()) return;
    // Both arrays are sent at full length whatever the count, so slots past the last light hold
    // default values instead of those of an earlier upload.
    std::vector<engine::Vector4> positions(MaxLights);
    std::vector<engine::Vector4> colours(MaxLights);
    for (size_t i = 0; i < m_Points.size(); ++i) {
        const Point& point = m_Points[i];
        const engine::Transform* t = point.transform.Get();
        // A light destroyed since Gather keeps its slot with default values, so the others do not
        // shift; "_LitCount" still includes it.
        if (t == nullptr) continue;
        const MultiLitsTag* tag = point.tag.Get();
        // The fourth component carries the shake strength. An untagged light at (1, 4, 2) is sent
        // as (1, 4, 2, 0.5), the 0.5 coming from a fresh MultiLitsTag.
        positions[i] = engine::Vector4(t->Position(),
                                       tag != nullptr ? tag->shakeStrength : MultiLitsTag().shakeStrength);
        if (const engine::Light* light = point.light.Get()) {
            const engine::Color& c = light->LightColor();
            colours[i] = engine::Vector4(c.r, c.g, c.b, light->Range());
        }
    }
    engine::ShaderGlobals& shaders = engine::ShaderGlobals::Current();
    shaders.SetFloat("_LitCount", static_cast<float>(m_Points.size()));
    shaders.SetVectorArray("_LitPosList", std::move(positions));
    shaders.SetVectorArray("_LitColList", std::move(colours));
}

// ---- MultiLitsContainer ----

void MultiLitsContainer::OnStart() {
    Gather();
    StyleScenesSetting* setting = FindInWorld<StyleScenesSetting>();
    if (setting == nullptr) return;
    m_Setting = setting;
    m_Handler = setting->SceneStyleChangeEvent.Add([this](SceneStyle style) {
        const StyleScenesSetting* s = m_Setting.Get();
        // The preset is read when the event fires, so a Dusk style whose current preset has
        // lightSwitch on also counts as night.
        isNight = style == SceneStyle::Night || (s != nullptr && s->CurrStyle && s->CurrStyle->lightSwitch);
    });
}

void MultiLitsContainer::OnDestroy() {
    // The setting can be destroyed before this component; the Ref is then null and no handler
    // needs removing.
    if (StyleScenesSetting* setting = m_Setting.Get()) setting->SceneStyleChangeEvent.Remove(m_Handler);
    m_Setting.Reset();
}

// ---- MainUIMultiLits ----

void MainUIMultiLits::OnStart() {
    Gather();
    MainUISceneSetting* setting = FindInWorld<MainUISceneSetting>();
    if (setting == nullptr) return;
    m_Setting = setting;
    m_Handler = setting->SceneStyleChangeEvent.Add(
        [this](SceneStyle style) { isNight = style == SceneStyle::Night; });
    // The menu may have told its style before this set started: a menu loaded again at night lights its
    // lamps at once.
    isNight = MainUISceneSetting::sceneStyle == SceneStyle::Night;
}

void MainUIMultiLits::OnDestroy() {
    if (MainUISceneSetting* setting = m_Setting.Get()) setting->SceneStyleChangeEvent.Remove(m_Handler);
    m_Setting.Reset();
}

// ---- NeonLightColControl ----

void NeonLightColControl::OnStart() {
    engine::Light* light = GetGameObject().GetComponent<engine::Light>();
    m_Light = light;
    // Kept because OnPhysicsStep overwrites the light's colour; scaling the current colour instead
    // would compound from step to step.
    if (light != nullptr) m_StartColor = light->LightColor();
    isNight = false;
    StyleScenesSetting* setting = FindInWorld<StyleScenesSetting>();
    if (setting == nullptr) return;
    m_Setting = setting;
    m_Handler = setting->SceneStyleChangeEvent.Add(
        [this](SceneStyle style) { isNight = style == SceneStyle::Night; });
}

void NeonLightColControl::OnDestroy() {
    if (StyleScenesSetting* setting = m_Setting.Get()) setting->SceneStyleChangeEvent.Remove(m_Handler);
    m_Setting.Reset();
}

void NeonLightColControl::OnPhysicsStep() {
    if (!isNight) return;
    const float t = engine::Time::TimeSinceSceneLoad();
    // At t = 3.1 the remainder is 0.1, so a is 0; at t = 4 it is 1, so a is 1.
    const float a = std::fmod(t, 3.f) > 0.2f ? 1.f : 0.f;
    // The sine takes radians, about 14 cycles a second, and is shifted into 0 to 1. At t = 5.1 b
    // is about 0.66 and a is 1, so the light's factor is cut from 1.66 to 1.25.
    const float b = std::fmod(t, 5.f) <= 0.3f ? 0.5f * std::sin(90.f * t) + 0.5f : 0.f;
    engine::ShaderGlobals& shaders = engine::ShaderGlobals::Current();
    shaders.SetFloat("_neonTimeA", a);
    shaders.SetFloat("_neonTimeB", b);
    if (engine::Light* light = m_Light.Get()) light->SetColor(m_StartColor * std::clamp(a + b, 0.f, 1.25f));
}

} // namespace game
