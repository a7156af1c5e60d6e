#include "game/data/sceneconfig/SceneConfigAssetReader.h"

#include "game/data/sceneconfig/IStyleScene.h"
#include "game/data/sceneconfig/IWeather.h"

namespace game {

nlohmann::ordered_json SceneConfigAssetReader::ParseChecked(std::string_view text,
                                                            const std::string& assetName,
                                                            std::string_view expectedClass) {
    nlohmann::ordered_json j;
    try {
        j = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw SceneConfigError(assetName + ": not valid JSON at byte " + std::to_string(e.byte) + ": " +
                               e.what());
    }
    if (!j.is_object()) throw SceneConfigError(assetName + ": the file is not a JSON object");
    auto format = j.find("format");
    if (format == j.end() || !format->is_string() || format->get<std::string>() != Format)
        throw SceneConfigError(assetName + ": member 'format' is not \"" + std::string(Format) + "\"");
    auto cls = j.find("class");
    const std::string name = cls != j.end() && cls->is_string() ? cls->get<std::string>() : std::string();
    if (!expectedClass.empty() && name != expectedClass)
        throw SceneConfigError(assetName + ": member 'class' is \"" + name + "\", where \"" +
                               std::string(expectedClass) + "\" is expected");
    return j;
}

std::string SceneConfigAssetReader::ClassOf(std::string_view text, const std::string& assetName) {
    return ParseChecked(text, assetName, {})["class"].get<std::string>();
}

void SceneConfigAssetReader::Fail(const std::string& path, const std::string& what) const {
    throw SceneConfigError(m_AssetName + ": member '" + path + "': " + what);
}

void SceneConfigAssetReader::Expected(const std::string& path, const char* expected,
                                      const nlohmann::ordered_json& j) const {
    Fail(path, std::string("expected ") + expected + ", found " + j.dump());
}

int64_t SceneConfigAssetReader::Integer(const nlohmann::ordered_json& j, const std::string& path, int64_t min,
                                        int64_t max) const {
    if (!j.is_number_integer()) Expected(path, "an integer", j);
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(max))
        Fail(path, j.dump() + " is out of range");
    const int64_t v = j.get<int64_t>();
    if (v < min || v > max) Fail(path, j.dump() + " is out of range");
    return v;
}

std::shared_ptr<const ScenePreset> SceneConfigAssetReader::Preset(const nlohmann::ordered_json& j,
                                                                  const std::string& path,
                                                                  std::string_view cls) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) Expected(path, "the asset path of a look preset, or null", j);
    const auto& assetPath = j.get_ref<const std::string&>();
    if (assetPath.empty()) return nullptr;
    try {
        if (cls == IStyleScene::Class) return m_Presets.Get<IStyleScene>(assetPath);
        return m_Presets.Get<IWeather>(assetPath);
    } catch (const SceneConfigError& e) {
        Fail(path, e.what());
    }
}

} // namespace game
