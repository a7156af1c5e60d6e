#pragma once
// The install settings: the values a packager changes without touching the start scene (debug
// switches, web time, SDK switches, server addresses and the save-file key), read from
// Assets/GameMain/Configs/LaunchSettings.json:
//
//     {"format":"launchsettings/1", "Test":{...}, "TimeStamp":{...}, "SDK":{...}, "Servers":{...},
//      "AdManagerSettings":{...}, "DBXorKey":"..."}
//
// Absent members keep the defaults below; unknown members are reported as warnings; a broken file, a
// wrong "format", a member of the wrong type or a missing save-file key fails the read with a message
// naming the file (and the position, for a JSON syntax error). The save-file key, the publisher's game
// secret and the attribution key are never written to the log: errors name the member only. A missing
// "AdManagerSettings" keeps its defaults with one warning.
//
// A run may set single members from its command line (`--launch SECTION.NAME=VALUE`, VALUE a JSON
// value): each replaces that member of the file's text before the settings are read, so the rules above
// hold for it too.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LaunchSettings {
    // Debug switches. The test component of the start-up holds them; the features read them through
    // GameEntry::TestSwitches().
    struct TestSwitches {
        int TEST_STAGE_ID = 900001;
        bool IsTestData = false;
        bool IsGuide = false;
        bool IsUnlockAllFunction = false;
        bool IsCloseDifficultChapter = false;
        bool IsUnlockAllRoles = false;
        bool IsAllRoleMaxLevel = false;
        bool IsEnableRoleAllSkill = false;
        bool IsTestSkill = false;
        bool IsRoleInvincible = false;
        bool IsCanChangeGameSpeed = false;
        bool IsTestRoleMoveSpeed = false;
        float TestRoleMoveSpeed = 5;
        bool RoleStopFire = false;
        bool IsOptimizesDead = false;
        bool IsIgnoreBloodEffect = false;
        bool IsIgnoreBodyEffect = false;
        bool IsShowDebugResidue = false;
        bool IsShowDebugSkillRange = false;
        bool IsNotShowBossTimeLine = false;
        bool IsTestBossSkill = false;
        std::vector<int> BossSkillIds;
        std::vector<int> TestChapters;
        std::vector<int> m_TestStage;
        // With IsTestData: the player level the start-up raises the player to, a level's worth of
        // experience at a time (0: none; a player already there or higher keeps the level).
        int TestPlayerLevel = 0;
    };
    // Web time of TimeStampComponent.
    struct TimeStampSettings {
        bool IsUseWebTime = false;
        std::vector<std::string> m_Urls;
    };
    // Switches of SDKComponent. The release channel and the company are kept as their member names.
    struct SdkSettings {
        bool IsEnableAPI = false;
        bool m_IsTest = false;
        bool IsAdsSwitch = false;
        std::string m_Platform = "海外_安卓";
        std::string m_Company = "Corvane";
        bool m_IsOpenEvaluation = false;
        std::string m_CurrencySymbol;
        std::string GameData = "GameData";
        float m_AdsCheckInterval = 0.4f;
    };
    // Addresses of the maker's servers.
    struct ServerSettings {
        std::string AnalyticsServer;
        std::string UrlRoot;
    };

    // The publisher platform's settings: ad units, application ids, the game's account and the
    // attribution service's developer key, sent to the platform when its SDK starts.
    struct AdManagerSettings {
        std::vector<std::string> AndroidBannerID;
        std::vector<std::string> AndroidInterstitialID;
        std::vector<std::string> AndroidVideoID;
        std::vector<std::string> AndroidOpenID;
        std::vector<std::string> AndroidRewardedInterstitialID;
        int RepeatTime = 120;
        std::string AndroidAdmobId;
        std::string AndroidUmengAppid;
        std::string AndroidPangleAppID;
        std::string AndroidFacebookID;
        std::string AndroidFacebookDisplayname = "Android";
        std::string AndroidGameId;
        std::string AndroidGameSecret;
        std::string GoogleGamesAppID;
        std::string umengChannel = "GooglePlay";
        // The attribution service's developer key: 22 letters or digits.
        std::string AttributionDevKey;
        static constexpr size_t AttributionKeyLength = 22;
    };

    TestSwitches Test;
    TimeStampSettings TimeStamp;
    SdkSettings SDK;
    ServerSettings Servers;
    AdManagerSettings AdManager;
    // The key that scrambles the player's save files. Read by the player database; never logged.
    std::string DBXorKey;

    // The settings the running game was started with (the app installs them after reading the file;
    // until then the defaults above, with an empty key).
    static const LaunchSettings& Installed();
    static void Install(LaunchSettings settings);
};

struct LaunchSettingsReadResult {
    bool ok = false;
    // On failure: what is wrong, naming the file.
    std::string error;
    // Unknown members, one line each, naming the file; the caller logs them as warnings.
    std::vector<std::string> warnings;
    LaunchSettings settings;
};

// One member set from the command line: "Test.IsGuide" and its JSON value.
struct LaunchOverride {
    std::string section;
    std::string name;
    std::string value;
};

class LaunchSettingsReader {
public:
    static constexpr const char* AssetPath = "Assets/GameMain/Configs/LaunchSettings.json";
    static constexpr const char* Format = "launchsettings/1";

    static LaunchSettingsReadResult ReadFile(const std::filesystem::path& path,
                                             const std::vector<LaunchOverride>& overrides = {});
    // sourceName names the document in messages (normally its path).
    static LaunchSettingsReadResult ReadText(std::string_view text, std::string_view sourceName,
                                             const std::vector<LaunchOverride>& overrides = {});
    // Reads "SECTION.NAME=VALUE" into out. The member must be one the settings hold inside a section,
    // and VALUE a JSON value of the member's type that its rules accept; otherwise the answer says what
    // is wrong, naming the member (an empty answer: it is fine).
    static std::string ParseOverride(std::string_view text, LaunchOverride& out);
};

} // namespace game
