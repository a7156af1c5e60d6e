// The launch page and the loading page, read headless.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/DeviceInfo.h"
#include "framework/BaseComponent.h"
#include "framework/LocalizationComponent.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/entry/LoadingPageComponent.h"
#include "game/entry/procedures/ProcedureLaunch.h"
#include "game/ui/UIExtension.h"
#include "support/StartupHarness.h"
#include "uikit/Stage.h"

namespace game::test {
namespace {

using Logo = LaunchPageComponent::Logo;

// The logo is checked straight after OnStart, while the message and the tip are read only after
// ShowNetAndFirstTimeText has filled them. Each row builds its own harness and page, so no
// language carries over to the next.
TEST(LaunchPageTest, TheDevicesLanguageChoosesTheLogoTheNetworkMessageAndTheTips) {
    const struct {
        engine::SystemLanguage language;
        Logo logo;
        const char* message;
        // Points at the page's own list, so an edit to the tip texts needs no change here.
        const std::vector<std::string>* tips;
    } cases[] = {
        {engine::SystemLanguage::Korean, Logo::Korean, "連接網絡失敗，請檢查網絡後重試。",
         &LaunchPageComponent::text4},
        {engine::SystemLanguage::ChineseTraditional, Logo::TW, "連接網絡失敗，請檢查網絡後重試。",
         &LaunchPageComponent::text2},
        {engine::SystemLanguage::ChineseSimplified, Logo::Chinese, "连接网络失败，请检查网络后重试。",
         &LaunchPageComponent::text1},
        // Plain Chinese is neither of the two written forms: the English page.
        {engine::SystemLanguage::Chinese, Logo::English,
         "Failed to connect to network, please check your connection and try again.",
         &LaunchPageComponent::text3},
        {engine::SystemLanguage::Japanese, Logo::English,
         "Failed to connect to network, please check your connection and try again.",
         &LaunchPageComponent::text3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        StartupHarness h;
        auto& page = h.engine->GetWorld().CreateObject("LaunchPage").AddComponent<LaunchPageComponent>();
        page.SetDeviceLanguage(c.language);
        page.OnStart();
        // All four logos are asked for, so a second one shown beside the right one fails too.
        for (Logo logo : {Logo::Chinese, Logo::TW, Logo::English, Logo::Korean})
            EXPECT_EQ(page.LogoShown(logo), logo == c.logo);
        // Read before ShowNetAndFirstTimeText, so the expected tip stays the one at the starting
        // index even if that call moves the index.
        const int first = page.m_StartIndex;
        page.ShowNetAndFirstTimeText();
        EXPECT_EQ(page.m_netTipText.text, c.message);
        EXPECT_EQ(page.m_firstLoadTipText.text, (*c.tips)[static_cast<size_t>(first)]);
    }
}

// Hiding takes two conditions, the bar finished and the page released. The test tries a release
// too early, then a finished bar without a release, then both together.
TEST(LaunchPageTest, TheBarRunsOneSecondBelowAHundredPercentAndThePageHidesOnlyWhenReleasedToo) {
    StartupHarness h;
    auto& page = h.engine->GetWorld().CreateObject("LaunchPage").AddComponent<LaunchPageComponent>();
    page.OnStart();
    EXPECT_EQ(page.m_Version.text, "version：" + h.app->Version());
    page.ShowLaunchPage();
    page.HideLaunchPage(); // released before the bar is done: still shown
    EXPECT_TRUE(page.m_PanelShown);
    // Takes the early release back, so the bar finishing in the loop below cannot hide the page by
    // itself.
    page.m_LoadOv2 = false;

    std::string lastLabel;
    // 70 ticks of 1/60 s are about 1.17 s, enough for a one-second bar with some frames to spare;
    // the loop ends at the tick that finishes it.
    for (int frame = 0; frame < 70 && !page.m_LoadOv; ++frame) {
        page.Tick(1.f / 60.f);
        // Saved only while the bar is unfinished, so whatever the finishing tick draws does not
        // replace the last running value.
        if (!page.m_LoadOv) lastLabel = page.m_Percentage.text;
    }
    ASSERT_TRUE(page.m_LoadOv);
    // The last drawn value stays below 100 (98 or 99 %, as the frame times add up).
    ASSERT_EQ(lastLabel.back(), '%');
    // stoi stops at the percent sign, so "98%" gives 98.
    const int lastPercent = std::stoi(lastLabel);
    EXPECT_GE(lastPercent, 98);
    EXPECT_LT(lastPercent, 100);
    EXPECT_LT(page.m_PercentageWidth, LaunchPageComponent::BarFullWidth);
    EXPECT_FLOAT_EQ(page.m_PercentageHeight, 30.f);
    EXPECT_TRUE(page.m_PanelShown); // finished but not released

    // With the bar done, the release hides the panel and the tip within the call, with no further
    // tick.
    page.HideLaunchPage();
    EXPECT_FALSE(page.m_PanelShown);
    EXPECT_FALSE(page.m_firstLoadTipText.shown);
}

// The device starts without a network, which is what brings up the notice that must still stand
// after all the tip changes.
TEST(LaunchPageTest, TipsChangeEveryTwoSecondsThroughAllFiveAndTheNetworkNoticeStays) {
    engine::DeviceEnvironment offline;
    offline.network = false;
    StartupHarness h(offline);
    auto& page = h.engine->GetWorld().CreateObject("LaunchPage").AddComponent<LaunchPageComponent>();
    page.SetDeviceLanguage(engine::SystemLanguage::English);
    page.OnStart();
    std::vector<std::string> shown;
    // 605 ticks are about 10.08 s: the five extra frames let the change at 10 s fall inside even
    // if the summed frame times come out slightly short, and the next one at 12 s stays outside.
    for (int frame = 0; frame < 10 * 60 + 5; ++frame) {
        const std::string before = page.m_firstLoadTipText.text;
        page.Tick(1.f / 60.f);
        // A change is seen by comparing the text around one tick. The set below then proves that
        // the five tips differ from each other, not just from their neighbours.
        if (page.m_firstLoadTipText.text != before) shown.push_back(page.m_firstLoadTipText.text);
    }
    ASSERT_EQ(shown.size(), 5u); // at 2, 4, 6, 8 and 10 s
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 5u);
    EXPECT_TRUE(page.m_netTipBackShown);
}

// The limit itself does not switch: 1152/1920 is exactly 0.6 and stays, while 1172/1920 is about
// 0.61 and switches.
TEST(LaunchPageTest, AScreenWiderThanSixTenthsMatchesTheUiRootToTheScreenHeight) {
    const struct {
        int width, height;
        bool switched;
    } cases[] = {{1152, 1920, false}, {1172, 1920, true}, {1080, 1920, false}, {1536, 2048, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto folder = FreshStartupFolder();
        const auto file = folder / "device.json";
        WriteFile(file, R"({"format":"device/1","screen":[)" + std::to_string(c.width) + "," +
                            std::to_string(c.height) + "]}");
        engine::DeviceEnvironment env;
        ASSERT_TRUE(engine::DeviceEnvironment::Load(file, env)) << file;
        // Shows that the size came from the file, so the row does not run on a default screen.
        ASSERT_EQ(env.screenWidth, c.width);
        StartupHarness h(env);
        h.LoadStartScene();
        h.engine->Frames().StepFrames(2);
        uikit::ContentScaler* scaler = UIExtension::GetUIRootContentScaler(GameEntry::UI());
        ASSERT_NE(scaler, nullptr);
        EXPECT_EQ(scaler->MatchMode() == uikit::ScreenMatchMode::MatchHeight, c.switched);
        // The launch reads the screen after the settings set its resolution to four fifths.
        const int width = static_cast<int>(static_cast<float>(c.width) * 0.8f);
        // Both casts drop the fraction: 1172x1920 becomes 937x1536, as 937.6 is cut to 937.
        const int height = static_cast<int>(static_cast<float>(c.height) * 0.8f);
        // Compared with c.switched, so the line must also be absent for the screens that keep
        // their match mode.
        EXPECT_EQ(h.Logged(engine::LogLevel::Info,
                           "屏幕宽" + std::to_string(width) + "高" + std::to_string(height)),
                  c.switched);
        std::filesystem::remove_all(folder);
    }
}

// Googletest builds a new fixture for each test, so the harness and the page start fresh. A fatal
// failure in SetUp skips the test body, which is why the tests use page without checking it.
struct LoadingPageFixture : ::testing::Test {
    StartupHarness h;
    LoadingPageComponent* page = nullptr;
    void SetUp() override {
        h.LoadStartScene();
        h.engine->Frames().Step();
        page = GameEntry::LoadingPage();
        ASSERT_NE(page, nullptr);
    }
};

// The cut value runs from 0.5 down to 0 to open the page, then up to 0.9 to close it. Each way is
// sampled once midway and once after its end.
TEST_F(LoadingPageFixture, TheOpeningWipeRunsOnUnscaledTimeAndCallsBackOnceOpen) {
    // The start scene's page wipes with its own copy of the authored material.
    EXPECT_EQ(page->WipeMaterialAsset(), "Assets/GameMain/Materials/GUI/LoadingWipe.mat");
    EXPECT_FALSE(h.Logged(engine::LogLevel::Error, "wipe material"));
    ASSERT_NE(page->m_LoadingMaterial, nullptr);
    EXPECT_EQ(page->m_LoadingMaterial->ShaderName(), "GUI/LoadingWipe");
    // Chosen so that the tip comes from text3, the list searched below.
    GameEntry::Localization()->SetLanguage(fw::Language::English);
    // At speed 0 scaled time stands still, so a wipe that ran on it would never move from 0.5.
    GameEntry::Base()->SetGameSpeed(0.f);
    int calls = 0;
    page->ShowLoadingPage([&] { ++calls; });
    EXPECT_TRUE(page->m_PanelShown);
    EXPECT_EQ(page->m_LoadingImgColor, "white");
    EXPECT_FLOAT_EQ(page->CutTo(), 0.5f);
    EXPECT_EQ(page->m_TextProgress, "0%");
    h.engine->Frames().StepFrames(15);
    EXPECT_GT(page->CutTo(), 0.f);
    EXPECT_LT(page->CutTo(), 0.5f);
    EXPECT_EQ(calls, 0);
    // Makes 31 frames in all, just over half a second, by which the wipe must be open and the
    // callback made.
    h.engine->Frames().StepFrames(16);
    EXPECT_FLOAT_EQ(page->CutTo(), 0.f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(page->m_ProgressComShown);
    EXPECT_TRUE(page->m_Update);
    // Which tip appears is left open; any entry of the list will do.
    EXPECT_NE(
        std::find(LaunchPageComponent::text3.begin(), LaunchPageComponent::text3.end(), page->m_LoadingText),
        LaunchPageComponent::text3.end());

    // Closes over 0.4 s, or 24 frames: 12 frames land midway, and the 13 after them end one frame
    // past it. The progress display goes at once, the panel only at the end.
    page->OnBusinessToUI(0.4f);
    EXPECT_FALSE(page->m_ProgressComShown);
    h.engine->Frames().StepFrames(12);
    EXPECT_TRUE(page->m_PanelShown);
    EXPECT_GT(page->CutTo(), 0.f);
    EXPECT_LT(page->CutTo(), 0.9f);
    h.engine->Frames().StepFrames(13);
    EXPECT_FALSE(page->m_PanelShown);
    EXPECT_NEAR(page->CutTo(), 0.9f, 1e-6f);
    // Closing must not call the opening's callback again.
    EXPECT_EQ(calls, 1);
}

TEST_F(LoadingPageFixture, OtherLanguagesKeepTheTipLine) {
    GameEntry::Localization()->SetLanguage(fw::Language::Korean);
    // A marker text that any write to the tip line would replace.
    page->m_LoadingText = "kept";
    // An empty callback is passed, so the wipe must also finish with nothing to call.
    page->ShowBackLoadingPage({});
    EXPECT_EQ(page->m_LoadingImgColor, "black");
    h.engine->Frames().StepFrames(40);
    // Shows that the opening has finished, so the text is checked after the point where English
    // would have set a tip.
    EXPECT_TRUE(page->m_Update);
    EXPECT_EQ(page->m_LoadingText, "kept");
}

} // namespace
} // namespace game::test
