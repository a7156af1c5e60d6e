// The content check: the shipped content passes, and a small sound world broken in one place at a time
// fails with the table, row and column of the fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/ContentCheck.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DRGameEffect.h"
#include "game/data/battle/DRAirDropBase.h"
#include "game/data/battle/DRAirDropStrategy.h"
#include "game/data/battle/DRBattleBase.h"
#include "game/data/battle/DRBattleBaseRunaway.h"
#include "game/data/battle/DRBattleBaseSpider.h"
#include "game/data/battle/DRBattleChest.h"
#include "game/data/battle/DRBattleItem.h"
#include "game/data/battle/DRBattleRandEvcentLib.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/data/battle/DRDailyMissionStage.h"
#include "game/data/battle/DRDropLib.h"
#include "game/data/battle/DRFightExp.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/data/battle/DRRunawayPickItem.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DRAdsReward.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRRecruitCard.h"
#include "game/data/meta/DRTaskLib.h"
#include "support/HeroTableFixture.h"
#include "support/TestPaths.h"

namespace game {
namespace {

// Puts each violation on a line of its own, the last one included, so an expected text must end
// with a newline too. Tests that compare the whole text also fix the number and order of the
// violations; tests that search it allow others beside the one they look for.
std::string Describe(const std::vector<ContentViolation>& violations) {
    std::string text;
    for (const auto& v : violations)
        text += v.ToString() + "\n";
    return text;
}

// Runs the whole check over the compiled content, not over hand-made rows, so a new rule that the
// shipped tables do not meet fails here, with every violation printed.
TEST(ContentCheck, ShippedContentIsSound) {
    const auto violations = ContentCheck::CheckContent(test_paths::CompiledContent());
    EXPECT_TRUE(violations.empty()) << Describe(violations);
}

// The table list names two tables that cannot load: Item, whose Item.bytes is never written, and
// Nothing, which is reported under the class name GameMain.DRNothing. Both must be named in one
// run, so the first failure may not end the loading.
TEST(ContentCheck, TablesThatDoNotLoadAreNamed) {
    namespace fs = std::filesystem;
    // The process id keeps the folders of test processes that run at the same time apart.
    const fs::path dir = fs::temp_directory_path() / ("contentcheck-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Assets/GameMain/Configs/DataTables");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the check reads it. A named stream would have to be closed first.
    std::ofstream(dir / "Assets/GameMain/Configs/DataTableListConfig.json")
        << R"({"a": "Item", "b": "Nothing"})";
    std::ofstream(dir / "Assets/GameMain/Configs/GameConfig.json") << R"({"ROLE_MAX_STAR_PHASE": 5})";
    const std::string text = Describe(ContentCheck::CheckContent(dir));
    // The folder goes before the expectations, which need only the text, so a failed expectation
    // leaves nothing behind in the temporary folder.
    fs::remove_all(dir);
    // A table that does not load has no row to blame, so its violation carries row 0.
    EXPECT_NE(text.find("Item row 0: "), std::string::npos) << text;
    EXPECT_NE(text.find("Item.bytes"), std::string::npos) << text;
    EXPECT_NE(text.find("GameMain.DRNothing"), std::string::npos) << text;
}

// One limit is wrong and the other right, which shows that the two are judged separately: 4 for
// the role is reported, 5 for the weapon must not appear in the text at all.
TEST(ContentCheck, BothStarPhaseLimitsMustBeFive) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("contentcheck-phases-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Assets/GameMain/Configs/DataTables");
    // The list names no table, so the limits are judged from GameConfig.json without any table
    // rows.
    std::ofstream(dir / "Assets/GameMain/Configs/DataTableListConfig.json") << "{}";
    std::ofstream(dir / "Assets/GameMain/Configs/GameConfig.json")
        << R"({"ROLE_MAX_STAR_PHASE": 4, "WEAPON_MAX_STAR_PHASE": 5})";
    const std::string text = Describe(ContentCheck::CheckContent(dir));
    fs::remove_all(dir);
    EXPECT_NE(text.find("GameConfig row 0, ROLE_MAX_STAR_PHASE: 4 star phases, the growth buttons need 5"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("WEAPON_MAX_STAR_PHASE"), std::string::npos) << text;
}

// A content folder for the scene check holding stage 1011's scene configuration; the test writes the
// scene.
std::filesystem::path SceneCheckFolder(const std::string& tag) {
    namespace fs = std::filesystem;
    // Callers pass a tag of their own, because two tests of one process share the process id. The
    // folder belongs to the caller, who removes it after the check.
    const fs::path dir = fs::temp_directory_path() / (tag + "-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Assets/GameMain/Configs/SceneConfig/ChapterMode");
    fs::create_directories(dir / "Assets/GameMain/Scenes");
    // Without an overwrite option copy_file throws when the target exists, so a folder must be
    // removed before this is called again with the same tag.
    fs::copy_file(fs::path(test_paths::CompiledContent()) /
                      "Assets/GameMain/Configs/SceneConfig/ChapterMode/SceneConfig_1011.asset",
                  dir / "Assets/GameMain/Configs/SceneConfig/ChapterMode/SceneConfig_1011.asset");
    return dir;
}

// The first half proves the shipped configurations whole; the second proves that the check can
// fail, by taking one name out of a copy of a shipped scene.
TEST(ContentCheck, EveryNameOfAShippedSceneConfigurationIsAnObjectOfItsScene) {
    namespace fs = std::filesystem;
    EXPECT_TRUE(ContentCheck::CheckSceneConfigNames(test_paths::CompiledContent()).empty());
    // Stage 1011's configuration against its scene with one birth point taken out.
    const fs::path dir = SceneCheckFolder("scenenames");
    // The scene is edited as plain text, not as JSON, so everything but the one name stays byte
    // for byte as shipped.
    std::ifstream in(fs::path(test_paths::CompiledContent()) / "Assets/GameMain/Scenes/Chapter01.scene");
    std::string scene((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The quotes belong to the search text: without them the name would also match the beginning
    // of a longer one.
    const std::string born = "\"PlayerBornPos2\"";
    // Were the name missing, find would return npos and replace would throw out_of_range; the
    // assertion gives a readable failure instead.
    ASSERT_NE(scene.find(born), std::string::npos);
    scene.replace(scene.find(born), born.size(), "\"Elsewhere\"");
    std::ofstream(dir / "Assets/GameMain/Scenes/Chapter01.scene") << scene;
    const std::string text = Describe(ContentCheck::CheckSceneConfigNames(dir));
    fs::remove_all(dir);
    // Comparing the whole text shows that the renamed point is the only fault, so every other name
    // of the configuration was still found in the edited scene.
    EXPECT_EQ(
        text,
        "SceneConfig row 1011, playerBornPosNameList: no object \"PlayerBornPos2\" in Chapter01.scene\n");
}

// The runaway stage against its scene with one camera volume, the crowd's children and a pick-up point
// taken out, and its battle row naming a pick-up without a row.
TEST(ContentCheck, ARunawayStageNeedsWhatItsBattleFindsByName) {
    namespace fs = std::filesystem;
    // The folder holds one scene configuration, one scene and no tables; the table rows are built
    // in memory further down and handed to the check beside the folder.
    const fs::path dir = fs::temp_directory_path() / ("runawayscene-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Assets/GameMain/Configs/SceneConfig/RunawayMode");
    fs::create_directories(dir / "Assets/GameMain/Scenes");
    fs::copy_file(fs::path(test_paths::CompiledContent()) /
                      "Assets/GameMain/Configs/SceneConfig/RunawayMode/SceneConfig_3001.asset",
                  dir / "Assets/GameMain/Configs/SceneConfig/RunawayMode/SceneConfig_3001.asset");
    std::ifstream in(fs::path(test_paths::CompiledContent()) / "Assets/GameMain/Scenes/Runaway01.scene");
    // This scene is parsed rather than edited as text, since whole objects and child lists have to
    // go.
    nlohmann::json scene = nlohmann::json::parse(in);
    nlohmann::json kept = nlohmann::json::array();
    // The roots that stay are collected in a second array, because erasing from the array being
    // walked would invalidate the loop's iterators.
    for (nlohmann::json& root : scene["roots"]) {
        // Dropping this root gives the line that the scene holds 0 GameMain.CMMixDirectionL where
        // one is needed.
        if (root["name"] == "CMMixDirectionL") continue;
        // The crowd's point itself stays, so the fault is its missing children and not a missing
        // object.
        if (root["name"] == "Wave9-1") root.erase("children");
        // Index 1 is the second child, the point Pick2 that the battle row names; Pick1 stays and
        // must not be reported.
        if (root["name"] == "拾取物点") root["children"].erase(1);
        kept.push_back(root);
    }
    scene["roots"] = kept;
    std::ofstream(dir / "Assets/GameMain/Scenes/Runaway01.scene") << scene.dump();
    testing::Tables tables;
    // Stage 1000301 names scene 3001 and battle 1, while stage 1000302 names no battle. Of the
    // battle's entries, [Pick1,1] is sound; [Pick2,7] fails twice, as there is no RunawayPickItem
    // row 7 and the point was taken out of the scene.
    tables.Add<DRDailyMissionBase>(10003, {{"Type_", "4"}})
        .Add<DRDailyMissionStage>(1000301,
                                  {{"DailyMissionId", "10003"}, {"SceneConfigId", "3001"}, {"BattleId", "1"}})
        .Add<DRDailyMissionStage>(1000302, {{"DailyMissionId", "10003"}})
        .Add<DRBattleBaseRunaway>(
            1, {{"PickThingConfig", "[Pick1,1][Pick2,7]"}, {"DropBattleItemPointGroup", "Group1"}})
        .Add<DRRunawayPickItem>(1, {{"Reward", "[0,1001,1,1]"}});
    const std::string text = Describe(ContentCheck::CheckRunawayStages(tables.component, dir));
    fs::remove_all(dir);
    // The whole text is compared, so the order counts as well: the first stage with its scene and
    // battle, then the second stage. A change in the order of the checks has to be carried over
    // here.
    EXPECT_EQ(
        text,
        "DailyMissionStage row 1000301, SceneConfigId: the crowd's point \"Wave9-1\" has no children in "
        "Runaway01.scene\n"
        "DailyMissionStage row 1000301, SceneConfigId: Runaway01.scene holds 0 GameMain.CMMixDirectionL "
        "(one is needed)\n"
        "BattleBaseRunaway row 1, PickThingConfig: no RunawayPickItem row 7\n"
        "DailyMissionStage row 1000301, SceneConfigId: no object \"拾取物点/Pick2\" in Runaway01.scene\n"
        "DailyMissionStage row 1000302, BattleId: a runaway stage names no battle\n");
}

// A scene that does not parse is named by its own path, not by the configuration that names it.
TEST(ContentCheck, ASceneThatDoesNotParseIsNamedByItsOwnPath) {
    namespace fs = std::filesystem;
    // One folder serves both halves: the helper lays out the chapter stage, and the runaway stage
    // is added to it below.
    const fs::path dir = SceneCheckFolder("brokenscene");
    const fs::path chapterScene = dir / "Assets/GameMain/Scenes/Chapter01.scene";
    // The JSON breaks off inside the roots array, so the file exists and opens but cannot be
    // parsed.
    std::ofstream(chapterScene) << "{\"roots\": [";
    const std::string chapterText = Describe(ContentCheck::CheckSceneConfigNames(dir));
    // Only the part up to the path is searched for, as the words that follow come from the failed
    // parse.
    EXPECT_NE(chapterText.find("its scene " + chapterScene.string() + ": "), std::string::npos)
        << chapterText;

    fs::create_directories(dir / "Assets/GameMain/Configs/SceneConfig/RunawayMode");
    fs::copy_file(fs::path(test_paths::CompiledContent()) /
                      "Assets/GameMain/Configs/SceneConfig/RunawayMode/SceneConfig_3001.asset",
                  dir / "Assets/GameMain/Configs/SceneConfig/RunawayMode/SceneConfig_3001.asset");
    const fs::path runawayScene = dir / "Assets/GameMain/Scenes/Runaway01.scene";
    std::ofstream(runawayScene) << "{\"roots\": [";
    testing::Tables tables;
    // The battle row has no cells and is there so that BattleId 1 finds a row and the scene stays
    // the fault under test.
    tables.Add<DRDailyMissionBase>(10003, {{"Type_", "4"}})
        .Add<DRDailyMissionStage>(1000301,
                                  {{"DailyMissionId", "10003"}, {"SceneConfigId", "3001"}, {"BattleId", "1"}})
        .Add<DRBattleBaseRunaway>(1, {});
    const std::string runawayText = Describe(ContentCheck::CheckRunawayStages(tables.component, dir));
    fs::remove_all(dir);
    // A reverse search limited to position 0 is a test for the beginning of the text: the line
    // must open with the stage row and the scene's path, while the parse message after it is left
    // open.
    EXPECT_EQ(
        runawayText.rfind("DailyMissionStage row 1000301, SceneConfigId: " + runawayScene.string() + ": ", 0),
        0u)
        << runawayText;
}

// A born group or an air-drop group that is no child of "BornPosRoot" (the managers would never find
// it), a battle level that needs nothing, and experience-ball lists that do not pair up.
TEST(ContentCheck, BornGroupsBattleLevelsAndExperienceBallsAreChecked) {
    namespace fs = std::filesystem;
    // A case pairs the group to move with the configuration list that must be blamed for it.
    struct Case {
        const char* group;
        const char* list;
    };
    for (const Case c :
         {Case{"BossGroup", "bossWarInfo.bossBornPosNameList"}, Case{"AirDrop", "airDropPointNameList"}}) {
        // The folder is built anew for each case. That works because the pass before removed it;
        // otherwise copying the configuration onto itself would throw.
        const fs::path dir = SceneCheckFolder("borngroups");
        std::ifstream in(fs::path(test_paths::CompiledContent()) / "Assets/GameMain/Scenes/Chapter01.scene");
        nlohmann::json scene = nlohmann::json::parse(in);
        // The group moved out of "BornPosRoot" to the scene's top.
        bool moved = false;
        for (auto& root : scene["roots"])
            if (root["name"] == "BornPosRoot") {
                auto& groups = root["children"];
                for (auto it = groups.begin(); it != groups.end(); ++it)
                    if ((*it)["name"] == c.group) {
                        // The group is copied to the roots before it is erased, as the erase
                        // invalidates the iterator that refers to it.
                        scene["roots"].push_back(*it);
                        groups.erase(it);
                        moved = true;
                        break;
                    }
                // The outer loop must end here as well: the push_back may have moved the storage
                // of the roots array, which leaves the loop's iterators invalid.
                break;
            }
        // If the shipped scene no longer had the group under "BornPosRoot", nothing would have
        // been changed and the comparison below would fail for a misleading reason.
        ASSERT_TRUE(moved) << c.group;
        std::ofstream(dir / "Assets/GameMain/Scenes/Chapter01.scene") << scene.dump();
        const std::string text = Describe(ContentCheck::CheckSceneConfigNames(dir));
        fs::remove_all(dir);
        // The group is still in the scene, only under another parent, so it must be reported as no
        // child of "BornPosRoot" rather than as a missing object.
        EXPECT_EQ(text, std::string("SceneConfig row 1011, ") + c.list + ": the born group \"" + c.group +
                            "\" is no child of \"BornPosRoot\" in Chapter01.scene\n");
    }

    testing::Tables tables;
    // Level 1 needs 10 experience and passes, level 2 needs 0 and is refused. FightExp is the only
    // table with rows, and the exact text shows that tables which are not loaded add no lines.
    tables.Add<DRFightExp>(1, {{"MaxExp", "10"}}).Add<DRFightExp>(2, {{"MaxExp", "0"}});
    EXPECT_EQ(Describe(ContentCheck::Check(tables.component, {})),
              "FightExp row 2, MaxExp: a battle level must need more than 0 experience, not 0\n");

    GameConfigInfo config;
    // Two weights and two values pair up and pass. A third value without a weight breaks the
    // pairing, which is one violation on the value list.
    config.ExpBallWeight = {70, 30};
    config.ExpBallAddExp = {1, 5};
    EXPECT_TRUE(ContentCheck::CheckExpBalls(config, "GameConfig.json").empty());
    config.ExpBallAddExp = {1, 5, 20};
    EXPECT_EQ(Describe(ContentCheck::CheckExpBalls(config, "GameConfig.json")),
              "GameConfig.json row 0, ExpBallAddExp: one experience value per ball weight: 3 values for 2 "
              "weights\n");
    // One weight and one value do pair up, so here the length is wrong, not the pairing: both
    // lists are below the minimum of 2 and each must be named on its own.
    config.ExpBallWeight = {100};
    config.ExpBallAddExp = {1};
    const std::string short_ = Describe(ContentCheck::CheckExpBalls(config, "GameConfig.json"));
    EXPECT_NE(short_.find("ExpBallWeight: the two opening ball kinds need at least 2 weights, not 1"),
              std::string::npos)
        << short_;
    EXPECT_NE(short_.find("ExpBallAddExp: the two opening ball kinds need at least 2 values, not 1"),
              std::string::npos)
        << short_;
}

// One hero with two levels and two stars (two phases a star), its weapon, a hero skill with its
// evolution, an attribute skill, a compound of the two, player levels, the starting inventory and one
// stage with its battle and monster. Put skips the row whose key the case leaves out.
class World {
public:
    // The key given here is compared with those of the Put calls in Build; a key that none of them
    // uses leaves the world whole.
    explicit World(std::string leaveOut) : m_LeaveOut(std::move(leaveOut)) {}

    // The case is picked by the key, not by the id, because ids repeat between tables: 100101 is a
    // role level, a role star, a weapon level and a weapon star. A mistyped key leaves nothing
    // out, and the case then fails for want of its line. Returning the world allows chained calls.
    template <class T> World& Put(const std::string& key, int id, const testing::Cells& cells = {}) {
        if (key != m_LeaveOut) tables.Add<T>(id, cells);
        return *this;
    }

    // Must run before Check, and before a test adds rows of its own to the tables. The rows refer
    // to each other by id, so a changed id has to be followed through the other rows and the
    // expected texts.
    void Build() {
        // Every table is loaded, so a row that is left out is missing rather than unchecked.
        tables.Empty<DRItem>();
        tables.Empty<DRNewRoleBase>();
        tables.Empty<DRNewWeaponBase>();
        tables.Empty<DRStarSkillLib>();
        tables.Empty<DRNewMaxSkillPPF>();
        // An example: with the key "battle" the only BattleBase row is skipped, yet the table is
        // loaded, so the check can say that battle 1 of stage 1011 is not in it.
        tables.Empty<DRBattleBase>();
        tables.Empty<DRMonsterBase>();
        tables.Empty<DRGameEffect>();
        tables.Empty<DRChapterStage>();
        // The rows below need 1002 as a reward and 2001 as the cost of role level 1. Item 1010 is
        // in the starting inventory and is also required by itself, as the currency item.
        for (int item : {1002, 1010, 2001})
            Put<DRItem>("item " + std::to_string(item), item);
        // The next two items are the fragments of the hero and of its weapon, through RoleFragment
        // and WeaponFragment below; the test of the special fragments relies on each belonging to
        // one side only.
        Put<DRItem>("item 10010", 10010, {{"ItemType", "6"}});
        Put<DRItem>("item 10011", 10011, {{"ItemType", "7"}});
        // The hero ties the world together: each level and star in its lists needs rows further
        // down, its skill, weapon and fragment must exist, RoleScore needs exactly six values, and
        // each way in GetWay needs three.
        Put<DRNewRoleBase>("hero", 1001,
                           {{"RoleFragment", "10010"},
                            {"RoleLevel", "1,2"},
                            {"RoleStar", "1,2"},
                            {"NewRoleSkill", "1005"},
                            {"RoleWeapon", "1001"},
                            {"RoleScore", "5,4,6,3,4,5"},
                            {"GetWay", "[1,236,2]"}});
        // The cost sits on the step from level 1; the last level has none. Leaving out item 2001
        // is reported on this row.
        Put<DRNewRoleLevel>(
            "role level 1", 100101,
            {{"RoleId", "1001"}, {"RoleLevel", "1"}, {"LevelWay", "1"}, {"RoleLevelCost", "[1,2001,5]"}});
        Put<DRNewRoleLevel>("role level 2", 100102,
                            {{"RoleId", "1001"}, {"RoleLevel", "2"}, {"LevelWay", "1"}});
        // With a limit of two phases, star 1 needs phases 0 and 1. The top star 2 passes with
        // phase 0 alone, since the world is sound without a row for 2/1.
        Put<DRNewRoleStar>("role star 1/0", 100101,
                           {{"RoleId", "1001"}, {"RoleStar", "1"}, {"RoleStarPhase", "0"}});
        Put<DRNewRoleStar>("role star 1/1", 100102,
                           {{"RoleId", "1001"}, {"RoleStar", "1"}, {"RoleStarPhase", "1"}});
        Put<DRNewRoleStar>(
            "role star 2/0", 100103,
            {{"RoleId", "1001"}, {"RoleStar", "2"}, {"RoleStarPhase", "0"}, {"StarSkillID", "1"}});
        // The first parameter of kind 1002 is the number of kills per grant and must be at least
        // 1; here it is 10.
        Put<DRStarSkillLib>("star skill", 1, {{"TypeID", "1002"}, {"Data", "10,0.05,0.2"}});
        Put<DRGameEffect>("effect", 1001);
        Put<DRNewWeaponBase>("weapon", 1001,
                             {{"WeaponLevel", "1,2"},
                              {"WeaponStar", "1,2"},
                              {"WeaponFragment", "10011"},
                              {"SkillGroup", "501"}});
        Put<DRNewWeaponLevel>("weapon level 1", 100101,
                              {{"WeaponId", "1001"}, {"WeaponLevel", "1"}, {"LevelWay", "1"}});
        Put<DRNewWeaponLevel>("weapon level 2", 100102,
                              {{"WeaponId", "1001"}, {"WeaponLevel", "2"}, {"LevelWay", "1"}});
        // Each step is star, phase and feature level. The row id follows from the place in the
        // list: the third step, star 2 phase 0 with feature level 2, becomes 100101 + 2 = 100103,
        // the row that the case without "feature 2" expects. A new step belongs at the end, or the
        // ids shift.
        const std::vector<std::tuple<int, int, int>> steps = {{1, 0, 1}, {1, 1, 1}, {2, 0, 2}};
        for (size_t i = 0; i < steps.size(); ++i) {
            const auto [star, phase, feature] = steps[i];
            Put<DRNewWeaponStar>("weapon star " + std::to_string(star) + "/" + std::to_string(phase),
                                 100101 + static_cast<int>(i),
                                 {{"WeaponId", "1001"},
                                  {"WeaponAssetId", "1001"},
                                  {"WeaponStar", std::to_string(star)},
                                  {"WeaponStarPhase", std::to_string(phase)},
                                  {"SkillLevel", std::to_string(feature)}});
        }
        // The star rows find a feature through the weapon's SkillGroup 501 and their own
        // SkillLevel, not through the row id, so both levels used above need a row.
        Put<DRNewWeaponFeature>("feature 1", 5011, {{"SkillGroup", "501"}, {"SkillLevel", "1"}});
        Put<DRNewWeaponFeature>("feature 2", 5012, {{"SkillGroup", "501"}, {"SkillLevel", "2"}});
        // Skill 1005 needs levels that start at 1, exactly one top-level row and one row of level
        // 100. The level-100 row stands outside the run of levels: the check speaks of levels 1 to
        // 2, not 1 to 100.
        Put<DRNewSkillPPF>("skill 1005/1", 1005001,
                           {{"SkillSignID", "1005"},
                            {"SkillLevel", "1"},
                            {"UseRoleID", "1001"},
                            {"SkillEffectSourcesID", "1001"}});
        Put<DRNewSkillPPF>("skill 1005/2", 1005002,
                           {{"SkillSignID", "1005"},
                            {"SkillLevel", "2"},
                            {"IsMaxLevel", "True"},
                            {"UnLockStageID", "1011"}});
        Put<DRNewSkillPPF>("skill 1005/100", 1005100, {{"SkillSignID", "1005"}, {"SkillLevel", "100"}});
        // The controller class is put together from the sign id and the sign name, here
        // RoleSkillController_1005Max01, so a changed name must still give an existing class.
        Put<DRNewMaxSkillPPF>("evolution", 10051, {{"SkillSignID", "1005"}, {"SkillSignName", "Max01"}});
        // Level 2 has a weight and level 1 has none, and the world passes, so the check does not
        // ask for a weight at level 1. The attribute skill below follows the same pattern.
        Put<DRNewSkillWeightPPF>("weight 1005/2", 1, {{"SkillSignID", "1005"}, {"SkillLevel", "2"}});
        // Attribute skills take sign ids from 2000 to 3999 and mark their top level in the column
        // IsMax, where hero skills use IsMaxLevel.
        Put<DRGlobalAttributeControlPPF>("attribute 2001/1", 2001001,
                                         {{"SkillSignID", "2001"}, {"SkillLevel", "1"}});
        Put<DRGlobalAttributeControlPPF>("attribute 2001/2", 2001002,
                                         {{"SkillSignID", "2001"}, {"SkillLevel", "2"}, {"IsMax", "True"}});
        Put<DRNewSkillWeightPPF>("weight 2001/2", 2, {{"SkillSignID", "2001"}, {"SkillLevel", "2"}});
        // The compound takes one component from each kind: 1005 is a hero skill, 2001 an attribute
        // skill. It passes without a level-100 row, an evolution or a weight, which skill 1005 has
        // to have.
        Put<DRNewSkillPPF>("compound", 1027001,
                           {{"SkillSignID", "1027"},
                            {"SkillLevel", "1"},
                            {"IsMaxLevel", "True"},
                            {"CompoundID", "1005,2001"}});
        // Grades must rise from 1 without gaps, so leaving out this row makes the row of grade 2
        // the one that is named.
        Put<DRPlayerLevel>("player level 1", 1, {{"PlayerGrade", "1"}, {"PlayerEXP", "100"}});
        // One reward of each known kind: 1 is an item with its count, 2 a function from 0 to 23, 3
        // a hero and 4 a function level. The length of an entry depends on its kind.
        Put<DRPlayerLevel>("player level 2", 2,
                           {{"PlayerGrade", "2"}, {"PlayerReward", "[1,1002,10][2,5][3,1001][4,1]"}});
        // The inventory mixes two forms of entry: three values start with a kind, 1 for an item
        // and 2 for a hero, while two values are read as item and count.
        Put<DRGameBasic>("game basic", 10000, {{"InitialBackpPack", "[1,1002,200][1010,3][2,1001,1]"}});
        // The stage sets neither chapter, number nor difficulty, so the check sees it as stage 0-0
        // of difficulty 0. The two campaign cases below build on that, and skill 1005 level 2 is
        // unlocked by this stage.
        Put<DRChapterStage>("stage", 1011,
                            {{"BattleId", "1"},
                             {"MonsterInfo", "101"},
                             {"RewardCommon", "[1,1002,5]"},
                             {"BattleRoleLimited", "3"}});
        // Both lists name monster 101, and so does the stage's MonsterInfo. Leaving the monster
        // out therefore gives three violations, each looked for by a case of its own.
        Put<DRBattleBase>("battle", 1,
                          {{"NaturalRefreshLibNormal", "[101,10]"}, {"NaturalRefreshLibBoss", "101"}});
        Put<DRMonsterBase>("monster", 101);
    }

    // Judges the tables as they stand, with the rows a test has added since Build. The phase
    // limits must agree with the star rows: at 2 the allowed phases are 0 and 1, and a larger
    // limit would ask for rows that the world does not have.
    std::vector<ContentViolation> Check() const {
        ContentCheck::Settings settings;
        settings.roleMaxStarPhase = 2;
        settings.weaponMaxStarPhase = 2;
        return ContentCheck::Check(tables.component, settings);
    }

    // Public, so that tests can add rows after Build or run the check with settings of their own.
    testing::Tables tables;

private:
    std::string m_LeaveOut;
};

TEST(ContentCheck, SpecialFragmentsAreFragmentsOfAHeroOrItsWeapon) {
    World world("");
    world.Build();
    ContentCheck::Settings settings;
    settings.roleMaxStarPhase = 2;
    settings.weaponMaxStarPhase = 2;
    // Each list first gets the fragment of its own side. The ids are then swapped, and the plain
    // item 1002 is added: being an item, or even a fragment, is not enough, it has to be the right
    // kind of fragment of some hero. Each wrong id gets its own line, in list order.
    settings.specialRoleFrags = {10010};
    settings.specialWeaponFrags = {10011};
    EXPECT_TRUE(ContentCheck::Check(world.tables.component, settings).empty())
        << Describe(ContentCheck::Check(world.tables.component, settings));
    settings.specialRoleFrags = {10011, 1002};
    settings.specialWeaponFrags = {10010};
    EXPECT_EQ(Describe(ContentCheck::Check(world.tables.component, settings)),
              "GameConfig row 0, SPECIAL_ROLE_FRAG_LIST: 10011 is no hero fragment of a hero\n"
              "GameConfig row 0, SPECIAL_ROLE_FRAG_LIST: 1002 is no hero fragment of a hero\n"
              "GameConfig row 0, SPECIAL_WEAPON_FRAG_LIST: 10010 is no weapon fragment of a hero\n");
}

// The base for the table of broken rules: only if the untouched world is clean can a violation
// there be put down to the one row that was left out or added.
TEST(ContentCheck, SoundWorldPasses) {
    World world("");
    world.Build();
    const auto violations = world.Check();
    EXPECT_TRUE(violations.empty()) << Describe(violations);
}

// The world's hero 1001 starts with skill 1005 and shows it on its panel; 1005 evolves (Max01) and joins
// the compound 1027. A skill unlocked by a hero the content does not ship is offered to no team.
TEST(ContentCheck, ASkillTheShippedHeroesCanBeOfferedNamesItsRowWhenItRunsOnAStandIn) {
    // Builds the line expected for one NewSkillPPF row. It ends with a newline because the lines
    // collected below are joined the same way, so the texts of several rows can simply be added.
    const auto levelRow = [](int row, int sign) {
        const std::string s = std::to_string(sign);
        return "NewSkillPPF row " + std::to_string(row) +
               ", SkillSignID: the shipped heroes can be offered skill " + s +
               ", whose controller RoleSkillController_" + s + "Level is a stand-in that fires nothing\n";
    };
    struct Case {
        std::vector<std::string> standIns;
        std::string expected;
    };
    const Case cases[] = {
        {{}, ""},
        {{"RoleSkillController_1036Level", "RoleSkillController_1005Max02"}, ""}, // nothing runs on them
        {{"RoleSkillController_1005Level"},
         levelRow(1005001, 1005) + levelRow(1005002, 1005) + levelRow(1005100, 1005) +
             "NewRoleBase row 1001, NewRoleSkill: the hero's skill 1005 runs on "
             "RoleSkillController_1005Level, "
             "a stand-in that fires nothing\n"},
        {{"RoleSkillController_1005Max01"},
         "NewMaxSkillPPF row 10051, SkillSignName: the shipped heroes can be offered this evolution of skill "
         "1005, whose controller RoleSkillController_1005Max01 is a stand-in that fires nothing\n"},
        {{"RoleSkillController_1027Level"}, levelRow(1027001, 1027)},
        {{"RoleSkillController_1040Level"}, ""}, // unlocked by a hero that is not shipped
    };
    for (const Case& c : cases) {
        World world("");
        world.Build();
        world.tables.Add<DRNewSkillPPF>(
            1040001, {{"SkillSignID", "1040"}, {"SkillLevel", "1"}, {"UlockRoleID", "1009"}});
        ContentCheck::Settings settings;
        settings.roleMaxStarPhase = 2;
        settings.weaponMaxStarPhase = 2;
        settings.standInControllers = c.standIns;
        std::string standInLines;
        for (const ContentViolation& v : ContentCheck::Check(world.tables.component, settings))
            if (v.message.find("stand-in") != std::string::npos) standInLines += v.ToString() + "\n";
        EXPECT_EQ(standInLines, c.expected) << (c.standIns.empty() ? "none" : c.standIns.front());
    }
}

// Each case changes the sound world in one way and looks for one line. Where a change breaks
// several rules at once, there is a case for each line, so the same row can turn up more than
// once.
TEST(ContentCheck, EachBrokenRuleNamesTableRowAndColumn) {
    struct Case {
        std::string leaveOut;
        // Adds rows after the world is built; a case that only leaves something out passes
        // nullptr, and the loop below then skips the call.
        std::function<void(testing::Tables&)> extra;
        std::string expected;
    };
    using T = testing::Tables;
    const std::vector<Case> cases = {
        // Random events: a known type, and a number for the types that change one.
        {"",
         [](T& t) {
             // The known types end at 1009, so 1010 is the first value past the range.
             t.Add<DRBattleRandEvcentLib>(7, {{"TypeID", "1010"}, {"Data", "0.5"}});
         },
         "BattleRandEvcentLib row 7, TypeID: type 1010 is not a random event (1001 to 1009)"},
        {"",
         [](T& t) {
             // The type itself is known here; what is missing is the number it needs.
             t.Add<DRBattleRandEvcentLib>(8, {{"TypeID", "1007"}});
         },
         "BattleRandEvcentLib row 8, Data: type 1007 needs a Data value"},
        // Hero and weapon levels and steps.
        {"role level 2", nullptr, "NewRoleBase row 1001, RoleLevel: no NewRoleLevel row for level 2"},
        {"role star 1/1", nullptr, "NewRoleBase row 1001, RoleStar: no NewRoleStar row for star 1 phase 1"},
        {"weapon level 1", nullptr, "NewWeaponBase row 1001, WeaponLevel: no NewWeaponLevel row for level 1"},
        {"weapon star 2/0", nullptr,
         "NewWeaponBase row 1001, WeaponStar: no NewWeaponStar row for star 2 phase 0"},
        {"feature 2", nullptr,
         "NewWeaponStar row 100103, SkillLevel: no NewWeaponFeature row for skill group 501 level 2"},
        // Growth: the step kind, a product that is no quick one, the quick diamond rows.
        {"",
         [](T& t) {
             // The hero lists only levels 1 and 2, yet a row for level 3 is still checked for its
             // kind of step.
             t.Add<DRNewRoleLevel>(100103, {{"RoleId", "1001"}, {"RoleLevel", "3"}, {"LevelWay", "3"}});
         },
         "NewRoleLevel row 100103, LevelWay: 3 is neither 1 (level-up) nor 2 (breakthrough)"},
        {"",
         [](T& t) {
             // Product 13001 does have a row, but of type 3, so finding the id alone must not
             // satisfy the check.
             t.Add<DRRechargeLib>(13001, {{"RechargeType", "3"}});
             t.Add<DRNewWeaponLevel>(
                 100103,
                 {{"WeaponId", "1001"}, {"WeaponLevel", "3"}, {"LevelWay", "1"}, {"RechargeId", "13001"}});
         },
         "NewWeaponLevel row 100103, RechargeId: product 13001 is no RechargeLib row of type 13"},
        {"",
         [](T& t) {
             // The world has no RechargeLib rows and passes, so the offers are required only once
             // that table is there. With 5302 alone, its partner 5301 is the missing one.
             t.Add<DRRechargeLib>(5302, {{"RechargeType", "13"}});
         },
         "RechargeLib row 5301, Id: the quick diamond offer's row is missing"},
        {"",
         [](T& t) {
             // Both offers exist now and 5301 grants an item, which leaves the row without a
             // grant, 5302, as the one to name.
             t.Add<DRRechargeLib>(5302, {{"RechargeType", "13"}});
             t.Add<DRRechargeLib>(5301, {{"RechargeType", "13"}, {"RechargeItem", "[1,1002,100]"}});
         },
         "RechargeLib row 5302, RechargeItem: the quick diamond offer grants no [1, item id, count]"},
        {"",
         [](T& t) {
             // The offers and the quick product are all sound here. The fault is in the last item:
             // the second value of a way is its code, so [7,4] means code 4, which opens mission
             // 10003, and the mission table holds only 10005.
             t.Add<DRRechargeLib>(5302, {{"RechargeType", "13"}, {"RechargeItem", "[1,1002,50]"}});
             t.Add<DRRechargeLib>(5301, {{"RechargeType", "13"}, {"RechargeItem", "[1,1002,100]"}});
             t.Add<DRRechargeLib>(13001, {{"RechargeType", "13"}});
             t.Add<DRNewRoleLevel>(
                 100103,
                 {{"RoleId", "1001"}, {"RoleLevel", "3"}, {"LevelWay", "1"}, {"RechargeId", "13001"}});
             t.Add<DRDailyMissionBase>(10005);
             t.Add<DRItem>(2099, {{"ItemType", "13"}, {"GetWay", "[2,1][7,4]"}});
         },
         "Item row 2099, GetWay: way code 4 opens daily mission 10003, which has no DailyMissionBase row"},
        {"",
         [](T& t) {
             // The row id is new, but hero 1001 already has level 2 in row 100102: a level is
             // unique by hero and level, not by id.
             t.Add<DRNewRoleLevel>(100199, {{"RoleId", "1001"}, {"RoleLevel", "2"}});
         },
         "NewRoleLevel row 100199, RoleLevel: hero 1001 has level 2 twice"},
        {"",
         [](T& t) {
             // The world allows two phases a star, so phase 2 is the first one past the range of 0
             // to 1.
             t.Add<DRNewRoleStar>(100199, {{"RoleId", "1001"}, {"RoleStar", "1"}, {"RoleStarPhase", "2"}});
         },
         "NewRoleStar row 100199, RoleStarPhase: phase 2 lies outside 0 to ROLE_MAX_STAR_PHASE - 1 (1)"},
        // Hero skills: levels, the top row, the evolution offer, evolutions, weights.
        {"skill 1005/1", nullptr,
         "NewSkillPPF row 1005002, SkillLevel: skill 1005 has no level 1 row (its levels run 1 to 2)"},
        {"",
         [](T& t) {
             // Level 2 is already the top row, so a second top row at level 3 makes two. The line
             // names the later row, while a skill without any top row is reported on its first.
             t.Add<DRNewSkillPPF>(1005003,
                                  {{"SkillSignID", "1005"}, {"SkillLevel", "3"}, {"IsMaxLevel", "True"}});
         },
         "NewSkillPPF row 1005003, IsMaxLevel: skill 1005 has 2 top-level rows; it needs exactly one"},
        {"skill 1005/2", nullptr, "NewSkillPPF row 1005001, IsMaxLevel: skill 1005 has 0 top-level rows"},
        {"skill 1005/100", nullptr, "NewSkillPPF row 1005001, SkillLevel: skill 1005 has 0 level-100 rows"},
        {"evolution", nullptr,
         "NewSkillPPF row 1005001, SkillSignID: skill 1005 has 0 evolutions in NewMaxSkillPPF"},
        {"",
         [](T& t) {
             // This adds rows 10052 to 10054 to the world's 10051. Three evolutions are allowed,
             // so the fourth row, 10054, is the one named.
             for (int e = 2; e <= 4; ++e)
                 t.Add<DRNewMaxSkillPPF>(10050 + e, {{"SkillSignID", "1005"}, {"SkillSignName", "Max"}});
         },
         "NewMaxSkillPPF row 10054, SkillSignID: skill 1005 has more than 3 evolutions; the choice shows 3"},
        {"",
         [](T& t) {
             t.Add<DRNewMaxSkillPPF>(44441, {{"SkillSignID", "4444"}, {"SkillSignName", "Max01"}});
         },
         "NewMaxSkillPPF row 44441, SkillSignID: skill 4444 is not in the NewSkillPPF table"},
        {"",
         [](T& t) {
             // The same row as in the case before, now for its second fault: the sign id 4444 and
             // the name Max01 give a controller class that does not exist.
             t.Add<DRNewMaxSkillPPF>(44441, {{"SkillSignID", "4444"}, {"SkillSignName", "Max01"}});
         },
         "NewMaxSkillPPF row 44441, SkillSignName: the controller class RoleSkillController_4444Max01 does "
         "not "
         "exist"},
        {"",
         [](T& t) {
             t.Add<DRNewSkillPPF>(1060001,
                                  {{"SkillSignID", "1060"}, {"SkillLevel", "1"}, {"IsMaxLevel", "True"}});
         },
         "NewSkillPPF row 1060001, SkillSignID: the controller class RoleSkillController_1060Level does not "
         "exist"},
        {"",
         [](T& t) {
             // The cell may hold one value or two to choose from, so 3,5,7 is one too many.
             t.Add<DRNewSkillPPF>(1005003,
                                  {{"SkillSignID", "1005"}, {"SkillLevel", "3"}, {"BulletCount", "3,5,7"}});
         },
         "NewSkillPPF row 1005003, BulletCount: a volley size is one value or a choice of two, not three or "
         "more"},
        {"effect", nullptr,
         "NewSkillPPF row 1005001, SkillEffectSourcesID: game effect 1001 is not in the GameEffect table"},
        {"stage", nullptr,
         "NewSkillPPF row 1005002, UnLockStageID: stage 1011 is not in the ChapterStage table"},
        {"",
         [](T& t) {
             t.Add<DRStarSkillLib>(9, {{"TypeID", "1009"}, {"Data", "1,2,3,4"}});
         },
         "StarSkillLib row 9, Data: kind 1009 reads 5 parameters, the row has 4"},
        {"",
         [](T& t) {
             t.Add<DRStarSkillLib>(9, {{"TypeID", "1010"}});
         },
         "StarSkillLib row 9, TypeID: 1010 is no kind of star passive"},
        {"",
         [](T& t) {
             // The three parameters are the right number for kind 1002; only the value is wrong,
             // since the passive cannot grant after every half kill.
             t.Add<DRStarSkillLib>(9, {{"TypeID", "1002"}, {"Data", "0.5,0.1,0.5"}});
         },
         "StarSkillLib row 9, Data: kind 1002 grants every N kills; N is 0.5, it must be at least 1"},
        {"weight 1005/2", nullptr,
         "NewSkillPPF row 1005002, SkillLevel: no NewSkillWeightPPF row weighs level 2 of skill 1005"},
        // Attribute skills and compounds.
        {"attribute 2001/1", nullptr,
         "GlobalAttributeControlPPF row 2001002, SkillLevel: skill 2001 has no level 1 row"},
        {"weight 2001/2", nullptr,
         "GlobalAttributeControlPPF row 2001002, SkillLevel: no NewSkillWeightPPF row weighs level 2 of "
         "skill 2001"},
        {"",
         [](T& t) {
             t.Add<DRGlobalAttributeControlPPF>(
                 4100001, {{"SkillSignID", "4100"}, {"SkillLevel", "1"}, {"IsMax", "True"}});
         },
         "GlobalAttributeControlPPF row 4100001, SkillSignID: attribute skill sign ids lie in 2000 to 3999, "
         "not 4100"},
        {"",
         [](T& t) {
             // Component 1005 exists. 2999 lies inside the range of attribute skills but has no
             // row, so the range alone does not make a component valid.
             t.Add<DRNewSkillPPF>(1060001, {{"SkillSignID", "1060"},
                                            {"SkillLevel", "1"},
                                            {"IsMaxLevel", "True"},
                                            {"CompoundID", "1005,2999"}});
         },
         "NewSkillPPF row 1060001, CompoundID: the component skill 2999 does not exist"},
        // The hero screens: one score per shown attribute, ways of [text, form id, area].
        {"",
         [](T& t) {
             t.Add<DRNewRoleBase>(1002, {{"RoleLevel", "1,2"}, {"RoleStar", "1,2"}, {"RoleScore", "5,4,6"}});
         },
         "NewRoleBase row 1002, RoleScore: 3 scores, one per shown attribute needs 6"},
        {"",
         [](T& t) {
             // The six scores are right this time and so is the first way, which leaves the second
             // way, two values long, as the fault to find.
             t.Add<DRNewRoleBase>(1002, {{"RoleLevel", "1,2"},
                                         {"RoleStar", "1,2"},
                                         {"RoleScore", "1,1,1,1,1,1"},
                                         {"GetWay", "[1,236,2][1,236]"}});
         },
         "NewRoleBase row 1002, GetWay: way [1,236] has 2 values, not [text, form id, area]"},
        // References between tables.
        {"weapon", nullptr,
         "NewRoleBase row 1001, RoleWeapon: weapon 1001 is not in the NewWeaponBase table"},
        {"star skill", nullptr,
         "NewRoleStar row 100103, StarSkillID: star skill 1 is not in the StarSkillLib table"},
        {"item 2001", nullptr, "NewRoleLevel row 100101, RoleLevelCost: item 2001 is not in the Item table"},
        {"item 10010", nullptr, "NewRoleBase row 1001, RoleFragment: item 10010 is not in the Item table"},
        {"item 1010", nullptr, "Item row 1010: the currency item 1010 is missing"},
        {"hero", nullptr, "NewSkillPPF row 1005001, UseRoleID: hero 1001 is not in the NewRoleBase table"},
        {"game basic",
         [](T& t) {
             // The world's own row 10000 is left out first, so the replacement is the only row
             // with that id. The item entry is sound and the hero entry names 1009, who has no
             // row.
             t.Add<DRGameBasic>(10000, {{"InitialBackpPack", "[1,1002,200][2,1009,1]"}});
         },
         "GameBasic row 10000, InitialBackpPack: hero 1009 is not in the NewRoleBase table"},
        {"game basic",
         [](T& t) {
             // An entry of two values is read as item and count, so the first 7 is taken as an
             // item id and not as a kind.
             t.Add<DRGameBasic>(10000, {{"InitialBackpPack", "[7,7]"}});
         },
         "GameBasic row 10000, InitialBackpPack: item 7 is not in the Item table"},
        {"game basic", [](T& t) { t.Add<DRGameBasic>(10001); },
         "GameBasic row 10000: the game-basics row is missing"},
        {"player level 1", nullptr, "PlayerLevel row 2, PlayerGrade: levels rise from 1 without gaps"},
        {"battle", nullptr, "ChapterStage row 1011, BattleId: battle 1 is not in the BattleBase table"},
        {"monster", nullptr,
         "BattleBase row 1, NaturalRefreshLibNormal: monster 101 is not in the MonsterBase table"},
        {"monster", nullptr,
         "BattleBase row 1, NaturalRefreshLibBoss: monster 101 is not in the MonsterBase table"},
        {"monster", nullptr,
         "ChapterStage row 1011, MonsterInfo: monster 101 is not in the MonsterBase table"},
        {"item 1002", nullptr, "ChapterStage row 1011, RewardCommon: item 1002 is not in the Item table"},
        {"",
         [](T& t) {
             t.Add<DRRecruitCard>(1, {{"RecruitCost", "1003"}});
         },
         "RecruitCard row 1, RecruitCost: item 1003 is not in the Item table"},
        {"",
         [](T& t) {
             // The item entry passes; the entry of kind 2 is looked up among the heroes.
             t.Add<DRTaskLib>(7, {{"TaskReward", "[1,1002,5][2,1009,1]"}});
         },
         "TaskLib row 7, TaskReward: hero 1009 is not in the NewRoleBase table"},
        // Boxes, select boxes and the ways to get an item.
        {"",
         [](T& t) {
             // The table is loaded without rows, so that random box 1001 counts as missing and not
             // as unchecked.
             t.Empty<DRAdsReward>();
             t.Add<DRItem>(8101, {{"ItemType", "18"}, {"RandomBoxId", "1001"}});
         },
         "Item row 8101, RandomBoxId: random box 1001 is not in the AdsReward table"},
        {"",
         [](T& t) {
             t.Add<DRAdsReward>(1001, {{"LibWeight", "1,1,1,1,1,1,1"}});
         },
         "AdsReward row 1001, LibWeight: LibWeight holds 7 weights; it needs 8, one per library"},
        {"",
         [](T& t) {
             // The eight weights are right, so only the libraries can fail. An entry of NormalLib
             // starts with the item id and one of Role1Lib with the hero id; the next case looks
             // at the hero alone.
             t.Add<DRAdsReward>(
                 1001,
                 {{"LibWeight", "1,0,0,0,0,1,0,0"}, {"NormalLib", "[1003,1,2,5]"}, {"Role1Lib", "[1009,5]"}});
         },
         "AdsReward row 1001, NormalLib: item 1003 is not in the Item table"},
        {"",
         [](T& t) {
             t.Add<DRAdsReward>(1001, {{"LibWeight", "1,0,0,0,0,1,0,0"}, {"Role1Lib", "[1009,5]"}});
         },
         "AdsReward row 1001, Role1Lib: hero 1009 is not in the NewRoleBase table"},
        {"",
         [](T& t) {
             t.Add<DRItem>(1004, {{"GetWay", "[1,30]"}});
         },
         "Item row 1004, GetWay: way code 30 is none of the codes 1 to 29"},
        {"",
         [](T& t) {
             // The first choice is sound; the second has kind 2, and a select box offers items
             // only. The next case has the right form but names an item without a row.
             t.Add<DRItem>(8102, {{"ItemType", "21"}, {"Optionalrewards", "[1,10010,5][2,1001,1]"}});
         },
         "Item row 8102, Optionalrewards: a choice is [1, item id, count] with a count of 1 or more, not "
         "[2,1001,1]"},
        {"",
         [](T& t) {
             t.Add<DRItem>(8102, {{"ItemType", "21"}, {"Optionalrewards", "[1,10099,5]"}});
         },
         "Item row 8102, Optionalrewards: item 10099 is not in the Item table"},
        // The campaign: unlock conditions compare stage ids, stages name their chapter by index, level
        // rewards are of the four kinds.
        {"",
         [](T& t) {
             // Stage 1-1 comes after the world's stage 0-0 but has the smaller id, 1001 against
             // 1011, so a comparison of ids would put them in the wrong order.
             t.Add<DRChapterStage>(
                 1001,
                 {{"Chapter", "1"}, {"StageNumber", "1"}, {"BattleId", "1"}, {"BattleRoleLimited", "3"}});
         },
         "ChapterStage row 1001, Id: stage 1-1 of difficulty 0 must have a larger id than stage 0-0 (1011): "
         "unlock conditions compare stage ids"},
        {"",
         [](T& t) {
             // The only chapter has index 1, while the world's stage sets no chapter and counts as
             // index 0. The row to blame is therefore the world's own stage 1011, not the added
             // one.
             t.Add<DRChapterBase>(1001, {{"Chapter", "1"}});
         },
         "ChapterStage row 1011, Chapter: no chapter of the ChapterBase table has the index 0"},
        {"",
         [](T& t) {
             t.Add<DRPlayerLevel>(3, {{"PlayerGrade", "3"}, {"PlayerReward", "[5,1]"}});
         },
         "PlayerLevel row 3, PlayerReward: the reward entry [5,1] is of unknown kind 5"},
        {"",
         [](T& t) {
             // Functions run from 0 to 23, so 24 is the first unknown one. The hero and the
             // function-level entry are wrong as well; the next two cases test each of them alone.
             t.Add<DRPlayerLevel>(3, {{"PlayerGrade", "3"}, {"PlayerReward", "[2,24][3,1009][4,1,1]"}});
         },
         "PlayerLevel row 3, PlayerReward: the reward entry [2,24] names function 24, which the menu does "
         "not know (0 to 23)"},
        {"",
         [](T& t) {
             t.Add<DRPlayerLevel>(3, {{"PlayerGrade", "3"}, {"PlayerReward", "[3,1009]"}});
         },
         "PlayerLevel row 3, PlayerReward: hero 1009 is not in the NewRoleBase table"},
        {"",
         [](T& t) {
             t.Add<DRPlayerLevel>(3, {{"PlayerGrade", "3"}, {"PlayerReward", "[4,1,1]"}});
         },
         "PlayerLevel row 3, PlayerReward: the reward entry [4,1,1] of kind 4 must be [4, function level]"},
    };
    // Every case gets a world of its own, so rows added by one case never reach the next.
    for (const Case& c : cases) {
        World world(c.leaveOut);
        world.Build();
        if (c.extra) c.extra(world.tables);
        const std::string text = Describe(world.Check());
        // The expected line is searched for in the full text, since one missing row can break
        // several rules. On failure the key and the whole text show what was reported instead.
        EXPECT_NE(text.find(c.expected), std::string::npos) << "leaving out '" << c.leaveOut << "':\n"
                                                            << text;
    }
}

TEST(ContentCheck, ChapterWavesAndAirDropsNameTableRowAndColumn) {
    testing::Tables tables;
    // Battle 7 gives two batch times, both starting at 0, but only one wave, and that wave has 4
    // entries where at least 7 are read: three rules broken in one row. Battle 8 has a wave of
    // full length, so its strategy, 99, is the fault. In strategy 3 the star separates two
    // libraries, which makes one wait too few.
    tables.Add<DRBattleBase>(7, {{"RefreshTimeNode", "[0,0][0,0]"}, {"NaturalRefresh", "[1,0,0,3]"}})
        .Add<DRBattleBase>(8, {{"RefreshTimeNode", "[0]"}, {"NaturalRefresh", "[1,0,0,99,0,0,0]"}})
        .Add<DRAirDropStrategy>(3, {{"AirDropRefreshLib", "[1,100]*[2,100]"},
                                    {"IntervalTime", "5"},
                                    {"DropDistance", "5"},
                                    {"BoxType", "2"}})
        .Add<DRAirDropStrategy>(4, {{"AirDropRefreshLib", "[5,100][6,100]"},
                                    {"IntervalTime", "5"},
                                    {"DropDistance", "5,10"},
                                    {"BoxType", "2"}})
        .Add<DRAirDropBase>(1, {{"ItemType", "4"}, {"AssetName", "A"}, {"EntityClass", "AirDropItem"}})
        .Add<DRAirDropBase>(
            5, {{"ItemType", "2"}, {"AssetName", "S"}, {"EntityClass", "AirDropProp_StrengthAttrs"}})
        .Add<DRAirDropBase>(
            6, {{"ItemType", "3"}, {"AssetName", "R"}, {"EntityClass", "AirDropProp_ReviveRole"}});
    // Default settings are enough, as only the battle and air-drop tables have rows here.
    const std::string text = Describe(ContentCheck::Check(tables.component, {}));
    // The two classes are the game's own: only the libraries that would show them are refused.
    EXPECT_EQ(text.find("AirDropBase row 5, EntityClass"), std::string::npos) << text;
    for (const char* line : {
             "BattleBase row 7, NaturalRefresh: 1 waves for 2 batch times in RefreshTimeNode",
             "BattleBase row 7, RefreshTimeNode: batch 2 repeats the start time 0",
             "BattleBase row 7, NaturalRefresh: wave 1 has 4 entries, at least 7 are read",
             "BattleBase row 8, NaturalRefresh: wave 1 names air-drop strategy 99, which is not in the "
             "AirDropStrategy table",
             "AirDropStrategy row 3, DropDistance: 1 distances, the ring needs 2",
             "AirDropStrategy row 3, IntervalTime: 1 waits for 2 libraries",
             "AirDropStrategy row 3, AirDropRefreshLib: air drop 2 is not in the AirDropBase table",
             "AirDropBase row 1, EntityClass: \"AirDropItem\" is not an air-drop prop class of the game",
             "AirDropBase row 1, ItemType: item type 4 (strength or revive) grants nothing",
             "AirDropStrategy row 4, AirDropRefreshLib: air drop 5 shows \"AirDropProp_StrengthAttrs\", "
             "which "
             "changes nothing in play",
             "AirDropStrategy row 4, AirDropRefreshLib: air drop 6 shows \"AirDropProp_ReviveRole\", which "
             "changes nothing in play",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// Bomb 1 has skills but neither 20021 nor 20022. Bomb 2 has 20022, whose row gives a radius
// without an angle, so the skill row is blamed and not the monster. Bomb 3 names only skill 0 and
// passes. Spiders 4 and 20200 both have the splitting skill 30061, but only 20200 has a kind to
// split into.
TEST(ContentCheck, TheBombsAndDustSpidersExplodeByTheirSkillRows) {
    testing::Tables tables;
    tables
        .Add<DRMonsterBase>(1, {{"ClassName", "Special_BombShell"}, {"AttackSpeed", "1"}, {"Skill", "30062"}})
        .Add<DRMonsterBase>(2, {{"ClassName", "Special_BombShell"}, {"AttackSpeed", "1"}, {"Skill", "20022"}})
        .Add<DRMonsterBase>(3, {{"ClassName", "Special_BombShell"}, {"AttackSpeed", "1"}, {"Skill", "0"}})
        .Add<DRMonsterBase>(4,
                            {{"ClassName", "Special_DustSpider"}, {"AttackSpeed", "1"}, {"Skill", "30061"}})
        .Add<DRMonsterBase>(
            20200, {{"ClassName", "Special_DustSpider"}, {"AttackSpeed", "1"}, {"Skill", "30061,30062"}})
        .Add<DRMonsterSkill>(20022, {{"SkillRange", "3"}})
        .Add<DRMonsterSkill>(30062, {{"SkillRange", "3,360"}});
    const std::string text = Describe(ContentCheck::Check(tables.component, {}));
    for (const char* line : {
             "MonsterBase row 1, Skill: a bomb shell with skills needs 20021 or 20022 to explode",
             "MonsterBase row 4, Skill: dust spider 4 can split (skill 30061) but has no kind to split into",
             "MonsterSkill row 20022, SkillRange: 1 values, the blast needs a radius and an angle",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // These rows must stay out of the text. Row 30062 has both radius and angle, and the keys for
    // the monsters include the column, so a fault in another column of theirs would not fail this
    // loop.
    for (const char* sound : {"MonsterBase row 2, Skill", "MonsterBase row 3, Skill",
                              "MonsterBase row 20200, Skill", "MonsterSkill row 30062"})
        EXPECT_EQ(text.find(sound), std::string::npos) << sound << "\n" << text;
}

TEST(ContentCheck, BattleDropsNameTableRowAndColumn) {
    testing::Tables tables;
    // Nearly every cell here is one value short or names a missing row: [5001] has no percent and
    // [5009,10] no library. In [0,1001,5,2,10] the length is right, but the least count 5 is above
    // the greatest, 2. Battle item 2 has a row and is still refused in the spider's library, as it
    // has no effect in play.
    tables.Add<DRMonsterBase>(10010, {{"AttackSpeed", "1"}, {"DropReward", "[5001][5009,10]"}})
        .Add<DRDropLib>(5001, {{"Reward", "[0,1001,1,3][0,1001,5,2,10]"}})
        .Add<DRBattleChest>(1, {{"BattleChestNum", "1,3"},
                                {"SkillWeight", "100"},
                                {"LoseType", "[0,80,15]"},
                                {"ItemGroup", "[1001,50]"},
                                {"DropItem", "[1001]"}})
        .Add<DRChapterStage>(1011, {{"BattleChestId", "2"}})
        .Add<DRBattleItem>(1, {{"EntityLogic_", "BattleItemJump"}, {"DropMonster", "[10010]"}})
        .Add<DRBattleItem>(2, {{"EntityLogic_", "BattleItemStrength"}})
        .Add<DRBattleBaseSpider>(1, {{"DropBattlItemLib", "[1][2,1][3,1]"}});
    const std::string text = Describe(ContentCheck::Check(tables.component, {}));
    for (const char* line : {
             "MonsterBase row 10010, DropReward: a drop entry is [drop library, percent], not [5001]",
             "MonsterBase row 10010, DropReward: drop library 5009 is not in the DropLib table",
             "DropLib row 5001, Reward: a reward entry is [-, item id, least, greatest, weight], not "
             "[0,1001,1,3]",
             "DropLib row 5001, Reward: the least count is above the greatest in [0,1001,5,2,10]",
             "BattleChest row 1, BattleChestNum: 2 reward counts, the chest reads 3",
             "BattleChest row 1, SkillWeight: 1 weights, the chest reads 2",
             "BattleChest row 1, LoseType: a row is [threshold, w0, w1, w2], not [0,80,15]",
             "BattleChest row 1, ItemGroup: a row is [item id, count, weight], not [1001,50]",
             "BattleChest row 1, DropItem: a row is [item id, count], not [1001]",
             "ChapterStage row 1011, BattleChestId: chest 2 is not in the BattleChest table",
             "BattleItem row 1, EntityLogic_: \"BattleItemJump\" is not a battle-item class of the game",
             "BattleItem row 1, DropMonster: a monster entry is [monster id, weight], not [10010]",
             "BattleBaseSpider row 1, DropBattlItemLib: a library row is [battle item, cap], not [1]",
             "BattleBaseSpider row 1, DropBattlItemLib: battle item 2 (BattleItemStrength) has no effect yet",
             "BattleBaseSpider row 1, DropBattlItemLib: battle item 3 is not in the BattleItem table",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(ContentCheck, SkillMonstersNameTableRowAndColumn) {
    // Monsters 4 and 5 share the model Normal_01 and differ in class, which shows that the class
    // decides whether an animator is needed. Spider 2 has no kind to split into at all, while
    // 32011 has one, monster 20201, that lacks a row. Skill 30011 has its row, so 77 is the only
    // one missing for monster 1.
    testing::Tables tables;
    tables
        .Add<DRMonsterBase>(1,
                            {{"ClassName", "Elite_Tank"}, {"AssetName", "Elite_Tank"}, {"Skill", "30011,77"}})
        .Add<DRMonsterBase>(2, {{"ClassName", "Elite_DustSpider"}, {"AssetName", "Elite_DustSpider"}})
        .Add<DRMonsterBase>(32011, {{"ClassName", "Elite_DustSpider"}, {"AssetName", "Elite_DustSpider"}})
        .Add<DRMonsterBase>(
            3, {{"ClassName", "Elite_Witcher"}, {"AssetName", "Elite_Witcher"}, {"Skill", "30053"}})
        .Add<DRMonsterBase>(4, {{"ClassName", "BossEnemy"}, {"AssetName", "Normal_01"}})
        .Add<DRMonsterBase>(5, {{"ClassName", "NormalEnemy"}, {"AssetName", "Normal_01"}})
        .Add<DRMonsterSkill>(30011, {})
        .Add<DRMonsterSkill>(30053, {{"SkillBuff", ""}});
    // The models and their animators come from the compiled content; only the table rows are made
    // up.
    const std::string text =
        Describe(ContentCheck::CheckSkillMonsters(tables.component, test_paths::CompiledContent()));
    // The AssetName line of monster 4 is cut off after the column, as the test does not fix the
    // wording that follows.
    for (const char* line : {
             "MonsterBase row 1, Skill: skill 77 has no MonsterSkill row",
             "MonsterBase row 2, ClassName: a dust spider needs a kind to split into, and monster 2 has none",
             "MonsterBase row 32011, ClassName: the dust spider splits into monster 20201, which has no "
             "MonsterBase row",
             "MonsterSkill row 30053, SkillBuff: the witcher 3 lays this skill's first buff on the squad, "
             "and "
             "it has none",
             "MonsterBase row 4, AssetName:",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("row 5,"), std::string::npos) << "a normal monster needs no animator\n" << text;
    // Monster 1 fails on its skill only: its shipped model has an animator that reads, so the
    // model must not be named.
    EXPECT_EQ(text.find("row 1, AssetName"), std::string::npos) << text;
}

} // namespace
} // namespace game

namespace game {
namespace {

// Every boss kind, as every elite, is a monster that casts skills: its model needs an animator whose
// controller reads. A small content folder holds one model for each way of failing.
TEST(ContentCheck, ABossModelWithoutAReadableAnimatorControllerIsNamedByRowAndColumn) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("contentcheck-bosses-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Assets/GameMain/Prefabs/Enemy");
    fs::create_directories(dir / "Assets/GameMain/Animations/Controllers");
    // Writes a prefab whose file and root share one name. The child with the mesh renderer is the
    // same in every model, so the animator component passed in is the only difference between
    // them.
    auto model = [&](const char* name, const std::string& animator) {
        std::ofstream(dir / "Assets/GameMain/Prefabs/Enemy" / (std::string(name) + ".prefab"))
            << R"({"format":"prefab/1","root":{"name":")" << name << R"(","components":[)" << animator
            << R"(],"children":[{"name":"Model","components":[{"type":"SkinnedMeshRenderer"}]}]}})";
    };
    // Gives the component text of an animator that refers to a controller in the test folder;
    // whether that file exists is up to the test.
    auto animator = [](const char* controller) {
        return std::string(
                   R"({"type":"Animator","fields":{"controller":"Assets/GameMain/Animations/Controllers/)") +
               controller + R"("}})";
    };
    model("NoAnimator", "");
    model("NoController", R"({"type":"Animator"})");
    model("LostController", animator("Lost.controller"));
    model("BrokenController", animator("Broken.controller"));
    model("Sound", animator("Sound.controller"));
    // The sound model uses a shipped controller under a new name, so the passing case rests on
    // real data.
    fs::copy_file(fs::path(test_paths::CompiledContent()) /
                      "Assets/GameMain/Animations/Controllers/Boss_01.controller",
                  dir / "Assets/GameMain/Animations/Controllers/Sound.controller");
    // The file is valid JSON with a known format; what fails is the clip's length of -1, so this
    // covers a controller that parses but cannot be used.
    std::ofstream(dir / "Assets/GameMain/Animations/Controllers/Broken.controller")
        << R"({"format":"animctl/1","parameters":[],"clips":[{"name":"Idle","length":-1}]})";
    testing::Tables tables;
    // Rows 41 to 45 each fail in their own way: no animator, an animator without a controller, a
    // controller file that is missing, one that does not read, and no prefab at all. Rows 46 and
    // 47 share the sound model. Row 48 uses the model without an animator but is a normal enemy,
    // which needs none.
    tables.Add<DRMonsterBase>(41, {{"ClassName", "Boss_Captain"}, {"AssetName", "NoAnimator"}})
        .Add<DRMonsterBase>(42, {{"ClassName", "Boss_Sandworm"}, {"AssetName", "NoController"}})
        .Add<DRMonsterBase>(43, {{"ClassName", "Boss_Doctor"}, {"AssetName", "LostController"}})
        .Add<DRMonsterBase>(44, {{"ClassName", "BossEnemy"}, {"AssetName", "BrokenController"}})
        .Add<DRMonsterBase>(45, {{"ClassName", "Boss_Samurai"}, {"AssetName", "NoModel"}})
        .Add<DRMonsterBase>(46, {{"ClassName", "Boss_Bride"}, {"AssetName", "Sound"}})
        .Add<DRMonsterBase>(47, {{"ClassName", "Boss_EleSawMan"}, {"AssetName", "Sound"}})
        .Add<DRMonsterBase>(48, {{"ClassName", "NormalEnemy"}, {"AssetName", "NoAnimator"}});
    const std::string text = Describe(ContentCheck::CheckSkillMonsters(tables.component, dir));
    fs::remove_all(dir);
    // The lines are built as strings because most of them contain the path of the temporary
    // folder, which changes from run to run.
    for (const std::string& line : {
             std::string("MonsterBase row 41, AssetName: ") +
                 (dir / "Assets/GameMain/Prefabs/Enemy/NoAnimator.prefab").string() +
                 ": the model of a monster that casts skills needs an animator with a controller",
             std::string("MonsterBase row 42, AssetName: ") +
                 (dir / "Assets/GameMain/Prefabs/Enemy/NoController.prefab").string() +
                 ": the model of a monster that casts skills needs an animator with a controller",
             std::string("MonsterBase row 43, AssetName: asset not found: ") +
                 (dir / "Assets/GameMain/Animations/Controllers/Lost.controller").string(),
             std::string(
                 "MonsterBase row 44, AssetName: Assets/GameMain/Animations/Controllers/Broken.controller"),
             std::string("MonsterBase row 45, AssetName: asset not found: ") +
                 (dir / "Assets/GameMain/Prefabs/Enemy/NoModel.prefab").string(),
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    for (const char* sound : {"row 46,", "row 47,", "row 48,"})
        EXPECT_EQ(text.find(sound), std::string::npos) << sound << "\n" << text;
}

} // namespace
} // namespace game

namespace game {
namespace {

// A monster row picks its tree by BehaviorType from its model's tree list: an index past the list, an
// empty entry, a missing file, a model without a list and a skill monster naming no tree are each named
// by row and column, with the model's prefab path (and the byte of a prefab that is not JSON), as is a
// special row whose kind has no clip table.
TEST(ContentCheck, AMonsterRowsBehaviourTypeMustNameAShippedTreeOfItsModel) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("contentcheck-trees-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Assets/GameMain/Prefabs/Enemy");
    fs::create_directories(dir / "Assets/GameMain/BehaviorTrees");
    // An empty object is enough, as row 1 passes with it: the check asks whether the tree file
    // exists.
    std::ofstream(dir / "Assets/GameMain/BehaviorTrees/Elite.tree") << "{}";
    auto model = [&](const char* name, const std::string& components) {
        std::ofstream(dir / "Assets/GameMain/Prefabs/Enemy" / (std::string(name) + ".prefab"))
            << R"({"format":"prefab/1","root":{"name":")" << name << R"(","components":[)" << components
            << "]}}";
    };
    // Four entries, counted from 0: index 1 is the tree that exists, 2 names none, 3 names a file
    // that was never written, and 4 is the first index past the end. Rows 1 to 4 below take these
    // four in turn.
    model("Listed", R"({"type":"GameMain.EnemyBehaviorTreeConfig","fields":{"ExternalBehaviors":)"
                    R"(["", "Assets/GameMain/BehaviorTrees/Elite.tree", "",)"
                    R"( "Assets/GameMain/BehaviorTrees/Lost.tree"]}})");
    model("Unlisted", R"({"type":"BehaviorTree"})");
    // The closing brace after the comma is where parsing fails. Counted from 1 it is byte 22, the
    // number in the expected line, so any change to this text moves it.
    std::ofstream(dir / "Assets/GameMain/Prefabs/Enemy/Broken.prefab") << R"({"format":"prefab/1",})";
    testing::Tables tables;
    tables
        .Add<DRMonsterBase>(1, {{"ClassName", "EliteEnemy"}, {"AssetName", "Listed"}, {"BehaviorType", "1"}})
        .Add<DRMonsterBase>(2, {{"ClassName", "EliteEnemy"}, {"AssetName", "Listed"}, {"BehaviorType", "2"}})
        .Add<DRMonsterBase>(3, {{"ClassName", "EliteEnemy"}, {"AssetName", "Listed"}, {"BehaviorType", "3"}})
        .Add<DRMonsterBase>(4, {{"ClassName", "BossEnemy"}, {"AssetName", "Listed"}, {"BehaviorType", "4"}})
        .Add<DRMonsterBase>(5,
                            {{"ClassName", "Elite_Tank"}, {"AssetName", "Unlisted"}, {"BehaviorType", "1"}})
        .Add<DRMonsterBase>(6, {{"ClassName", "Boss_Bride"}, {"AssetName", "Listed"}, {"BehaviorType", "0"}})
        .Add<DRMonsterBase>(7,
                            {{"ClassName", "Special_Nobody"}, {"AssetName", "Listed"}, {"BehaviorType", "1"}})
        .Add<DRMonsterBase>(8,
                            {{"ClassName", "Special_Dog"}, {"AssetName", "Unlisted"}, {"BehaviorType", "0"}})
        .Add<DRMonsterBase>(9,
                            {{"ClassName", "NormalEnemy"}, {"AssetName", "Unlisted"}, {"BehaviorType", "0"}})
        .Add<DRMonsterBase>(10,
                            {{"ClassName", "EliteEnemy"}, {"AssetName", "Broken"}, {"BehaviorType", "1"}});
    // The last argument lists the special kinds that have a clip table: Special_Dog of row 8 is
    // among them, Special_Nobody of row 7 is not.
    const std::string text = Describe(
        ContentCheck::CheckMonsterTrees(tables.component, dir, {"Special_Dog", "Special_Juggernaut"}));
    fs::remove_all(dir);
    for (const char* line : {
             "MonsterBase row 2, BehaviorType: BehaviorType 2: the model Listed "
             "(Assets/GameMain/Prefabs/Enemy/Listed.prefab) names no tree there",
             "MonsterBase row 3, BehaviorType: BehaviorType 3: the tree "
             "Assets/GameMain/BehaviorTrees/Lost.tree "
             "of the model Listed (Assets/GameMain/Prefabs/Enemy/Listed.prefab) does not exist",
             "MonsterBase row 4, BehaviorType: BehaviorType 4 lies past the 4 trees of the model Listed "
             "(Assets/GameMain/Prefabs/Enemy/Listed.prefab)",
             "MonsterBase row 5, BehaviorType: BehaviorType 1: the model Unlisted "
             "(Assets/GameMain/Prefabs/Enemy/Unlisted.prefab) has no GameMain.EnemyBehaviorTreeConfig",
             "MonsterBase row 10, AssetName: BehaviorType 1: the model Broken "
             "(Assets/GameMain/Prefabs/Enemy/Broken.prefab): invalid JSON at byte 22",
             "MonsterBase row 6, BehaviorType: a monster that casts skills is brought on stage by its tree, "
             "and "
             "BehaviorType 0 names none",
             "MonsterBase row 7, ClassName: the special monster Special_Nobody has no clip table",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // The comma after the number keeps "row 1," from matching row 10. Row 7 fails for its class
    // only, as its tree exists. Rows 8 and 9 name no tree with BehaviorType 0, which a special and
    // a normal monster may do, while the boss of row 6 may not.
    for (const char* sound : {"row 1,", "row 7, BehaviorType", "row 8,", "row 9,"})
        EXPECT_EQ(text.find(sound), std::string::npos) << sound << "\n" << text;
}

} // namespace
} // namespace game
