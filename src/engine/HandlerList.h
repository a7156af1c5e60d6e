#pragma once
// A list of handlers of one event of a component (the joystick's moves, a toggle's value).
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

// Handlers in the order they were added; a handler added or removed while the list runs takes
// effect from the next call.
template <class... Args> class HandlerList {
public:
    using Id = uint64_t;
    Id Add(std::function<void(Args...)> fn) {
        m_Handlers.push_back({m_Next, std::move(fn)});
        return m_Next++;
    }
    bool Remove(Id id) {
        for (auto it = m_Handlers.begin(); it != m_Handlers.end(); ++it)
            if (it->first == id) {
                m_Handlers.erase(it);
                return true;
            }
        return false;
    }
    void Clear() { m_Handlers.clear(); }
    size_t Count() const { return m_Handlers.size(); }
    void Invoke(const char* unit, Args... args) const {
        auto snapshot = m_Handlers;
        for (auto& entry : snapshot)
            RunGuarded(unit, [&] { entry.second(args...); });
    }

private:
    std::vector<std::pair<Id, std::function<void(Args...)>>> m_Handlers;
    Id m_Next = 1;
};

} // namespace engine
