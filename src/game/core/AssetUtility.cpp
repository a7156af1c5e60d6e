/*
 * Turns short asset names into full paths. The methods choose a folder and an extension, and Path
 * joins them behind the common root without checking that the asset exists. Where the folder
 * depends on an argument, it is first put together in a local string. Apart from the atlas
 * overload that looks up the current language, results depend only on the arguments.
 */
#include "game/core/AssetUtility.h"

#include "framework/LocalizationComponent.h"
#include "game/core/GameEntry.h"

namespace game {

namespace {

constexpr std::string_view Root = "Assets/GameMain/";

// Adds no separators, so a folder must bring its own closing slash: "Fonts/", "Main" and ".TTF"
// give "Assets/GameMain/Fonts/Main.TTF". The sizes are summed first so that the appends need no
// further allocation.
std::string Path(std::string_view folder, std::string_view name, std::string_view extension) {
    std::string path;
    path.reserve(Root.size() + folder.size() + name.size() + extension.size());
    path.append(Root).append(folder).append(name).append(extension);
    return path;
}

std::string_view BytesOrText(bool fromBytes) {
    return fromBytes ? ".bytes" : ".txt";
}

} // namespace

std::string AssetUtility::GetConfigAsset(std::string_view assetName, bool fromBytes) {
    return Path("Configs/", assetName, BytesOrText(fromBytes));
}

std::string AssetUtility::GetDataTableAsset(std::string_view assetName, bool fromBytes) {
    return Path("Configs/DataTables/", assetName, BytesOrText(fromBytes));
}

// Shares its folder and extension with binary data tables, so a localization file and a table of
// the same name would have the same path.
std::string AssetUtility::GetLocalizationAsset(std::string_view assetName) {
    return Path("Configs/DataTables/", assetName, ".bytes");
}

std::string AssetUtility::GetDataTableListAsset() {
    return Path("Configs/", "DataTableListConfig", ".json");
}

std::string AssetUtility::GetFGUIPackageListAsset() {
    return Path("Configs/", "FGUIPackageListConfig", ".json");
}

std::string AssetUtility::GetAnimBakedDataListAsset() {
    return Path("Configs/", "AnimationBakedDataListConfig", ".json");
}

std::string AssetUtility::GetSceneConfigAsset(int stageId, std::string_view subDir) {
    std::string folder = "Configs/SceneConfig/";
    // The string ends with the start of the file name, not with a slash. Stage 101 in "Main" gives
    // "Configs/SceneConfig/Main/SceneConfig_101.asset" under the root.
    folder.append(subDir).append("/SceneConfig_");
    return Path(folder, std::to_string(stageId), ".asset");
}

// The extension is in upper case, which matters wherever paths are compared by case.
std::string AssetUtility::GetFontAsset(std::string_view assetName) {
    return Path("Fonts/", assetName, ".TTF");
}

std::string AssetUtility::GetSceneAsset(std::string_view assetName) {
    return Path("Scenes/", assetName, SceneExtension);
}

// Music, game sounds and UI sounds differ only in their folder, so the same name can exist once in
// each.
std::string AssetUtility::GetMusicAsset(std::string_view assetName) {
    return Path("Sounds/Music/", assetName, ".ogg");
}

std::string AssetUtility::GetSoundAsset(std::string_view assetName) {
    return Path("Sounds/GameSound/", assetName, ".ogg");
}

std::string AssetUtility::GetUISoundAsset(std::string_view assetName) {
    return Path("Sounds/UISound/", assetName, ".ogg");
}

// The name may hold subfolders: "Arts/ScenePrefabs/Tree" gives the same path as
// GetScenePrefabEntityAsset("Tree").
std::string AssetUtility::GetEntityAsset(std::string_view assetName) {
    return Path("Prefabs/", assetName, ".prefab");
}

std::string AssetUtility::GetChapterMapAsset(std::string_view assetName) {
    return Path("Prefabs/Arts/3DUI/ChapterMap/", assetName, ".prefab");
}

std::string AssetUtility::GetScenePrefabEntityAsset(std::string_view assetName) {
    return Path("Prefabs/Arts/ScenePrefabs/", assetName, ".prefab");
}

// The last "Player" begins the file name, so id 3 gives "Prefabs/Role/Player/Player3.prefab" under
// the root.
std::string AssetUtility::GetPlayerPrefabsAsset(int playerID) {
    return Path("Prefabs/Role/Player/Player", std::to_string(playerID), ".prefab");
}

std::string AssetUtility::GetResidueAsset(std::string_view assetName) {
    return Path("Prefabs/Skill/Residue/", assetName, ".prefab");
}

std::string AssetUtility::GetEnclosureAsset() {
    return Path("Prefabs/Enclosure/", "Enclosure", ".prefab");
}

std::string AssetUtility::GetEffectAsset(std::string_view assetName) {
    return Path("Effects/", assetName, ".prefab");
}

std::string AssetUtility::GetUIFormAsset(std::string_view assetName) {
    return Path("UI/UIForms/", assetName, ".prefab");
}

std::string AssetUtility::GetCommonSpriteAtlasAsset(std::string_view assetName) {
    return Path("UI/UIAtlas/Common/", assetName, ".spriteatlas");
}

std::string AssetUtility::GetLocalizationSpriteAtlasAsset(std::string_view assetName) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    // The device's language stands in while there is no localization component.
    const fw::Language language =
        localization != nullptr ? localization->Language() : fw::LocalizationComponent::SystemLanguage();
    return GetLocalizationSpriteAtlasAsset(assetName, language);
}

std::string AssetUtility::GetLocalizationSpriteAtlasAsset(std::string_view assetName, fw::Language language) {
    std::string folder = "UI/UIAtlas/";
    // The folder is named after the enum value, so renaming a Language value changes the path.
    folder.append(engine::EnumName(language)).append("/");
    return Path(folder, assetName, ".spriteatlas");
}

std::string AssetUtility::GetArtsMaterialAsset(std::string_view assetName) {
    return Path("Materials/GUI/", assetName, ".mat");
}

// AnimGPUComponent::LoadAnimData gets its path here and reports it in its events.
std::string AssetUtility::GetAnimGpuBakedData(std::string_view assetName) {
    return Path("Animations/AnimaData/EnemyBakeData/", assetName, ".bytes");
}

// The package name is used twice, as folder and as file: "Login" gives
// "UI/FGUI/Login/Login_fui.bytes" under the root.
std::string AssetUtility::GetFguiDescData(std::string_view packageName) {
    std::string folder = "UI/FGUI/";
    folder.append(packageName).append("/");
    return Path(folder, packageName, "_fui.bytes");
}

// The extension is left empty because the result is only the start of a file name: "Login" ends in
// "Login/Login".
std::string AssetUtility::GetFguiAssetPrefix(std::string_view packageName) {
    std::string folder = "UI/FGUI/";
    folder.append(packageName).append("/");
    return Path(folder, packageName, "");
}

} // namespace game
