#pragma once
// The five callback slots of a game timer. Each slot holds a list of handlers taking the timer and its
// user data; calling the slot calls every handler in the order added (several forms add one handler to
// both the start and the interval slot).
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

class GameTimer;

class GameTimerCallbacks {
public:
    using Handler = std::function<void(GameTimer& timer, const std::any& userData)>;

    class Slot {
    public:
        void Add(Handler handler) {
            if (handler) m_Handlers.push_back(std::make_shared<Handler>(std::move(handler)));
        }
        Slot& operator+=(Handler handler) {
            Add(std::move(handler));
            return *this;
        }
        void Clear() { m_Handlers.clear(); }
        size_t Count() const { return m_Handlers.size(); }
        bool Empty() const { return m_Handlers.empty(); }

        // Calls the handlers that were in the slot when the call began, in order. A handler may add
        // handlers (they run from the next call) or empty the slot (the remaining ones are skipped).
        void Invoke(GameTimer& timer, const std::any& userData) const {
            const size_t count = m_Handlers.size();
            for (size_t i = 0; i < count && i < m_Handlers.size(); ++i) {
                std::shared_ptr<Handler> handler = m_Handlers[i];
                (*handler)(timer, userData);
            }
        }

    private:
        std::vector<std::shared_ptr<Handler>> m_Handlers;
    };

    // Called once by Start (and by Restart), after the defaults are filled in.
    using OnStartAction = Slot;
    // Called once, in the tick in which the delay has fully passed.
    using OnDelayAction = Slot;
    // Called in every tick after the delay.
    using OnUpdateAction = Slot;
    // Called each time an interval has passed, for the first Times intervals (every one when endless).
    using OnIntervalAction = Slot;
    // Called once, when a counted timer has run its total time.
    using OnCompleteAction = Slot;

    GameTimerCallbacks() = default;
};

} // namespace game
