// The SDK component over the off-device publisher platform: sign-in answers reach the start-up callback
// through the scene object the platform posts to, and the switches gate the rest.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/DeviceInfo.h"
#include "engine/FakePublisherPlatform.h"
#include "engine/GameObject.h"
#include "engine/PlatformBridge.h"
#include "framework/BaseComponent.h"
#include "framework/EventComponent.h"
#include "game/core/GameEntry.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/entry/SDKComponent.h"
#include "game/sdk/DrumvelMobileAndroid.h"
#include "game/sdk/DrumvelMobileManger.h"
#include "support/EntryHarness.h"

namespace game {
namespace {

// An engine with the platform played by the fake bridge, and a framework root carrying the SDK and
// the launch page.
struct SdkRig {
    test::EntryHarness h;
    engine::App app{engine::DeviceEnvironment{}, GAME_SOURCE_CONTENT_DIR, h.data};
    engine::PlatformMessageQueue queue;
    engine::FakePublisherPlatform platform{&queue};
    SDKComponent* sdk = nullptr;
    LaunchPageComponent* page = nullptr;
    int callbacks = 0;

    SdkRig() {
        h.engine.MutableServices().bridge = &platform;
        queue.Attach(h.engine);
        platform.Attach(h.engine);
        engine::GameObject& root = h.engine.GetWorld().CreateObject("GameFramework");
        root.AddComponent<fw::BaseComponent>();
        root.AddComponent<fw::EventComponent>();
        page = &root.AddComponent<LaunchPageComponent>();
        sdk = &root.AddComponent<SDKComponent>();
        root.AddComponent<GameEntry>();
        Frames(1); // the launch page is up long before any sign-in
    }
    void Start() {
        sdk->InitSDK([this] { ++callbacks; });
    }
    void Frames(int n) { h.engine.Frames().StepFrames(n); }
};

TEST(SDKComponentTest, SignInCode200CallsBackAfterAFrameAndAgainOnALaterSignIn) {
    SdkRig rig;
    rig.Start();
    EXPECT_EQ(rig.callbacks, 0) << "the callback waits for the platform's answer";
    EXPECT_EQ(rig.platform.CallCount(DrumvelMobileAndroid::GoogleGameManagerClass, "loginGame"), 1u);
    ASSERT_NE(rig.h.engine.GetWorld().FindActive(DrumvelMobileManger::ObjectName), nullptr);

    rig.Frames(3);
    EXPECT_EQ(rig.callbacks, 1);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Info, "登录成功"));

    rig.platform.ScheduleMessage(1, DrumvelMobileManger::ObjectName, "loginGame",
                                 engine::FakePublisherPlatform::SignInPayload(200));
    rig.Frames(3);
    EXPECT_EQ(rig.callbacks, 2);
    EXPECT_FALSE(rig.page->m_ID.shown);
}

TEST(SDKComponentTest, FailedOrUnreadableSignInDoesNotCallBackAndWarnsOnTheLaunchPage) {
    struct Case {
        const char* name;
        std::string payload;
        std::string pageText;
    };
    const std::vector<Case> cases = {
        {"code 500", engine::FakePublisherPlatform::SignInPayload(500, "denied"),
         "Google Login failed,\n denied"},
        {"no network", engine::FakePublisherPlatform::SignInPayload(-1, "network unavailable"),
         "Google Login failed,\n network unavailable"},
        {"not JSON", "Code=200", "Google Login failed,\n "},
    };
    for (const Case& c : cases) {
        SdkRig rig;
        rig.platform.NeverAnswer("*", "loginGame");
        rig.Start();
        rig.platform.ScheduleMessage(1, DrumvelMobileManger::ObjectName, "loginGame", c.payload);
        rig.Frames(3);
        EXPECT_EQ(rig.callbacks, 0) << c.name;
        EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, "登录失败")) << c.name;
        EXPECT_TRUE(rig.page->m_ID.shown) << c.name;
        EXPECT_EQ(rig.page->m_ID.text, c.pageText) << c.name;
        EXPECT_EQ(rig.page->m_ID.height, 300.f) << c.name;
    }
}

TEST(SDKComponentTest, AnEmptySignInAnswerIsIgnored) {
    SdkRig rig;
    rig.platform.NeverAnswer("*", "loginGame");
    rig.Start();
    rig.platform.ScheduleMessage(1, DrumvelMobileManger::ObjectName, "loginGame", "");
    rig.Frames(3);
    EXPECT_EQ(rig.callbacks, 0);
    EXPECT_FALSE(rig.page->m_ID.shown);
    EXPECT_FALSE(rig.h.log.Contains("登录失败"));
}

TEST(SDKComponentTest, ASecondStartReplacesTheAdapterAndOnlyTheNewCallbackRuns) {
    SdkRig rig;
    int first = 0;
    rig.sdk->InitSDK([&] { ++first; });
    rig.Start();
    rig.Frames(3);
    EXPECT_EQ(first, 0);
    EXPECT_GE(rig.callbacks, 1);
}

TEST(SDKComponentTest, ReportingApiOffRunsTheInitActionAtOnceAndReportsNothing) {
    SdkRig rig;
    ASSERT_FALSE(rig.sdk->IsEnableAPI) << "the shipped settings keep the reporting API off";
    int ran = 0;
    rig.sdk->APIInit([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    rig.sdk->APIRegister();
    rig.sdk->APILogin();
    rig.sdk->ClickBtn(3, "btn", 1);
    EXPECT_TRUE(rig.platform.Calls().empty());
    EXPECT_EQ(rig.h.log.Count(engine::LogLevel::Warning), 0u);
}

TEST(SDKComponentTest, CustomEventGoesThroughTheBridgeOnlyWithAnAdapterAndANetwork) {
    SdkRig rig;
    rig.sdk->CustomEvent("BattleStart", {{"关卡", "1011"}});
    EXPECT_EQ(rig.platform.CallCount(DrumvelMobileAndroid::StatisticsClass, "customEvent"), 0u);
    rig.Start();
    rig.sdk->CustomEvent("BattleStart", {{"关卡", "1011"}, {"mode", "CHAPTER"}}, true);
    ASSERT_EQ(rig.platform.CallCount(DrumvelMobileAndroid::StatisticsClass, "customEvent"), 1u);
    rig.app.SetNetworkReachable(false);
    rig.sdk->CustomEvent("BattleEnd", {});
    EXPECT_EQ(rig.platform.CallCount(DrumvelMobileAndroid::StatisticsClass, "customEvent"), 1u);
    const auto* call = rig.platform.LastCall("customEvent");
    ASSERT_NE(call, nullptr);
    ASSERT_EQ(call->args.size(), 2u);
    EXPECT_EQ(std::get<std::string>(call->args[0]), "BattleStart");
    EXPECT_EQ(std::get<std::string>(call->args[1]), R"({"mode":"CHAPTER","关卡":"1011"})");
}

TEST(SDKComponentTest, SilentCloudDownloadAsksForTheGameDataSlotWhenCloudArchivesAreOn) {
    SdkRig rig;
    ASSERT_EQ(rig.sdk->m_Company, CompanyEnum::Corvane);
    ASSERT_TRUE(rig.sdk->IsUploadArchives);
    rig.Start();
    rig.sdk->DownAllDbData(false);
    EXPECT_EQ(rig.sdk->m_DownloadRequests, 1);
    const auto* call = rig.platform.LastCall("loadGame");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(std::get<std::string>(call->args.at(0)), "GameData");

    rig.sdk->IsUploadArchives = false;
    rig.sdk->DownAllDbData(false);
    EXPECT_EQ(rig.sdk->m_DownloadRequests, 1) << "other companies keep no cloud save";
}

TEST(SDKComponentTest, ABrokenCloudDocumentIsRejectedAndNothingIsKeptForRestore) {
    SdkRig rig;
    rig.Start();
    rig.platform.ScheduleMessage(1, DrumvelMobileManger::ObjectName, "loadGame",
                                 R"({"Code":200,"Data":"[1,2]","Msg":""})");
    rig.Frames(3);
    EXPECT_TRUE(rig.sdk->m_PendingCloudDocument.empty());
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "not a valid document"));

    rig.platform.ScheduleMessage(1, DrumvelMobileManger::ObjectName, "loadGame",
                                 R"({"Code":404,"Msg":"no save"})");
    rig.Frames(3);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, "存档下载失败"));
    EXPECT_TRUE(rig.sdk->m_PendingCloudDocument.empty());
}

TEST(SDKComponentTest, CheckRecoverAndPurchaseSwitchUseTheAdapterDefaults) {
    SdkRig rig;
    EXPECT_TRUE(rig.sdk->GetInpSwitch());
    rig.sdk->CheckRecover(); // no adapter yet: nothing to ask
    rig.Start();
    rig.sdk->CheckRecover();
    EXPECT_TRUE(rig.sdk->GetInpSwitch());
    EXPECT_FALSE(rig.h.log.Contains("unfinished purchase"));
}

} // namespace
} // namespace game
