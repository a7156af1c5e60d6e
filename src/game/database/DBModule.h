/*
 * Gives each module name one spelling and lists them all for code that walks the modules.
 * DBService turns a name into the paths of the module's file and of its previous copy, and
 * DBModuleOwners uses a module's name as the key of its owner, so saving, loading and restoring a
 * module depend on the same text. DBService::FolderHeldModules goes through All to learn whether
 * the data folder holds a module.
 */
#pragma once
// The names of the player-database modules. Each name is also the base name of the module's save file
// ("<data folder>/<name>.txt"). Constant is a namespace shared with the rest of the game's constants;
// this header adds the database's group to it.
#include <array>
#include <string_view>

namespace game::Constant {

// The values are part of the save format: after a change to one, DBService looks under the new
// path and no longer finds the file written under the old name. A new module needs its constant,
// an entry in All and a larger array size. More than 28 entries do not compile, while fewer leave
// empty names at the end. A constant left out of All still saves and loads, but FolderHeldModules
// does not look for its file.
struct DBModule {
    // DBService::MoveDamagedFile sets a damaged Item.txt aside as Item.txt.bad, or as
    // Item.txt.bad1 when that name is taken.
    static constexpr const char* Item = "Item";
    static constexpr const char* NewRole = "NewRole";
    static constexpr const char* Chapter = "Chapter";
    static constexpr const char* Recruit = "Recruit";
    static constexpr const char* Player = "Player";
    static constexpr const char* Task = "Task";
    static constexpr const char* Signin = "Signin";
    static constexpr const char* BattlePass = "BattlePass";
    static constexpr const char* DailyMission = "DailyMission";
    static constexpr const char* PermanentAdFreeGift = "PermanentAdFreeGift";
    static constexpr const char* MonsterManual = "MonsterManual";
    // Timers save this module every few seconds, so DBService::Write logs only the first of a run
    // of failed writes.
    static constexpr const char* Mall = "Mall";
    static constexpr const char* NewGuide = "NewGuide";
    static constexpr const char* AdsReward = "AdsReward";
    // No service and no writer: a file of this name is never made.
    static constexpr const char* GiftBagReward = "GiftBagReward";
    static constexpr const char* OffLineReward = "OffLineReward";
    static constexpr const char* LushBenefitPackage = "LushBenefitPackage";
    static constexpr const char* SurviveWay = "SurviveWay";
    static constexpr const char* TrialLand = "TrialLand";
    static constexpr const char* Vip = "Vip";
    static constexpr const char* ChipSystem = "ChipSystem";
    static constexpr const char* Relic = "Relic";
    static constexpr const char* SuperCardGiftBag = "SuperCardGiftBag";
    static constexpr const char* Vault = "Vault";
    static constexpr const char* BattleEnergy = "BattleEnergy";
    // Its map is stored under the enumerator names of QuickType, so renaming an enumerator changes
    // the saved keys as renaming a module changes its file.
    static constexpr const char* QuickBuyOrGet = "QuickBuyOrGet";
    static constexpr const char* MagnetEffect = "MagnetEffect";
    static constexpr const char* SevenDayAd = "SevenDayAd";

    // Every module name, in the fixed order above.
    static constexpr std::array<std::string_view, 28> All{Item,
                                                          NewRole,
                                                          Chapter,
                                                          Recruit,
                                                          Player,
                                                          Task,
                                                          Signin,
                                                          BattlePass,
                                                          DailyMission,
                                                          PermanentAdFreeGift,
                                                          MonsterManual,
                                                          Mall,
                                                          NewGuide,
                                                          AdsReward,
                                                          GiftBagReward,
                                                          OffLineReward,
                                                          LushBenefitPackage,
                                                          SurviveWay,
                                                          TrialLand,
                                                          Vip,
                                                          ChipSystem,
                                                          Relic,
                                                          SuperCardGiftBag,
                                                          Vault,
                                                          BattleEnergy,
                                                          QuickBuyOrGet,
                                                          MagnetEffect,
                                                          SevenDayAd};
};

} // namespace game::Constant
