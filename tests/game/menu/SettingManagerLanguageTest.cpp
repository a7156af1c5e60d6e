// The language settings the launch applies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/BaseComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"
#include "game/campaign/SettingManager.h"
#include "support/StartupHarness.h"

namespace game::test {
namespace {

// Each test starts on a Korean device with an empty store. Korean is a language the game keeps, so
// a result of Korean shows that the device's language was used and not the Traditional Chinese
// fallback.
struct SettingManagerFixture : ::testing::Test {
    // The environment has to be complete when the harness is constructed, so the lambda fills it
    // inside the initializer.
    StartupHarness h{[] {
        engine::DeviceEnvironment env;
        env.language = engine::SystemLanguage::Korean;
        return env;
    }()};
    SettingManager& settings = SettingManager::Instance();
    void SetUp() override {
        h.LoadStartScene();
        GameEntry::Setting()->RemoveAll();
    }
};

TEST_F(SettingManagerFixture, SetLanguageKeepsTheFourGameLanguagesAndTurnsTheRestIntoTraditionalChinese) {
    const struct {
        fw::Language given, kept;
    } cases[] = {{fw::Language::ChineseSimplified, fw::Language::ChineseSimplified},
                 {fw::Language::ChineseTraditional, fw::Language::ChineseTraditional},
                 {fw::Language::English, fw::Language::English},
                 {fw::Language::Korean, fw::Language::Korean},
                 {fw::Language::Japanese, fw::Language::ChineseTraditional},
                 {fw::Language::Unspecified, fw::Language::ChineseTraditional}};
    for (const auto& c : cases) {
        settings.SetLanguage(c.given);
        EXPECT_EQ(settings.GetLanguage(), c.kept);
        EXPECT_EQ(GameEntry::Localization()->Language(), c.kept);
        // The store holds the enumerator's name as text, so renaming an enumerator would change
        // what is written and what earlier stores can be matched with.
        EXPECT_EQ(GameEntry::Setting()->GetString("Setting.Language"), engine::EnumName(c.kept));
    }
    EXPECT_FALSE(GameEntry::Setting()->IsDirty()); // saved
}

TEST_F(SettingManagerFixture, TheStoredLanguageWinsOverTheDevicesAndEditorModeLeavesBothAlone) {
    // Loading the scene applies no language; that waits for InitLanguageSettings.
    EXPECT_EQ(settings.GetLanguage(), fw::Language::Unspecified);
    settings.InitLanguageSettings();
    EXPECT_EQ(settings.GetLanguage(), fw::Language::Korean); // the device's
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "初始语言设置完成，当前语言为：'Korean'."));

    // Written straight to the store, past SetLanguage, so that only the next InitLanguageSettings
    // can bring it into use.
    GameEntry::Setting()->SetString("Setting.Language", "English");
    settings.InitLanguageSettings();
    EXPECT_EQ(settings.GetLanguage(), fw::Language::English);

    // In editor resource mode the editor's language becomes the current one. The stored English is
    // not overwritten, so the player's choice is still there afterwards.
    GameEntry::Base()->SetEditorResourceMode(true);
    GameEntry::Base()->SetEditorLanguage("ChineseSimplified");
    settings.InitLanguageSettings();
    EXPECT_EQ(GameEntry::Setting()->GetString("Setting.Language"), "English");
    EXPECT_EQ(settings.GetLanguage(), fw::Language::ChineseSimplified);
}

TEST_F(SettingManagerFixture, QualityIsHighUntilSetAndTheVersionIsTheApplications) {
    // Init has not run here, so 2 is what the getter gives when nothing is stored, not a level
    // measured from the device.
    EXPECT_EQ(settings.GetQualityLevel(), 2);
    GameEntry::Setting()->SetInt("Setting.QualityLevel", 0);
    // The getter follows a value written straight to the store, so it must not keep an earlier
    // answer.
    EXPECT_EQ(settings.GetQualityLevel(), 0);
    EXPECT_EQ(settings.GetGameVersion(), h.app->Version());
}

// A stored language that is no language is said once, quoted cut to its limit with its length.
TEST_F(SettingManagerFixture, AStoredLanguageThatIsNoLanguageIsQuotedCutWithItsLength) {
    GameEntry::Setting()->SetString("Setting.Language", std::string(1000000, 'q'));
    // Remembers where the log stands, so that warnings from the start-up are not counted.
    const size_t before = h.log.Lines().size();
    settings.InitLanguageSettings();
    // Text that names no language is treated like a missing entry, and the device's language is
    // used.
    EXPECT_EQ(settings.GetLanguage(), fw::Language::Korean);
    std::vector<std::string> warnings;
    const auto lines = h.log.Lines();
    for (size_t i = before; i < lines.size(); ++i)
        if (lines[i].level == engine::LogLevel::Warning) warnings.push_back(lines[i].text);
    // Stops the test unless there is exactly one warning, since the checks below index the first.
    ASSERT_EQ(warnings.size(), 1u);
    // The limit is for the whole message, so the quoted part has to be cut well below the million
    // bytes stored.
    EXPECT_LT(warnings[0].size(), 400u);
    EXPECT_NE(warnings[0].find("...\" (1000000 bytes) is not a language"), std::string::npos) << warnings[0];
}

// A stored quality level outside the game's three is kept, as the player's settings are, with one
// warning.
TEST_F(SettingManagerFixture, AStoredQualityLevelOutsideTheThreeIsKeptWithOneWarning) {
    // One value below the range and one above it.
    for (const int level : {-1, 7}) {
        SCOPED_TRACE(level);
        GameEntry::Setting()->SetInt("Setting.QualityLevel", level);
        // Drops the lines of the round before and of the start-up, so the warning found must come
        // from this Init.
        h.log.Clear();
        settings.Init();
        EXPECT_EQ(settings.GetQualityLevel(), level);
        EXPECT_TRUE(h.Logged(engine::LogLevel::Warning, "SettingManager: the stored quality level " +
                                                            std::to_string(level) +
                                                            " is none of 0, 1 and 2; it is kept."));
    }
}

} // namespace
} // namespace game::test
