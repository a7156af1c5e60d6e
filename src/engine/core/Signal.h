#pragma once
// A multicast event: any number of handlers, called in the order they were connected.
//
//     engine::Signal<std::string, float> loaded;
//     engine::SignalConnection c = loaded.Connect([](std::string name, float at) { ... });
//     loaded.Emit("video", 1.f);
//     loaded.Disconnect(c);
//
// A handler connected or disconnected while the signal is being emitted counts from the next Emit: the
// emission walks the handlers it started with, and one disconnected meanwhile is skipped. Emitting
// with no handler does nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Names one connection of one signal; 0 is no connection.
using SignalConnection = uint64_t;

template <class... Args> class Signal {
public:
    using Handler = std::function<void(Args...)>;

    SignalConnection Connect(Handler handler) {
        if (!handler) return 0;
        const SignalConnection id = ++m_NextId;
        m_Slots.push_back(std::make_shared<Slot>(Slot{id, std::move(handler), true}));
        return id;
    }
    // False when the connection is not (or no longer) on this signal.
    bool Disconnect(SignalConnection id) {
        for (auto it = m_Slots.begin(); it != m_Slots.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->live = false;
            m_Slots.erase(it);
            return true;
        }
        return false;
    }
    void DisconnectAll() {
        for (auto& slot : m_Slots)
            slot->live = false;
        m_Slots.clear();
    }
    size_t HandlerCount() const { return m_Slots.size(); }

    void Emit(Args... args) const {
        const std::vector<std::shared_ptr<Slot>> snapshot = m_Slots;
        for (const auto& slot : snapshot)
            if (slot->live) slot->handler(args...);
    }

private:
    struct Slot {
        SignalConnection id;
        Handler handler;
        bool live;
    };
    std::vector<std::shared_ptr<Slot>> m_Slots;
    SignalConnection m_NextId = 0;
};

} // namespace engine
