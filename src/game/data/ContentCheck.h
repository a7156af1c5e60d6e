#pragma once
// The content check: the rules the shipped tables must keep so that no lookup of a hero, skill, item
// or stage fails at run time. Level rows without gaps and one top row per skill, the evolution offer
// and one to three evolutions, weight rows for every next level, level and star rows for every level
// and (star, phase) step of every hero and weapon, and every reference from one table to another (the
// starting inventory, costs and rewards to items and heroes, stages to battles to monsters), and the UI
// packages as a window draws them (sizes, placement, localization keys). Each violation names the
// table, the row and the column at fault (for a package: the package and the child's path).
//
// The build runs it on the compiled content (tools/contentcheck); a test runs it too.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/DataTableComponent.h"
#include "game/data/GameConfigInfo.h"

namespace game {

class SaveGuardModeBaseInfo;

struct ContentViolation {
    std::string table;  // "NewRoleBase"
    int row = 0;        // the Id of the row at fault
    std::string column; // the column at fault, or "" for the row as a whole
    std::string message;
    // "NewRoleBase row 1001, RoleLevel: no NewRoleLevel row for level 4"
    std::string ToString() const;
};

class ContentCheck {
public:
    // An entry of a list column as its table text: "[1,2,3]".
    static std::string EntryText(const std::vector<int>& entry);
    // The battle-item classes of the game; only those without an effect when withoutEffectOnly.
    static std::vector<std::string> DefaultBattleItemClasses(bool withoutEffectOnly);

    struct Settings {
        // Star phases per star (ROLE_MAX_STAR_PHASE and WEAPON_MAX_STAR_PHASE of the configuration).
        int roleMaxStarPhase = 5;
        int weaponMaxStarPhase = 5;
        // The fragments of heroes that count only once unlocked (SPECIAL_ROLE_FRAG_LIST and
        // SPECIAL_WEAPON_FRAG_LIST of the configuration).
        std::vector<int> specialRoleFrags;
        std::vector<int> specialWeaponFrags;
        // The main menu's page names a guide's menu-page condition may name; empty leaves those names
        // unchecked (the menu's pages are the interface's, which this library does not see).
        std::vector<std::string> menuPanelNames;
        // The form id names a stage row may list in WillOpenForms (the names of the interface's form
        // ids); empty leaves those names unchecked.
        std::vector<std::string> formIdNames;
        // The hero skill controller classes that are stand-ins (their behaviour is not built: they count
        // their cooldown and fire nothing). No skill row the shipped heroes can be offered may run on one;
        // empty leaves this unchecked (the controllers are the skills', which this library does not see).
        std::vector<std::string> standInControllers;
        // The special monsters' kinds that have a clip table (a special row's ClassName must be one); empty
        // leaves special rows unchecked (the kinds are the enemies', which this library does not see).
        std::vector<std::string> specialKindClasses;
        // The entity classes the game registers for air-drop props (a DRAirDropBase row names one).
        std::vector<std::string> airDropPropClasses = {"AirDropProp_Common", "AirDropProp_StrengthAttrs",
                                                       "AirDropProp_ReviveRole"};
        // Those of them that change nothing in play: no air-drop library a strategy draws from may hold
        // a row naming one.
        std::vector<std::string> airDropPropClassesWithoutEffect = {"AirDropProp_StrengthAttrs",
                                                                    "AirDropProp_ReviveRole"};
        // The entity classes the game has for battle items (a BattleItem row names one), and those of
        // them that give no effect yet, which no mode's battle-item library may hold (by default those
        // of GAME_BATTLE_ITEM_CLASSES).
        std::vector<std::string> battleItemClasses = DefaultBattleItemClasses(false);
        std::vector<std::string> battleItemClassesWithoutEffect = DefaultBattleItemClasses(true);
    };

    // Checks the plain tables of the component. Tables that are not loaded are left out, and so are the
    // references into them.
    static std::vector<ContentViolation> Check(const fw::DataTableComponent& tables,
                                               const Settings& settings);

    // Loads every table of the content's table list (the compiled ".bytes" files) and the game
    // configuration, then checks them. A file that is missing or does not load is a violation too.
    static std::vector<ContentViolation> CheckContent(const std::filesystem::path& contentDir);
    // The same, starting from the given settings (what the caller knows that the tables do not, such as
    // the menu's page names); the configuration's values are filled in over them.
    static std::vector<ContentViolation> CheckContent(const std::filesystem::path& contentDir,
                                                      Settings settings);

    // The guide table and the unlock conditions of the game-basics row, as the guide and the function
    // unlocks read them at start-up: a previous, next or replay step without its row; a condition kind
    // that is not one of the guide's; a form name that names no form of the UI form table, a menu page
    // not among settings.menuPanelNames (when given); a [difficulty, chapter, stage number] condition
    // naming no stage.
    static std::vector<ContentViolation> CheckGuidesAndUnlocks(const fw::DataTableComponent& tables,
                                                               const Settings& settings);

    // The forms a chapter stage row lists to open after its battle (WillOpenForms): each names a form
    // id among settings.formIdNames (when given).
    static std::vector<ContentViolation> CheckStageWillOpenForms(const fw::DataTableComponent& tables,
                                                                 const Settings& settings);

    // The hero-team limit of every chapter stage (BattleRoleLimited) lies between 1 and 5: the
    // ready-battle form keeps that many of the team's five slots.
    static std::vector<ContentViolation> CheckReadyBattleLimits(const fw::DataTableComponent& tables);

    // Every skill a boss row (MonsterType 4) names in Skill has its MonsterSkill row.
    static std::vector<ContentViolation> CheckBosses(const fw::DataTableComponent& tables);

    // The trial land, while its layer table has rows: layers climbing by one from 1 in table order (none
    // twice) and difficulties by one from 1, each later difficulty opened by a ChapterStage row and every
    // difficulty with a daily reward; at least two monster groups a layer, each a RoadOfTrialStrategy row,
    // and a talent strategy a RoadOfTrialTalentStrategy row; enemy sets, talents and reward layers naming
    // their rows; at most two monster kinds an enemy set shows; talent types from 0 to 42.
    static std::vector<ContentViolation> CheckTrialLand(const fw::DataTableComponent& tables);

    // The daily sign-in, while Signin has rows: the eight days 1001 to 1008 there, each with a non-empty
    // SigninFollowup.
    static std::vector<ContentViolation> CheckSignin(const fw::DataTableComponent& tables);
    // The seven-day advertisement rewards, while SevenDayConfigLib has rows: at least seven rows, the
    // first 1001; every row's SigninFollowup and OtherRewards at least as many weeks as row 1001's
    // SigninFollowup; a RewardNode of two counts.
    static std::vector<ContentViolation> CheckSevenDayAds(const fw::DataTableComponent& tables);

    // The card pools' shapes: five library weights, item entries of four values; and the recruit
    // libraries' big-guarantee entries of two values (their other libraries are checked with the random
    // boxes).
    static std::vector<ContentViolation> CheckCardPools(const fw::DataTableComponent& tables);

    // The relic tables, while the relic table has rows: the first relic's row (21601); a Previouslevel
    // or Nextlevel naming a row, of the same hero and type; a talent a relic carries having talent rows,
    // whose counts rise in table order within a type; the relic box groups (40 to 42) naming relics in
    // every library, with an entry in every library their weights may pick, and each having a row at
    // player level 1 (the row named is the group).
    static std::vector<ContentViolation> CheckRelics(const fw::DataTableComponent& tables);

    // The VIP tables, while the VIP table has rows: ids consecutive (the next level is id + 1) and
    // grades rising by one from 0; every privilege, daily pack and gift a level names having its row,
    // and a gift's diamond price at element 2 of its RechargePrice; and the ad-free packs 10001 and
    // 10002, where they have rows, of recharge kind 10.
    static std::vector<ContentViolation> CheckVip(const fw::DataTableComponent& tables);
    // The daily dungeons, while DailyMissionBase is loaded: a dungeon's type 1 to 5; a stage's
    // DailyMissionId naming a dungeon; the trial land's dungeon 10005 there, of type 5, with its stage
    // 500001.
    static std::vector<ContentViolation> CheckDailyMissions(const fw::DataTableComponent& tables);
    // The offline reward, while OffLineReward has rows: a row of offline level 1; every row with a
    // price for each of its HangupMaxNum paid quick hang-ups.
    static std::vector<ContentViolation> CheckOffLineRewards(const fw::DataTableComponent& tables);
    // The vaults, while VaultLib is loaded: each sold as the product of its own id (RechargeId = Id),
    // a RechargeLib row of type 21 to 23.
    static std::vector<ContentViolation> CheckVaults(const fw::DataTableComponent& tables);
    // The mall's gifts, while RechargeLib has rows: the first-charge days 2001 to 2003 there, of type 2;
    // every gift rule's GiftId a row of type 9; every type-8 row with the advertisements it needs at
    // element 1 of RechargePrice.
    static std::vector<ContentViolation> CheckMallGifts(const fw::DataTableComponent& tables);
    // The chests, while RechargeLib has rows: three rows of type 12, each with its card group, and the
    // classic and the supreme chest with their guaranteed group (times ten), each with its hero-fragment
    // group (times a hundred), having a CardPool row at player level 1.
    static std::vector<ContentViolation> CheckChests(const fw::DataTableComponent& tables);
    // Hero and weapon growth and the quick offers: a level row's LevelWay 1 or 2 and its non-zero
    // RechargeId naming a RechargeLib row of type 13; the quick diamond rows 5301 and 5302 there, of type
    // 13, granting a [1, item id, count]; an item's way to get it that opens a daily mission (codes 4, 5,
    // 7, 9, 26) naming a DailyMissionBase row.
    static std::vector<ContentViolation> CheckGrowth(const fw::DataTableComponent& tables);
    // The exchange shops, while RechargeLib has rows: every type 4 to 6 row priced [3, currency item,
    // price]; a type 5 or 6 row drawing from a card group (a reward kind other than 1) only from a group
    // with a CardPool row at player level 1; the first type 5 row the surprise offer 10302, which gives
    // [1, 1002, count].
    static std::vector<ContentViolation> CheckExchangeShops(const fw::DataTableComponent& tables);
    // The battle passes and growth funds: a level's pass type 1 to 5, its unlocking stage a ChapterStage
    // row (where that table is loaded), every reward a [kind, id, count] triple, and growth funds 2 and 5
    // of equal level counts unlocked by the same stages in the same order.
    static std::vector<ContentViolation> CheckBattlePasses(const fw::DataTableComponent& tables);

    // The battle's drops as the drop rolls, the chests and the battle items index them: a monster's
    // DropReward entries of [drop library, percent] naming a DropLib row; DropLib entries of at least
    // five values ([-, item, least, greatest, weight]) with least not above greatest; BattleChest lists
    // as long as the chest reads them; a stage's BattleChestId naming a chest; a BattleItem row naming
    // an item class; mode battle-item library rows of [item, cap] naming a BattleItem row whose class
    // has an effect.
    static std::vector<ContentViolation> CheckBattleDrops(const fw::DataTableComponent& tables,
                                                          const Settings& settings);

    // The modes' waves: every wave row of the mini-gun, road-of-trial, spider and story tables holding
    // the numbers its mode reads; a normal and an elite weight list for every wave; no wave drawing from
    // a list of no weight; every runaway trigger library holding a monster.
    static std::vector<ContentViolation> CheckModeWaves(const fw::DataTableComponent& tables);
    // The mini-gun's strengths: a row for every total hero level from 1 up to the highest row
    // (Id 10000 + the level), each firing at a positive interval; a missing level is named at the row
    // it would be.
    static std::vector<ContentViolation> CheckMiniGunRows(const fw::DataTableComponent& tables);
    // The refresh circles the story rows' waves name (element 6 of every NaturalRefresh row): each is a
    // circle of the guard scene with a spawn group; one it lacks is named at the story row's
    // NaturalRefresh.
    static std::vector<ContentViolation> CheckStoryRefreshCircles(const SaveGuardModeBaseInfo& guardScene,
                                                                  const fw::DataTableComponent& tables);
    // The same against every guard scene configuration under the content's scene configurations (an asset
    // of another class is left out, and so is one whose text is broken: the scene-name check names it).
    static std::vector<ContentViolation> CheckStoryRefreshCircles(const std::filesystem::path& contentDir,
                                                                  const fw::DataTableComponent& tables);

    // The evolution families the skill choice shows side by side: a sign id with more than three rows in
    // NewMaxSkillPPF is named at its fourth row (the choice has three places).
    static std::vector<ContentViolation> CheckEvolutionFamilies(const fw::DataTableComponent& tables);

    // The experience balls of the game configuration: ExpBallWeight and ExpBallAddExp of one length, at
    // least 2 (the opening balls are of kinds 0 and 1). Violations name the file as their table.
    static std::vector<ContentViolation> CheckExpBalls(const GameConfigInfo& info, const std::string& file);

    // Every scene object a shipped scene configuration names (birth points and groups, triggers,
    // models, boss points, air-drop points, the guide point) exists in the scene it names, and every
    // born group (birth groups and boss groups) is a child of the scene's "BornPosRoot". A violation
    // is reported against the table "SceneConfig" with the configuration's id as its row.
    static std::vector<ContentViolation> CheckSceneConfigNames(const std::filesystem::path& contentDir);
    // Every runaway daily-mission stage names a runaway battle row and a runaway scene configuration whose
    // scene holds what the battle finds by name (birth points, "Wave9-1" with children, the two
    // timelines, "结束点/OutPoint", the destination, the row's pick-up and battle-item points) and one of
    // each camera-direction volume; the pick-ups the row names have their rows. Reported against the
    // stage (or the battle row for its pick-ups).
    static std::vector<ContentViolation> CheckRunawayStages(const fw::DataTableComponent& tables,
                                                            const std::filesystem::path& contentDir);
    // Every spider daily-mission stage that names a battle names a spider battle row and a spider scene
    // configuration whose scene holds the squad's start objects and, for a row with traps, "毒物陷阱位置"
    // with at least TrapNumber children, among them every trap point the configuration names; the row's
    // opening wave draws from libraries that hold monsters. Reported against the stage (the battle row for
    // its wave).
    static std::vector<ContentViolation> CheckSpiderStages(const fw::DataTableComponent& tables,
                                                           const std::filesystem::path& contentDir);
    // Every story daily-mission stage names its battle rows (one a round) and two story scene
    // configurations, the guard one and the search one, whose scenes hold the birth points, the car points
    // and the collectible points they name; every CollectSort value of the stage's rows names one of the
    // search configuration's collectible points. Reported against the stage (or the battle row).
    static std::vector<ContentViolation> CheckStoryStages(const fw::DataTableComponent& tables,
                                                          const std::filesystem::path& contentDir);
    // The road-of-trial layers against their scene configurations (RoadOfTrialSceneConfigPath of their
    // SceneConfigId): each shipped and readable, its five SceneConfig texts applicable (a camera type
    // name, two switches, a style and a weather index inside the configuration's lists), a player birth
    // point named, the special area's birth points and spawn groups in its scene, one scene for every
    // layer of a difficulty, and the trial land's stage 500001 naming a configuration of that scene.
    static std::vector<ContentViolation> CheckRoadOfTrialLooks(const std::filesystem::path& contentDir,
                                                               const fw::DataTableComponent& tables);
    static std::filesystem::path RoadOfTrialSceneConfigPath(int sceneConfigId);

    // The chapter maps as the menu loads them: every chapter and difficulty with stage rows has its map
    // asset (ChapterMapFile, under the content folder), named at the first row, column "Chapter"; a stage
    // whose number has no stage point in it (objects with StagePointComponent, stage n at the n-th) is
    // named at its row, column "StageNumber".
    static constexpr const char* ChapterMapFolder = "Assets/GameMain/Prefabs/Arts/3DUI/ChapterMap";
    static constexpr const char* StagePointComponent = "GameMain.DrawPathPoint";
    static std::filesystem::path ChapterMapFile(int difficulty, int chapter);
    static std::vector<ContentViolation> CheckChapterMaps(const fw::DataTableComponent& tables,
                                                          const std::filesystem::path& contentDir);

    // ---- The UI packages as a window draws them ----
    // Whether the localization table has a key.
    using KeyLookup = std::function<bool(const std::string& key)>;
    // One package descriptor (uipkg/1): every shown text, button and image has a size (its own, or that
    // of the item it is built from); no shown child lies wholly outside its parent (no area, or for a
    // child without one no point, in common with it); and every key a "textKey" or "titleKey" names is
    // in the table. A violation names the package as its table and the child's path
    // ("MenuMainPanel.top.top.settingBtn") as its column. Children the descriptor hides are shown by
    // code, if ever, and are left out, with what they hold.
    static std::vector<ContentViolation> CheckUiPackage(const nlohmann::json& descriptor,
                                                        const KeyLookup& keys);
    // The keys the skill choice reads for every skill it can offer: a card's name ("title_level_" + the
    // family) and what it does ("content_" + the skill) for every row of NewSkillPPF and
    // GlobalAttributeControlPPF, an evolution's name ("title_max_" + the row) and what it does
    // ("content_" + the row) for every row of NewMaxSkillPPF. Named against the package "Ui_Battle"
    // and the child that shows the text.
    static std::vector<ContentViolation> CheckSkillCardKeys(const fw::DataTableComponent& tables,
                                                            const KeyLookup& keys);
    // Every package of the content's package list and the skill cards, against the content's compiled
    // localization table.
    static std::vector<ContentViolation> CheckUiContent(const std::filesystem::path& contentDir,
                                                        const fw::DataTableComponent& tables);

    // The clips the normal enemy plays, without the model prefix ("Idle_0" ... "Die_7").
    static std::vector<std::string> NormalEnemyClipNames();
    // Every normal monster's prefab binds an instanced animation whose baked source (its ".json") has
    // every clip the normal enemy plays.
    static std::vector<ContentViolation> CheckNormalEnemyClips(const fw::DataTableComponent& tables,
                                                               const std::filesystem::path& contentDir);
    // Every skill a monster row names has its MonsterSkill row; the model of every monster that casts
    // skills has an animator whose controller reads; every dust spider has a kind to split into, and a
    // witcher's limiting skill lays a buff.
    static std::vector<ContentViolation> CheckSkillMonsters(const fw::DataTableComponent& tables,
                                                            const std::filesystem::path& contentDir);
    // A monster row's BehaviorType above 0 picks a tree from its model's EnemyBehaviorTreeConfig list:
    // the index must lie within the list (the game would hold a larger one to the last tree) and the entry
    // must name a tree file that exists. A monster that casts skills needs such a tree (nothing else
    // brings it on stage), and a special monster's ClassName must be one of specialKinds (none given:
    // unchecked), the kinds with a clip table.
    static std::vector<ContentViolation> CheckMonsterTrees(const fw::DataTableComponent& tables,
                                                           const std::filesystem::path& contentDir,
                                                           const std::vector<std::string>& specialKinds);
};

} // namespace game
