// The settings the menu and the battles switch: the daily reset of the ticket default, the frame rate
// and shader detail of the menu and of battles, and the game sounds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ShaderGlobals.h"
#include "engine/World.h"
#include "framework/BaseComponent.h"
#include "framework/SoundComponent.h"
#include "game/campaign/SettingManager.h"
#include "game/core/SoundExtension.h"
#include "game/menu/MenuTestFixture.h"

namespace game::menutest {
namespace {

// Adds a base component and a sound component to the menu fixture and registers both with
// GameEntry, where the settings code finds them. The tests then change stored settings or the
// clock and read the effect on these components.
class SettingManagerTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        m_Base = &m_Engine.GetWorld().CreateObject("Base").AddComponent<fw::BaseComponent>();
        GameEntry::SetBase(m_Base);
        nlohmann::json groups = nlohmann::json::array();
        // One agent per group is enough, as the tests only look at whether a group is muted and
        // play nothing.
        for (const char* name : {"Music", "Sound", "ZombieSound", "EnvSound", "UISound"})
            groups.push_back({{"name", name}, {"agents", 1}});
        const nlohmann::json fields = {{"groups", groups}};
        engine::GameObject& object = m_Engine.GetWorld().CreateObject("Sound");
        // The groups are handed over as fields when the component is attached. Attach returns a
        // general component reference, hence the cast.
        m_Sound =
            static_cast<fw::SoundComponent*>(&object.Attach(std::make_unique<fw::SoundComponent>(), &fields));
        GameEntry::SetSound(m_Sound);
        m_Base->SetEditorResourceMode(true); // the language is not the business of these tests
        settings.AllowUpdate();
    }
    void TearDown() override {
        // GameEntry holds plain pointers to components of the engine's world, so they are taken
        // out before the base fixture tears down.
        GameEntry::SetSound(nullptr);
        GameEntry::SetBase(nullptr);
        MenuTest::TearDown();
    }

    // Takes a local time, while Advance in the tests moves the clock on from where it stands.
    void SetNow(fw::DateTime localNow) { m_Clock.Set(localNow.Ticks()); }
    bool TicketDefault() const { return Settings().GetBool(SettingManager::DefaultUseAdsTicketTipKey); }
    std::string StoredRefresh() const { return Settings().GetString(SettingManager::AdsTicketRefreshKey); }
    bool Muted(const char* group) { return SoundExtension::IsMuted(*m_Sound, group); }

    // The start sets the resolution of the live screen; this one ends with the test.
    engine::Screen m_Screen;
    fw::BaseComponent* m_Base = nullptr;
    fw::SoundComponent* m_Sound = nullptr;
    SettingManager& settings = SettingManager::Instance();
};

TEST_F(SettingManagerTest, TheTicketDefaultIsResetAtTheFirstCheckAfterInstallThenOnceADayAfterTheRefresh) {
    settings.Init(); // a fresh install: the reset moment is now
    EXPECT_EQ(StoredRefresh(), StartTime().ToString());
    Settings().SetBool(SettingManager::DefaultUseAdsTicketTipKey, true);

    // The clock still shows exactly the stored moment. The comparison is strict, so being equal
    // does not reset anything.
    settings.Update(); // the moment itself has not passed yet
    EXPECT_TRUE(TicketDefault());

    // The smallest step past the moment triggers the reset, and the next one is set to five in the
    // morning.
    m_Clock.Advance(1);
    settings.Update();
    EXPECT_FALSE(TicketDefault());
    EXPECT_EQ(settings.GetRefreshTime(), fw::DateTime(2026, 3, 3, 5, 0, 0));
    EXPECT_EQ(StoredRefresh(), fw::DateTime(2026, 3, 3, 5, 0, 0).ToString());
    EXPECT_TRUE(Settings().IsDirty()); // reaches the disk with the next save

    // Switched on again, it stays on until the next daily refresh has passed.
    Settings().SetBool(SettingManager::DefaultUseAdsTicketTipKey, true);
    // One second before the refresh the player's choice stays; one second after it the choice is
    // cleared and the moment moves on by a day, from March 3 to March 4.
    SetNow(fw::DateTime(2026, 3, 3, 4, 59, 59));
    settings.Update();
    EXPECT_TRUE(TicketDefault());
    SetNow(fw::DateTime(2026, 3, 3, 5, 0, 1));
    settings.Update();
    EXPECT_FALSE(TicketDefault());
    EXPECT_EQ(settings.GetRefreshTime(), fw::DateTime(2026, 3, 4, 5, 0, 0));
}

TEST_F(SettingManagerTest, TheStoredResetMomentIsKeptAcrossStartsAndItsAbsenceStopsTheCheck) {
    // Init keeps a moment that is already stored and does not replace it with the present time.
    Settings().SetString(SettingManager::AdsTicketRefreshKey, fw::DateTime(2026, 3, 5, 5, 0, 0).ToString());
    settings.Init();
    EXPECT_EQ(settings.GetRefreshTime(), fw::DateTime(2026, 3, 5, 5, 0, 0));

    Settings().SetBool(SettingManager::DefaultUseAdsTicketTipKey, true);
    // This is past the stored moment of March 5, so the check would reset the default if the key
    // were still there. Without the key it does nothing, although the manager has already read the
    // moment.
    SetNow(fw::DateTime(2026, 3, 6, 0, 0, 0));
    Settings().Remove(SettingManager::AdsTicketRefreshKey);
    settings.Update();
    EXPECT_TRUE(TicketDefault());
}

TEST_F(SettingManagerTest, ADamagedResetMomentIsReportedAndResetsAtTheNextCheck) {
    Settings().SetString(SettingManager::AdsTicketRefreshKey, "not a date");
    Settings().SetBool(SettingManager::DefaultUseAdsTicketTipKey, true);
    settings.Init();
    // A text that is no date gives exactly one warning and is replaced by the present time, so the
    // next check after that moment resets the default.
    EXPECT_EQ(m_Log.TextsAt(engine::LogLevel::Warning).size(), 1u);
    EXPECT_EQ(StoredRefresh(), StartTime().ToString());

    m_Clock.Advance(1);
    settings.Update();
    EXPECT_FALSE(TicketDefault());
}

TEST_F(SettingManagerTest, MenuAndBattleSwitchFrameRateAndShaderDetailOnlyInTheModesThatAskForIt) {
    // Mode and level have their own marks for "unset", because a missing key must be told apart
    // from a stored value: level 0 is a real one, used by the mode 2 row.
    struct Case {
        const char* name;
        int frameRateMode; // 0: unset
        int qualityLevel;  // -1: unset
        int menuRate, battleRate, menuLod, battleLod;
    } cases[] = {
        {"defaults", 0, -1, 60, 30, -1, -1},
        {"mode 1, medium", 1, 1, 60, 30, 301, 201},
        {"mode 2, low", 2, 0, 45, 45, -1, -1}, // mode 2 keeps whatever rate it set itself
        {"mode 1, high", 1, 2, 60, 30, -1, -1},
    };
    engine::ShaderGlobals& shaders = engine::ShaderGlobals::Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings().RemoveAll();
        if (c.frameRateMode != 0) Settings().SetInt(SettingManager::FrameRateModeKey, c.frameRateMode);
        if (c.qualityLevel >= 0) Settings().SetInt(SettingManager::QualityLevelKey, c.qualityLevel);

        // 45 is neither the menu's 60 nor the battle's 30, so a rate that was left alone can be
        // recognised. The detail limit of -1 serves the same end: only the medium row changes it,
        // to 301 in the menu and 201 in battle.
        m_Base->SetFrameRate(45);
        shaders.SetMaximumLod(-1);
        settings.MenuUseHeightRate_60();
        settings.MenuUseHeightQuality();
        EXPECT_EQ(m_Base->FrameRate(), c.menuRate);
        EXPECT_EQ(shaders.MaximumLod(), c.menuLod);

        // Both values are put back, so that the battle half does not inherit what the menu half
        // set.
        m_Base->SetFrameRate(45);
        shaders.SetMaximumLod(-1);
        settings.BattleUseSetQuality();
        settings.BattleUseSetRate();
        EXPECT_EQ(m_Base->FrameRate(), c.battleRate);
        EXPECT_EQ(shaders.MaximumLod(), c.battleLod);
    }
}

TEST_F(SettingManagerTest, GameSoundsFollowTheBattleButNeverOverrideThePlayersChoice) {
    EXPECT_TRUE(settings.IsSoundActive());
    settings.SetGameSoundActive(false);
    for (const char* group : {"Sound", "EnvSound", "ZombieSound"})
        EXPECT_TRUE(Muted(group)) << group;
    // Interface sounds and music do not belong to the game sounds and must keep playing.
    EXPECT_FALSE(Muted("UISound"));
    EXPECT_FALSE(Muted("Music"));
    settings.SetGameSoundActive(true);
    for (const char* group : {"Sound", "EnvSound", "ZombieSound"})
        EXPECT_FALSE(Muted(group)) << group;

    // The player turned sound off: a pause that brings the game sounds back changes nothing.
    Settings().SetBool(SettingManager::SoundMutedKey, true);
    for (const char* group : {"Sound", "EnvSound", "ZombieSound"})
        SoundExtension::Mute(*m_Sound, group, true);
    EXPECT_FALSE(settings.IsSoundActive());
    settings.SetGameSoundActive(true);
    for (const char* group : {"Sound", "EnvSound", "ZombieSound"})
        EXPECT_TRUE(Muted(group)) << group;
}

} // namespace
} // namespace game::menutest
