// The SDK component over the off-device publisher platform: sign-in answers reach the start-up callback
// through the scene object the platform posts to, and the switches gate the rest.
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/DeviceInfo.h"
#include "engine/FakePublisherPlatform.h"
#include "engine/GameObject.h"
#include "engine/PlatformBridge.h"
#include "framework/BaseComponent.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/SettingComponent.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/GameEntry.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DataTableUtility.h"
#include "game/data/heroes/DRItem.h"
#include "game/database/DBCloudDocument.h"
#include "game/database/DBService.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/ItemManager.h"
#include "game/sdk/bridge/DrumvelMobileAndroid.h"
#include "game/sdk/bridge/DrumvelMobileManger.h"
#include "game/shop/PermanentManager.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/DBTestSupport.h"
#include "support/HeroesHarness.h"
#include "support/SdkRig.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

using test::SdkRig;

TEST(SDKComponentTest, SignInCode200CallsBackOnceAfterAFrameEvenWhenAnotherSuccessFollows) {
    SdkRig rig;
    // Start only sends the request. The platform's answer is a message to a named scene object and
    // is delivered while frames run, so the callback count must still be 0 here.
    rig.Start();
    EXPECT_EQ(rig.callbacks, 0) << "the callback waits for the platform's answer";
    EXPECT_EQ(rig.platform.CallCount(DrumvelMobileAndroid::BrimleaClass, DrumvelMobileAndroid::SdkInitMethod),
              1u);
    ASSERT_NE(rig.h.engine.GetWorld().FindActive(DrumvelMobileManger::ObjectName), nullptr);

    rig.Frames(3);
    EXPECT_EQ(rig.callbacks, 1);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Debug, "登录成功\n UserID:local-player"));

    // A second success is posted along the same road as the first, by object and method name. It
    // must change nothing, or the start-up would run twice.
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
    // Three ways to fail: a refusal with a code, a missing network with -1, and a text that cannot
    // be parsed. The last one has no message to show, so the page text ends right after the line
    // break and the space.
    const std::vector<Case> cases = {
        {"code 500", engine::FakePublisherPlatform::SignInPayload(500, "denied"),
         "Google Login failed,\n denied"},
        {"no network", engine::FakePublisherPlatform::SignInPayload(-1, "network unavailable"),
         "Google Login failed,\n network unavailable"},
        {"not JSON", "Code=200", "Google Login failed,\n "},
    };
    for (const Case& c : cases) {
        SdkRig rig;
        // The platform's own answer is a success and would hide the failure. It is switched off
        // before Start, which leaves the scheduled payload as the only answer.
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
    // An answer without any text is treated differently from an unreadable one: there is no
    // warning and no text on the launch page, and the start-up goes on waiting.
    rig.platform.ScheduleMessage(1, DrumvelMobileManger::ObjectName, "loginGame", "");
    rig.Frames(3);
    EXPECT_EQ(rig.callbacks, 0);
    EXPECT_FALSE(rig.page->m_ID.shown);
    EXPECT_FALSE(rig.h.log.Contains("登录失败"));
}

TEST(SDKComponentTest, ASecondStartReplacesTheAdapterAndOnlyTheNewCallbackRuns) {
    SdkRig rig;
    int first = 0;
    // No frame runs between the two starts, so the first request is still unanswered when the
    // second one replaces the adapter. Its callback must be dropped with it, even though answers
    // keep arriving afterwards.
    rig.sdk->InitSDK([&] { ++first; });
    rig.Start();
    rig.Frames(3);
    EXPECT_EQ(first, 0);
    EXPECT_GE(rig.callbacks, 1);
}

TEST(SDKComponentTest, ReportingApiOffRunsTheInitActionAtOnceAndReportsNothing) {
    SdkRig rig;
    // The rest of the test relies on this shipped value, so a change to the settings stops it here
    // with a clear reason. The SDK is not started either, and any recorded platform call would
    // have to come from the reporting methods.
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
    // The three calls cover the gates in turn: no adapter, everything present, no network. The
    // count goes 0, 1, 1, and the last recorded call still names BattleStart, so BattleEnd never
    // got through.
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
    // The labels become one JSON text in the order they were given, and the Chinese key is written
    // as it is and not as an escape sequence.
    EXPECT_EQ(std::get<std::string>(call->args[1]), R"({"关卡":"1011","mode":"CHAPTER"})");
}

TEST(SDKComponentTest, SilentCloudDownloadAsksForTheGameDataSlotWhenCloudArchivesAreOn) {
    SdkRig rig;
    // These are preconditions and not the subject of the test: the shipped company is the one with
    // cloud save, and without it the request below would be dropped.
    ASSERT_EQ(rig.sdk->m_Company, CompanyEnum::Corvane);
    ASSERT_TRUE(rig.sdk->IsUploadArchives);
    rig.Start();
    rig.sdk->DownAllDbData(false);
    EXPECT_EQ(rig.sdk->m_DownloadRequests, 1);
    const auto* call = rig.platform.LastCall("loadGame");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(std::get<std::string>(call->args.at(1)), "GameData");

    // The flag is read at each request, so switching it off after the start is enough. The counter
    // stays at 1.
    rig.sdk->IsUploadArchives = false;
    rig.sdk->DownAllDbData(false);
    EXPECT_EQ(rig.sdk->m_DownloadRequests, 1) << "other companies keep no cloud save";
}

TEST(SDKComponentTest, ABrokenCloudDocumentIsRejectedAndNothingIsKeptForRestore) {
    SdkRig rig;
    rig.Start();
    // Data is a text that holds JSON of its own, so it is parsed apart from the answer around it.
    // "[1,2]" is valid JSON but an array and no save document, which makes it an error although
    // the download itself worked.
    rig.platform.ScheduleMessage(1, DrumvelMobileManger::ObjectName, "loadGame",
                                 R"({"Code":200,"Data":"[1,2]","Msg":""})");
    rig.Frames(3);
    EXPECT_TRUE(rig.sdk->m_PendingCloudDocument.empty());
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "not a valid document"));

    // This answer has another code than 200 and no Data member at all. It ends as a warning about
    // the download, and again nothing is kept for a later restore.
    rig.platform.ScheduleMessage(1, DrumvelMobileManger::ObjectName, "loadGame",
                                 R"({"Code":404,"Msg":"no save"})");
    rig.Frames(3);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, "存档下载失败"));
    EXPECT_TRUE(rig.sdk->m_PendingCloudDocument.empty());
}

TEST(SDKComponentTest, CheckRecoverAndPurchaseSwitchUseTheAdapterDefaults) {
    SdkRig rig;
    EXPECT_TRUE(rig.sdk->GetInpSwitch());
    // Called without an adapter this must simply return. The purchase switch is on both before and
    // after the start, so a missing adapter does not block buying.
    rig.sdk->CheckRecover(); // no adapter yet: nothing to ask
    rig.Start();
    rig.sdk->CheckRecover();
    EXPECT_TRUE(rig.sdk->GetInpSwitch());
    EXPECT_FALSE(rig.h.log.Contains("unfinished purchase"));
}

// Records the advertisement results and availability events the component fires.
struct AdEvents {
    // Declare it after the rig whose events it hears: it is then destroyed first and can
    // unsubscribe while the event component still exists. Unsubscribing builds a new handler from
    // the same object and method, so those must match the pair used to subscribe.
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
        // The check sits in the handler itself, so every result heard is covered: an interstitial
        // result would fail the test that uses this recorder.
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
    // The function holds a pointer to this object, so the answer must outlive the request. Calls
    // are counted, while the outcome and message are those of the latest one.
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
    // The position 1012 is only passed through: it comes back in the result event, which lets the
    // listener know which button the reward belongs to.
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
    // With the platform silent, this close is the only message about the video. No reward came
    // before it, so the request ends in a failure that is still announced with its position, 7.
    rig.platform.ScheduleMessage(1, DrumvelMobileManger::ObjectName, "onRewardedVideoClosed", "");
    rig.Frames(4);
    ASSERT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.success);
    EXPECT_EQ(answer.message, "广告提前关闭");
    ASSERT_EQ(seen.results.size(), 1u);
    EXPECT_EQ(seen.results[0], std::make_pair(DBResponseResultEnum::FAILURE, 7));
}

// A rig whose player holds what the case gives: the ad removal, advertisement tickets.
struct AdRig : SdkRig {
    tabletest::Tables tables;

    // The order matters: the database and the tables must be in place before the managers are
    // initialised, and the ad removal and tickets are set only after that. The first check is an
    // EXPECT because ASSERT returns from the function and cannot be used in a constructor.
    AdRig(bool removal, int tickets) {
        EXPECT_TRUE(DBService::Initialise(h.data, dbtest::TestKey));
        heroestest::LoadShipped<DRItem>(tables, "Item");
        heroestest::LoadShipped<DRGameBasic>(tables, "GameBasic");
        DataTableUtility::SetComponent(&tables.component);
        PermanentManager::Instance().Init();
        PermanentManager::Instance().GetDBData()->IsBuyPermanent = removal;
        ItemManager::Instance().Init();
        if (tickets > 0) ItemManager::Instance().AddItem(ItemIdEnum::AdTicket, tickets, "测试");
    }
    // The body runs before the member tables are destroyed, so the utility's pointer to them is
    // cleared in time. Without that the next test would start with a pointer to freed tables.
    ~AdRig() {
        PermanentManager::Instance().Clear();
        DataTableUtility::SetComponent(nullptr);
        DBService::Forget();
    }
};

struct FlyTexts {
    // Collects the content of each toast as it was sent. The tests compare it with text keys, so
    // they do not depend on a language.
    fw::EventComponent* events;
    std::vector<std::string> texts;
    explicit FlyTexts(fw::EventComponent* e) : events(e) {
        events->Subscribe(UIFlyTextEventArgs::EventId(), fw::EventHandler::Of(this, &FlyTexts::On));
    }
    ~FlyTexts() {
        events->Unsubscribe(UIFlyTextEventArgs::EventId(), fw::EventHandler::Of(this, &FlyTexts::On));
    }
    void On(void*, const fw::GameEventArgs& e) {
        texts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
    }
};

// The whole save goes to the fake's slot file; the document holds every member, the settings in their
// order as texts, and a manual upload's callback waits for the platform's answer.
TEST(SDKComponentTest, AnUploadWritesTheWholeDocumentToTheSlotAndAManualOneAnswersItsCallback) {
    SdkRig rig;
    rig.platform.SetCloudFolder(rig.h.data);
    rig.Start();
    engine::GameObject* root = rig.h.engine.GetWorld().FindActive("GameFramework");
    ASSERT_NE(root, nullptr);
    fw::SettingComponent* settings = &root->AddComponent<fw::SettingComponent>();
    settings->SetFilePath(rig.h.data / "settings.json");
    GameEntry::SetSetting(settings);
    settings->SetBool("Setting.MusicMuted", true);
    settings->SetInt("Setting.QualityLevel", 2);
    // Marks the first download as settled. The silent purchase upload further down needs this; the
    // manual ones go ahead without it.
    settings->SetBool(SDKComponent::DownloadSettledKey, true);
    std::vector<bool> answers;
    // The mask goes up inside the call, while the callback waits for the platform. Both are
    // checked before a frame runs and again after the answer came.
    rig.sdk->UpLoadAllDbData([&](bool ok) { answers.push_back(ok); }, true, CloudUploadTrigger::Manual);
    EXPECT_EQ(rig.sdk->AskedMask(), MaskType::UPLOADARCHIVES);
    EXPECT_TRUE(answers.empty());
    rig.Frames(3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(rig.sdk->AskedMask(), MaskType::NONE);

    std::ifstream in(rig.h.data / "cloud_GameData.json", std::ios::binary);
    const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The ordered variant keeps the members as they stand in the file. The plain json type sorts
    // its keys, and the comparison with MemberOrder would then say nothing about the written
    // order.
    const auto parsed = nlohmann::ordered_json::parse(document);
    std::vector<std::string> members;
    for (const auto& [name, value] : parsed.items())
        members.push_back(name);
    EXPECT_EQ(members, std::vector<std::string>(DBCloudDocument::MemberOrder.begin(),
                                                DBCloudDocument::MemberOrder.end()));
    const auto& backedUp = parsed["Settings"];
    // All 21 settings are written, also those never set. The stored values become texts, "True"
    // for the flag and "2" for the quality level, while unset ones appear as "False", as "0" or as
    // null.
    ASSERT_EQ(backedUp.size(), 21u);
    EXPECT_EQ(backedUp.begin().key(), "Setting.MusicMuted");
    EXPECT_EQ(backedUp["Setting.MusicMuted"], "True");
    EXPECT_EQ(backedUp["Setting.SoundMuted"], "False");
    EXPECT_EQ(backedUp["Setting.QualityLevel"], "2");
    EXPECT_EQ(backedUp["Setting.FrameRateMode"], "0");
    EXPECT_TRUE(backedUp["Setting.GameVerion"].is_null());

    // Offline, a manual upload only toasts; a silent one is sent and fails, with no callback left.
    FlyTexts toasts(GameEntry::Event());
    // These are two different switches: the first is what the game believes about the network, the
    // second is what the platform can do. The manual upload stops at the first with a toast, and
    // the silent one goes past it and fails at the platform, so the request count goes from 1 to
    // 2.
    rig.app.SetNetworkReachable(false);
    rig.platform.SetNetworkAvailable(false);
    rig.sdk->UpLoadAllDbData([&](bool ok) { answers.push_back(ok); }, true, CloudUploadTrigger::Manual);
    rig.Frames(1);
    EXPECT_EQ(toasts.texts, std::vector<std::string>{"text_Manualupload_Nonetwork"});
    EXPECT_EQ(rig.sdk->m_UploadRequests, 1);
    rig.sdk->UpLoadAllDbData(nullptr, false, CloudUploadTrigger::Purchase);
    rig.Frames(3);
    EXPECT_EQ(rig.sdk->m_UploadRequests, 2);
    EXPECT_EQ(answers, std::vector<bool>{true});

    // Other companies keep no cloud save: nothing is sent and the callback never runs.
    rig.app.SetNetworkReachable(true);
    rig.sdk->IsUploadArchives = false;
    rig.sdk->UpLoadAllDbData([&](bool ok) { answers.push_back(ok); }, true, CloudUploadTrigger::Manual);
    rig.Frames(3);
    EXPECT_EQ(rig.sdk->m_UploadRequests, 2);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// The settings store of a rig, kept in its data folder.
fw::SettingComponent* AddSettings(SdkRig& rig) {
    // The component is added to the framework's root object, which owns it; the pointer returned
    // and the one held by GameEntry are only references to it. The file lies in the rig's own data
    // folder, apart from those of other rigs.
    engine::GameObject* root = rig.h.engine.GetWorld().FindActive("GameFramework");
    fw::SettingComponent* settings = &root->AddComponent<fw::SettingComponent>();
    settings->SetFilePath(rig.h.data / "settings.json");
    GameEntry::SetSetting(settings);
    return settings;
}

// The first download settles the cloud save only when the slot answered: until then a silent upload
// sends nothing, so a fresh install never overwrites the progress kept in the slot; a manual upload
// goes ahead.
TEST(SDKComponentTest, SilentUploadsWaitUntilTheFirstDownloadHeardTheSlot) {
    struct Case {
        const char* name;
        // What the slot holds and whether the platform is reachable at the first download.
        std::string slot;
        bool online;
        std::vector<std::string> downloads;
        bool settled;
    };
    // Only an answer that the slot is empty settles the save here. A failed connection leaves its
    // content unknown, and a refused document means there is something in it that must not be
    // overwritten without asking.
    const std::vector<Case> cases = {
        {"an empty slot", "", true, {"empty"}, true},
        {"offline", "", false, {"failed"}, false},
        {"a document the check refuses", R"({"NewRole":{}})", true, {"failed"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdkRig rig;
        rig.platform.SetCloudFolder(rig.h.data);
        const std::filesystem::path slot = rig.h.data / "cloud_GameData.json";
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before the rig starts to work with the slot.
        if (!c.slot.empty()) std::ofstream(slot) << c.slot;
        AddSettings(rig);
        FlyTexts toasts(GameEntry::Event());
        rig.Start();
        // Only the platform loses its network; the game still believes in one. The download is
        // therefore really sent and comes back as failed, instead of being stopped at the
        // component's own gate.
        rig.platform.SetNetworkAvailable(c.online);

        rig.sdk->UpLoadAllDbData(nullptr, false, CloudUploadTrigger::Purchase);
        EXPECT_EQ(rig.sdk->m_UploadRequests, 0) << "nothing goes out before the first download";
        rig.sdk->DownAllDbData(false);
        rig.Frames(3);
        EXPECT_EQ(rig.sdk->CloudTraced().downloads, c.downloads);
        // All three cases show the same toast, the empty slot included, so the toast cannot tell
        // them apart. The trace and the settled flag do.
        EXPECT_EQ(toasts.texts, std::vector<std::string>{"text_Manualdownload_fail"});
        EXPECT_EQ(rig.sdk->CloudDownloadSettled(), c.settled);

        rig.sdk->UpLoadAllDbData(nullptr, false, CloudUploadTrigger::Purchase);
        rig.Frames(3);
        EXPECT_EQ(rig.sdk->m_UploadRequests, c.settled ? 1 : 0);
        // The file exists for two reasons. With the empty slot the upload has just created it, in
        // the refused case it was there from the beginning, and in the offline case nothing was
        // ever written.
        EXPECT_EQ(std::filesystem::exists(slot), c.settled || !c.slot.empty());
        if (!c.settled) {
            // The slot as it was; a manual upload is the player's choice and goes ahead.
            rig.platform.SetNetworkAvailable(true);
            // The network is back and the save is still not settled. The manual trigger alone
            // makes the difference: the request counter goes from 0 to 1.
            rig.sdk->UpLoadAllDbData(nullptr, true, CloudUploadTrigger::Manual);
            rig.Frames(3);
            EXPECT_EQ(rig.sdk->m_UploadRequests, 1);
            ASSERT_EQ(rig.sdk->CloudTraced().uploads.size(), 1u);
            EXPECT_EQ(rig.sdk->CloudTraced().uploads[0].trigger, "manual");
        } else {
            ASSERT_EQ(rig.sdk->CloudTraced().uploads.size(), 1u);
            EXPECT_EQ(rig.sdk->CloudTraced().uploads[0].trigger, "purchase");
        }
    }
}

// Cloud save belongs to one company: other builds ask for and send nothing, and offline manual
// requests only toast.
TEST(SDKComponentTest, OtherCompaniesSendNothingAndOfflineManualRequestsOnlyToast) {
    {
        SdkRig rig;
        AddSettings(rig);
        rig.Start();
        rig.sdk->IsUploadArchives = false;
        rig.sdk->DownAllDbData(true);
        rig.sdk->DownAllDbData(false);
        // The callback fails the test if it runs at all. A build without cloud save gives no
        // answer, so callers cannot wait for one.
        rig.sdk->UpLoadAllDbData([](bool) { ADD_FAILURE() << "never answered"; }, true,
                                 CloudUploadTrigger::Manual);
        rig.sdk->DealEmptyArchives();
        rig.sdk->UpLoadAllDbData(nullptr, false, CloudUploadTrigger::Finish);
        rig.Frames(3);
        // Neither count can be negative, so a sum of 0 shows that both are 0. No request reached
        // the platform from any of the five calls above.
        EXPECT_EQ(rig.platform.CallCount("*", "loadGame") + rig.platform.CallCount("*", "saveGame"), 0u);
        EXPECT_EQ(rig.sdk->m_UploadRequests + rig.sdk->m_DownloadRequests, 0);
    }
    SdkRig rig;
    AddSettings(rig);
    FlyTexts toasts(GameEntry::Event());
    rig.Start();
    rig.app.SetNetworkReachable(false);
    // The two requests are manual and the network is gone before both, so each stops with its own
    // toast. No mask stays up, nothing is added to the download trace, and the upload callback
    // never runs.
    rig.sdk->DownAllDbData(true);
    rig.sdk->UpLoadAllDbData([](bool) { ADD_FAILURE() << "never answered"; }, true,
                             CloudUploadTrigger::Manual);
    rig.Frames(3);
    EXPECT_EQ(toasts.texts,
              (std::vector<std::string>{"text_Manualdownload_Nonetwork", "text_Manualupload_Nonetwork"}));
    EXPECT_EQ(rig.sdk->m_UploadRequests + rig.sdk->m_DownloadRequests, 0);
    EXPECT_EQ(rig.sdk->AskedMask(), MaskType::NONE);
    EXPECT_TRUE(rig.sdk->CloudTraced().downloads.empty());
}

// Each upload names what asked for it and every member's length and checksum; a module whose file
// differs from what was sent is a mismatch, and the modules saved after it are listed until the next.
TEST(SDKComponentTest, AnUploadRecordsEachMemberAndTheModulesSavedSince) {
    AdRig rig(false, 0);
    rig.platform.SetCloudFolder(rig.h.data);
    AddSettings(rig)->SetBool(SDKComponent::DownloadSettledKey, true);
    rig.Start();
    rig.sdk->UpLoadAllDbData(nullptr, false, CloudUploadTrigger::Finish);
    rig.Frames(3);
    // The trace is a reference, so the later checks see what further uploads change in it. The
    // first upload is copied instead, because adding the second one may move the entries and leave
    // a reference to the first one invalid.
    const SDKComponent::CloudTrace& trace = rig.sdk->CloudTraced();
    ASSERT_EQ(trace.uploads.size(), 1u);
    const SDKComponent::CloudUpload upload = trace.uploads[0];
    EXPECT_EQ(upload.trigger, "finish");
    ASSERT_EQ(upload.members.size(), DBCloudDocument::MemberOrder.size());
    const std::string items = ItemManager::Instance().SourceData["Item"];
    // The expected length and checksum are worked out from the manager's current text with the
    // same function the component offers. This comparison must come before the tickets are added,
    // since they change that text.
    const SDKComponent::CloudMember itemMember = SDKComponent::MemberOf("Item", items);
    const auto item = std::find_if(upload.members.begin(), upload.members.end(),
                                   [](const SDKComponent::CloudMember& m) { return m.name == "Item"; });
    ASSERT_NE(item, upload.members.end());
    EXPECT_EQ(item->length, items.size());
    EXPECT_EQ(item->crc32, itemMember.crc32);
    // Only the item and ad-removal modules have files here: every other module differs from its file.
    EXPECT_EQ(std::count(upload.mismatches.begin(), upload.mismatches.end(), "Item"), 0);
    EXPECT_EQ(std::count(upload.mismatches.begin(), upload.mismatches.end(), "PermanentAdFreeGift"), 0);
    EXPECT_EQ(upload.mismatches.size(), DBCloudDocument::MemberOrder.size() - 3);
    EXPECT_TRUE(trace.savedSinceUpload.empty());

    ItemManager::Instance().AddItem(ItemIdEnum::AdTicket, 1, "测试");
    // The module is saved twice and listed once: the list names the modules that changed, not the
    // number of saves.
    ItemManager::Instance().AddItem(ItemIdEnum::AdTicket, 1, "测试");
    EXPECT_EQ(trace.savedSinceUpload, std::vector<std::string>{"Item"});
    // The list is cleared when the upload is sent and not when it is answered, so no frame runs
    // before the check. The new entry's members differ from the first upload because the added
    // tickets changed the Item text.
    rig.sdk->UpLoadAllDbData(nullptr, false, CloudUploadTrigger::Purchase);
    EXPECT_TRUE(trace.savedSinceUpload.empty());
    EXPECT_NE(trace.uploads.back().members, upload.members);
}

// The rows show the order of the checks. With ads off or the removal owned the request succeeds
// even offline and shows nothing. Next comes the network, which fails the third row although a
// video is there, and only then the video. Every path ends with one callback, one event at
// position 7 and the mask down.
TEST(SDKComponentTest, ARewardedVideoRequestEndsAsItsSwitchesHoldingsNetworkAndVideoSay) {
    struct Case {
        const char* name;
        bool adsOn, removal;
        int tickets;
        bool network, video;
        // The callback's outcome and message, the result event, the toasts and the videos shown; the
        // waiting mask is down at the end in every case.
        bool success;
        const char* message;
        DBResponseResultEnum result;
        std::vector<std::string> toasts;
        size_t shows;
    };
    using R = DBResponseResultEnum;
    // clang-format off
    const std::vector<Case> cases = {
        {"ads off, offline", false, false, 0, false, false, true, "", R::SUCCESS, {}, 0},
        {"removal owned, offline", true, true, 0, false, false, true, "", R::SUCCESS, {}, 0},
        {"offline", true, false, 0, false, true, false, "没有网络连接", R::FAILURE, {"text_common_nonetwork"}, 0},
        {"no video", true, false, 0, true, false, false, "没有缓存好的广告", R::FAILURE, {"text_shop_ads_hint_1"}, 0},
        {"a ticket and no video: the platform has none to show",
                     true, false, 1, true, false, false, "没有缓存好的广告", R::FAILURE, {}, 0},
        {"a video", true, false, 0, true, true, true, "", R::SUCCESS, {}, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        AdRig rig(c.removal, c.tickets);
        AdEvents seen(GameEntry::Event());
        FlyTexts toasts(GameEntry::Event());
        rig.sdk->IsAdsSwitch = c.adsOn;
        rig.platform.SetAdsAvailable(c.video);
        rig.Start();
        // The start-up is answered while the network is still there. It is switched off only
        // afterwards, so the offline rows test the request and not a failed start.
        rig.Frames(2);
        rig.app.SetNetworkReachable(c.network);
        AdAnswer answer;
        rig.sdk->ShowAds(answer.Fn(), "复活", 7);
        rig.Frames(4);
        EXPECT_EQ(answer.calls, 1) << c.name;
        EXPECT_EQ(answer.success, c.success) << c.name;
        EXPECT_EQ(answer.message, c.message) << c.name;
        ASSERT_EQ(seen.results.size(), 1u) << c.name;
        EXPECT_EQ(seen.results[0], std::make_pair(c.result, 7)) << c.name;
        EXPECT_EQ(rig.sdk->AskedMask(), MaskType::NONE) << c.name;
        EXPECT_EQ(toasts.texts, c.toasts) << c.name;
        EXPECT_EQ(rig.platform.CallCount(DrumvelMobileAndroid::PluginClass, "showRewardedVideoAd"), c.shows)
            << c.name;
    }
}

TEST(SDKComponentTest, ATicketMakesAVideoOfferableWithoutAVideoBeingThere) {
    AdRig rig(false, 1);
    rig.sdk->IsAdsSwitch = true;
    rig.platform.SetAdsAvailable(false);
    rig.Start();
    // The two queries differ on purpose: a ticket is enough to offer the button, while HasVideo
    // asks for a cached video alone. With one ticket and no video the first is true and the second
    // false.
    EXPECT_TRUE(rig.sdk->HasRewardedVideo());
    EXPECT_FALSE(rig.sdk->HasVideo());
}

TEST(SDKComponentTest, AnInterstitialSucceedsWithAdsOffOnlineFailsOfflineAndIsAnnouncedAtPositionZero) {
    struct Seen {
        fw::EventComponent* events;
        std::vector<std::pair<DBResponseResultEnum, int>> results;
        void On(void*, const fw::GameEventArgs& e) {
            const auto& r = static_cast<const DBAdVideoPlaySuccessEvent&>(e);
            EXPECT_EQ(r.AdType, AdType::InterstitialAd);
            results.emplace_back(r.ResponseResult, r.AdPos);
        }
    };
    // The advertisement switch is not turned on in this test. The interstitial then succeeds
    // without being shown, but only online, unlike the rewarded video, which succeeds offline too
    // when ads are off.
    for (const bool network : {true, false}) {
        SdkRig rig;
        Seen seen{GameEntry::Event(), {}};
        // The recorder is a plain aggregate without a destructor that unsubscribes. The matching
        // call at the end of the loop body is therefore needed, while both the rig and the
        // recorder still exist.
        seen.events->Subscribe(DBAdVideoPlaySuccessEvent::EventId(), fw::EventHandler::Of(&seen, &Seen::On));
        rig.Start();
        rig.app.SetNetworkReachable(network);
        AdAnswer answer;
        // The interstitial callback has only the outcome, so the lambda adds an empty message to
        // fit the shared recorder. The captured function still points to the answer, which lives
        // until the end of the loop body.
        rig.sdk->ShowInterstitialAds([fn = answer.Fn()](bool shown) { fn(shown, ""); }, "结算",
                                     static_cast<int>(BattleModeEnum::CHAPTER), 1);
        rig.Frames(2);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.success, network);
        EXPECT_EQ(seen.results,
                  (std::vector<std::pair<DBResponseResultEnum, int>>{
                      {network ? DBResponseResultEnum::SUCCESS : DBResponseResultEnum::FAILURE, 0}}));
        EXPECT_EQ(rig.sdk->AskedMask(), MaskType::NONE);
        seen.events->Unsubscribe(DBAdVideoPlaySuccessEvent::EventId(),
                                 fw::EventHandler::Of(&seen, &Seen::On));
    }
}

TEST(SDKComponentTest, ShowAdsBeforeTheSdkStartsFailsAtOnce) {
    SdkRig rig;
    rig.sdk->IsAdsSwitch = true;
    AdAnswer answer;
    // The switch is on but no adapter exists yet. The failure comes inside the call, as no frame
    // is stepped before the check.
    rig.sdk->ShowAds(answer.Fn(), "复活", 7);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.success);
}

TEST(SDKComponentTest, TheAvailabilityPollAnnouncesItsFirstPassAndEveryChangeAllRunLong) {
    SdkRig rig;
    AdEvents seen(GameEntry::Event());
    rig.sdk->IsAdsSwitch = true;
    rig.platform.SetAdsAvailable(false);
    rig.Start();
    // Steps of 0.1 seconds let the test stop on either side of the poll's interval. After 3 steps,
    // 0.3 seconds, nothing has been announced; after 5 the first pass has run. Each later group of
    // 5 steps is long enough for at least one more pass.
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i)
            rig.h.engine.Frames().Step(0.1f);
    };
    step(3);
    EXPECT_TRUE(seen.loaded.empty()) << "the first pass waits its interval";
    step(2);
    ASSERT_EQ(seen.loaded, (std::vector<bool>{false})) << "0.4 s after the start";
    // A whole second passes with the same availability. The poll keeps running during that time
    // but announces only a value that differs from the last one, so the count stays at 1.
    step(10);
    EXPECT_EQ(seen.loaded.size(), 1u) << "no change, no event";
    rig.platform.SetAdsAvailable(true);
    step(5);
    EXPECT_EQ(seen.loaded, (std::vector<bool>{false, true}));
    // The cached video is used up: the buttons hear it within one interval.
    rig.platform.SetAdsAvailable(false);
    step(5);
    EXPECT_EQ(seen.loaded, (std::vector<bool>{false, true, false}));
    // The poll is still active after three announcements. It must not stop once a video was found,
    // because the video can be used up again.
    EXPECT_TRUE(rig.sdk->IsPollingAds());
}

} // namespace
} // namespace game
