#pragma once
// The bridge to the device's platform classes (the publisher's SDK lives behind it), and the queue of
// messages the platform sends back to named scene objects.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Engine;
class World;

// A handle to an object living on the platform side; id 0 is the null object.
struct BridgeObject {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(BridgeObject, BridgeObject) = default;
};

// A boxed argument or result of a platform call. Platform objects (the host activity, an instance
// made by Instance) travel as arguments too.
using BridgeValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, BridgeObject>;

class IPlatformBridge {
public:
    virtual ~IPlatformBridge() = default;
    virtual BridgeObject Instance(std::string_view cls, std::string_view factory,
                                  std::span<const BridgeValue> args) = 0;
    virtual BridgeValue CallStatic(std::string_view cls, std::string_view method,
                                   std::span<const BridgeValue> args) = 0;
    virtual BridgeValue Call(BridgeObject obj, std::string_view method,
                             std::span<const BridgeValue> args) = 0;
    // Sets a field of a platform object (a float field of a window's layout, say).
    virtual void SetField(BridgeObject obj, std::string_view field, const BridgeValue& value) = 0;
    virtual void RunOnUiThread(std::function<void()> fn) = 0;
    // The host activity the platform runs the game in. Callers fetch it afresh for every call that
    // takes it, as the platform may have replaced it since.
    virtual BridgeObject CurrentActivity() = 0;
    // A value about to be handed to the platform (an account secret, a key) that the bridge must never
    // show in a log of its calls.
    virtual void MarkSecret(std::string value) = 0;
};

struct PlatformMessage {
    std::string objectName;
    std::string method;
    std::string payload;
};

// Messages from the platform wait here until the input phase hands them to the behaviours of the
// active scene object with exactly that name. One queue per engine; the newest live queue is the one
// PostPlatformMessage writes to.
class PlatformMessageQueue {
public:
    PlatformMessageQueue();
    ~PlatformMessageQueue();
    PlatformMessageQueue(const PlatformMessageQueue&) = delete;
    PlatformMessageQueue& operator=(const PlatformMessageQueue&) = delete;

    static PlatformMessageQueue* Current();

    void Post(std::string objectName, std::string method, std::string payload);
    size_t PendingCount() const { return m_Pending.size(); }
    // Hands every message posted before the call to `deliver`, in posting order. A message posted
    // during delivery waits for the next call. `deliver` returns false when no object took the message;
    // such a message is logged and dropped.
    void Drain(const std::function<bool(const PlatformMessage&)>& deliver);
    void Clear() { m_Pending.clear(); }
    // Delivers the queue to the engine's world in the input phase of every frame, after running the
    // pumps.
    void Attach(Engine& engine);
    // Work that produces messages (a fake platform's tick) and must run right before each delivery,
    // whatever order things were attached in.
    void AddPump(std::function<void()> pump) { m_Pumps.push_back(std::move(pump)); }
    void RunPumps();

private:
    std::deque<PlatformMessage> m_Pending;
    std::vector<std::function<void()>> m_Pumps;
    std::shared_ptr<PlatformMessageQueue*> m_Self;
    PlatformMessageQueue* m_Previous = nullptr;
};

// Posts to the current queue; without one the message is logged and dropped.
void PostPlatformMessage(std::string objectName, std::string method, std::string payload);

// Delivers the queued messages of `queue` to the world's active objects by name, through
// Behaviour::ReceiveMessage(method, args carrying the payload).
void DeliverPlatformMessages(PlatformMessageQueue& queue, World& world);

} // namespace engine
