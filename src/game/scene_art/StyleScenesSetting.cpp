/*
 * Turns requests for a style or a weather into calls on the scene look, events for the followers
 * and a swap of the shared scene particle. Load reads the presets, OnCreate picks the first ones,
 * and later requests go through the setters. A change of style by enum ends by applying the
 * weather again: the custom one if it is set, else the one by level. CurrStyle and CurrWeather
 * carry the choice between these steps, so they are set before the look is told. The per-frame
 * update only feeds the player position to the shaders and runs the flashes.
 */
#include "game/scene_art/StyleScenesSetting.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/Camera.h"
#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/ShaderGlobals.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/EnumTraits.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/SceneConfigComponent.h"
#include "game/core/SoundExtension.h"
#include "game/data/sceneconfig/IMainUIAmbient.h"
#include "game/data/sceneconfig/IVcamSetting.h"
#include "game/data/sceneconfig/SceneConfigError.h"
#include "game/data/sceneconfig/ScenePresetLibrary.h"
#include "game/scene_art/SceneFXManager.h"
#include "game/scene_art/SceneLook.h"

namespace game {

namespace {

// The one scene particle, shared by every setting; a particle of an unloaded scene is gone.
engine::Ref<engine::ParticleSystem> s_SceneParticle;

constexpr float SceneParticleDistance = 10.f;
constexpr int ThunderSoloMs = 150;

// A preset named by a scene: through the scene configurations' shared library when it runs, else read
// from the content on its own.
template <class T> std::shared_ptr<const T> LoadPreset(const std::string& assetPath) {
    // The shared library is asked first; the path below serves a setting that runs without the
    // scene configuration component.
    if (SceneConfigComponent* configs = GameEntry::SceneConfig()) return configs->Presets().Get<T>(assetPath);
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr)
        throw SceneConfigError("look preset " + assetPath + ": no content to read it from");
    std::string error;
    auto bytes = engine->Assets().ReadBytes(assetPath, &error);
    if (!bytes) throw SceneConfigError("look preset " + assetPath + ": cannot be read: " + error);
    auto preset = ScenePresetLibrary::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), assetPath);
    // The static cast below does not check the type at run time, so a preset of another class has
    // to be refused here.
    if (preset->ClassName() != T::Class)
        throw SceneConfigError("look preset " + assetPath + " is an " + std::string(preset->ClassName()) +
                               ", where an " + std::string(T::Class) + " is expected");
    return std::static_pointer_cast<const T>(preset);
}

// A missing member gives an empty list. One preset that cannot be loaded throws out of the whole
// read, so no partly filled list is returned.
template <class T>
std::vector<std::shared_ptr<const T>> ReadPresets(const nlohmann::json& fields, std::string_view member) {
    std::vector<std::shared_ptr<const T>> out;
    const nlohmann::json* list = engine::content::FindMember(fields, member);
    if (list == nullptr) return out;
    if (!list->is_array())
        throw std::runtime_error("member '" + std::string(member) + "' must be a list of preset paths");
    for (const nlohmann::json& path : *list)
        out.push_back(LoadPreset<T>(engine::content::ReadString(path, member)));
    return out;
}

} // namespace

// The three named loaders give other files access to LoadPreset, which stays private to this file.
std::shared_ptr<const IVcamSetting> LoadVcamPreset(const std::string& assetPath) {
    return LoadPreset<IVcamSetting>(assetPath);
}

std::shared_ptr<const IStyleScene> LoadStylePreset(const std::string& assetPath) {
    return LoadPreset<IStyleScene>(assetPath);
}

std::shared_ptr<const IMainUIAmbient> LoadAmbientPreset(const std::string& assetPath) {
    return LoadPreset<IMainUIAmbient>(assetPath);
}

// Copies the authored values and the current choice; the presets themselves are shared, not
// cloned. The history, the last applied style, the flash count and the event handlers start fresh,
// so followers of the original are not followers of the copy. playerPosTest is not copied either:
// OnCreate finds it again from the copied path.
StyleScenesSetting::StyleScenesSetting(const StyleScenesSetting& other)
    : engine::Behaviour(other), sceneStyle(other.sceneStyle), styleScenes(other.styleScenes),
      weathers(other.weathers), CurrStyle(other.CurrStyle), CurrWeather(other.CurrWeather),
      weatherLevel(other.weatherLevel), CurrentWeatherLevel(other.CurrentWeatherLevel),
      weatherStart(other.weatherStart), addWeatherFlash(other.addWeatherFlash),
      customStyle(other.customStyle), customWeather(other.customWeather),
      ThunderSoundsId(other.ThunderSoundsId), m_PlayerPosTestPath(other.m_PlayerPosTestPath) {}

engine::ParticleSystem* StyleScenesSetting::SceneParticle() {
    return s_SceneParticle.Get();
}

// The first style only becomes the current one and is not applied here. It is chosen before the
// weather because StartWeather hands CurrStyle to the look. The first weather is started whatever
// weatherStart says, with no event and no particle swap.
void StyleScenesSetting::OnCreate() {
    if (!m_PlayerPosTestPath.empty()) {
        engine::GameObject* target = nullptr;
        if (engine::Engine* engine = engine::Engine::Current())
            target = engine->GetWorld().FindActive(m_PlayerPosTestPath);
        if (target == nullptr)
            fw::Log::Error("StyleScenesSetting: playerPosTest " + m_PlayerPosTestPath +
                           " is not in the scene");
        else
            playerPosTest = &target->GetTransform();
    }
    if (!styleScenes.empty() && !CurrStyle) CurrStyle = styleScenes.front();
    if (!weathers.empty()) {
        CurrWeather = weathers.front();
        StartWeather(*CurrWeather);
    }
}

// The asset path is the fallback name; a match among the first three presets replaces it with the
// name of the SceneStyle value at that index. Presets are compared by path, so a separately loaded
// copy of the same preset matches too. If two slots hold the same path, the later one gives the
// name.
void StyleScenesSetting::ApplyStyle(const IStyleScene& style) {
    look::SetSceneStyle(style);
    m_LastAppliedStyle = style.AssetPath();
    for (size_t i = 0; i < styleScenes.size() && i < 3; ++i)
        if (styleScenes[i] && styleScenes[i]->AssetPath() == style.AssetPath())
            m_LastAppliedStyle = engine::EnumName(static_cast<SceneStyle>(i));
}

// CurrStyle may still be empty, in which case the look gets a null style.
void StyleScenesSetting::StartWeather(const IWeather& weather) {
    look::StartWeather(weather, CurrStyle.get());
}

void StyleScenesSetting::EndWeather(const IWeather& weather) {
    look::EndWeather(weather, CurrStyle.get());
}

// Leaves sceneStyle as it is, even when the followers are told Night, and does not touch the
// weather. The request is recorded before it is applied.
void StyleScenesSetting::SetSceneStyle(const std::shared_ptr<const IStyleScene>& style) {
    if (!style) return;
    Applied applied;
    applied.kind = Applied::Kind::StyleObject;
    applied.styleObject = style;
    m_History.push_back(std::move(applied));
    CurrStyle = style;
    ApplyStyle(*style);
    if (style->lightSwitch) SceneStyleChangeEvent.Invoke("SceneStyleChangeEvent", SceneStyle::Night);
    if (!style->sceneParticle.empty()) ReplaceSceneParticle(style->sceneParticle);
}

// The request is recorded even if no preset is applied for it. The style has to be settled before
// the weather at the end, because starting or ending a weather passes CurrStyle along. Followers
// hear of the change before the weather is applied again.
void StyleScenesSetting::SetSceneStyle(SceneStyle style) {
    sceneStyle = style;
    Applied applied;
    applied.kind = Applied::Kind::StyleByEnum;
    applied.style = style;
    applied.weatherLevel = weatherLevel;
    m_History.push_back(std::move(applied));
    // Exactly one preset per style; with one or two nothing is applied (a requirement on the scene).
    if (styleScenes.size() == engine::EnumValues<SceneStyle>().size()) {
        // A value outside the enum leaves CurrStyle alone, and the style already in force is
        // applied once more.
        const int index = static_cast<int>(style);
        if (index >= 0 && index < static_cast<int>(styleScenes.size())) CurrStyle = styleScenes[index];
        if (CurrStyle) ApplyStyle(*CurrStyle);
    } else if (styleScenes.empty()) {
        // A scene without presets takes the custom style even when it is null, which clears
        // CurrStyle and applies nothing.
        CurrStyle = customStyle;
        if (CurrStyle) ApplyStyle(*CurrStyle);
    }
    if (CurrStyle && !CurrStyle->sceneParticle.empty()) ReplaceSceneParticle(CurrStyle->sceneParticle);
    SceneStyleChangeEvent.Invoke("SceneStyleChangeEvent", sceneStyle);
    // A custom weather wins over the level until SetIWeather clears it with null.
    if (customWeather)
        SetSceneWeather(customWeather);
    else
        WeatherByLevel();
}

// Only a real preset enters the history; clearing the custom weather with null is not recorded.
// The entry keeps the weather and flash switches as they stood at the time of the call.
void StyleScenesSetting::SetIWeather(const std::shared_ptr<const IWeather>& weather) {
    if (weather) {
        Applied applied;
        applied.kind = Applied::Kind::WeatherObject;
        applied.weatherObject = weather;
        applied.weatherStart = weatherStart;
        applied.weatherFlash = addWeatherFlash;
        m_History.push_back(std::move(applied));
    }
    customWeather = weather;
    if (weather)
        SetSceneWeather(weather);
    else
        WeatherByLevel();
}

// Does not look at weatherStart, so a weather given by code starts even while the weather by level
// is switched off. CurrWeather is set before the events, so a follower that reads it sees the new
// preset.
void StyleScenesSetting::SetSceneWeather(const std::shared_ptr<const IWeather>& weather) {
    if (!weather) return;
    CurrWeather = weather;
    StartWeather(*weather);
    if (weather->isSnow) SnowEvent.Invoke("SnowEvent");
    if (weather->heightFogRange) FuracanEvent.Invoke("FuracanEvent");
    if (!weather->weatherParticle.empty())
        ReplaceSceneParticle(weather->weatherParticle);
    else
        EndWeather(*weather);
}

void StyleScenesSetting::SetSceneWeather(int /*level*/) {
    WeatherByLevel();
}

void StyleScenesSetting::WeatherByLevel() {
    // CurrWeather is kept after it ends, so a later call with the switch on can start the same
    // preset again.
    if (!weatherStart) {
        if (CurrWeather) EndWeather(*CurrWeather);
        return;
    }
    // A level is applied only when there is a preset for it (a requirement on the scene).
    if (weathers.empty()) return;
    // Levels count from 1 while the list counts from 0. With three presets, level 5 becomes 3 and
    // picks index 2, and level 0 becomes 1 and picks index 0. The clamped value is written back to
    // weatherLevel.
    weatherLevel = std::clamp(weatherLevel, 1, static_cast<int>(weathers.size()));
    // The snow and hurricane events are tied to a change of level. The start and the particle swap
    // further down run on each call, also when the level stays the same.
    if (weatherLevel != CurrentWeatherLevel) {
        CurrentWeatherLevel = weatherLevel;
        CurrWeather = weathers[static_cast<size_t>(weatherLevel - 1)];
        if (CurrWeather && CurrWeather->isSnow) SnowEvent.Invoke("SnowEvent");
        if (CurrWeather && CurrWeather->heightFogRange) FuracanEvent.Invoke("FuracanEvent");
    }
    if (!CurrWeather) return;
    StartWeather(*CurrWeather);
    if (!CurrWeather->weatherParticle.empty()) ReplaceSceneParticle(CurrWeather->weatherParticle);
}

// The old particle is stopped and forgotten before anything can fail, so after an early return
// SceneParticle() gives null rather than the previous effect.
void StyleScenesSetting::ReplaceSceneParticle(const std::string& templatePath) {
    if (engine::ParticleSystem* old = s_SceneParticle.Get()) old->Stop(true, true);
    s_SceneParticle.Reset();
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        fw::Log::Warning("StyleScenesSetting: no main camera to put the scene particle " + templatePath +
                         " in front of");
        return;
    }
    engine::Transform& eye = camera->GetGameObject().GetTransform();
    engine::GameObject* made = SceneFXManager::Instance().InstanceParticle(
        templatePath, eye.Position() + eye.Forward() * SceneParticleDistance, &eye);
    if (made == nullptr) return;
    engine::ParticleSystem* particle = made->GetComponent<engine::ParticleSystem>();
    // The particle system may sit on the template's root or on one of its children; the root is
    // preferred.
    if (particle == nullptr) particle = made->FindInChildren<engine::ParticleSystem>(true);
    if (particle == nullptr) {
        fw::Log::Warning("StyleScenesSetting: the scene particle " + templatePath +
                         " has no particle system");
        return;
    }
    s_SceneParticle = particle;
    particle->Play(true);
}

// Runs as the flash callback. The flash is counted first, so it counts even when there is no sound
// to play.
void StyleScenesSetting::PlayThunderSound() {
    ++m_Flashes;
    if (ThunderSoundsId.empty()) return;
    // The pick is used directly as an index, so this relies on Range leaving out its upper bound:
    // three ids give 0, 1 or 2.
    const int pick = look::FlashTimers::Random().Range(0, static_cast<int>(ThunderSoundsId.size()));
    if (fw::SoundComponent* sound = GameEntry::Sound())
        SoundExtension::PlaySoloEnvSound(*sound, ThunderSoundsId[static_cast<size_t>(pick)], ThunderSoloMs,
                                         SoloModeEnum::HALF);
}

void StyleScenesSetting::OnFrameUpdate() {
    // Comes before the weather check so that the shaders get the player position in scenes without
    // running weather as well.
    if (engine::Transform* player = playerPosTest.Get())
        engine::ShaderGlobals::Current().SetVector("_Playerpos", engine::Vector4(player->Position(), 0.f));
    if (!weatherStart) return;
    // While the flag is on, the look is called each frame. endAddWeather remembers that flashes
    // were running, so the first update after the flag goes off ends them once and later updates
    // do nothing.
    if (addWeatherFlash) {
        if (CurrWeather) look::StartAddWeather(*CurrWeather, [this] { PlayThunderSound(); });
        endAddWeather = true;
    } else if (endAddWeather) {
        if (CurrWeather) look::EndAddWeather(*CurrWeather);
        endAddWeather = false;
    }
}

// Malformed members throw. The two preset lists are replaced even when their member is missing,
// which empties them; the other fields keep their values if they are not authored.
void StyleScenesSetting::Load(const nlohmann::json& fields) {
    using namespace engine::content;
    if (!fields.is_object()) return;
    if (const nlohmann::json* style = FindMember(fields, "sceneStyle")) {
        // A value that is not a string becomes an empty result, so it ends in the same error as an
        // unknown name.
        auto parsed = style->is_string() ? engine::TryParseEnum<SceneStyle>(style->get<std::string>())
                                         : std::optional<SceneStyle>();
        if (!parsed) throw std::runtime_error("member 'sceneStyle' must be Daytime, Dusk or Night");
        sceneStyle = *parsed;
    }
    styleScenes = ReadPresets<IStyleScene>(fields, "styleScenes");
    weathers = ReadPresets<IWeather>(fields, "weathers");
    ReadIf(fields, "weatherLevel", weatherLevel, ReadInt);
    ReadIf(fields, "weatherStart", weatherStart, ReadBool);
    ReadIf(fields, "addWeatherFlash", addWeatherFlash, ReadBool);
    if (const nlohmann::json* ids = FindMember(fields, "ThunderSoundsId")) {
        if (!ids->is_array())
            throw std::runtime_error("member 'ThunderSoundsId' must be a list of sound ids");
        // An authored list replaces the default ids instead of adding to them; an empty list makes
        // the flashes silent.
        ThunderSoundsId.clear();
        for (const nlohmann::json& id : *ids)
            ThunderSoundsId.push_back(ReadInt(id, "ThunderSoundsId"));
    }
    ReadIf(fields, "playerPosTest", m_PlayerPosTestPath, ReadString);
}

} // namespace game
