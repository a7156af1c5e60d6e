/*
 * Keeps handlers per event id and delivers events to them, either at once through FireNow or from
 * a queue emptied on each framework update. Both routes end in Deliver, which calls the observer
 * and then the handlers. Passing args to Fire or FireNow hands them over: this class returns them
 * to the reference pool after delivery or when the queue is dropped. Scope guards do the
 * releasing, so it also happens when an exception leaves a delivery.
 */
#include "framework/EventComponent.h"

#include <algorithm>
#include <string>

#include "engine/core/Guard.h"
#include "framework/EventId.h"
#include "framework/FrameworkError.h"
#include "framework/ReferencePool.h"
#include "framework/text/Text.h"

namespace fw {
namespace {

// Releasing happens in cleanup paths, so a failure (args already released by a handler) is logged, not
// thrown.
void ReleaseArgs(GameEventArgs* args) noexcept {
    // Called from destructors that may run while another exception unwinds, where a second one
    // escaping would end the program.
    try {
        ReferencePool::Release(args);
    } catch (const std::exception& e) {
        engine::Logger::Write(engine::LogLevel::Error, std::string("Event args release: ") + e.what());
    }
}

// The registered class name of an event id ("GameMain.UINotifyEventArgs"), or the id when no class has it.
std::string EventName(int id) {
    const std::string_view name = EventClassName(id);
    return name.empty() ? std::to_string(id) : std::string(name);
}

} // namespace

EventComponent::~EventComponent() {
    // Covers a component destroyed without a shutdown: args still queued go back to the pool.
    DropQueued();
}

void EventComponent::Subscribe(int id, const EventHandler& handler) {
    if (!handler) throw FrameworkError("Cannot subscribe an empty event handler.");
    HandlerList& list = m_Handlers[id];
    for (const auto& existing : list) {
        if (*existing == handler)
            throw FrameworkError(Text::Format("Event '{0}' not allow duplicate handler.", id));
    }
    // Lists are replaced, never changed in place, so a delivery in progress keeps its own snapshot.
    HandlerList next = list;
    // Only the shared pointers are copied, not the handlers. If an allocation throws here, the
    // current list is still intact.
    next.push_back(std::make_shared<const EventHandler>(handler));
    list = std::move(next);
}

void EventComponent::Unsubscribe(int id, const EventHandler& handler) {
    auto it = m_Handlers.find(id);
    if (it != m_Handlers.end()) {
        HandlerList& list = it->second;
        auto found = std::find_if(list.begin(), list.end(), [&](const auto& h) { return *h == handler; });
        if (found != list.end()) {
            HandlerList next;
            next.reserve(list.size() - 1);
            // The rest keep their order: removing B from A, B, C leaves A, C.
            for (auto h = list.begin(); h != list.end(); ++h) {
                if (h != found) next.push_back(*h);
            }
            if (next.empty()) {
                // Ids without handlers are not kept in the map, so Deliver finds no entry for them
                // and returns early.
                m_Handlers.erase(it);
            } else {
                list = std::move(next);
            }
            return;
        }
    }
    // Reached both for an id nobody subscribes to and for a handler missing from the id's list.
    throw FrameworkError(Text::Format("Event '{0}' has no such handler to remove.", id));
}

bool EventComponent::IsSubscribed(int id, const EventHandler& handler) const {
    auto it = m_Handlers.find(id);
    if (it == m_Handlers.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const auto& h) { return *h == handler; });
}

int EventComponent::HandlerCount(int id) const {
    auto it = m_Handlers.find(id);
    return it == m_Handlers.end() ? 0 : static_cast<int>(it->second.size());
}

void EventComponent::Fire(void* sender, GameEventArgs* args) {
    // Thrown before the args are taken over, so nothing is left to release.
    if (args == nullptr) throw FrameworkError("Cannot fire null event args.");
    m_Queue.push_back(Queued{sender, args});
}

void EventComponent::FireNow(void* sender, GameEventArgs* args) {
    if (args == nullptr) throw FrameworkError("Cannot fire null event args.");
    // Releases the args on every way out of Deliver, so the caller must not use them after FireNow
    // returns.
    struct ReleaseAtEnd {
        GameEventArgs* args;
        ~ReleaseAtEnd() { ReleaseArgs(args); }
    } release{args};
    Deliver(sender, *args);
}

void EventComponent::Deliver(void* sender, GameEventArgs& args) {
    const int id = args.Id();
    if (m_Observer) {
        try {
            m_Observer(args);
        } catch (...) {
            engine::ReportUnitException("Event '" + EventName(id) + "' observer", std::current_exception());
        }
    }
    // Looked up after the observer has run, so a subscription made by the observer already counts
    // for this event.
    auto it = m_Handlers.find(id);
    if (it == m_Handlers.end()) return;
    // The copy keeps the handlers alive and the loop valid if one of them unsubscribes, even when
    // that erases the map entry. If A removes B while handling an event, B still receives that
    // event but not the next.
    const HandlerList snapshot = it->second;
    for (const auto& handler : snapshot) {
        try {
            (*handler)(sender, args);
        } catch (...) {
            engine::ReportUnitException("Event '" + EventName(id) + "' handler", std::current_exception());
        }
    }
}

void EventComponent::DeliverQueued() {
    std::vector<Queued> batch;
    // Taking the whole queue bounds the work: if e1 and e2 are queued and e1's handler fires e3,
    // this call delivers two events and e3 waits in m_Queue.
    batch.swap(m_Queue);
    size_t next = 0;
    // Whatever happens to one event (even an exception let through for tests), the args of the events
    // not yet delivered still go back to the pool.
    struct ReleaseRest {
        std::vector<Queued>& batch;
        size_t& next;
        ~ReleaseRest() {
            for (; next < batch.size(); ++next)
                ReleaseArgs(batch[next].args);
        }
    } rest{batch, next};
    while (next < batch.size()) {
        Queued event = batch[next];
        struct ReleaseOne {
            GameEventArgs* args;
            size_t& next;
            ~ReleaseOne() {
                // Advanced before the release, so ReleaseRest starts after this event and no args
                // are released twice. If delivery of index 1 of 3 throws, this guard sets next to
                // 2 and releases index 1, then ReleaseRest releases index 2.
                ++next;
                ReleaseArgs(args);
            }
        } release{event.args, next};
        Deliver(event.sender, *event.args);
    }
}

void EventComponent::FrameworkUpdate(float, float) {
    DeliverQueued();
}

void EventComponent::DropQueued() {
    std::vector<Queued> batch;
    // The queue is emptied before any release, so the loop runs over a list that nothing else can
    // change.
    batch.swap(m_Queue);
    for (const Queued& event : batch)
        ReleaseArgs(event.args);
}

void EventComponent::FrameworkShutdown() {
    // The args are released without being delivered, so neither handlers nor the observer see
    // these events.
    DropQueued();
    m_Handlers.clear();
    m_Observer = nullptr;
}

} // namespace fw
