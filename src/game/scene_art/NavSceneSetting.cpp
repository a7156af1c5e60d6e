/*
 * Eases the chapter map's colours toward a preset, a step in each frame. NavSceneSetting resolves
 * its path string to a preset, passes it to the look functions for the light and the shader
 * globals, and then colours its own sprites and text. FacilitySet loads two presets up front and
 * hands one to the map when its toggle changes. The easing keeps no progress of its own: each step
 * starts from the colour now in place, so a preset can be swapped midway without a jump.
 */
#include "game/scene_art/NavSceneSetting.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Renderer.h"
#include "engine/ShaderGlobals.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Toggle.h"
#include "framework/Log.h"
#include "game/data/sceneconfig/IMainUIAmbient.h"
#include "game/scene_art/SceneLook.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "game/scene_art/render/ColorSetManager.h"
#include "game/scene_art/styles/LookObjects.h"

namespace game {

namespace look {

engine::Color EaseColor(const engine::Color& from, const engine::Color& to, float speed) {
    return ColorSetManager::Instance().SetColor(from, to, speed);
}

void SetAmbient(const IMainUIAmbient& preset) {
    const float speed = preset.switchSpeed;
    // A main light of another type is left alone, while the ambient, fog and map colours below
    // still ease.
    if (engine::Light* light = MainLight();
        light != nullptr && light->Type() == engine::LightType::Directional)
        if (light->LightColor() != preset.lightCol)
            light->SetColor(EaseColor(light->LightColor(), preset.lightCol, speed));
    engine::ShaderGlobals& shaders = engine::ShaderGlobals::Current();
    // The mode is tested as well as the colour: an ambient that is not flat is set even when its
    // colour already matches, which makes it flat.
    if (!shaders.IsAmbientFlat() || shaders.AmbientColor() != preset.ambientColor)
        shaders.SetFlatAmbient(EaseColor(shaders.AmbientColor(), preset.ambientColor, speed));
    if (shaders.FogColor() != preset.fogCol)
        shaders.SetFogColor(EaseColor(shaders.FogColor(), preset.fogCol, speed));
    const auto ease = [&](const char* name, const engine::Color& target) {
        const engine::Color now = shaders.GetColor(name);
        if (now != target) shaders.SetColor(name, EaseColor(now, target, speed));
    };
    ease("_SimpleModelBaseCol", preset.baseCol);
    ease("_SimpleModeAddCol", preset.addLightCol);
    ease("_SimpleModeMaskCol", preset.maskCol);
    ease("_SimpleMainCol", preset.pathCol);
}

// Returns the colour and leaves the sprite unchanged. The target is passed in because the sprites
// use two different preset colours, backgroundCol and backgroundColB.
engine::Color SetBackgroundCol(const IMainUIAmbient& preset, const engine::SpriteRenderer& bg,
                               const engine::Color& dstCol) {
    return EaseColor(bg.color, dstCol, preset.switchSpeed);
}

engine::Color SetTextCol(const IMainUIAmbient& preset, const engine::Text3D& text) {
    return EaseColor(text.color, preset.textCol, preset.switchSpeed);
}

} // namespace look

namespace {

// These values index both DisplayMembers and m_Paths, so the order must be the same in all three.
// BgSpriteBg is 1, which is "bgSprite_Bg" and m_Paths[1]; Load fills the paths by plain number.
enum DisplayPath { BgSpriteA, BgSpriteBg, BgSpriteFont, ChapterText };
constexpr const char* DisplayMembers[] = {"bgSpriteA", "bgSprite_Bg", "bgSprite_Font", "chapterText"};

template <class T> T* DisplayAt(const engine::GameObject& from, const std::string& path, const char* member) {
    // An empty path is a display that was not authored and gives null quietly. A path that leads
    // to no object, or to one without the component, is logged.
    if (path.empty()) return nullptr;
    engine::GameObject* found = look::FindNamed(from, path);
    T* display = found != nullptr ? found->GetComponent<T>() : nullptr;
    if (display == nullptr)
        fw::Log::Error("NavSceneSetting: " + std::string(member) + " " + path + " is not in the scene");
    return display;
}

} // namespace

// The copy shares the loaded preset. m_FailedPath is not taken over, so the copy tries and reports
// a broken path for itself, and the display flags wait for its own OnStart.
NavSceneSetting::NavSceneSetting(const NavSceneSetting& other)
    : engine::Behaviour(other), ambient(other.ambient), bgSpriteA(other.bgSpriteA),
      bgSprite_Bg(other.bgSprite_Bg), bgSprite_Font(other.bgSprite_Font), chapterText(other.chapterText),
      m_Preset(other.m_Preset), m_PresetPath(other.m_PresetPath) {
    for (int i = 0; i < 4; ++i)
        m_Paths[i] = other.m_Paths[i];
}

void NavSceneSetting::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto it = fields.find("ambient"); it != fields.end() && !it->is_null()) {
        if (!it->is_string()) throw std::runtime_error("'ambient' must be the name of an ambience preset");
        ambient = it->get<std::string>();
        // Read now, so a broken preset fails the scene's load naming the preset.
        if (!ambient.empty()) SetAmbient(LoadAmbientPreset(ambient));
    }
    for (int i = 0; i < 4; ++i)
        engine::content::ReadIf(fields, DisplayMembers[i], m_Paths[i], engine::content::ReadString);
}

void NavSceneSetting::OnStart() {
    const engine::GameObject& self = GetGameObject();
    if (!bgSpriteA)
        bgSpriteA = DisplayAt<engine::SpriteRenderer>(self, m_Paths[BgSpriteA], DisplayMembers[BgSpriteA]);
    if (!bgSprite_Bg)
        bgSprite_Bg =
            DisplayAt<engine::SpriteRenderer>(self, m_Paths[BgSpriteBg], DisplayMembers[BgSpriteBg]);
    if (!bgSprite_Font)
        bgSprite_Font =
            DisplayAt<engine::SpriteRenderer>(self, m_Paths[BgSpriteFont], DisplayMembers[BgSpriteFont]);
    if (!chapterText)
        chapterText = DisplayAt<engine::Text3D>(self, m_Paths[ChapterText], DisplayMembers[ChapterText]);
    // Records which displays existed at the start. This lets OnFrameUpdate tell a display that was
    // missing from the beginning from one that went away later.
    m_HasBgSpriteA = static_cast<bool>(bgSpriteA);
    m_HasBgSpriteBg = static_cast<bool>(bgSprite_Bg);
    m_HasBgSpriteFont = static_cast<bool>(bgSprite_Font);
    m_HasChapterText = static_cast<bool>(chapterText);
}

// Keeps ambient and m_PresetPath equal, so Ambient returns the preset handed in without reading it
// again. With null both become empty.
void NavSceneSetting::SetAmbient(std::shared_ptr<const IMainUIAmbient> preset) {
    m_Preset = std::move(preset);
    m_PresetPath = m_Preset ? m_Preset->AssetPath() : std::string();
    ambient = m_PresetPath;
}

const IMainUIAmbient* NavSceneSetting::Ambient() {
    // Comes before the test for an empty path, so a preset whose AssetPath is empty is still
    // returned.
    if (ambient == m_PresetPath) return m_Preset.get();
    if (ambient.empty()) {
        SetAmbient(nullptr);
        return nullptr;
    }
    // Stops a broken path from being read again in every frame. It is remembered until another
    // path fails, so setting the same path again does not retry it.
    if (ambient == m_FailedPath) return nullptr;
    try {
        SetAmbient(LoadAmbientPreset(ambient));
    } catch (const std::exception& e) {
        // The map keeps the colours it has; the path is reported once.
        fw::Log::Error(std::string("NavSceneSetting: ") + e.what());
        // m_Preset and m_PresetPath still hold the last good preset. Setting ambient back to that
        // path returns it at once, without a read.
        m_FailedPath = ambient;
        return nullptr;
    }
    return m_Preset.get();
}

void NavSceneSetting::OnFrameUpdate() {
    const IMainUIAmbient* preset = Ambient();
    if (preset == nullptr) return;
    look::SetAmbient(*preset);
    // One display missing at the start turns off the easing of all four. If the chapter text goes
    // away later, the flags stay true and the sprites still ease, as each reference is checked on
    // its own.
    if (!(m_HasBgSpriteA && m_HasBgSpriteBg && m_HasBgSpriteFont && m_HasChapterText)) return;
    if (engine::SpriteRenderer* bg = bgSpriteA.Get())
        bg->color = look::SetBackgroundCol(*preset, *bg, preset->backgroundCol);
    if (engine::SpriteRenderer* bg = bgSprite_Bg.Get())
        bg->color = look::SetBackgroundCol(*preset, *bg, preset->backgroundColB);
    if (engine::SpriteRenderer* bg = bgSprite_Font.Get())
        bg->color = look::SetBackgroundCol(*preset, *bg, preset->backgroundColB);
    if (engine::Text3D* text = chapterText.Get()) text->color = look::SetTextCol(*preset, *text);
}

// ---- FacilitySet ----

void FacilitySet::Load(const nlohmann::json& fields) {
    using namespace engine::content;
    std::string path;
    // The comma drops ReadIf's result, and the path itself decides. Reading the preset here means
    // that a toggle later swaps pointers without loading anything.
    if (ReadIf(fields, "esayAmbient", path, ReadString), !path.empty()) esayAmbient = LoadAmbientPreset(path);
    // Cleared so that a missing "hardAmbient" does not pick up the path read for the easy preset.
    path.clear();
    if (ReadIf(fields, "hardAmbient", path, ReadString), !path.empty()) hardAmbient = LoadAmbientPreset(path);
    ReadIf(fields, "setting", m_SettingPath, ReadString);
}

void FacilitySet::OnStart() {
    if (!setting && !m_SettingPath.empty()) {
        engine::GameObject* holder = look::FindNamed(GetGameObject(), m_SettingPath);
        setting = holder != nullptr ? holder->GetComponent<NavSceneSetting>() : nullptr;
        if (!setting) fw::Log::Error("FacilitySet: setting " + m_SettingPath + " holds no NavSceneSetting");
    }
    auto* toggle = GetGameObject().GetComponent<engine::ui::Toggle>();
    if (toggle == nullptr) return;
    m_Handler = toggle->onValueChanged.Add([this](bool on) { OnToggle(on); });
    // This flag, not the value of m_Handler, tells OnDestroy whether there is a handler to remove.
    m_Listening = true;
}

// The handler captures this, so it must be off the toggle before the component goes. The toggle is
// looked up again and may be gone by now.
void FacilitySet::OnDestroy() {
    if (!m_Listening) return;
    if (auto* toggle = GetGameObject().GetComponent<engine::ui::Toggle>())
        toggle->onValueChanged.Remove(m_Handler);
    m_Listening = false;
}

void FacilitySet::OnToggle(bool on) {
    // A preset that was not authored is null: the map then has no preset and keeps the colours it
    // has reached.
    if (NavSceneSetting* map = setting.Get()) map->SetAmbient(on ? hardAmbient : esayAmbient);
}

} // namespace game
