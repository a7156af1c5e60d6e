/*
 * Turns look preset files into shared, read-only objects and keeps one per asset path. Load tries
 * the cache first, otherwise fetches the bytes through the reader that was set and hands them to
 * Parse, which checks the format, picks the preset type from the "class" member and lets a
 * FieldReader fill it. Clearing the cache drops only the library's own pointers, so presets still
 * held by a configuration live on.
 */
#include "game/data/sceneconfig/ScenePresetLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "game/data/sceneconfig/IMainUIAmbient.h"
#include "game/data/sceneconfig/IStyleScene.h"
#include "game/data/sceneconfig/IVcamSetting.h"
#include "game/data/sceneconfig/IWeather.h"
#include "game/data/sceneconfig/SceneConfigError.h"

namespace game {

namespace {

// The preset is filled here while it is still mutable; callers receive it as a pointer to const.
template <class T>
std::shared_ptr<const ScenePreset> Read(preset::FieldReader& reader, const std::string& assetPath) {
    auto preset = std::make_shared<T>(assetPath);
    T::ReadFields(reader, *preset);
    return preset;
}

} // namespace

std::shared_ptr<const ScenePreset> ScenePresetLibrary::Parse(std::string_view text,
                                                             const std::string& assetPath) {
    nlohmann::ordered_json j;
    try {
        j = engine::JsonText::ParseOrdered(text);
    } catch (const engine::JsonTextError& e) {
        throw SceneConfigError("look preset " + assetPath + ": " + e.what());
    }
    if (!j.is_object())
        throw SceneConfigError("look preset " + assetPath + ": the file is not a JSON object");
    auto format = j.find("format");
    if (format == j.end() || !format->is_string() || format->get<std::string>() != Format)
        throw SceneConfigError("look preset " + assetPath + ": member 'format' is not \"" +
                               std::string(Format) + "\"");
    // A missing or null "fields" is treated as an empty object, so the FieldReader reports the
    // first member it cannot find.
    auto fields = nlohmann::ordered_json::object();
    if (auto it = j.find("fields"); it != j.end() && !it->is_null()) {
        if (!it->is_object())
            throw SceneConfigError("look preset " + assetPath + ": member 'fields' is not an object");
        fields = *it;
    }
    auto cls = j.find("class");
    const std::string name = cls != j.end() && cls->is_string() ? cls->get<std::string>() : std::string();
    // The reader refers to the local fields object and to assetPath, so it must not be kept beyond
    // this call.
    preset::FieldReader reader(fields, text, assetPath);
    if (name == IStyleScene::Class) return Read<IStyleScene>(reader, assetPath);
    if (name == IWeather::Class) return Read<IWeather>(reader, assetPath);
    if (name == IVcamSetting::Class) return Read<IVcamSetting>(reader, assetPath);
    if (name == IMainUIAmbient::Class) return Read<IMainUIAmbient>(reader, assetPath);
    throw SceneConfigError("look preset " + assetPath + ": member 'class' is \"" + name +
                           "\", not IStyleScene, IWeather, IVcamSetting or IMainUIAmbient");
}

std::shared_ptr<const ScenePreset> ScenePresetLibrary::Load(const std::string& assetPath,
                                                            std::string_view expectedClass) {
    std::shared_ptr<const ScenePreset> preset;
    if (auto it = m_Presets.find(assetPath); it != m_Presets.end()) {
        preset = it->second;
    } else {
        if (!m_Reader) throw SceneConfigError("look preset " + assetPath + ": no asset reader is set");
        std::string error;
        auto bytes = m_Reader(assetPath, &error);
        if (!bytes)
            throw SceneConfigError("look preset " + assetPath + ": cannot be read" +
                                   (error.empty() ? std::string() : ": " + error));
        preset =
            Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), assetPath);
        // Stored only once Parse has succeeded, so a file that fails is read again on the next
        // request.
        m_Presets.emplace(assetPath, preset);
    }
    // Cached presets are checked too, since the same path can be requested as another class, and
    // the static_pointer_cast in Get relies on this test. A preset refused here stays cached for
    // callers that expect its real class.
    if (preset->ClassName() != expectedClass)
        throw SceneConfigError("look preset " + assetPath + " is an " + std::string(preset->ClassName()) +
                               ", where an " + std::string(expectedClass) + " is expected");
    return preset;
}

} // namespace game
