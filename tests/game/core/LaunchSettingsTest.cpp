/*
 * Checks how launch settings are read from JSON, from the shipped file, from text in memory and
 * from SECTION.NAME=VALUE overrides. A read returns a result with ok, error, warnings and
 * settings: faults clear ok and name the file and the member, while unknown members only add
 * warnings. ParseOverride turns one command line text into a LaunchOverride, and ReadText takes a
 * list of those and applies them on top of the document. Most tests are tables of texts with the
 * outcome or the piece of the message they must give.
 */
#include "game/core/LaunchSettings.h"

#include <gtest/gtest.h>

#include "support/TestPaths.h"
#include <filesystem>
#include <string>

namespace game {
namespace {

TEST(LaunchSettingsTest, ShippedSettingsReadCleanlyWithTheGuideOnAndEveryOtherSwitchOff) {
    const auto path = std::filesystem::path(test_paths::SourceContent()) / LaunchSettingsReader::AssetPath;
    auto r = LaunchSettingsReader::ReadFile(path);
    // Stops here on failure, since the settings checked below mean nothing after a failed read.
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.warnings.empty());
    const auto& t = r.settings.Test;
    EXPECT_TRUE(t.IsGuide) << "a new player is guided";
    // The list is kept by hand: a switch added to the Test section is checked here only once it is
    // added to this list as well.
    for (bool on : {t.IsTestData, t.IsUnlockAllFunction, t.IsCloseDifficultChapter, t.IsUnlockAllRoles,
                    t.IsAllRoleMaxLevel, t.IsEnableRoleAllSkill, t.IsTestSkill, t.IsRoleInvincible,
                    t.IsCanChangeGameSpeed, t.IsTestRoleMoveSpeed, t.RoleStopFire, t.IsOptimizesDead,
                    t.IsIgnoreBloodEffect, t.IsIgnoreBodyEffect, t.IsShowDebugResidue,
                    t.IsShowDebugSkillRange, t.IsNotShowBossTimeLine, t.IsTestBossSkill}) {
        EXPECT_FALSE(on);
    }
    EXPECT_EQ(t.TestPlayerLevel, 0) << "the start-up raises the player to no level";
    EXPECT_FALSE(r.settings.TimeStamp.IsUseWebTime);
    // The addresses have to be present even though web time is switched off.
    EXPECT_FALSE(r.settings.TimeStamp.m_Urls.empty());
    EXPECT_FALSE(r.settings.SDK.IsEnableAPI);
    EXPECT_EQ(r.settings.Servers.AnalyticsServer, "") << "the shipped install sends no report";
    // Compares only the length, so a failure does not print the key.
    EXPECT_EQ(r.settings.DBXorKey.size(), 46u);
}

TEST(LaunchSettingsTest, TheAnalyticsServerIsEmptyOrAnHttpAddress) {
    struct Case {
        const char* server;
        bool ok;
    };
    const Case cases[] = {
        {"", true},
        {"http://127.0.0.1:8080", true},
        {"https://analytics.example.org/", true},
        {"analytics.example.org", false},
        {"ftp://analytics.example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"http://host with space", false},
    };
    for (const Case& c : cases) {
        // The server text is pasted in without escaping, so a row must not contain quotes or
        // backslashes. The key has the required 46 characters, which leaves the address as the
        // only possible fault.
        const std::string text = std::string(R"({"format":"launchsettings/1",)") +
                                 R"("DBXorKey":"0123456789012345678901234567890123456789abcdef",)" +
                                 R"("Servers":{"AnalyticsServer":")" + c.server + R"("}})";
        auto r = LaunchSettingsReader::ReadText(text, "Configs/LaunchSettings.json");
        EXPECT_EQ(r.ok, c.ok) << c.server << ": " << r.error;
        if (!c.ok) {
            EXPECT_NE(r.error.find("Configs/LaunchSettings.json"), std::string::npos) << r.error;
            EXPECT_NE(r.error.find("Servers.AnalyticsServer"), std::string::npos) << r.error;
        }
    }
}

// The second argument of ReadText is only a name for the messages; no file called mem.json is
// opened.
TEST(LaunchSettingsTest, AbsentMembersKeepDefaultsAndUnknownOnesWarnByPath) {
    auto r = LaunchSettingsReader::ReadText(
        R"({"format":"launchsettings/1","DBXorKey":"0123456789012345678901234567890123456789abcdef","Extra":1,)"
        R"("Test":{"IsGuide":true,"Oops":false}})",
        "mem.json");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.settings.Test.IsGuide);
    EXPECT_EQ(r.settings.Test.TEST_STAGE_ID, 900001);
    EXPECT_FLOAT_EQ(r.settings.SDK.m_AdsCheckInterval, 0.4f);
    // The order is part of the check: first the missing section, then the unknown members. Other
    // absent sections, such as SDK, take their defaults without a warning.
    ASSERT_EQ(r.warnings.size(), 3u);
    EXPECT_NE(r.warnings[0].find("'AdManagerSettings' is missing"), std::string::npos);
    EXPECT_NE(r.warnings[1].find("\"Extra\""), std::string::npos);
    EXPECT_NE(r.warnings[2].find("\"Test.Oops\""), std::string::npos);
    EXPECT_NE(r.warnings[2].find("mem.json"), std::string::npos);
}

TEST(LaunchSettingsTest, BrokenDocumentsFailNamingTheFileAndTheFault) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Several rows use the key "k", which is too short itself; the error must name the row's other
    // fault all the same. In the last two rows the length is right and only the content is wrong:
    // 45 digits plus a tab, which JSON makes from \t, and 44 digits plus a letter of two UTF-8
    // bytes, both 46 bytes.
    const Case cases[] = {
        {R"({"format":"launchsettings/1", "DBXorKey": )", "byte"},
        {R"([1,2])", "JSON object"},
        {R"({"DBXorKey":"k"})", "\"format\""},
        {R"({"format":"launchsettings/2","DBXorKey":"k"})", "\"format\""},
        {R"({"format":"launchsettings/1","DBXorKey":"k","Test":{"IsGuide":1}})", "'Test.IsGuide'"},
        {R"({"format":"launchsettings/1","DBXorKey":"k","TimeStamp":{"m_Urls":[1]}})", "'TimeStamp.m_Urls'"},
        {R"({"format":"launchsettings/1","DBXorKey":"k","SDK":[]})", "'SDK'"},
        {R"({"format":"launchsettings/1"})", "DBXorKey"},
        {R"({"format":"launchsettings/1","DBXorKey":""})", "DBXorKey"},
        // The save files take exactly 46 printable ASCII characters: 45, 47, a tab, a two-byte letter.
        {R"({"format":"launchsettings/1","DBXorKey":"012345678901234567890123456789012345678901234"})",
         "exactly 46 printable ASCII"},
        {R"({"format":"launchsettings/1","DBXorKey":"01234567890123456789012345678901234567890123456"})",
         "exactly 46 printable ASCII"},
        {R"({"format":"launchsettings/1","DBXorKey":"012345678901234567890123456789012345678901234\t"})",
         "exactly 46 printable ASCII"},
        {R"({"format":"launchsettings/1","DBXorKey":"01234567890123456789012345678901234567890123é"})",
         "exactly 46 printable ASCII"},
    };
    for (const auto& c : cases) {
        auto r = LaunchSettingsReader::ReadText(c.text, "Configs/LaunchSettings.json");
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.error.find("Configs/LaunchSettings.json"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
    }
    // A file that cannot be opened gives a failed result, not an exception.
    EXPECT_FALSE(LaunchSettingsReader::ReadFile("/nonexistent/LaunchSettings.json").ok);
}

TEST(LaunchSettingsTest, MessagesNeverContainTheKey) {
    auto r = LaunchSettingsReader::ReadText(
        std::string(R"({"format":"launchsettings/1","Zzz":0,"DBXorKey":")") + "secret\\u0001key" + "\"}",
        "x.json");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.find("secret"), std::string::npos) << r.error;
    // Warnings can be shown to a user just like errors, so they are searched too.
    for (const auto& w : r.warnings)
        EXPECT_EQ(w.find("secret"), std::string::npos);
}

TEST(LaunchSettingsTest, CommandLineMembersAreCheckedByTheFilesOwnRules) {
    struct Case {
        const char* text;
        const char* error; // empty: accepted
    };
    // The value is read as JSON, so a string needs its quotes, and yes or nothing at all is
    // refused. After that the member's own rule applies: 3 is valid JSON but no boolean, and 1e400
    // is too large for a floating point number.
    const Case cases[] = {
        {"Test.IsGuide=false", ""},
        {"AdManagerSettings.RepeatTime=5", ""},
        {"Test.BossSkillIds=[1, 2]", ""},
        {R"(SDK.m_Platform="海外_安卓")", ""},
        {"Test.IsGuid=false", "unknown member 'Test.IsGuid'"},
        {"Nope.IsGuide=false", "unknown member 'Nope.IsGuide'"},
        {"DBXorKey.x=1", "unknown member 'DBXorKey.x'"},
        {"Test.IsGuide.x=1", "unknown member 'Test.IsGuide.x'"},
        {"Test.IsGuide=3", "member 'Test.IsGuide' must be true or false, got '3'"},
        {"Test.TestRoleMoveSpeed=1e400", "'Test.TestRoleMoveSpeed'"},
        {R"(Servers.AnalyticsServer="ftp://x")", "'Servers.AnalyticsServer'"},
        {R"(AdManagerSettings.AttributionDevKey="short")", "'AdManagerSettings.AttributionDevKey'"},
        {"Test.IsGuide=yes", "member 'Test.IsGuide' needs a JSON value"},
        {"Test.IsGuide=", "member 'Test.IsGuide' needs a JSON value"},
        {"Test.IsGuide", "needs SECTION.NAME=VALUE"},
        {"IsGuide=false", "needs SECTION.NAME=VALUE"},
        {".IsGuide=false", "needs SECTION.NAME=VALUE"},
    };
    for (const Case& c : cases) {
        LaunchOverride parsed;
        const std::string error = LaunchSettingsReader::ParseOverride(c.text, parsed);
        // Accepted texts need their own branch: find with an empty string matches at once, so the
        // check below would pass for any error.
        if (*c.error == 0) {
            EXPECT_EQ(error, "") << c.text;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
        }
    }
    LaunchOverride parsed;
    // The value stays JSON text, "2.5" and not a number; it is the same form in which the
    // overrides of the next test are passed to ReadText.
    ASSERT_EQ(LaunchSettingsReader::ParseOverride("Test.TestRoleMoveSpeed=2.5", parsed), "");
    EXPECT_EQ(parsed.section, "Test");
    EXPECT_EQ(parsed.name, "TestRoleMoveSpeed");
    EXPECT_EQ(parsed.value, "2.5");
}

TEST(LaunchSettingsTest, CommandLineMembersReplaceTheFilesInTheirOrder) {
    const std::string text = R"({"format":"launchsettings/1",)"
                             R"("DBXorKey":"0123456789012345678901234567890123456789abcdef",)"
                             R"("Test":{"IsGuide":true,"TEST_STAGE_ID":7}})";
    // Overrides are applied one after another, so IsGuide goes from true in the file to true and
    // then to false. The text has no SDK section, so the third one has to create it.
    auto r = LaunchSettingsReader::ReadText(
        text, "mem.json",
        {{"Test", "IsGuide", "true"}, {"Test", "IsGuide", "false"}, {"SDK", "IsAdsSwitch", "true"}});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(r.settings.Test.IsGuide) << "the later of two wins";
    EXPECT_EQ(r.settings.Test.TEST_STAGE_ID, 7) << "the file's other members stay";
    EXPECT_TRUE(r.settings.SDK.IsAdsSwitch) << "a section the file lacks is made";
    // The file's own rules still hold: its broken section stays broken.
    auto broken = LaunchSettingsReader::ReadText(R"({"format":"launchsettings/1","DBXorKey":"k","Test":3})",
                                                 "mem.json", {{"Test", "IsGuide", "false"}});
    EXPECT_FALSE(broken.ok);
    EXPECT_NE(broken.error.find("'Test'"), std::string::npos) << broken.error;
}

} // namespace
} // namespace game
