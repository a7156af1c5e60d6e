/*
 * Holds the reader's checks that need no template: the test of an asset's format and class, and
 * the conversion of single numbers and presets for the record walk in the header. Problems surface
 * as SceneConfigError; Expected words a type mismatch and passes it to Fail, which adds the asset
 * name and member path. Read sets m_AssetName before the walk because those messages use it, while
 * the static functions take the name as an argument.
 */
#include "game/data/sceneconfig/SceneConfigAssetReader.h"

#include "engine/core/JsonText.h"
#include "game/data/sceneconfig/IStyleScene.h"
#include "game/data/sceneconfig/IWeather.h"

namespace game {

nlohmann::ordered_json SceneConfigAssetReader::ParseChecked(std::string_view text,
                                                            const std::string& assetName,
                                                            std::string_view expectedClass) {
    nlohmann::ordered_json j;
    try {
        j = engine::JsonText::ParseOrdered(text);
    } catch (const engine::JsonTextError& e) {
        throw SceneConfigError(assetName + ": " + e.what());
    }
    if (!j.is_object()) throw SceneConfigError(assetName + ": the file is not a JSON object");
    auto format = j.find("format");
    // The type is tested before get, which would otherwise throw the JSON library's own exception
    // for a non-string.
    if (format == j.end() || !format->is_string() || format->get<std::string>() != Format)
        throw SceneConfigError(assetName + ": member 'format' is not \"" + std::string(Format) + "\"");
    auto cls = j.find("class");
    const std::string name = cls != j.end() && cls->is_string() ? cls->get<std::string>() : std::string();
    // An empty expectedClass skips this test, which is how ClassOf accepts an asset of any class.
    // A missing or non-string class reads as an empty name and so fails against a real
    // expectation.
    if (!expectedClass.empty() && name != expectedClass)
        throw SceneConfigError(assetName + ": member 'class' is \"" + name + "\", where \"" +
                               std::string(expectedClass) + "\" is expected");
    return j;
}

std::string SceneConfigAssetReader::ClassOf(std::string_view text, const std::string& assetName) {
    const nlohmann::ordered_json j = ParseChecked(text, assetName, {});
    auto cls = j.find("class");
    if (cls == j.end() || !cls->is_string())
        throw SceneConfigError(assetName + ": member 'class' is missing or not a string");
    return cls->get<std::string>();
}

void SceneConfigAssetReader::ReadFailed(const nlohmann::json::exception& e) const {
    throw SceneConfigError(m_AssetName + ": " + engine::JsonText::Cut(e.what()));
}

float SceneConfigAssetReader::Float(const nlohmann::ordered_json& j, const std::string& path) const {
    auto v = engine::JsonText::Float(j);
    if (!v) Expected(path, "a number", j);
    // Expected never returns, so v holds a value here.
    return *v;
}

void SceneConfigAssetReader::Fail(const std::string& path, const std::string& what) const {
    throw SceneConfigError(m_AssetName + ": member '" + path + "': " + what);
}

void SceneConfigAssetReader::Expected(const std::string& path, const char* expected,
                                      const nlohmann::ordered_json& j) const {
    Fail(path, std::string("expected ") + expected + ", found " + engine::JsonText::Shown(j));
}

int64_t SceneConfigAssetReader::Integer(const nlohmann::ordered_json& j, const std::string& path, int64_t min,
                                        int64_t max) const {
    // Two tests keep the messages apart: for a field limited to 0..255, 2.5 is reported as not an
    // integer and 300 as out of range.
    if (!j.is_number_integer()) Expected(path, "an integer", j);
    auto v = engine::JsonText::Integer(j, min, max);
    if (!v) Fail(path, engine::JsonText::Shown(j) + " is out of range");
    return *v;
}

std::shared_ptr<const ScenePreset> SceneConfigAssetReader::Preset(const nlohmann::ordered_json& j,
                                                                  const std::string& path,
                                                                  std::string_view cls) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) Expected(path, "the asset path of a look preset, or null", j);
    const auto& assetPath = j.get_ref<const std::string&>();
    if (assetPath.empty()) return nullptr;
    try {
        // Any class other than IStyleScene is loaded as IWeather, and ReadValue then casts the
        // result statically to the field's type. A third kind of preset therefore needs its own
        // branch here.
        if (cls == IStyleScene::Class) return m_Presets.Get<IStyleScene>(assetPath);
        return m_Presets.Get<IWeather>(assetPath);
    } catch (const SceneConfigError& e) {
        // Rethrows the library's error with the member path added, so the message shows which
        // field named the preset.
        Fail(path, e.what());
    }
}

} // namespace game
