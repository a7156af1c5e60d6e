#pragma once
// The off-device platform bridge. It records every call and answers from a script per (class,
// method). Answers that the platform sends back later are scheduled as messages to the scene object
// "DrumvelMobile", posted a number of frames later. Out of the box it plays the publisher's platform:
//   - sign-in: the SDK start-up call ("init" on the SDK class) is answered by "loginGame" with Code 200
//     one frame later;
//   - product details ("querySkuDetail") answer "SkuDetail" with the prices set by SetSkuPrice;
//     "queryPurchases" answers "Purchase" with an empty list;
//   - a purchase ("InternalPay") answers "internalPayResult" "1", then the purchase record as
//     "acknowledgePurchase" a frame later;
//   - a rewarded video is ready once "autoLoad" was called; shown, it reports "onRewardedVideoStarted",
//     then the reward and the close a frame later, in that order;
//   - an interstitial is shown, then dismissed;
//   - "getWindow" and "getAttributes" answer a new window and layout object;
//   - the device utility's "GetCountry" and "DeviceUuidFactory" answer the running device's region and
//     identifier (DeviceInfo::Current(); "" without one);
//   - the cloud slots "saveGame" and "loadGame" are files "cloud_{slot}.json" in the cloud folder (kept
//     in memory when no folder is set).
// Switches: the network off (sign-in, purchases and the cloud fail), no video, a purchase that fails
// or never answers, a sign-in code and message or no sign-in answer at all.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PlatformBridge.h"

namespace engine {

class Engine;

class FakePublisherPlatform : public IPlatformBridge {
public:
    // The classes and the message object of the publisher's platform as the game reaches them.
    static constexpr const char* SdkClass = "com.brimlea.core.BrimleaSdk";
    static constexpr const char* AdManagerClass = "com.brimlea.advert.BrimleaAdManager";
    static constexpr const char* PayUtilClass = "com.brimlea.googlepay.PayUtil";
    static constexpr const char* GameManagerClass = "com.brimlea.google.GoogleGameManager";
    static constexpr const char* ActivityClass = "host.GameActivity";
    static constexpr const char* MessageObject = "DrumvelMobile";

    struct RecordedCall {
        enum class Kind { Instance, CallStatic, Call, SetField };
        Kind kind;
        std::string cls;               // for calls on an object: the class it was made from
        std::string method;            // for SetField: the field's name
        std::vector<BridgeValue> args; // for SetField: the value
        BridgeObject object;           // the object called, or the one made by Instance
    };
    // Gets the call and returns its immediate result (monostate for none).
    using AnswerFn = std::function<BridgeValue(FakePublisherPlatform&, const RecordedCall&)>;

    enum class PayAnswer { Paid, Failed, Never };

    // Messages go to `queue`, or to the current queue when it is null.
    explicit FakePublisherPlatform(PlatformMessageQueue* queue = nullptr);
    ~FakePublisherPlatform() override;

    // cls "*" matches any class; an exact class wins. A later answer replaces an earlier one.
    void SetAnswer(std::string cls, std::string method, AnswerFn fn);
    // The call is recorded and nothing ever comes back.
    void NeverAnswer(std::string cls, std::string method);
    void ClearAnswer(std::string_view cls, std::string_view method);

    // Which call is the sign-in (default: "init" on the SDK class); its default answer posts
    // "loginGame" with the sign-in code (200 unless set) and message one frame later.
    void SetSignInCall(std::string cls, std::string method);
    void SetSignInCode(int code) { m_SignInCode = code; }
    void SetSignInAnswer(int code, std::string message) {
        m_SignInCode = code;
        m_SignInMessage = std::move(message);
    }
    // The sign-in is recorded and never answered.
    void SetSignInNever(bool never) { m_SignInNever = never; }
    // With the network off the sign-in answers with code -1 and "network unavailable", a purchase
    // fails and the cloud slots answer code -1.
    void SetNetworkAvailable(bool available) { m_Network = available; }
    bool NetworkAvailable() const { return m_Network; }
    // Rewarded videos (once "autoLoad" was called).
    void SetAdsAvailable(bool available) { m_AdsAvailable = available; }
    void SetInterstitialAvailable(bool available) { m_InterstitialAvailable = available; }
    void SetPayAnswer(PayAnswer answer) { m_PayAnswer = answer; }
    // The store's price text of a product identifier, sent with the product details.
    void SetSkuPrice(std::string productId, std::string price);
    // Where the cloud slots are kept as files; empty keeps them in memory.
    void SetCloudFolder(std::filesystem::path folder) { m_CloudFolder = std::move(folder); }
    // A value that must never appear in the call log (a secret or a key handed to the platform).
    void MarkSecret(std::string value) override;
    // The "loginGame" payload for a code.
    static std::string SignInPayload(int code, std::string_view message = {});
    // The "acknowledgePurchase" record of a product identifier.
    static std::string PurchaseRecord(std::string_view productId, uint64_t order);

    // Posts the message `frameDelay` ticks from now (0: at the next tick as well).
    void ScheduleMessage(int frameDelay, std::string objectName, std::string method, std::string payload);
    size_t ScheduledCount() const { return m_Scheduled.size(); }

    BridgeObject Instance(std::string_view cls, std::string_view factory,
                          std::span<const BridgeValue> args) override;
    BridgeValue CallStatic(std::string_view cls, std::string_view method,
                           std::span<const BridgeValue> args) override;
    BridgeValue Call(BridgeObject obj, std::string_view method, std::span<const BridgeValue> args) override;
    // Recorded as a call whose method is the field's name and whose one argument is the value.
    void SetField(BridgeObject obj, std::string_view field, const BridgeValue& value) override;
    // Runs at the next tick, on the main thread.
    void RunOnUiThread(std::function<void()> fn) override;
    BridgeObject CurrentActivity() override;
    int ActivityFetches() const { return m_ActivityFetches; }

    // Once per frame, in the input phase before messages are delivered: runs the UI-thread work and
    // posts the messages that fall due.
    void Tick();
    // Ticks once per frame in the input phase, right before the messages are delivered: through
    // the queue given at construction (as its pump), else by its own handler, which must then be
    // attached before the delivery.
    void Attach(Engine& engine);

    const std::vector<RecordedCall>& Calls() const { return m_Calls; }
    size_t CallCount(std::string_view cls, std::string_view method) const;
    const RecordedCall* LastCall(std::string_view method) const;
    // The class an object was made from (empty for an unknown object).
    std::string ClassOf(BridgeObject obj) const;
    // One call as the log shows it, marked secrets hidden.
    std::string Describe(const RecordedCall& call) const;

private:
    struct Scheduled {
        uint64_t due;
        PlatformMessage message;
    };
    void Record(RecordedCall call);
    BridgeValue Answer(const RecordedCall& call);
    void AnswerSignIn();
    void AnswerSkuDetail(const RecordedCall& call);
    void AnswerPay(const RecordedCall& call);
    void AnswerSaveGame(const RecordedCall& call);
    void AnswerLoadGame(const RecordedCall& call);
    void Post(int frameDelay, std::string method, std::string payload);

    PlatformMessageQueue* m_Queue;
    std::map<std::pair<std::string, std::string>, AnswerFn> m_Answers;
    std::vector<RecordedCall> m_Calls;
    std::vector<Scheduled> m_Scheduled;
    std::vector<std::function<void()>> m_UiWork;
    std::map<uint64_t, std::string> m_ObjectClasses;
    std::map<std::string, std::string> m_SkuPrices;
    std::map<std::string, std::string> m_MemorySlots;
    std::set<std::string> m_Secrets;
    std::filesystem::path m_CloudFolder;
    std::string m_SignInClass = SdkClass;
    std::string m_SignInMethod = "init";
    std::string m_SignInMessage;
    int m_SignInCode = 200;
    bool m_SignInNever = false;
    bool m_Network = true;
    bool m_AdsAvailable = true;
    bool m_VideoLoaded = false;
    bool m_InterstitialAvailable = true;
    PayAnswer m_PayAnswer = PayAnswer::Paid;
    uint64_t m_Orders = 0;
    BridgeObject m_Activity;
    int m_ActivityFetches = 0;
    uint64_t m_Ticks = 0;
    uint64_t m_NextObject = 1;
    std::shared_ptr<FakePublisherPlatform*> m_Self;
};

} // namespace engine
