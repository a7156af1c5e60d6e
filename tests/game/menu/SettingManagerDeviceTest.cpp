// The start-up of the settings on a device: the quality level chosen once from the device's memory, the
// language and resource variant, the player's sound, the frame-rate modes and the resolution.
#include <gtest/gtest.h>

#include "engine/Quality.h"
#include "engine/ShaderGlobals.h"
#include "framework/BaseComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/ResourceComponent.h"
#include "framework/SettingComponent.h"
#include "framework/SoundComponent.h"
#include "game/base/SingletonBase.h"
#include "game/campaign/SettingManager.h"
#include "game/core/SoundExtension.h"
#include "game/entry/SDKComponent.h"
#include "support/StartupHarness.h"

namespace game::test {
namespace {

engine::DeviceEnvironment Device(int memoryMB, int graphicsMemoryMB,
                                 engine::SystemLanguage language = engine::SystemLanguage::English) {
    engine::DeviceEnvironment env;
    env.memoryMB = memoryMB;
    env.graphicsMemoryMB = graphicsMemoryMB;
    env.language = language;
    return env;
}

// Brings up a device and leaves its settings empty, so that Init takes the path of a first start.
// A test may still write to the store before it calls Init, as the sound test does with its stored
// mute.
struct Started {
    explicit Started(const engine::DeviceEnvironment& env) : h(env) {
        h.LoadStartScene();
        // Comes after the start scene is loaded, so that nothing stored up to then counts as the
        // player's choice.
        GameEntry::Setting()->RemoveAll();
    }
    // Members are built in the order they are declared, so the harness must stay above the
    // settings reference: the singleton is then first taken with the device already in place.
    StartupHarness h;
    SettingManager& settings = SettingManager::Instance();
    fw::SettingComponent& Store() const { return *GameEntry::Setting(); }
    bool Muted(const char* group) const { return SoundExtension::IsMuted(*GameEntry::Sound(), group); }
};

TEST(SettingManagerDevice, TheFirstStartChoosesTheQualityFromTheDevicesMemoryAndKeepsIt) {
    // Both memory figures have to reach a level. 3000 MB stays at 0 in spite of 4096 MB of
    // graphics memory, and 8192 MB with 1536 MB of graphics memory stops at 1, where 2048 MB gives
    // 2.
    const struct {
        int memoryMB, graphicsMemoryMB, level;
    } cases[] = {{3000, 4096, 0}, {4096, 1024, 0}, {4096, 2048, 1}, {8192, 2048, 2}, {8192, 1536, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.memoryMB) + " MB, " + std::to_string(c.graphicsMemoryMB) + " MB");
        {
            // The inner block ends the harness before the singletons are reset below. Started
            // holds a reference to the manager, which must not be used after that reset.
            Started s(Device(c.memoryMB, c.graphicsMemoryMB));
            s.settings.Init();
            EXPECT_EQ(s.settings.GetQualityLevel(), c.level);
            EXPECT_EQ(s.Store().GetInt("Setting.QualityLevel", -1), c.level);
            // The engine's own level stays at 2 for every case; only the game's level follows the
            // memory.
            EXPECT_EQ(engine::Quality::GetLevel(), 2);

            // A later start on a bigger device keeps the stored level.
            engine::DeviceInfo bigger(Device(16384, 8192));
            s.settings.Init();
            EXPECT_EQ(s.settings.GetQualityLevel(), c.level);
        }
        // Without this reset the next case would get the manager that this case has already
        // initialised.
        SingletonRegistry::ResetAll();
    }
}

TEST(SettingManagerDevice, EveryQualityLevelTakesTheEnginesThirdLevelAndItsShaderDetail) {
    Started s(Device(4096, 1024));
    // Levels 0 and 1 share the shader detail 201, while 2 and the out-of-range 7 share 301.
    const struct { int level, lod; } cases[] = {{0, 201}, {1, 201}, {2, 301}, {7, 301}};
    for (const auto& c : cases) {
        s.settings.SetQualityLevel(c.level);
        EXPECT_EQ(engine::ShaderGlobals::Current().MaximumLod(), c.lod) << c.level;
        EXPECT_EQ(engine::Quality::Changes().back(), (engine::Quality::Change{2, true})) << c.level;
        // The given number is kept as it is: 7 gets the detail of level 2 but still reads back as
        // 7.
        EXPECT_EQ(s.settings.GetQualityLevel(), c.level);
    }
    EXPECT_FALSE(s.Store().IsDirty()); // saved
}

TEST(SettingManagerDevice, AnUnsupportedSystemLanguageStartsInTraditionalChineseWithItsVariant) {
    const struct {
        engine::SystemLanguage system;
        const char* stored;
        const char* variant;
    } cases[] = {{engine::SystemLanguage::Japanese, "ChineseTraditional", "zh-tw"},
                 {engine::SystemLanguage::Unknown, "ChineseTraditional", "zh-tw"},
                 {engine::SystemLanguage::English, "English", "en-us"},
                 {engine::SystemLanguage::Korean, "Korean", "ko-kr"},
                 {engine::SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh-cn"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        {
            // The system language is part of the environment, so each case needs a harness of its
            // own.
            Started s(Device(4096, 1024, c.system));
            s.settings.Init();
            EXPECT_EQ(s.Store().GetString("Setting.Language"), c.stored);
            EXPECT_EQ(GameEntry::Resource()->CurrentVariant(), c.variant);
            EXPECT_TRUE(s.h.Logged(engine::LogLevel::Info, "初始化变体设置完成."));
        }
        SingletonRegistry::ResetAll();
    }
}

TEST(SettingManagerDevice, TheStartAppliesThePlayersSoundAndTheGameSoundsNeverOverrideIt) {
    Started s(Device(4096, 1024));
    // Written before Init, which has to read it. Music has its own key and so stays audible.
    s.Store().SetBool("Setting.SoundMuted", true);
    s.settings.Init();
    EXPECT_FALSE(s.Muted("Music"));
    for (const char* group : {"Sound", "EnvSound", "UISound", "ZombieSound"})
        EXPECT_TRUE(s.Muted(group)) << group;
    s.settings.SetGameSoundActive(true); // a pause ends: the player's choice stays
    EXPECT_TRUE(s.Muted("Sound"));

    // The player's mute is lifted first, so that the mute seen after the next game call can come
    // only from the game.
    s.settings.SetSoundActive(true);
    s.settings.SetMusicActive(false);
    EXPECT_TRUE(s.Muted("Music"));
    EXPECT_TRUE(s.Store().GetBool("Setting.MusicMuted"));
    s.settings.SetGameSoundActive(false); // a boss entrance: the interface stays audible
    EXPECT_TRUE(s.Muted("Sound"));
    EXPECT_FALSE(s.Muted("UISound"));
    // The game's mute reaches the sound group but not the store, so it can't replace the player's
    // choice at a later start.
    EXPECT_FALSE(s.Store().GetBool("Setting.SoundMuted"));
}

TEST(SettingManagerDevice, ModeOneRunsTheStartAtThirtyTheMenuAtSixtyAndBattlesAtThirty) {
    Started s(Device(4096, 1024));
    s.settings.Init();
    fw::BaseComponent* base = GameEntry::Base();
    // With nothing stored the mode is 1.
    EXPECT_EQ(s.settings.GetFrameRateMode(), 1);
    EXPECT_EQ(base->FrameRate(), 30);
    s.settings.MenuUseHeightRate_60();
    EXPECT_EQ(base->FrameRate(), 60);
    // Goes back to the rate of the chosen mode, which is 30 in mode 1 and 60 in mode 2, whatever
    // the menu had set.
    s.settings.BattleUseSetRate();
    EXPECT_EQ(base->FrameRate(), 30);

    // A new mode takes effect at once: the rate goes from 30 to 60 before any menu or battle call.
    s.settings.SetFrameRateMode(2);
    EXPECT_EQ(base->FrameRate(), 60);
    s.settings.BattleUseSetRate();
    EXPECT_EQ(base->FrameRate(), 60);
    s.settings.SetFrameRateMode(5); // an unknown mode leaves the rate
    EXPECT_EQ(base->FrameRate(), 60);
}

TEST(SettingManagerDevice, TheStartShrinksTheScreenToFourFifthsFullScreen) {
    Started s(Device(4096, 1024));
    s.settings.Init();
    // Four fifths of 1080 by 1920: 1080 * 0.8 = 864 and 1920 * 0.8 = 1536.
    EXPECT_EQ(engine::Screen::Main().Width(), 864);
    EXPECT_EQ(engine::Screen::Main().Height(), 1536);
    EXPECT_TRUE(engine::Screen::Main().FullScreen());
}

TEST(SettingManagerDevice, TheBattleSpeedIsStoredAndTheTicketDefaultIsNotSaved) {
    Started s(Device(4096, 1024));
    EXPECT_FLOAT_EQ(s.settings.GetBattleSpeedMultiple(), 1.f);
    s.settings.SetBattleSpeedMultiple(1.5f);
    EXPECT_FLOAT_EQ(s.settings.GetBattleSpeedMultiple(), 1.5f);
    // The speed setter saves at once. The store is therefore unchanged before the ticket calls,
    // and the unsaved change seen at the end comes from them.
    EXPECT_FALSE(s.Store().IsDirty());
    EXPECT_FALSE(s.settings.GetAdsTicketSetting());
    s.settings.SetAdsTicketSetting(true);
    EXPECT_TRUE(s.settings.GetAdsTicketSetting());
    EXPECT_TRUE(s.Store().IsDirty());
}

TEST(SettingManagerDevice, TheWindowBrightnessIsClampedAndHandedToThePlatform) {
    Started s(Device(4096, 1024));
    // The recorded brightness values are on the concrete component, hence the cast and the check
    // for null before it is used.
    auto* sdk = dynamic_cast<SDKComponent*>(GameEntry::SDKCalls());
    ASSERT_NE(sdk, nullptr);
    s.settings.SetApplicationBrightnessTo(1.7f);
    s.settings.SetApplicationBrightnessTo(-0.2f);
    // 1.7 is cut to 1 and -0.2 is raised to 0, and each call reaches the platform once, in call
    // order.
    EXPECT_EQ(sdk->Brightnesses(), (std::vector<float>{1.f, 0.f}));
}

} // namespace
} // namespace game::test
