/*
 * Checks the asset paths that the game builds from short names, ids and languages, by comparing
 * each result with the full path written out. The helpers only join text, so no asset has to exist
 * and no engine has to run. A path is the key under which an asset is found, so a change of one
 * folder, letter or extension here means that the matching content must move too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/AssetUtility.h"

namespace game {
namespace {

TEST(AssetUtilityTest, EveryPatternGivesItsExactPath) {
    // Each row holds the built path and the expected one. The flag of the config and table helpers
    // picks the extension, .txt for false and .bytes for true, while the localization table is
    // always .bytes. A negative id keeps its sign in the file name, as in SceneConfig_-5. The
    // language's name becomes a folder, and an FGUI package name appears twice, as folder and as
    // file; its prefix form has no extension.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {AssetUtility::GetConfigAsset("GameConfig", false), "Assets/GameMain/Configs/GameConfig.txt"},
        {AssetUtility::GetConfigAsset("GameConfig", true), "Assets/GameMain/Configs/GameConfig.bytes"},
        {AssetUtility::GetDataTableAsset("Buff", false), "Assets/GameMain/Configs/DataTables/Buff.txt"},
        {AssetUtility::GetDataTableAsset("Buff", true), "Assets/GameMain/Configs/DataTables/Buff.bytes"},
        {AssetUtility::GetLocalizationAsset("Localization"),
         "Assets/GameMain/Configs/DataTables/Localization.bytes"},
        {AssetUtility::GetDataTableListAsset(), "Assets/GameMain/Configs/DataTableListConfig.json"},
        {AssetUtility::GetFGUIPackageListAsset(), "Assets/GameMain/Configs/FGUIPackageListConfig.json"},
        {AssetUtility::GetAnimBakedDataListAsset(),
         "Assets/GameMain/Configs/AnimationBakedDataListConfig.json"},
        {AssetUtility::GetSceneConfigAsset(1011, "Chapter"),
         "Assets/GameMain/Configs/SceneConfig/Chapter/SceneConfig_1011.asset"},
        {AssetUtility::GetSceneConfigAsset(-5, "ChapterMode"),
         "Assets/GameMain/Configs/SceneConfig/ChapterMode/SceneConfig_-5.asset"},
        {AssetUtility::GetFontAsset("Main"), "Assets/GameMain/Fonts/Main.TTF"},
        {AssetUtility::GetSceneAsset("Menu"), "Assets/GameMain/Scenes/Menu.scene"},
        {AssetUtility::GetMusicAsset("Menu01"), "Assets/GameMain/Sounds/Music/Menu01.ogg"},
        {AssetUtility::GetSoundAsset("Hit"), "Assets/GameMain/Sounds/GameSound/Hit.ogg"},
        {AssetUtility::GetUISoundAsset("Click"), "Assets/GameMain/Sounds/UISound/Click.ogg"},
        {AssetUtility::GetEntityAsset("Enemy/Zombie01"), "Assets/GameMain/Prefabs/Enemy/Zombie01.prefab"},
        {AssetUtility::GetChapterMapAsset("Map1"),
         "Assets/GameMain/Prefabs/Arts/3DUI/ChapterMap/Map1.prefab"},
        {AssetUtility::GetScenePrefabEntityAsset("Tree"),
         "Assets/GameMain/Prefabs/Arts/ScenePrefabs/Tree.prefab"},
        {AssetUtility::GetPlayerPrefabsAsset(3), "Assets/GameMain/Prefabs/Role/Player/Player3.prefab"},
        {AssetUtility::GetResidueAsset("Fire"), "Assets/GameMain/Prefabs/Skill/Residue/Fire.prefab"},
        {AssetUtility::GetEnclosureAsset(), "Assets/GameMain/Prefabs/Enclosure/Enclosure.prefab"},
        {AssetUtility::GetEffectAsset("Hit/Hit01"), "Assets/GameMain/Effects/Hit/Hit01.prefab"},
        {AssetUtility::GetUIFormAsset("MainForm"), "Assets/GameMain/UI/UIForms/MainForm.prefab"},
        {AssetUtility::GetCommonSpriteAtlasAsset("Icons"),
         "Assets/GameMain/UI/UIAtlas/Common/Icons.spriteatlas"},
        {AssetUtility::GetLocalizationSpriteAtlasAsset("Title", fw::Language::ChineseSimplified),
         "Assets/GameMain/UI/UIAtlas/ChineseSimplified/Title.spriteatlas"},
        {AssetUtility::GetLocalizationSpriteAtlasAsset("Title", fw::Language::English),
         "Assets/GameMain/UI/UIAtlas/English/Title.spriteatlas"},
        {AssetUtility::GetArtsMaterialAsset("Gray"), "Assets/GameMain/Materials/GUI/Gray.mat"},
        {AssetUtility::GetAnimGpuBakedData("Zombie01"),
         "Assets/GameMain/Animations/AnimaData/EnemyBakeData/Zombie01.bytes"},
        {AssetUtility::GetFguiDescData("Common"), "Assets/GameMain/UI/FGUI/Common/Common_fui.bytes"},
        {AssetUtility::GetFguiAssetPrefix("Common"), "Assets/GameMain/UI/FGUI/Common/Common"},
        // Arguments are used as they stand: nothing is trimmed or escaped.
        {AssetUtility::GetEntityAsset(" A b"), "Assets/GameMain/Prefabs/ A b.prefab"},
    };
    // All paths are already built when the loop starts. EXPECT_EQ goes on after a mismatch, so one
    // run shows each wrong path, and the printed text is enough to find its row.
    for (const auto& [got, want] : cases)
        EXPECT_EQ(got, want);
}

} // namespace
} // namespace game
