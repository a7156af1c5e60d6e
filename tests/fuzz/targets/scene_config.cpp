// Scene-configuration assets of every battle mode, with the look presets they name (read from the
// shipped content), and look presets on their own.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzTarget.h"
#include "game/data/sceneconfig/SceneConfigAssetReader.h"
#include "game/data/sceneconfig/SceneConfigAssets.h"
#include "game/data/sceneconfig/SceneConfigError.h"
#include "support/TestPaths.h"

namespace {

constexpr const char* kAsset = "SceneConfig_1.asset";
constexpr const char* kPreset = "Preset_1.asset";

std::optional<std::vector<uint8_t>> ShippedPreset(std::string_view assetPath, std::string* error) {
    const std::filesystem::path path =
        std::filesystem::path(test_paths::SourceContent()) / std::string(assetPath);
    std::ifstream in(path, std::ios::binary);
    if (assetPath.find("..") != std::string_view::npos || !in) {
        *error = "no such preset";
        return std::nullopt;
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class... TAssets> void ReadAs(std::string_view cls, std::string_view text) {
    game::ScenePresetLibrary presets(&ShippedPreset);
    game::SceneConfigAssetReader reader(presets);
    // Only the asset class the file names reads; the others refuse it by its class.
    ((cls == TAssets::Class ? (void)reader.Read<TAssets>(text, kAsset) : (void)0), ...);
}

} // namespace

FUZZ_TARGET(scene_config) {
    const std::string_view text = fuzz::Text(data);
    try {
        const std::string cls = game::SceneConfigAssetReader::ClassOf(text, kAsset);
        ReadAs<game::ChapterModeSceneConfigInfo, game::SpiderModeSceneConfigInfo,
               game::GuardModeSceneConfigInfo, game::SearchModeSceneConfigInfo,
               game::MiniGunModeSceneConfigInfo, game::RunawayModeSceneConfigInfo,
               game::RoadOfTrialModeSceneConfigInfo>(cls, text);
    } catch (const game::SceneConfigError& e) {
        fuzz::ExpectNamed(e.what(), kAsset);
    }
    try {
        game::ScenePresetLibrary::Parse(text, kPreset);
    } catch (const game::SceneConfigError& e) {
        fuzz::ExpectNamed(e.what(), kPreset);
    }
}
