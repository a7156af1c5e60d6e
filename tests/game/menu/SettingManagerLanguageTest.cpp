// The language settings the launch applies.
#include <gtest/gtest.h>

#include "framework/BaseComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"
#include "game/menu/SettingManager.h"
#include "support/StartupHarness.h"

namespace game::test {
namespace {

struct SettingManagerFixture : ::testing::Test {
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
        EXPECT_EQ(GameEntry::Setting()->GetString("Setting.Language"), engine::EnumName(c.kept));
    }
    EXPECT_FALSE(GameEntry::Setting()->IsDirty()); // saved
}

TEST_F(SettingManagerFixture, TheStoredLanguageWinsOverTheDevicesAndEditorModeLeavesBothAlone) {
    EXPECT_EQ(settings.GetLanguage(), fw::Language::Unspecified);
    settings.InitLanguageSettings();
    EXPECT_EQ(settings.GetLanguage(), fw::Language::Korean); // the device's
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "初始语言设置完成，当前语言为：'Korean'."));

    GameEntry::Setting()->SetString("Setting.Language", "English");
    settings.InitLanguageSettings();
    EXPECT_EQ(settings.GetLanguage(), fw::Language::English);

    GameEntry::Base()->SetEditorResourceMode(true);
    GameEntry::Base()->SetEditorLanguage("ChineseSimplified");
    settings.InitLanguageSettings();
    EXPECT_EQ(GameEntry::Setting()->GetString("Setting.Language"), "English");
    EXPECT_EQ(settings.GetLanguage(), fw::Language::ChineseSimplified);
}

TEST_F(SettingManagerFixture, QualityIsHighUntilSetAndTheVersionIsTheApplications) {
    EXPECT_EQ(settings.GetQualityLevel(), 2);
    GameEntry::Setting()->SetInt("Setting.QualityLevel", 0);
    EXPECT_EQ(settings.GetQualityLevel(), 0);
    EXPECT_EQ(settings.GetGameVersion(), h.app->Version());
}

} // namespace
} // namespace game::test
