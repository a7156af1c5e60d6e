/*
 * Queues messages from the platform and hands them to scene objects by name. PostPlatformMessage
 * appends to the current queue; in the input phase the handler added by Attach runs the pumps and
 * then drains the queue through DeliverPlatformMessages, so what a pump posts is delivered in the
 * same pass.
 */
#include "engine/PlatformBridge.h"

#include <fmt/format.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
PlatformMessageQueue* g_CurrentQueue = nullptr;
}

PlatformMessageQueue::PlatformMessageQueue()
    : m_Self(std::make_shared<PlatformMessageQueue*>(this)), m_Previous(g_CurrentQueue) {
    g_CurrentQueue = this;
}

// Handlers added by Attach share the m_Self cell, so setting it to null makes them do nothing once
// the queue is gone.
PlatformMessageQueue::~PlatformMessageQueue() {
    *m_Self = nullptr;
    if (g_CurrentQueue == this) g_CurrentQueue = m_Previous;
}

PlatformMessageQueue* PlatformMessageQueue::Current() {
    return g_CurrentQueue;
}

void PlatformMessageQueue::Post(std::string objectName, std::string method, std::string payload) {
    m_Pending.push_back({std::move(objectName), std::move(method), std::move(payload)});
}

void PlatformMessageQueue::Drain(const std::function<bool(const PlatformMessage&)>& deliver) {
    // Only the messages queued before delivery began; those posted meanwhile wait for the next frame.
    size_t count = m_Pending.size();
    // With three messages queued and a fourth posted during delivery, three go out and one waits.
    // The empty test covers a deliver that calls Clear.
    for (size_t i = 0; i < count && !m_Pending.empty(); ++i) {
        // Moved out and popped before delivery, so the message stays valid if deliver changes the
        // queue.
        PlatformMessage message = std::move(m_Pending.front());
        m_Pending.pop_front();
        if (!deliver(message))
            Logger::Write(LogLevel::Warning,
                          fmt::format("platform message {}.{} dropped: no active object named \"{}\"",
                                      message.objectName, message.method, message.objectName));
    }
}

void PlatformMessageQueue::Attach(Engine& engine) {
    std::shared_ptr<PlatformMessageQueue*> self = m_Self;
    Engine* e = &engine;
    engine.Frames().AddPhaseHandler(Phase::Input, "PlatformMessages", [self, e] {
        if (PlatformMessageQueue* queue = *self) {
            queue->RunPumps();
            DeliverPlatformMessages(*queue, e->GetWorld());
        }
    });
}

void PlatformMessageQueue::RunPumps() {
    auto pumps = m_Pumps; // a pump may add another
    for (auto& pump : pumps)
        RunGuarded("PlatformMessages.Pump", pump);
}

void PostPlatformMessage(std::string objectName, std::string method, std::string payload) {
    if (PlatformMessageQueue* queue = PlatformMessageQueue::Current()) {
        queue->Post(std::move(objectName), std::move(method), std::move(payload));
        return;
    }
    Logger::Write(LogLevel::Warning,
                  fmt::format("platform message {}.{} dropped: no message queue", objectName, method));
}

void DeliverPlatformMessages(PlatformMessageQueue& queue, World& world) {
    queue.Drain([&world](const PlatformMessage& message) {
        GameObject* target = world.FindActive(message.objectName);
        if (!target) return false;
        MessageArgs args;
        args.stringValue = message.payload;
        bool handled = false;
        std::string unit = fmt::format("{}.{}", message.objectName, message.method);
        Ref<GameObject> alive(target);
        for (Behaviour* behaviour : target->GetComponents<Behaviour>()) {
            Ref<Behaviour> live(behaviour);
            // A handler may destroy the target, so this is checked before each behaviour and ends
            // the delivery.
            if (!alive) break;
            if (!live) continue;
            // ReceiveMessage stands left of the || so that later behaviours still get the message
            // after one has handled it.
            RunGuarded(unit, [&] { handled = live->ReceiveMessage(message.method, args) || handled; });
        }
        if (!handled)
            Logger::Write(LogLevel::Warning,
                          fmt::format("platform message {} was not handled by any behaviour of \"{}\"", unit,
                                      message.objectName));
        // True even when unhandled: the object was found, so Drain must not add its own warning
        // about a missing one.
        return true;
    });
}

} // namespace engine
