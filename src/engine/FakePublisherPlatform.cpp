/*
 * Records platform calls, answers them at once where a value is expected, and queues the later
 * replies as messages. A call is logged and stored by Record, then goes to Answer, which tries the
 * scripted functions before the built-in behaviour. Built-in replies go through Post into
 * m_Scheduled with a due tick, and Tick hands them to the message queue when that tick comes.
 * Without Tick, neither messages nor UI-thread work ever move, so Attach or the owner must drive
 * it. The switches are read when a call is answered, so changing one leaves messages already
 * scheduled as they are.
 */
#include "engine/FakePublisherPlatform.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/DeviceInfo.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/core/Guard.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// A cloud slot name becomes part of a file name: letters, digits, '_' and '-' only.
bool IsSlotName(std::string_view name) {
    // Names of 1 to 64 characters pass. Dots and slashes are refused, so "slot_1" is accepted
    // while "../x" is not, and the file built from the name stays directly in the cloud folder.
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

// Gives null both for a missing argument and for one that is not text, so callers need one check.
// The pointer refers into call.args and lives no longer than the call.
const std::string* TextArg(const FakePublisherPlatform::RecordedCall& call, size_t index) {
    return index < call.args.size() ? std::get_if<std::string>(&call.args[index]) : nullptr;
}

// Null data leaves the "Data" key out, while an empty string still writes it. A load of an empty
// slot relies on that difference.
std::string CloudAnswer(int code, std::string_view msg, const std::string* data = nullptr) {
    nlohmann::json doc = {{"Code", code}};
    if (data != nullptr) doc["Data"] = *data;
    doc["Msg"] = std::string(msg);
    return doc.dump();
}

} // namespace

FakePublisherPlatform::FakePublisherPlatform(PlatformMessageQueue* queue)
    : m_Queue(queue), m_Self(std::make_shared<FakePublisherPlatform*>(this)) {}

// Tick handlers share m_Self and test the pointer before use, so one that runs after this object
// is gone does nothing.
FakePublisherPlatform::~FakePublisherPlatform() {
    *m_Self = nullptr;
}

void FakePublisherPlatform::SetAnswer(std::string cls, std::string method, AnswerFn fn) {
    m_Answers.insert_or_assign({std::move(cls), std::move(method)}, std::move(fn));
}

// The empty function result counts as an answer, so Answer stops there and the built-in reply for
// that method is not posted.
void FakePublisherPlatform::NeverAnswer(std::string cls, std::string method) {
    SetAnswer(std::move(cls), std::move(method),
              [](FakePublisherPlatform&, const RecordedCall&) { return BridgeValue{}; });
}

// Removes just this exact pair. Calls then fall back to a "*" entry for the method if there is
// one, else to the built-in behaviour.
void FakePublisherPlatform::ClearAnswer(std::string_view cls, std::string_view method) {
    m_Answers.erase({std::string(cls), std::string(method)});
}

void FakePublisherPlatform::SetSignInCall(std::string cls, std::string method) {
    m_SignInClass = std::move(cls);
    m_SignInMethod = std::move(method);
}

void FakePublisherPlatform::SetSkuPrice(std::string productId, std::string price) {
    m_SkuPrices.insert_or_assign(std::move(productId), std::move(price));
}

// An empty value is ignored, because Describe would otherwise print each empty text argument as a
// secret.
void FakePublisherPlatform::MarkSecret(std::string value) {
    if (!value.empty()) m_Secrets.insert(std::move(value));
}

// All keys are present for any code, but only 200 fills in UserID and UserName; other codes leave
// them as empty strings.
std::string FakePublisherPlatform::SignInPayload(int code, std::string_view message) {
    nlohmann::json doc = {{"Code", code},     {"UserID", code == 200 ? "local-player" : ""},
                          {"UserEmail", ""},  {"UserName", code == 200 ? "Player" : ""},
                          {"PictureURL", ""}, {"Msg", std::string(message)}};
    return doc.dump();
}

// The order number keeps records apart: order 3 gives "GPA.local-3", "token-3" and purchase time
// "3". Numbers and flags are written as JSON strings, not as JSON numbers or booleans.
std::string FakePublisherPlatform::PurchaseRecord(std::string_view productId, uint64_t order) {
    nlohmann::json doc = {{"orderId", fmt::format("GPA.local-{}", order)},
                          {"packageName", "local.game"},
                          {"productId", std::string(productId)},
                          {"purchaseTime", std::to_string(order)},
                          {"purchaseState", "0"},
                          {"purchaseToken", fmt::format("token-{}", order)},
                          {"autoRenewing", "false"},
                          {"acknowledged", "true"}};
    return doc.dump();
}

void FakePublisherPlatform::ScheduleMessage(int frameDelay, std::string objectName, std::string method,
                                            std::string payload) {
    // Delays below 1 become 1, so the earliest delivery is the next Tick. Scheduled at tick 10,
    // delays 0 and 1 are both due at 11, and delay 2 at 12.
    uint64_t delay = frameDelay < 1 ? 1 : uint64_t(frameDelay);
    m_Scheduled.push_back({m_Ticks + delay, {std::move(objectName), std::move(method), std::move(payload)}});
}

void FakePublisherPlatform::Post(int frameDelay, std::string method, std::string payload) {
    ScheduleMessage(frameDelay, MessageObject, std::move(method), std::move(payload));
}

std::string FakePublisherPlatform::ClassOf(BridgeObject obj) const {
    auto it = m_ObjectClasses.find(obj.id);
    return it == m_ObjectClasses.end() ? std::string() : it->second;
}

std::string FakePublisherPlatform::Describe(const RecordedCall& call) const {
    std::string args;
    for (size_t index = 0; index < call.args.size(); ++index) {
        const BridgeValue& v = call.args[index];
        if (!args.empty()) args += ", ";
        // A saved game, or any long text, is shown by its size only: it is the player's data.
        const bool savedData = call.method == "saveGame" && index == 2;
        if (const auto* s = std::get_if<std::string>(&v)) {
            // The secret test comes before the size test, so a marked value shows neither its text
            // nor its length.
            if (m_Secrets.count(*s) != 0)
                args += "<secret>";
            else if (savedData || s->size() > 160)
                args += fmt::format("<{} bytes>", s->size());
            else
                args += '"' + *s + '"';
        } else if (const auto* o = std::get_if<BridgeObject>(&v)) {
            // Object ids start at 1, so the test against 0 keeps an empty object from being
            // printed as the activity before CurrentActivity has created one.
            args += o->id == m_Activity.id && o->id != 0 ? std::string("activity")
                                                         : fmt::format("object {}", o->id);
        } else if (const auto* b = std::get_if<bool>(&v)) {
            args += *b ? "true" : "false";
        } else if (const auto* i = std::get_if<int32_t>(&v)) {
            args += std::to_string(*i);
        } else if (const auto* l = std::get_if<int64_t>(&v)) {
            args += std::to_string(*l);
        } else if (const auto* f = std::get_if<float>(&v)) {
            args += fmt::format("{}", *f);
        } else if (const auto* d = std::get_if<double>(&v)) {
            args += fmt::format("{}", *d);
        } else {
            args += "null";
        }
    }
    const char* kind = call.kind == RecordedCall::Kind::Instance     ? "instance"
                       : call.kind == RecordedCall::Kind::CallStatic ? "static"
                       : call.kind == RecordedCall::Kind::SetField   ? "field"
                                                                     : "call";
    return fmt::format("Platform {} {}.{}({})", kind, call.cls, call.method, args);
}

void FakePublisherPlatform::Record(RecordedCall call) {
    // The line is written before the move, since Describe still needs the call's contents.
    Logger::Write(LogLevel::Info, Describe(call));
    m_Calls.push_back(std::move(call));
}

BridgeObject FakePublisherPlatform::Instance(std::string_view cls, std::string_view factory,
                                             std::span<const BridgeValue> args) {
    // The id gets its class before the call is recorded and answered, so a scripted function can
    // already use ClassOf on the new object. The factory name is stored as the method, and
    // whatever Answer returns is dropped: the caller gets this object in any case.
    BridgeObject obj{m_NextObject++};
    m_ObjectClasses[obj.id] = std::string(cls);
    Record({RecordedCall::Kind::Instance,
            std::string(cls),
            std::string(factory),
            {args.begin(), args.end()},
            obj});
    Answer(m_Calls.back());
    return obj;
}

BridgeValue FakePublisherPlatform::CallStatic(std::string_view cls, std::string_view method,
                                              std::span<const BridgeValue> args) {
    // Recording comes first, so a scripted function already finds its own call at the end of
    // Calls().
    Record({RecordedCall::Kind::CallStatic,
            std::string(cls),
            std::string(method),
            {args.begin(), args.end()},
            {}});
    return Answer(m_Calls.back());
}

BridgeValue FakePublisherPlatform::Call(BridgeObject obj, std::string_view method,
                                        std::span<const BridgeValue> args) {
    std::string cls = ClassOf(obj);
    // An unknown object only causes a warning. The call is still recorded and answered with an
    // empty class, so "*" entries and the built-in replies chosen by method name still apply.
    if (cls.empty())
        Logger::Write(LogLevel::Warning,
                      fmt::format("platform call {} on an unknown object {}", method, obj.id));
    Record({RecordedCall::Kind::Call, std::move(cls), std::string(method), {args.begin(), args.end()}, obj});
    return Answer(m_Calls.back());
}

void FakePublisherPlatform::SetField(BridgeObject obj, std::string_view field, const BridgeValue& value) {
    std::string cls = ClassOf(obj);
    if (cls.empty())
        Logger::Write(LogLevel::Warning,
                      fmt::format("platform field {} set on an unknown object {}", field, obj.id));
    // Setting a field is recorded but never passed to Answer, so scripted functions do not run for
    // it.
    Record({RecordedCall::Kind::SetField, std::move(cls), std::string(field), {value}, obj});
}

BridgeValue FakePublisherPlatform::Answer(const RecordedCall& call) {
    // The exact class is preferred to "*", and either one replaces the built-in behaviour
    // completely. A script for "saveGame", for example, must store the data and post the reply
    // itself if the game waits for one.
    auto exact = m_Answers.find({call.cls, call.method});
    auto any = m_Answers.find({"*", call.method});
    auto it = exact != m_Answers.end() ? exact : any;
    if (it != m_Answers.end()) {
        AnswerFn fn = it->second; // the answer may replace itself
        return fn(*this, call);
    }
    const std::string& m = call.method;
    // The built-in part is a chain of tests on the method name, mostly whatever the class. Steps
    // that only post messages fall through to the empty result at the end; those with an immediate
    // value return early.
    if (m == m_SignInMethod && (m_SignInClass == "*" || m_SignInClass == call.cls)) AnswerSignIn();
    if (m == "querySkuDetail") AnswerSkuDetail(call);
    // The host activity's window and its layout, each a new object, so a layout change is recorded whole.
    if (m == "getWindow" || m == "getAttributes") {
        BridgeObject made{m_NextObject++};
        m_ObjectClasses[made.id] =
            m == "getWindow" ? "android.view.Window" : "android.view.WindowManager.LayoutParams";
        return made;
    }
    if (m == "GetCountry" || m == "DeviceUuidFactory") {
        const DeviceInfo* device = DeviceInfo::Current();
        if (device == nullptr) return std::string();
        return m == "GetCountry" ? device->Region() : device->DeviceId();
    }
    if (m == "queryPurchases") Post(1, "Purchase", "[]");
    if (m == "InternalPay") AnswerPay(call);
    if (m == "saveGame") AnswerSaveGame(call);
    if (m == "loadGame") AnswerLoadGame(call);
    // Rewarded videos: one is ready once loading started, unless switched off; shown, it starts, then
    // rewards and closes a frame later.
    if (m == "autoLoad") {
        // Loading is remembered even while videos are switched off, so switching them on later
        // makes one ready without another "autoLoad". Showing a video does not clear the flag, so
        // the next one can be shown directly.
        m_VideoLoaded = true;
        if (m_AdsAvailable) Post(1, "onRewardedVideoLoadSuccess", "");
    }
    if (m == "hasRewardedVideo") return m_VideoLoaded && m_AdsAvailable;
    if (m == "showRewardedVideoAd" && m_VideoLoaded && m_AdsAvailable) {
        Post(1, "onRewardedVideoStarted", "video");
        // Both messages fall due at the same tick. Tick keeps the order of scheduling, so the
        // reward arrives before the close; swapping these lines would swap the delivery.
        Post(2, "onRewardedVideoCompleted", "video");
        Post(2, "onRewardedVideoClosed", "video");
    }
    // Unlike a rewarded video, an unavailable interstitial still reports back, with a failure
    // message one tick later.
    if (m == "showInterstitialAd") {
        if (m_InterstitialAvailable) {
            Post(1, "onInterstitialShown", "interstitial");
            Post(2, "onInterstitialDismissed", "interstitial");
        } else {
            Post(1, "onInterstitialFailed", "no interstitial");
        }
    }
    return {};
}

void FakePublisherPlatform::AnswerSignIn() {
    // This switch is tested before the network, so no reply comes even when offline. With the
    // network off, the configured code and message are ignored in favour of -1.
    if (m_SignInNever) return;
    if (m_Network)
        Post(1, "loginGame", SignInPayload(m_SignInCode, m_SignInMessage));
    else
        Post(1, "loginGame", SignInPayload(-1, "network unavailable"));
}

// Expects argument 1 to be the text of a JSON array of identifiers. Entries that are not strings
// or have no price set are left out: for ["coin","gem"] with a price only for "coin", the reply
// holds one entry.
void FakePublisherPlatform::AnswerSkuDetail(const RecordedCall& call) {
    nlohmann::json details = nlohmann::json::array();
    const std::string* skus = TextArg(call, 1);
    nlohmann::json ids;
    // If parsing throws, ids stays null, the loop is skipped and an empty list is still posted, so
    // the game gets a reply even to malformed input.
    try {
        ids = skus != nullptr ? JsonText::Parse(*skus) : nlohmann::json();
    } catch (const JsonTextError& e) {
        Logger::Write(LogLevel::Warning,
                      fmt::format("querySkuDetail: the identifiers are not JSON: {}", e.what()));
    }
    if (ids.is_array())
        for (const auto& id : ids) {
            if (!id.is_string()) continue;
            auto price = m_SkuPrices.find(id.get<std::string>());
            if (price != m_SkuPrices.end())
                details.push_back({{"productId", price->first}, {"price", price->second}});
        }
    Post(1, "SkuDetail", details.dump());
}

void FakePublisherPlatform::AnswerPay(const RecordedCall& call) {
    if (m_PayAnswer == PayAnswer::Never) return;
    // A refused purchase gets just the result "0"; no purchase record follows and m_Orders does
    // not advance.
    if (!m_Network || m_PayAnswer == PayAnswer::Failed) {
        Post(1, "internalPayResult", "0");
        return;
    }
    const std::string* product = TextArg(call, 1);
    Post(1, "internalPayResult", "1");
    // The record is due one tick after the result, so the game sees "1" first. The counter is
    // raised before use, which makes the first paid order number 1. A missing product argument
    // gives a record with an empty productId.
    Post(2, "acknowledgePurchase", PurchaseRecord(product ? *product : std::string(), ++m_Orders));
}

void FakePublisherPlatform::AnswerSaveGame(const RecordedCall& call) {
    const std::string* slot = TextArg(call, 1);
    const std::string* data = TextArg(call, 2);
    // The network is tested before the arguments, so while offline even a bad slot name is
    // answered with -1 rather than 400.
    if (!m_Network) {
        Post(1, "saveGame", CloudAnswer(-1, "network unavailable"));
        return;
    }
    if (slot == nullptr || data == nullptr || !IsSlotName(*slot)) {
        Post(1, "saveGame", CloudAnswer(400, "bad cloud slot"));
        return;
    }
    // Memory slots and files are separate stores, and the folder setting is read on each call.
    // Setting a folder later does not carry over slots saved in memory.
    if (m_CloudFolder.empty()) {
        m_MemorySlots[*slot] = *data;
    } else {
        FileResult written = FileSystem::WriteAllText(m_CloudFolder / ("cloud_" + *slot + ".json"), *data);
        if (!written) {
            Logger::Write(LogLevel::Error,
                          fmt::format("The cloud slot {} could not be written: {}", *slot, written.error));
            Post(1, "saveGame", CloudAnswer(500, "cloud slot not written"));
            return;
        }
    }
    // Reached only after the data is stored; a failed write has already answered 500 and returned,
    // so each save posts exactly one reply.
    Post(1, "saveGame", CloudAnswer(200, ""));
}

void FakePublisherPlatform::AnswerLoadGame(const RecordedCall& call) {
    const std::string* slot = TextArg(call, 1);
    if (!m_Network) {
        Post(1, "loadGame", CloudAnswer(-1, "network unavailable"));
        return;
    }
    if (slot == nullptr || !IsSlotName(*slot)) {
        Post(1, "loadGame", CloudAnswer(400, "bad cloud slot"));
        return;
    }
    // Stays empty when the slot was never saved. That is not an error: the reply is code 200 with
    // "Data" set to an empty string, which the game must read as no saved game.
    std::string data;
    if (m_CloudFolder.empty()) {
        auto it = m_MemorySlots.find(*slot);
        if (it != m_MemorySlots.end()) data = it->second;
    } else {
        const std::filesystem::path file = m_CloudFolder / ("cloud_" + *slot + ".json");
        std::error_code ec;
        // The error_code form reports trouble through ec instead of throwing, so a check that
        // fails takes the same path as an absent file.
        if (std::filesystem::exists(file, ec)) {
            FileResult read = FileSystem::ReadAllText(file, data);
            if (!read) {
                Post(1, "loadGame", CloudAnswer(500, "cloud slot not read"));
                return;
            }
        }
    }
    Post(1, "loadGame", CloudAnswer(200, "", &data));
}

void FakePublisherPlatform::RunOnUiThread(std::function<void()> fn) {
    m_UiWork.push_back(std::move(fn));
}

BridgeObject FakePublisherPlatform::CurrentActivity() {
    // Each request is counted, but the object is made only on the first one. Later calls return
    // the same id, so the activity can be recognised in the log.
    ++m_ActivityFetches;
    if (!m_Activity) {
        m_Activity = BridgeObject{m_NextObject++};
        m_ObjectClasses[m_Activity.id] = ActivityClass;
    }
    return m_Activity;
}

void FakePublisherPlatform::Tick() {
    ++m_Ticks;
    // The list is taken out before it runs, so work that calls RunOnUiThread again is queued for
    // the next tick and cannot disturb this loop. The tick count has already risen, so a message
    // the work schedules with delay 1 goes out at the next tick, not this one.
    auto work = std::move(m_UiWork);
    m_UiWork.clear();
    for (auto& fn : work)
        RunGuarded("FakePublisherPlatform.RunOnUiThread", fn);

    // The current queue is looked up on each tick rather than stored, so a change of current queue
    // takes effect at once.
    PlatformMessageQueue* queue = m_Queue ? m_Queue : PlatformMessageQueue::Current();
    std::vector<Scheduled> due;
    // Messages still waiting move to the front and the due ones to the back, both in the order
    // they were scheduled. At tick 5, due ticks 5, 7, 5 become 7, 5, 5, and the two at the back
    // are sent. An unstable partition could deliver a purchase or video sequence out of order.
    auto split = std::stable_partition(m_Scheduled.begin(), m_Scheduled.end(),
                                       [this](const Scheduled& s) { return s.due > m_Ticks; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(m_Scheduled.end()));
    // The due messages leave m_Scheduled before any is posted, so ScheduledCount no longer
    // includes them during delivery.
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
    // The handler captures the shared pointer instead of this, which lets it notice that the
    // platform has been destroyed.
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

// Searches from the newest call backwards, for any class, and gives null when there is none. The
// pointer refers into m_Calls, so use it before another call is recorded, as growing the vector
// can move its elements.
const FakePublisherPlatform::RecordedCall* FakePublisherPlatform::LastCall(std::string_view method) const {
    for (auto it = m_Calls.rbegin(); it != m_Calls.rend(); ++it)
        if (it->method == method) return &*it;
    return nullptr;
}

} // namespace engine
