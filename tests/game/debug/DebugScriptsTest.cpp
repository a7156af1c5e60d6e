// The language debugger window and the test-scene scripts that carry real logic.
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/BaseComponent.h"
#include "framework/EventComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"
#include "game/core/GameEntry.h"
#include "game/debug/ChangeLanguageDebuggerWindow.h"
#include "game/debug/Fps_Display.h"
#include "game/debug/TestMotion.h"
#include "game/debug/TestProfile.h"
#include "support/EntryHarness.h"

namespace game {
namespace {

TEST(ChangeLanguageDebuggerWindowTest, AButtonSetsAndSavesTheLanguageAndTheNextUpdateRestartsOnce) {
    test::EntryHarness h;
    engine::GameObject& root = h.engine.GetWorld().CreateObject("GameFramework");
    root.AddComponent<fw::BaseComponent>();
    root.AddComponent<fw::EventComponent>();
    auto& localization = root.AddComponent<fw::LocalizationComponent>();
    auto& setting = root.AddComponent<fw::SettingComponent>();
    root.AddComponent<GameEntry>();
    auto& window = root.AddComponent<ChangeLanguageDebuggerWindow>();

    ASSERT_EQ(ChangeLanguageDebuggerWindow::Buttons().size(), 3u);
    EXPECT_FALSE(window.PressButton("Klingon"));
    EXPECT_FALSE(window.m_NeedRestart);

    ASSERT_TRUE(window.PressButton("Chinese Traditional"));
    EXPECT_EQ(localization.Language(), fw::Language::ChineseTraditional);
    EXPECT_EQ(setting.GetString(ChangeLanguageDebuggerWindow::LanguageSettingKey), "ChineseTraditional");
    EXPECT_TRUE(window.m_NeedRestart);

    int restarts = 0;
    h.framework->SetRestartHandler([&] { ++restarts; });
    window.OnFrameUpdate();
    EXPECT_FALSE(window.m_NeedRestart);
    window.OnFrameUpdate(); // nothing asked any more: no second restart
    h.engine.Frames().StepFrames(3);
    EXPECT_EQ(h.framework->RestartCount(), 1);
    EXPECT_EQ(restarts, 1);
}

TEST(TestProfileTest, MemoryIsShownInBytesBelowAKibibyteAndWithTwoDecimalsAbove) {
    const struct {
        uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {1024ull * 1024 - 1, "1024.00 KB"},
        {1024ull * 1024 * 5 / 2, "2.50 MB"},
        {1024ull * 1024 * 1024 * 3, "3.00 GB"},
        {1ull << 40, "1.00 TB"},
        {1ull << 50, "1.00 PB"},
        {1ull << 62, "4.00 EB"},
        {UINT64_MAX, "16.00 EB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TestProfile::FormatBytes(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(TestProfile::MemoryText(512, 2048), "当前资源已使用内存:512 B\n应用已占用内存:2.00 KB");
}

TEST(TestProfileTest, TheProfileHidesItsObjectWhenItStarts) {
    test::EntryHarness h;
    engine::GameObject& go = h.engine.GetWorld().CreateObject("Profile");
    go.AddComponent<TestProfile>();
    h.engine.Frames().StepFrames(1);
    EXPECT_FALSE(go.ActiveSelf());
}

TEST(FpsDisplayTest, TheRateIsWorkedOutEveryTenthOfASecondOfRealTime) {
    test::EntryHarness h;
    auto& fps = h.engine.GetWorld().CreateObject("Fps").AddComponent<Fps_Display>();
    // Steps of 1/32 s, exact in binary: the fourth one reaches the tenth of a second.
    for (int i = 0; i < 3; ++i)
        fps.Tick(0.03125f);
    EXPECT_FLOAT_EQ(fps.m_FPS, 0.f);
    fps.Tick(0.03125f);
    EXPECT_FLOAT_EQ(fps.m_FPS, 32.f); // 4 frames in 0.125 s
    for (int i = 0; i < 3; ++i)
        fps.Tick(0.03125f);
    EXPECT_FLOAT_EQ(fps.m_FPS, 32.f) << "not recomputed before the next tenth";
    fps.Tick(0.0625f);
    EXPECT_FLOAT_EQ(fps.m_FPS, 25.6f); // 4 frames in 0.15625 s
    EXPECT_EQ(fps.Text().rfind("FPS：", 0), 0u);

    fps.bOpenFPSDisplay = false;
    fps.Tick(1.f);
    EXPECT_FLOAT_EQ(fps.m_FPS, 25.6f);
    EXPECT_EQ(fps.fontSize, 40);
}

TEST(TestMotionTest, EachFrameBlendsTowardTheTargetByTwiceTheFrameTime) {
    engine::Vector3 p = TestMotion::Step({0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, 0.1f);
    EXPECT_FLOAT_EQ(p.x, 2.f);
    EXPECT_FLOAT_EQ(TestMotion::Step({0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, 1.f).x, 10.f) << "never overshoots";

    test::EntryHarness h;
    engine::GameObject& target = h.engine.GetWorld().CreateObject("Target");
    target.GetTransform().SetPosition({0.f, 0.f, 4.f});
    engine::GameObject& mover = h.engine.GetWorld().CreateObject("Mover");
    auto& motion = mover.AddComponent<TestMotion>();
    motion.targetName = "Target";
    motion.Move(0.25f);
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().z, 2.f);
    motion.Move(0.25f);
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().z, 3.f);
}

TEST(DebugRegistrationTest, ScenesCanPlaceTheDebugScriptsByName) {
    test::EntryHarness h;
    for (const char* name :
         {"GameMain.ChangeLanguageDebuggerWindow", "GameMain.TestMotion", "GameMain.TestProfile",
          "GameMain.Fps_Display", "GameMain.Testc", "GameMain.WoodenCrate", "GameMain.Ball"})
        EXPECT_TRUE(h.engine.Components().Contains(name)) << name;
}

} // namespace
} // namespace game
