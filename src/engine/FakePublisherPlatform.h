#pragma once
// The off-device platform bridge. It records every call and answers from a script per (class,
// method). Answers that the platform sends back later are scheduled as messages to named scene
// objects, posted a number of frames later. Out of the box it answers sign-in ("loginGame" with
// Code 200 to "DrumvelMobile" one frame later) and rewarded videos (ready; shown, they reward and close).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PlatformBridge.h"

namespace engine {

class Engine;

class FakePublisherPlatform : public IPlatformBridge {
public:
    struct RecordedCall {
        enum class Kind { Instance, CallStatic, Call };
        Kind kind;
        std::string cls; // for calls on an object: the class it was made from
        std::string method;
        std::vector<BridgeValue> args;
        BridgeObject object; // the object called, or the one made by Instance
    };
    // Gets the call and returns its immediate result (monostate for none).
    using AnswerFn = std::function<BridgeValue(FakePublisherPlatform&, const RecordedCall&)>;

    // Messages go to `queue`, or to the current queue when it is null.
    explicit FakePublisherPlatform(PlatformMessageQueue* queue = nullptr);
    ~FakePublisherPlatform() override;

    // cls "*" matches any class; an exact class wins. A later answer replaces an earlier one.
    void SetAnswer(std::string cls, std::string method, AnswerFn fn);
    // The call is recorded and nothing ever comes back.
    void NeverAnswer(std::string cls, std::string method);
    void ClearAnswer(std::string_view cls, std::string_view method);

    // Which call is the sign-in (default: any class, "loginGame"); its default answer posts
    // "loginGame" with the sign-in code (200 unless set) one frame later, to `objectName`.
    void SetSignInCall(std::string cls, std::string method, std::string objectName = "DrumvelMobile");
    void SetSignInCode(int code) { m_SignInCode = code; }
    // With the network off the sign-in answers with code -1 and "network unavailable".
    void SetNetworkAvailable(bool available) { m_Network = available; }
    bool NetworkAvailable() const { return m_Network; }
    // Rewarded videos ("hasRewardedVideo" answers it; "showRewardedVideoAd" then posts
    // "onRewardedVideoCompleted" and "onRewardedVideoClosed" one frame later, in that order).
    void SetAdsAvailable(bool available) { m_AdsAvailable = available; }
    // The "loginGame" payload for a code.
    static std::string SignInPayload(int code, std::string_view message = {});

    // Posts the message `frameDelay` ticks from now (0: at the next tick as well).
    void ScheduleMessage(int frameDelay, std::string objectName, std::string method, std::string payload);
    size_t ScheduledCount() const { return m_Scheduled.size(); }

    BridgeObject Instance(std::string_view cls, std::string_view factory,
                          std::span<const BridgeValue> args) override;
    BridgeValue CallStatic(std::string_view cls, std::string_view method,
                           std::span<const BridgeValue> args) override;
    BridgeValue Call(BridgeObject obj, std::string_view method, std::span<const BridgeValue> args) override;
    // Runs at the next tick, on the main thread.
    void RunOnUiThread(std::function<void()> fn) override;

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

private:
    struct Scheduled {
        uint64_t due;
        PlatformMessage message;
    };
    BridgeValue Answer(const RecordedCall& call);
    void AnswerSignIn();

    PlatformMessageQueue* m_Queue;
    std::map<std::pair<std::string, std::string>, AnswerFn> m_Answers;
    std::vector<RecordedCall> m_Calls;
    std::vector<Scheduled> m_Scheduled;
    std::vector<std::function<void()>> m_UiWork;
    std::map<uint64_t, std::string> m_ObjectClasses;
    std::string m_SignInClass = "*";
    std::string m_SignInMethod = "loginGame";
    std::string m_SignInObject = "DrumvelMobile";
    int m_SignInCode = 200;
    bool m_Network = true;
    bool m_AdsAvailable = true;
    uint64_t m_Ticks = 0;
    uint64_t m_NextObject = 1;
    std::shared_ptr<FakePublisherPlatform*> m_Self;
};

} // namespace engine
