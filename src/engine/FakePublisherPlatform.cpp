#include "engine/FakePublisherPlatform.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

FakePublisherPlatform::FakePublisherPlatform(PlatformMessageQueue* queue)
    : m_Queue(queue), m_Self(std::make_shared<FakePublisherPlatform*>(this)) {}

FakePublisherPlatform::~FakePublisherPlatform() {
    *m_Self = nullptr;
}

void FakePublisherPlatform::SetAnswer(std::string cls, std::string method, AnswerFn fn) {
    m_Answers.insert_or_assign({std::move(cls), std::move(method)}, std::move(fn));
}

void FakePublisherPlatform::NeverAnswer(std::string cls, std::string method) {
    SetAnswer(std::move(cls), std::move(method),
              [](FakePublisherPlatform&, const RecordedCall&) { return BridgeValue{}; });
}

void FakePublisherPlatform::ClearAnswer(std::string_view cls, std::string_view method) {
    m_Answers.erase({std::string(cls), std::string(method)});
}

void FakePublisherPlatform::SetSignInCall(std::string cls, std::string method, std::string objectName) {
    m_SignInClass = std::move(cls);
    m_SignInMethod = std::move(method);
    m_SignInObject = std::move(objectName);
}

std::string FakePublisherPlatform::SignInPayload(int code, std::string_view message) {
    nlohmann::json doc = {{"Code", code},     {"UserID", code == 200 ? "local-player" : ""},
                          {"UserEmail", ""},  {"UserName", code == 200 ? "Player" : ""},
                          {"PictureURL", ""}, {"Msg", std::string(message)}};
    return doc.dump();
}

void FakePublisherPlatform::ScheduleMessage(int frameDelay, std::string objectName, std::string method,
                                            std::string payload) {
    uint64_t delay = frameDelay < 1 ? 1 : uint64_t(frameDelay);
    m_Scheduled.push_back({m_Ticks + delay, {std::move(objectName), std::move(method), std::move(payload)}});
}

BridgeObject FakePublisherPlatform::Instance(std::string_view cls, std::string_view factory,
                                             std::span<const BridgeValue> args) {
    BridgeObject obj{m_NextObject++};
    m_ObjectClasses[obj.id] = std::string(cls);
    RecordedCall call{RecordedCall::Kind::Instance,
                      std::string(cls),
                      std::string(factory),
                      {args.begin(), args.end()},
                      obj};
    m_Calls.push_back(call);
    Answer(call);
    return obj;
}

BridgeValue FakePublisherPlatform::CallStatic(std::string_view cls, std::string_view method,
                                              std::span<const BridgeValue> args) {
    RecordedCall call{RecordedCall::Kind::CallStatic,
                      std::string(cls),
                      std::string(method),
                      {args.begin(), args.end()},
                      {}};
    m_Calls.push_back(call);
    return Answer(call);
}

BridgeValue FakePublisherPlatform::Call(BridgeObject obj, std::string_view method,
                                        std::span<const BridgeValue> args) {
    auto it = m_ObjectClasses.find(obj.id);
    std::string cls = it == m_ObjectClasses.end() ? std::string() : it->second;
    if (it == m_ObjectClasses.end())
        Logger::Write(LogLevel::Warning,
                      fmt::format("platform call {} on an unknown object {}", method, obj.id));
    RecordedCall call{
        RecordedCall::Kind::Call, std::move(cls), std::string(method), {args.begin(), args.end()}, obj};
    m_Calls.push_back(call);
    return Answer(call);
}

BridgeValue FakePublisherPlatform::Answer(const RecordedCall& call) {
    auto exact = m_Answers.find({call.cls, call.method});
    auto any = m_Answers.find({"*", call.method});
    auto it = exact != m_Answers.end() ? exact : any;
    if (it != m_Answers.end()) {
        AnswerFn fn = it->second; // the answer may replace itself
        return fn(*this, call);
    }
    bool signIn = call.method == m_SignInMethod && (m_SignInClass == "*" || m_SignInClass == call.cls);
    if (signIn) AnswerSignIn();
    // Rewarded videos: ready unless switched off; a shown one rewards and then closes, one frame later.
    if (call.method == "hasRewardedVideo") return m_AdsAvailable;
    if (call.method == "showRewardedVideoAd" && m_AdsAvailable) {
        ScheduleMessage(1, m_SignInObject, "onRewardedVideoCompleted", "");
        ScheduleMessage(1, m_SignInObject, "onRewardedVideoClosed", "");
    }
    return {};
}

void FakePublisherPlatform::AnswerSignIn() {
    if (m_Network)
        ScheduleMessage(1, m_SignInObject, "loginGame", SignInPayload(m_SignInCode));
    else
        ScheduleMessage(1, m_SignInObject, "loginGame", SignInPayload(-1, "network unavailable"));
}

void FakePublisherPlatform::RunOnUiThread(std::function<void()> fn) {
    m_UiWork.push_back(std::move(fn));
}

void FakePublisherPlatform::Tick() {
    ++m_Ticks;
    auto work = std::move(m_UiWork);
    m_UiWork.clear();
    for (auto& fn : work)
        RunGuarded("FakePublisherPlatform.RunOnUiThread", fn);

    PlatformMessageQueue* queue = m_Queue ? m_Queue : PlatformMessageQueue::Current();
    std::vector<Scheduled> due;
    auto split = std::stable_partition(m_Scheduled.begin(), m_Scheduled.end(),
                                       [this](const Scheduled& s) { return s.due > m_Ticks; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(m_Scheduled.end()));
    m_Scheduled.erase(split, m_Scheduled.end());
    for (Scheduled& s : due) {
        if (queue)
            queue->Post(std::move(s.message.objectName), std::move(s.message.method),
                        std::move(s.message.payload));
        else
            PostPlatformMessage(std::move(s.message.objectName), std::move(s.message.method),
                                std::move(s.message.payload));
    }
}

void FakePublisherPlatform::Attach(Engine& engine) {
    std::shared_ptr<FakePublisherPlatform*> self = m_Self;
    auto tick = [self] {
        if (FakePublisherPlatform* p = *self) p->Tick();
    };
    if (m_Queue)
        m_Queue->AddPump(tick);
    else
        engine.Frames().AddPhaseHandler(Phase::Input, "FakePublisherPlatform.Tick", tick);
}

size_t FakePublisherPlatform::CallCount(std::string_view cls, std::string_view method) const {
    return size_t(std::count_if(m_Calls.begin(), m_Calls.end(), [&](const RecordedCall& c) {
        return (cls == "*" || c.cls == cls) && c.method == method;
    }));
}

const FakePublisherPlatform::RecordedCall* FakePublisherPlatform::LastCall(std::string_view method) const {
    for (auto it = m_Calls.rbegin(); it != m_Calls.rend(); ++it)
        if (it->method == method) return &*it;
    return nullptr;
}

} // namespace engine
