// The SDK component over the off-device publisher platform: sign-in answers reach the start-up callback
// through the scene object the platform posts to, and the switches gate the rest.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/DeviceInfo.h"
#include "engine/FakePublisherPlatform.h"
#include "engine/GameObject.h"
#include "engine/PlatformBridge.h"
#include "framework/BaseComponent.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/GameEntry.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/entry/SDKComponent.h"
#include "game/sdk/bridge/DrumvelMobileAndroid.h"
#include "game/sdk/bridge/DrumvelMobileManger.h"
#include "support/SdkRig.h"

namespace game {
namespace {

using test::SdkRig;

TEST(SDKComponentTest, SignInCode200CallsBackOnceAfterAFrameEvenWhenAnotherSuccessFollows) {
    SdkRig rig;
    rig.Start();
    EXPECT_EQ(rig.callbacks, 0) << "the callback waits for the platform's answer";
    EXPECT_EQ(rig.platform.CallCount(DrumvelMobileAndroid::BrimleaClass, DrumvelMobileAndroid::SdkInitMethod),
              1u);
    ASSERT_NE(rig.h.engine.GetWorld().FindActive(DrumvelMobileManger::ObjectName), nullptr);

    rig.Frames(3);
    EXPECT_EQ(rig.callbacks, 1);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Debug, "登录成功\n UserID:local-player"));

    rig.platform.ScheduleMessage(1, DrumvelMobileManger::ObjectName, "loginGame",
                                 engine::FakePublisherPlatform::SignInPayload(200));
    rig.Frames(3);
    EXPECT_EQ(rig.callbacks, 1) << "the start-up goes on once";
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
        rig.platform.SetSignInNever(true);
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
    rig.platform.SetSignInNever(true);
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
    EXPECT_EQ(std::get<std::string>(call->args[1]), R"({"关卡":"1011","mode":"CHAPTER"})");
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
    EXPECT_EQ(std::get<std::string>(call->args.at(1)), "GameData");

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

// Records the advertisement results and availability events the component fires.
struct AdEvents {
    fw::EventComponent* events;
    std::vector<std::pair<DBResponseResultEnum, int>> results;
    std::vector<bool> loaded;

    explicit AdEvents(fw::EventComponent* e) : events(e) {
        events->Subscribe(DBAdVideoPlaySuccessEvent::EventId(),
                          fw::EventHandler::Of(this, &AdEvents::OnResult));
        events->Subscribe(AdsLoadedRefreshEvent::EventId(), fw::EventHandler::Of(this, &AdEvents::OnLoaded));
    }
    ~AdEvents() {
        events->Unsubscribe(DBAdVideoPlaySuccessEvent::EventId(),
                            fw::EventHandler::Of(this, &AdEvents::OnResult));
        events->Unsubscribe(AdsLoadedRefreshEvent::EventId(),
                            fw::EventHandler::Of(this, &AdEvents::OnLoaded));
    }
    void OnResult(void*, const fw::GameEventArgs& e) {
        const auto& r = static_cast<const DBAdVideoPlaySuccessEvent&>(e);
        EXPECT_EQ(r.AdType, AdType::RewardedAd);
        results.emplace_back(r.ResponseResult, r.AdPos);
    }
    void OnLoaded(void*, const fw::GameEventArgs& e) {
        loaded.push_back(static_cast<const AdsLoadedRefreshEvent&>(e).isLoaded);
    }
};

struct AdAnswer {
    int calls = 0;
    bool success = false;
    std::string message;
    std::function<void(bool, const std::string&)> Fn() {
        return [this](bool ok, const std::string& m) {
            ++calls;
            success = ok;
            message = m;
        };
    }
};

TEST(SDKComponentTest, AWatchedVideoSucceedsOnceAfterItsRewardAndAnnouncesTheResult) {
    SdkRig rig;
    AdEvents seen(GameEntry::Event());
    rig.sdk->IsAdsSwitch = true;
    rig.Start();
    AdAnswer answer;
    rig.sdk->ShowAds(answer.Fn(), "双倍奖励", 1012);
    EXPECT_EQ(rig.platform.CallCount(DrumvelMobileAndroid::PluginClass, "showRewardedVideoAd"), 1u);
    EXPECT_EQ(answer.calls, 0) << "the reward comes from the platform";
    rig.Frames(4);
    EXPECT_EQ(answer.calls, 1) << "the close after the reward reports nothing more";
    EXPECT_TRUE(answer.success);
    ASSERT_EQ(seen.results.size(), 1u);
    EXPECT_EQ(seen.results[0], std::make_pair(DBResponseResultEnum::SUCCESS, 1012));
}

TEST(SDKComponentTest, AVideoClosedBeforeItsRewardFailsWithTheReason) {
    SdkRig rig;
    AdEvents seen(GameEntry::Event());
    rig.sdk->IsAdsSwitch = true;
    rig.platform.NeverAnswer("*", "showRewardedVideoAd");
    rig.Start();
    AdAnswer answer;
    rig.sdk->ShowAds(answer.Fn(), "复活", 7);
    rig.platform.ScheduleMessage(1, DrumvelMobileManger::ObjectName, "onRewardedVideoClosed", "");
    rig.Frames(4);
    ASSERT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.success);
    EXPECT_EQ(answer.message, "广告提前关闭");
    ASSERT_EQ(seen.results.size(), 1u);
    EXPECT_EQ(seen.results[0], std::make_pair(DBResponseResultEnum::FAILURE, 7));
}

TEST(SDKComponentTest, AdsOffSucceedAtOnceNoNetworkDoesNothingAndNoVideoOnlyTellsThePlayer) {
    {
        SdkRig rig;
        AdEvents seen(GameEntry::Event());
        rig.Start();
        rig.app.SetNetworkReachable(false);
        AdAnswer answer;
        rig.sdk->ShowAds(answer.Fn(), "p", 3);
        EXPECT_EQ(answer.calls, 1) << "with advertisements off";
        EXPECT_TRUE(answer.success);
        rig.Frames(2);
        EXPECT_EQ(seen.results.size(), 1u);
        EXPECT_EQ(rig.platform.CallCount(DrumvelMobileAndroid::PluginClass, "showRewardedVideoAd"), 0u);
    }
    {
        SdkRig rig;
        AdEvents seen(GameEntry::Event());
        rig.sdk->IsAdsSwitch = true;
        rig.Start();
        rig.app.SetNetworkReachable(false);
        AdAnswer answer;
        rig.sdk->ShowAds(answer.Fn(), "p", 3);
        rig.Frames(3);
        EXPECT_EQ(answer.calls, 0) << "without network";
        EXPECT_TRUE(seen.results.empty());
    }
    {
        SdkRig rig;
        AdEvents seen(GameEntry::Event());
        rig.sdk->IsAdsSwitch = true;
        rig.platform.SetAdsAvailable(false);
        rig.Start();
        EXPECT_FALSE(rig.sdk->HasRewardedVideo());
        AdAnswer answer;
        rig.sdk->ShowAds(answer.Fn(), "p", 3);
        rig.Frames(3);
        EXPECT_EQ(answer.calls, 0) << "without a video";
        EXPECT_TRUE(seen.results.empty());
        EXPECT_EQ(rig.platform.CallCount(DrumvelMobileAndroid::PluginClass, "showRewardedVideoAd"), 0u);
    }
}

TEST(SDKComponentTest, TheAvailabilityPollAnnouncesEachPassUntilAVideoIsThere) {
    SdkRig rig;
    AdEvents seen(GameEntry::Event());
    rig.sdk->IsAdsSwitch = true;
    rig.platform.SetAdsAvailable(false);
    rig.Start();
    rig.h.engine.Frames().Step(0.1f);
    EXPECT_TRUE(seen.loaded.empty()) << "the first pass waits its interval";
    for (int i = 0; i < 4; ++i)
        rig.h.engine.Frames().Step(0.1f);
    ASSERT_EQ(seen.loaded, (std::vector<bool>{false}));
    rig.platform.SetAdsAvailable(true);
    for (int i = 0; i < 5; ++i)
        rig.h.engine.Frames().Step(0.1f);
    EXPECT_EQ(seen.loaded, (std::vector<bool>{false, true}));
    EXPECT_FALSE(rig.sdk->IsPollingAds());
    for (int i = 0; i < 10; ++i)
        rig.h.engine.Frames().Step(0.1f);
    EXPECT_EQ(seen.loaded.size(), 2u) << "the poll has ended";
}

} // namespace
} // namespace game
