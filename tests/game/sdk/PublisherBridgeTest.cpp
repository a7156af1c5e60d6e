// The publisher bridge, its event hub and the shipped adapter over the off-device platform, and the SDK
// component's gates, forwards and device queries.
#include <any>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/DeviceInfo.h"
#include "engine/FakePublisherPlatform.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/core/LaunchSettings.h"
#include "game/sdk/SDKConstant.h"
#include "game/sdk/bridge/DrumvelMobileAndroid.h"
#include "game/sdk/bridge/DrumvelMobileContent.h"
#include "game/sdk/bridge/DrumvelMobileManger.h"
#include "game/sdk/bridge/SDKBrimlea.h"
#include "game/sdk/bridge/SDKFactory.h"
#include "support/SdkRig.h"

namespace game {
namespace {

using engine::BridgeObject;
using engine::BridgeValue;
using Call = engine::FakePublisherPlatform::RecordedCall;
using test::SdkRig;

// Installs changed settings for one test and puts the previous ones back.
struct SettingsScope {
    // The member initialiser copies the installed settings before the constructor body runs, so
    // the destructor always has the state from before the change. Create the scope after the rig,
    // which installs settings of its own: scopes end in reverse order, so these settings are put
    // back while the rig is still alive.
    LaunchSettings saved = LaunchSettings::Installed();
    // The parameter is a plain function pointer, so only a lambda without captures converts to it.
    // Values a test wants to set have to be written inside the lambda.
    explicit SettingsScope(void (*change)(LaunchSettings&)) {
        LaunchSettings changed = saved;
        change(changed);
        LaunchSettings::Install(changed);
    }
    ~SettingsScope() { LaunchSettings::Install(saved); }
};

// Reads a text out of the variant without throwing. When the value holds another type, get_if
// gives null and the placeholder is returned, so a comparison fails with a readable difference
// instead of ending the test with an exception.
std::string Str(const BridgeValue& v) {
    const std::string* s = std::get_if<std::string>(&v);
    return s ? *s : std::string("<not a text>");
}

// The logged texts holding `fragment`, in order.
std::vector<std::string> Matching(const engine::MemorySink& log, std::string_view fragment) {
    // The sink holds every logged line of the rig, start-up included, so callers that care about
    // one action read the result from its end or check its size.
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
        if (line.text.find(fragment) != std::string::npos) out.push_back(line.text);
    return out;
}

// Gives null when the component has no adapter as well as when the adapter is of another type,
// since dynamic_cast passes a null pointer through. Tests assert on the result before they use it.
SDKBrimlea* Brimlea(SdkRig& rig) {
    return dynamic_cast<SDKBrimlea*>(rig.sdk->Adapter());
}

// The shipped adapter started with advertisements on, its first answers delivered.
SDKBrimlea* StartWithAds(SdkRig& rig) {
    // The switch goes on before Start, so whatever the start-up does with it already sees
    // advertisements on. The two frames afterwards let the answers scheduled by the start arrive
    // before the adapter is handed to the test.
    rig.sdk->IsAdsSwitch = true;
    rig.Start();
    rig.Frames(2);
    return Brimlea(rig);
}

TEST(PublisherBridgeTest, APurchaseIsACallOnANewBillingHelperWithTheActivityFirst) {
    SdkRig rig;
    // No hub and no SDK start are set up here: the static call works on the rig's platform alone,
    // and the checks below read what that platform recorded.
    DrumvelMobileAndroid::_InternalPay("com.kabrune58.lorvadine7.5501", "", "brimlea", "brimlea");
    const Call* pay = rig.platform.LastCall("InternalPay");
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->kind, Call::Kind::Call);
    EXPECT_EQ(pay->cls, DrumvelMobileAndroid::PayUtilClass);
    // The position is counted from the end of the record, so nothing may be recorded after the
    // payment. The entry before the last has to be the construction, and the equal object in both
    // records ties the call to that very helper rather than to an older one.
    const Call& made = rig.platform.Calls()[rig.platform.Calls().size() - 2];
    EXPECT_EQ(made.kind, Call::Kind::Instance) << "a new helper right before the call";
    EXPECT_EQ(made.object, pay->object);
    // The caller gives four values and the platform gets six: the activity is put in front, and
    // "inapp" is inserted between the product and the second argument. The last two keep their
    // places.
    const std::vector<BridgeValue> expected = {
        rig.platform.CurrentActivity(), std::string("com.kabrune58.lorvadine7.5501"),
        std::string("inapp"),           std::string(),
        std::string("brimlea"),         std::string("brimlea")};
    EXPECT_EQ(pay->args, expected);
}

TEST(PublisherBridgeTest, TheSdkStartSendsRepeatTimeAccountAndEightValuesInOrder) {
    SdkRig rig; // installs the shipped settings
    // The values are short and different from one another, so a swapped argument shows up in the
    // comparisons below. The channel is a single space on purpose, to see that white space counts
    // as no channel and "GooglePlay" is sent in its place.
    SettingsScope settings([](LaunchSettings& s) {
        s.AdManager.AndroidGameId = "game-7";
        s.AdManager.AndroidGameSecret = "secret-7";
        s.AdManager.AttributionDevKey = "abcdefghijABCDEFGHIJ01";
        s.AdManager.AndroidFacebookID = "fb";
        s.AdManager.AndroidUmengAppid = "um";
        s.AdManager.AndroidPangleAppID = "pa";
        s.AdManager.AndroidVideoID = {"v1"};
        s.AdManager.umengChannel = " ";
    });
    DrumvelMobileAndroid::InitializeSdk();
    std::vector<std::string> methods;
    for (const Call& c : rig.platform.Calls())
        methods.push_back(c.method);
    // The whole record is compared, so an extra call fails the test just like a missing or swapped
    // one. getInstance leads although only the SDK start was asked for: the first bridge call
    // brings the hub into being.
    EXPECT_EQ(methods, (std::vector<std::string>{"getInstance", "setRepeatTime", "initApi", "init"}));
    const BridgeValue activity = rig.platform.CurrentActivity();
    // Comparing variants compares the type held as well as the number, so the expected value must
    // be an int32_t. The same 120 held as another number type would not be equal.
    EXPECT_EQ(rig.platform.LastCall("setRepeatTime")->args, (std::vector<BridgeValue>{int32_t(120)}));
    EXPECT_EQ(rig.platform.LastCall("initApi")->args,
              (std::vector<BridgeValue>{std::string("game-7"), std::string("secret-7"), activity}));
    // The five identifier lists travel as one JSON text in the second place. The single entry "v1"
    // lands in videoIds, while the lists without entries are still written as empty arrays and not
    // left out.
    const std::vector<BridgeValue> init = {
        activity,
        std::string(
            R"({"bannerIds":[],"interstIds":[],"videoIds":["v1"],"rewardedInterstitiaIds":[],"openIds":[]})"),
        std::string("fb"),
        std::string("abcdefghijABCDEFGHIJ01"),
        std::string("um"),
        std::string("GooglePlay"), // a channel of white space
        std::string(),
        std::string("pa")};
    EXPECT_EQ(rig.platform.LastCall("init")->args, init);
    EXPECT_EQ(rig.platform.LastCall("init")->cls, DrumvelMobileAndroid::BrimleaClass);
    EXPECT_FALSE(rig.h.log.Contains("secret-7")) << "the secret goes to the platform, never to the log";
}

TEST(PublisherBridgeTest, TheFirstCallMakesTheHubOnceBeforeThePlatformIsCalled) {
    SdkRig rig;
    engine::World& world = rig.h.engine.GetWorld();
    ASSERT_EQ(world.FindActive(DrumvelMobileManger::ObjectName), nullptr);
    bool hubBeforeCall = false;
    // The scripted answer runs in the middle of the platform call, which makes it the one place
    // where the order can be seen. A look at the world after launchReview returned would also find
    // a hub that was made too late.
    rig.platform.SetAnswer("*", "launchReview", [&](engine::FakePublisherPlatform&, const Call&) {
        hubBeforeCall = world.FindActive(DrumvelMobileManger::ObjectName) != nullptr;
        return BridgeValue{};
    });
    DrumvelMobileAndroid::launchReview();
    // A second bridge call of another kind follows so that the count of getInstance can show the
    // hub is not made again. The labels are given as b then a, because a container that sorted its
    // keys would turn them round and fail the text comparison.
    DrumvelMobileAndroid::_CustomEvent("e", {{"b", "2"}, {"a", "1"}});
    EXPECT_TRUE(hubBeforeCall);
    ASSERT_NE(DrumvelMobileManger::Instance(), nullptr);
    EXPECT_EQ(rig.platform.CallCount(DrumvelMobileAndroid::PluginClass, "getInstance"), 1u) << "made once";
    EXPECT_EQ(Str(rig.platform.LastCall("customEvent")->args[1]), R"({"b":"2","a":"1"})")
        << "labels in order";
}

TEST(PublisherBridgeTest, PaymentStatisticsSendTheSourceLast) {
    SdkRig rig;
    // The source is the second argument here and the last one on the platform: 4.99, "shop", 300
    // becomes 4.99, 300, "shop". Both statistics calls are recorded under the name "pay", so each
    // must be checked before the next one replaces it as the last call.
    DrumvelMobileAndroid::_Pay(4.99, "shop", 300);
    EXPECT_EQ(rig.platform.LastCall("pay")->args,
              (std::vector<BridgeValue>{4.99, int32_t(300), std::string("shop")}));
    DrumvelMobileAndroid::_PayItem(0.99, "mall", "gem", 3, 1.5);
    EXPECT_EQ(rig.platform.LastCall("pay")->args,
              (std::vector<BridgeValue>{0.99, std::string("gem"), int32_t(3), 1.5, std::string("mall")}));
    // The debug flag is static and outlives the rig. It is switched off again at the end so that
    // the tests which run later in the same process do not start with it on.
    DrumvelMobileAndroid::withLogDebug(true);
    EXPECT_TRUE(DrumvelMobileBase::isDebug);
    EXPECT_EQ(rig.platform.LastCall("setDebug")->args, (std::vector<BridgeValue>{true}));
    DrumvelMobileAndroid::withLogDebug(false);
}

TEST(PublisherBridgeTest, TheHubRaisesTypedEventsAndTheFirstHubStaysTheInstance) {
    SdkRig rig;
    DrumvelMobileBase::InitManager();
    DrumvelMobileManger* hub = DrumvelMobileManger::Instance();
    ASSERT_NE(hub, nullptr);
    // The second hub sits on an object with the same name as the first, the closest case to a
    // duplicate in a scene. The instance pointer must not move, or subscribers connected to the
    // first hub would stop hearing the answers.
    engine::GameObject& other = rig.h.engine.GetWorld().CreateObject(DrumvelMobileManger::ObjectName);
    DrumvelMobileManger& second = other.AddComponent<DrumvelMobileManger>();
    EXPECT_EQ(DrumvelMobileManger::Instance(), hub) << "a second hub leaves the instance";

    std::vector<std::string> rewards;
    // Text, reward and amount are joined with bars so that one comparison covers all three. Both
    // message names used below lead to this event with no reward name and an amount of 1, hence
    // "video-1||1". The second hub gets the same message, but its event has no subscriber here, so
    // the list holds two entries and not three.
    hub->MOnRewardedVideoReceivedRewardEvent.Connect([&](std::string text, std::string reward, float amount) {
        rewards.push_back(text + "|" + reward + "|" + std::to_string(int(amount)));
    });
    engine::MessageArgs args;
    args.stringValue = "video-1";
    EXPECT_TRUE(hub->ReceiveMessage("onRewardedVideoCompleted", args));
    EXPECT_TRUE(hub->ReceiveMessage("rewardedVideoAdShouldReward", args));
    EXPECT_TRUE(second.ReceiveMessage("onRewardedVideoCompleted", args)) << "the second keeps its own";
    EXPECT_EQ(rewards, (std::vector<std::string>{"video-1||1", "video-1||1"}));

    std::vector<std::vector<OrderiOS>> restored;
    // Each event's list is stored as an entry of its own, which tells an event with an empty list
    // from no event at all. Three messages follow: "[]" gives an empty entry, the array gives one
    // order, and the cut-off "[{" gives only a warning, so two entries remain.
    hub->RestoreResultEvent.Connect([&](std::vector<OrderiOS> orders) { restored.push_back(orders); });
    args.stringValue = "[]";
    hub->ReceiveMessage("restoreResult", args);
    args.stringValue = R"([{"orderId":"o1","purchaseTime":"7","productId":"p"}])";
    hub->ReceiveMessage("restoreResult", args);
    args.stringValue = "[{";
    hub->ReceiveMessage("restoreResult", args);
    ASSERT_EQ(restored.size(), 2u) << "a text that is not JSON raises nothing";
    EXPECT_TRUE(restored[0].empty());
    EXPECT_EQ(restored[1], (std::vector<OrderiOS>{{"o1", "7", "p"}}));
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, "restoreResult"));

    args.stringValue = "x";
    // The return value tells whether a handler took the message. A name without a handler gives
    // false and must not throw, whatever its argument is.
    EXPECT_FALSE(hub->ReceiveMessage("noSuchAnswer", args));
    // One handler serves both directions: true reaches the platform as onMopubPause and false as
    // onMopubResume. A count of one for each shows that neither call also sends the other.
    hub->OnAppPause(true);
    hub->OnAppPause(false);
    EXPECT_EQ(rig.platform.CallCount(DrumvelMobileAndroid::BrimleaAdManagerClass, "onMopubPause"), 1u);
    EXPECT_EQ(rig.platform.CallCount(DrumvelMobileAndroid::BrimleaAdManagerClass, "onMopubResume"), 1u);
}

TEST(PublisherBridgeTest, CreateSdkGivesTheShippedAdapterAndWithoutABridgeTheDefaults) {
    SdkRig rig;
    // This bridge is separate from the rig's own. The factory needs only a pointer that is not
    // null to choose the shipped adapter; with null it logs an error and falls back to the
    // development one.
    engine::FakePublisherPlatform bridge;
    EXPECT_NE(dynamic_cast<SDKBrimlea*>(SDKFactory::CreateSDK(&bridge).get()), nullptr);
    std::unique_ptr<SDKBase> plain = SDKFactory::CreateSDK(nullptr);
    EXPECT_NE(dynamic_cast<SDKDevelop*>(plain.get()), nullptr);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "no platform bridge"));
    int ran = 0;
    // The fallback runs the start-up action inside the call, so no frame is stepped before the
    // count is read. It also reports panel 0, where the shipped adapter reports 2.
    plain->InitBase([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(plain->HasRewardedVideo());
    EXPECT_EQ(plain->GetSettingPanel(), 0);
    EXPECT_EQ(SDKConstant::ProtectIDs().size(), 145u);
    EXPECT_EQ(SDKConstant::ProtectIDs().front(), "com.kabrune58.lorvadine7.1001");
    EXPECT_EQ(SDKConstant::ProtectIDs().back(), "com.kabrune58.lorvadine7.5103");
}

struct PayAnswer {
    // Every answer is appended and none is merged, so a test can see a callback that runs twice as
    // well as the order of its outcomes. The function from Fn keeps a pointer to this object,
    // which therefore must not move or end while the adapter may still call it.
    std::vector<std::pair<bool, std::string>> calls;
    SDKBase::PayCallback Fn() {
        return [this](bool ok, const std::string& m) { calls.emplace_back(ok, m); };
    }
};

TEST(PublisherBridgeTest, AFailedPaymentKeepsTheCallbackForItsAcknowledgement) {
    SdkRig rig;
    // With Never the platform gives no payment result of its own. The test then plays the events
    // by hand and can look at the pending callback between them.
    rig.platform.SetPayAnswer(engine::FakePublisherPlatform::PayAnswer::Never);
    rig.Start();
    rig.Frames(2);
    SDKBrimlea* adapter = Brimlea(rig);
    ASSERT_NE(adapter, nullptr);
    PayAnswer answer;
    adapter->Pay("com.kabrune58.lorvadine7.1001", answer.Fn());
    EXPECT_EQ(rig.platform.LastCall("customEvent") != nullptr, true);
    // "0" is the failed result. It answers the callback with false but does not drop it, so the
    // acknowledgement that follows for the same product answers the same callback again, this time
    // with true. That is why the record grows to two entries for one payment.
    adapter->MOnPayResultEvent("0");
    ASSERT_EQ(answer.calls.size(), 1u);
    EXPECT_FALSE(answer.calls[0].first);
    EXPECT_TRUE(adapter->HasPayCallBack()) << "kept after a failed result";
    adapter->MacknowledgePurchaseEvent(
        engine::FakePublisherPlatform::PurchaseRecord("com.kabrune58.lorvadine7.1001", 1));
    ASSERT_EQ(answer.calls.size(), 2u);
    EXPECT_TRUE(answer.calls[1].first);
    EXPECT_FALSE(adapter->HasPayCallBack()) << "cleared once acknowledged";

    // Nothing pending: the store's purchase is granted as a recovered one.
    adapter->MacknowledgePurchaseEvent(
        engine::FakePublisherPlatform::PurchaseRecord("com.kabrune58.lorvadine7.1002", 2));
    EXPECT_TRUE(rig.h.log.Contains("恢复购买：com.kabrune58.lorvadine7.1002"));
    EXPECT_EQ(answer.calls.size(), 2u);
}

TEST(PublisherBridgeTest, AnAcknowledgementOfAnotherProductGoesToRecoveryAndThePendingOneWaits) {
    SdkRig rig;
    rig.Start();
    rig.Frames(2);
    SDKBrimlea* adapter = Brimlea(rig);
    ASSERT_NE(adapter, nullptr);
    PayAnswer answer;
    rig.platform.SetPayAnswer(engine::FakePublisherPlatform::PayAnswer::Never);
    adapter->Pay("com.kabrune58.lorvadine7.5501", answer.Fn());
    // The acknowledged product is compared with the pending one. Here 1001 arrives while 5501
    // waits, so 1001 is handled as a recovered purchase and the callback for 5501 stays untouched.
    adapter->MacknowledgePurchaseEvent(
        engine::FakePublisherPlatform::PurchaseRecord("com.kabrune58.lorvadine7.1001", 1));
    EXPECT_TRUE(answer.calls.empty()) << "5501 is not granted by 1001's acknowledgement";
    EXPECT_TRUE(rig.h.log.Contains("恢复购买：com.kabrune58.lorvadine7.1001"));
    EXPECT_TRUE(adapter->HasPayCallBack());

    // Through the platform: paid, then acknowledged a frame later.
    rig.platform.SetPayAnswer(engine::FakePublisherPlatform::PayAnswer::Paid);
    // The adapter accepts a new payment although one is still pending; the rule of one purchase at
    // a time is kept by the component. The final record holds a single success, so the new
    // callback took the place of the old one.
    adapter->Pay("com.kabrune58.lorvadine7.5501", answer.Fn());
    rig.Frames(1);
    EXPECT_TRUE(answer.calls.empty()) << "paid: the callback waits for the acknowledgement";
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, "支付成功!"));
    rig.Frames(2);
    EXPECT_EQ(answer.calls, (std::vector<std::pair<bool, std::string>>{{true, ""}}));
}

TEST(PublisherBridgeTest, ProductDetailsStoreThePriceWithoutLetters) {
    SdkRig rig;
    // The price is set before the start because the start-up asks the store for the product
    // details. Letters are removed from the text and the sign stays, so "US$0.99" is stored as
    // "$0.99".
    rig.platform.SetSkuPrice("com.kabrune58.lorvadine7.1001", "US$0.99");
    rig.Start();
    rig.Frames(2);
    SDKBrimlea* adapter = Brimlea(rig);
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->GetGoodsPrice(1001), "$0.99");
    EXPECT_EQ(adapter->GetGoodsPrice(1002), "") << "not reported by the store";
    // The entries are handled one after the other and stored at once. 1002 is stored as "1,99";
    // the product ending in "x" has no number and stops the parsing; 1003 behind it is never
    // reached. The result is a partly updated price list plus an error in the log.
    adapter->MOnSkuDetailEvent(R"([{"productId":"com.kabrune58.lorvadine7.1002","price":"EUR1,99"},
                                   {"productId":"com.kabrune58.lorvadine7.x","price":"1"},
                                   {"productId":"com.kabrune58.lorvadine7.1003","price":"2"}])");
    EXPECT_EQ(adapter->GetGoodsPrice(1002), "1,99") << "entries before the bad one stay";
    EXPECT_EQ(adapter->GetGoodsPrice(1003), "") << "the rest of the answer is dropped";
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "解析json结果出错 请检查:"));
}

TEST(PublisherBridgeTest, AVideoSucceedsOnceReportsShownThenFinishedAndAnEarlyCloseFails) {
    SdkRig rig;
    SDKBrimlea* adapter = StartWithAds(rig);
    ASSERT_NE(adapter, nullptr);
    int succeeded = 0;
    std::vector<std::string> lost;
    auto lose = [&](const std::string& m) { lost.push_back(m); };
    adapter->ShowAds([&] { ++succeeded; }, lose, "双倍");
    rig.Frames(3);
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(lost.empty());
    // The reports are read from the end, since the start-up may have logged some of its own. The
    // size is asserted first because the subtraction of three would wrap round on a shorter list.
    const std::vector<std::string> reports = Matching(rig.h.log, "Adshow: ");
    ASSERT_GE(reports.size(), 3u);
    EXPECT_NE(reports[reports.size() - 3].find("type 4, placement 双倍, result True"), std::string::npos);
    EXPECT_NE(reports[reports.size() - 2].find("type 5, placement 双倍, result True"), std::string::npos);
    EXPECT_NE(reports[reports.size() - 1].find("type 6, placement 双倍, result True"), std::string::npos);

    // The platform now leaves the video open, so the close sent by hand comes before any reward.
    // That order makes it a failure; after a reward the same close would add nothing, as the first
    // half of the test shows.
    rig.platform.NeverAnswer("*", "showRewardedVideoAd");
    adapter->ShowAds([&] { ++succeeded; }, lose, "复活");
    adapter->MOnRewardedVideoClosedEvent("video");
    EXPECT_EQ(lost, (std::vector<std::string>{"广告提前关闭"}));
    EXPECT_NE(Matching(rig.h.log, "Adshow: ").back().find("type 6, placement 复活, result False"),
              std::string::npos);

    // From here no frames are stepped: with nothing cached, both requests are refused inside the
    // call. The success count stays at the 1 of the first video.
    rig.platform.SetAdsAvailable(false);
    adapter->ShowAds([&] { ++succeeded; }, lose, "p");
    EXPECT_EQ(lost.back(), "没有缓存好的广告");
    adapter->ShowInterstitialAds([&] { ++succeeded; }, lose, "结算");
    EXPECT_EQ(lost.back(), "没有缓存好的广告") << "the interstitial is gated by the rewarded video";
    EXPECT_EQ(succeeded, 1);
}

TEST(PublisherBridgeTest, AnInterstitialCallsBackWhenDismissedAndTheCloudAnswersReachTheComponent) {
    SdkRig rig;
    SDKBrimlea* adapter = StartWithAds(rig);
    ASSERT_NE(adapter, nullptr);
    int shown = 0;
    adapter->ShowInterstitialAds([&] { ++shown; }, nullptr, "结算");
    rig.Frames(3);
    EXPECT_EQ(shown, 1);

    // The answer is handed straight to the adapter. Code 200 with nothing in Data means that the
    // download worked and the slot holds no save, which gets an information line and no warning.
    adapter->MloadGameEvent(R"({"Code":200,"Data":"","Msg":""})");
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Info, "The cloud slot is empty"))
        << "an empty slot is told apart from a failed download";
    // The marker exists only to be searched for: if the document were ever written to the log, its
    // text would turn up there.
    adapter->UpLoadGameDBInfo(R"({"marker-document":1})", "GameData");
    rig.Frames(2);
    EXPECT_TRUE(rig.h.log.Contains("UpLoadAllDataSuccess: True"));
    EXPECT_FALSE(rig.h.log.Contains("marker-document")) << "a saved document is never logged";
    EXPECT_EQ(adapter->GetSettingPanel(), 2);
}

TEST(PublisherBridgeTest, TheCompanyDecidesCloudSaveAndTheCompanionEvents) {
    struct Case {
        CompanyEnum company;
        bool cloud;
        bool companion;
    };
    // One company has cloud save, another has the companion events, and two have neither, so the
    // two features are shown to depend on the company separately.
    const Case cases[] = {{CompanyEnum::Corvane, true, false},
                          {CompanyEnum::Quintarr, false, true},
                          {CompanyEnum::Mistrel, false, false},
                          {CompanyEnum::Pelloran, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.company));
        SdkRig rig;
        // As the install settings' "m_Company" would give it, before the component starts.
        rig.sdk->m_Company = c.company;
        // OnStart derives IsUploadArchives from the company, so the company must be set before it.
        // A fresh rig for each case keeps the choice of one company from carrying over into the
        // next.
        rig.sdk->OnStart();
        EXPECT_EQ(rig.sdk->IsUploadArchives, c.cloud);
        rig.Start();
        // The start-up may send events of its own, so only the difference from this count is
        // checked.
        const size_t before = rig.platform.CallCount(DrumvelMobileAndroid::StatisticsClass, "customEvent");
        const SDKLabels labels = {{"k", "v"}};
        SDKObjectLabels objects;
        objects.InsertOrAssign("n", std::any(int64_t(3)));
        rig.sdk->WexlorSdkCustomEvent("a");
        rig.sdk->WexlorSdkCustomEvent("b", &labels);
        rig.sdk->WexlorSdkCustomEvent("c", &objects);
        // The cast picks the overload: a bare nullptr would fit both label types and not compile.
        // Of the four calls b, c and d are logged, which gives three lines, and only b, which has
        // text labels, can reach the platform.
        rig.sdk->WexlorSdkCustomEvent("d", static_cast<const SDKLabels*>(nullptr));
        // The adapter sends the labelled text events only (the others keep the adapter's defaults).
        EXPECT_EQ(rig.platform.CallCount(DrumvelMobileAndroid::StatisticsClass, "customEvent") - before,
                  c.companion ? 1u : 0u);
        EXPECT_EQ(Matching(rig.h.log, "上报事件:").size(), 3u) << "labelled calls warn, absent labels too";
        EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, "上报事件:d"));
    }
}

TEST(PublisherBridgeTest, ForwardsNeedTheAdapterAndTheReviewPromptANetworkAndAReviewAlwaysAnswers) {
    SdkRig rig;
    EXPECT_EQ(rig.sdk->GetSettingPanel(), 0);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error,
                                   "SDKComponent.GetSettingPanel: the SDK has not been started"));
    EXPECT_EQ(rig.sdk->ReleasePlatform(), ReleasePlatform::OverseasAndroid);
    EXPECT_EQ(ReleasePlatformName(ReleasePlatform::DomesticIOS), "国内_IOS");
    rig.Start();
    EXPECT_EQ(rig.sdk->GetSettingPanel(), 2);
    rig.app.SetNetworkReachable(false);
    bool called = false;
    // While there is no network the request is dropped before the platform, and this callback is
    // not run either: the flag is still false when it is checked further down. Only the later
    // request, made online, sets it.
    rig.sdk->LaunchReview([&](bool) { called = true; });
    rig.sdk->LaunchReview();
    EXPECT_EQ(rig.platform.CallCount("*", "launchReview"), 0u) << "no network, with or without a callback";
    rig.app.SetNetworkReachable(true);
    rig.sdk->LaunchReview();
    EXPECT_EQ(rig.platform.CallCount(DrumvelMobileAndroid::ReviewManagerClass, "launchReview"), 1u);
    EXPECT_FALSE(called);
    rig.sdk->LaunchReview([&](bool handedOver) { called = handedOver; });
    EXPECT_EQ(rig.platform.CallCount("*", "launchReview"), 2u)
        << "an adapter without a callback form still hands the request over";
    EXPECT_TRUE(called) << "and answers at once";
}

TEST(PublisherBridgeTest, DeviceQueriesWalkTheInterfacesAndDrawLettersAndDigits) {
    SdkRig rig;
    {
        // The device is never passed to the component. Constructing it makes the queries see this
        // environment, and the block ends it before the next one is set up.
        engine::DeviceEnvironment env;
        env.networkInterfaces = {{"eth0", "02:00:00:00:00:01", {"10.0.0.5", "fe80::1"}},
                                 {"wlan0", "02:00:00:00:00:02", {"192.168.1.20", "fe80::2"}}};
        engine::DeviceInfo device(env);
        EXPECT_EQ(rig.sdk->GetIP(), "192.168.1.20") << "the last IPv4 address of the walk";
        EXPECT_EQ(rig.sdk->GetMac(), "02:00:00:00:00:01");
        EXPECT_EQ(rig.sdk->GetPlatform(), "android");
    }
    {
        engine::DeviceEnvironment env;
        env.platform = "Linux";
        env.networkInterfaces = {{"wlan0", "", {"fe80::1", "2001:db8::5"}}};
        engine::DeviceInfo device(env);
        EXPECT_EQ(rig.sdk->GetIP(), "") << "IPv6 only";
        EXPECT_EQ(rig.sdk->GetMac(), "");
        EXPECT_EQ(rig.sdk->GetPlatform(), "");
    }
    EXPECT_EQ(rig.sdk->GetRandomUUID(0), "");
    const std::string uuid = rig.sdk->GetRandomUUID(8);
    ASSERT_EQ(uuid.size(), 8u);
    // The text is random, so only its length and its kind of characters can be checked. The cast
    // is needed because std::isalnum is undefined for negative values, which a plain char may
    // hold.
    for (char ch : uuid)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch))) << uuid;
}

TEST(PublisherBridgeTest, AdManagerSettingsFailNamingTheMemberAndAMissingOneKeepsTheDefaults) {
    // The object is left open on purpose: each case appends its section and the closing braces,
    // and the last check closes it without the section at all.
    const std::string head =
        R"({"format":"launchsettings/1","DBXorKey":"B)Uo[>Bah+0};8{CeI%3S>89P]iUV&8AVri8(%e<csK35d")";
    struct Case {
        std::string member;
        std::string where;
    };
    // Each case breaks one member and gives the others in a form the reader accepts, so the error
    // can only come from the member named. The two rejected keys differ in kind: one is 16
    // characters long, the other has the 22 of the accepted key but contains a hyphen.
    const Case cases[] = {
        {R"("AndroidGameSecret":5,"AttributionDevKey":"Pl4ceh0lderAttr1but10n")",
         "AdManagerSettings.AndroidGameSecret"},
        {R"("AttributionDevKey":"too-short-secret")", "AdManagerSettings.AttributionDevKey"},
        {R"("AttributionDevKey":"Pl4ceh0lderAttr1but1-n")", "AdManagerSettings.AttributionDevKey"},
        {R"("RepeatTime":"often","AttributionDevKey":"Pl4ceh0lderAttr1but10n")",
         "AdManagerSettings.RepeatTime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        LaunchSettingsReadResult r =
            LaunchSettingsReader::ReadText(head + R"(,"AdManagerSettings":{)" + c.member + "}}", "ls.json");
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.where), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find("too-short-secret"), std::string::npos) << "no value in the message";
    }
    // Leaving out the whole section is not an error, unlike a bad member inside it. The reader
    // succeeds with the defaults and names the section in its single warning.
    LaunchSettingsReadResult missing = LaunchSettingsReader::ReadText(head + "}", "ls.json");
    ASSERT_TRUE(missing.ok) << missing.error;
    EXPECT_EQ(missing.settings.AdManager.RepeatTime, 120);
    EXPECT_EQ(missing.settings.AdManager.umengChannel, "GooglePlay");
    ASSERT_EQ(missing.warnings.size(), 1u);
    EXPECT_NE(missing.warnings[0].find("AdManagerSettings"), std::string::npos);
}

} // namespace
} // namespace game
