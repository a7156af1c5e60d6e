#pragma once
// The cloud save's document: every module's key table in one JSON object.
//
//     {"NewRole":{"RoleInfoDict":"...",...}, ..., "Item":{"Item":"<item module text>"}, ...,
//      "Settings":{"Setting.MusicMuted":"False",...}}
//
// One member per service module holds that module's key table as it is in memory (exactly the object
// of the module's file); "Item" holds the item module's text; "Settings" the backed-up settings.
// "GiftBagReward" has no member. The cloud-save feature sends and fetches the text; building it,
// reading it back and restoring it are here.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/database/DBTypes.h"

namespace fw {
class SettingComponent;
}

namespace game {

class DBCloudDocument {
public:
    // The members of a document, in the order they are written.
    static constexpr std::array<std::string_view, 28> MemberOrder{"NewRole",
                                                                  "Chapter",
                                                                  "Recruit",
                                                                  "Player",
                                                                  "Task",
                                                                  "Signin",
                                                                  "BattlePass",
                                                                  "DailyMission",
                                                                  "PermanentAdFreeGift",
                                                                  "SuperCardGiftBag",
                                                                  "Vault",
                                                                  "MonsterManual",
                                                                  "Mall",
                                                                  "NewGuide",
                                                                  "AdsReward",
                                                                  "OffLineReward",
                                                                  "SurviveWay",
                                                                  "TrialLand",
                                                                  "Vip",
                                                                  "ChipSystem",
                                                                  "Relic",
                                                                  "Item",
                                                                  "LushBenefitPackage",
                                                                  "BattleEnergy",
                                                                  "QuickBuyOrGet",
                                                                  "MagnetEffect",
                                                                  "SevenDayAd",
                                                                  "Settings"};
    // The backed-up settings: flags written "True" or "False", and whole numbers in decimal.
    static constexpr std::array<std::string_view, 18> SettingFlags{"Setting.MusicMuted",
                                                                   "Setting.SoundMuted",
                                                                   "Setting.IsUpdateDB",
                                                                   "Setting.IsDataInited",
                                                                   "Setting.IsVisitedSpider",
                                                                   "Setting.IsVisitedMiniGun",
                                                                   "Setting.IsTeachedMiniGun",
                                                                   "Setting.IsTeachedSpider",
                                                                   "Setting.IsTeachedRunaway",
                                                                   "Setting.IsCameraEntranceUsedSpider",
                                                                   "Setting.IsCameraEntanceUseedMiniGun",
                                                                   "Setting.IsCameraEntanceUseedRunaway",
                                                                   "Setting.IsPlotUsedRunaway",
                                                                   "Setting.IsPlotUsedRoadOfTrial",
                                                                   "Setting.DefaultUseAdsTicketTip",
                                                                   "Setting.InterstitialFirstShow",
                                                                   "IsPay",
                                                                   "FirstRobot"};
    static constexpr std::array<std::string_view, 2> SettingNumbers{"Setting.QualityLevel",
                                                                    "Setting.FrameRateMode"};
    // Logged after each member is restored, after the member's name.
    static constexpr const char* RestoredMessage = " 解析数据成功";

    struct Contents {
        // Module name -> the JSON text of its key table, for the service modules present.
        DBDict<std::string, std::string> Modules;
        // The item module's text, when present.
        std::optional<std::string> Item;
        // The JSON text of the backed-up settings, when present.
        std::optional<std::string> Settings;
    };

    // The document of every service's key table in memory, the item text and the settings (a JSON
    // text; empty for none), in MemberOrder.
    static std::string Build(std::string_view itemText, std::string_view settingsJson);

    // Reads and checks a whole document before anything of it is used. No value, with `error` naming
    // the member and key that are wrong (never a value), when: the text is not an object; a member is
    // missing; a module member is not an object of strings, or one of its keys does not read as its
    // field's type (read into a separate copy of the module's service); "Item" is not {"Item":"..."}
    // holding item records; "Settings" is not an object of strings or nulls; or a module's owner finds
    // an id its load looks up that the tables lack. Unknown members are ignored with a warning.
    static std::optional<Contents> Read(std::string_view text, std::string* error = nullptr);

    // Hands every module of a checked document to the manager that owns it, which takes it over as it
    // takes its file over at the start and saves it: the service modules in MemberOrder, then "Item",
    // then the backed-up flags and numbers into `settings` (when given; "Setting.GameVerion" is kept
    // as it is here), and then saves the settings. The bytes of every module file (and its last good
    // copy) are read before the first write; when a module cannot be taken over or saved, the files
    // already written get those bytes back, so the disk holds the state before the restore, and false
    // is returned with `error` naming the module. What the managers hold in memory is then mixed: the
    // caller ends the run. After a whole restore each module's file before it is its last good copy,
    // and `restored` (when given) gets the members restored, in order ("Settings" last).
    static bool Restore(const Contents& contents, fw::SettingComponent* settings,
                        std::string* error = nullptr, std::vector<std::string>* restored = nullptr);
};

} // namespace game
