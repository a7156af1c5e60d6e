/*
 * Turns a layer's setting strings into typed values and writes them into the record's commonInfo.
 * Apply converts all five through the enum parser, ReadBool and Pick before its first assignment,
 * so a string that fails to convert throws while the record is still unchanged. The presets are
 * picked from the record's own lists.
 */
#include "game/data/sceneconfig/RoadOfTrialSceneConfig.h"

#include <cctype>
#include <charconv>

#include "engine/core/EnumTraits.h"
#include "engine/core/JsonText.h"
#include "game/data/sceneconfig/SceneConfigError.h"

namespace game {
namespace {

bool ReadBool(const std::string& text, const char* what) {
    std::string lower;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a non-ASCII byte can give as a plain char.
    for (char c : text)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw SceneConfigError(std::string("road-of-trial look: ") + what + " '" + text +
                           "' is not true or false");
}

template <class T> const T& Pick(const std::vector<T>& list, const std::string& text, const char* what) {
    int index = -1;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
    // Parsing stops at the first character that is not a digit, so "2x" gives 2 without an error
    // and only the end-pointer test rejects it. An empty string or a number too large for int
    // fails through ec.
    if (ec != std::errc{} || ptr != text.data() + text.size())
        throw SceneConfigError(std::string("road-of-trial look: ") + what + " index '" + text +
                               "' is not a decimal number");
    // "-1" parses as a valid int, so the lower bound needs its own test. An empty list rejects
    // every index.
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw SceneConfigError(std::string("road-of-trial look: ") + what + " index " + text +
                               " is outside the " + std::to_string(list.size()) +
                               " presets of the configuration");
    return list[static_cast<size_t>(index)];
}

} // namespace

void RoadOfTrialSceneConfig::Apply(SaveRoadOfTrialModeBaseConfigInfo& info,
                                   const std::vector<std::string>& sceneConfig) {
    // Entries after the fifth are ignored.
    if (sceneConfig.size() < 5)
        throw SceneConfigError("road-of-trial look: the layer gives " + std::to_string(sceneConfig.size()) +
                               " settings, five are needed");
    auto camera = engine::TryParseEnum<CameraPosType>(sceneConfig[0]);
    if (!camera)
        throw SceneConfigError("road-of-trial look: " + engine::JsonText::Quoted(sceneConfig[0]) +
                               " is not a camera placement");
    const bool openWeather = ReadBool(sceneConfig[1], "weather start");
    const bool openThunder = ReadBool(sceneConfig[2], "lightning");
    // These references point into the record's lists, which the assignments below leave alone.
    const auto& style = Pick(info.styleScenes, sceneConfig[3], "style preset");
    const auto& weather = Pick(info.weathers, sceneConfig[4], "weather preset");

    auto& common = info.commonInfo;
    common.cameraPosType = *camera;
    common.weatherInfo.openWeather = openWeather;
    common.weatherInfo.isOpenThunder = openThunder;
    common.weatherInfo.styleScene = style;
    common.weatherInfo.iWeather = weather;
}

} // namespace game
