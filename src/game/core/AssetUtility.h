#pragma once
// The full asset path of every kind of asset the game loads, so the folder layout under
// "Assets/GameMain/" and the file extensions are decided in one place.
#include <string>
#include <string_view>

#include "framework/localization/Language.h"

namespace game {

class AssetUtility {
public:
    // The engine's scene-file extension.
    static constexpr std::string_view SceneExtension = ".scene";

    static std::string GetConfigAsset(std::string_view assetName, bool fromBytes);
    static std::string GetDataTableAsset(std::string_view assetName, bool fromBytes);
    static std::string GetLocalizationAsset(std::string_view assetName);
    static std::string GetDataTableListAsset();
    static std::string GetFGUIPackageListAsset();
    static std::string GetAnimBakedDataListAsset();
    static std::string GetSceneConfigAsset(int stageId, std::string_view subDir);
    static std::string GetFontAsset(std::string_view assetName);
    static std::string GetSceneAsset(std::string_view assetName);
    static std::string GetMusicAsset(std::string_view assetName);
    static std::string GetSoundAsset(std::string_view assetName);
    static std::string GetUISoundAsset(std::string_view assetName);
    static std::string GetEntityAsset(std::string_view assetName);
    static std::string GetChapterMapAsset(std::string_view assetName);
    static std::string GetScenePrefabEntityAsset(std::string_view assetName);
    static std::string GetPlayerPrefabsAsset(int playerID);
    static std::string GetResidueAsset(std::string_view assetName);
    static std::string GetEnclosureAsset();
    static std::string GetEffectAsset(std::string_view assetName);
    static std::string GetUIFormAsset(std::string_view assetName);
    static std::string GetCommonSpriteAtlasAsset(std::string_view assetName);
    // In the folder of the current game language (the localization component's, else the device's).
    static std::string GetLocalizationSpriteAtlasAsset(std::string_view assetName);
    static std::string GetLocalizationSpriteAtlasAsset(std::string_view assetName, fw::Language language);
    static std::string GetArtsMaterialAsset(std::string_view assetName);
    static std::string GetAnimGpuBakedData(std::string_view assetName);
    // The descriptor of a UI package.
    static std::string GetFguiDescData(std::string_view packageName);
    // The prefix under which the UI toolkit asks for the package's resource files.
    static std::string GetFguiAssetPrefix(std::string_view packageName);
};

} // namespace game
