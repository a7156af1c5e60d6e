#pragma once
// The callbacks of the battle timers and of the enemy managers' counts. A delegate is a callable with
// an identity: two made from the same object and method (or the same owner and name) are the same
// delegate, so a listener list can drop the one it was given.
//
//     timers.AddRefreshTimeUpdateAction(BattleDelegates::OnRefreshTimeUpdate::Of(this, &Mode::OnRefresh));
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace game {

template <class... Args> class BattleDelegate {
public:
    BattleDelegate() = default;

    template <class T> static BattleDelegate Of(T* target, void (T::*method)(Args...)) {
        BattleDelegate d;
        d.m_Key = "m:";
        Append(d.m_Key, &target, sizeof(target));
        d.m_Key += typeid(T).name();
        Append(d.m_Key, &method, sizeof(method));
        d.m_Call = [target, method](Args... args) { (target->*method)(args...); };
        return d;
    }
    static BattleDelegate Bind(const void* owner, std::string_view name, std::function<void(Args...)> call) {
        BattleDelegate d;
        d.m_Key = "k:";
        Append(d.m_Key, &owner, sizeof(owner));
        d.m_Key += name;
        d.m_Call = std::move(call);
        return d;
    }

    void operator()(Args... args) const {
        if (m_Call) m_Call(args...);
    }
    explicit operator bool() const { return static_cast<bool>(m_Call); }
    bool operator==(const BattleDelegate& other) const { return m_Key == other.m_Key; }

private:
    static void Append(std::string& key, const void* data, size_t size) {
        key.append(static_cast<const char*>(data), size);
    }

    std::string m_Key;
    std::function<void(Args...)> m_Call;
};

struct BattleDelegates {
    // One tick of the battle's refresh timer.
    using OnRefreshTimeUpdate = BattleDelegate<>;
    // One tick of the enemy-activation timer.
    using OnActiveTimeUpdate = BattleDelegate<>;
    // A counted enemy number changed.
    using OnEnemyNumberUpdate = BattleDelegate<int>;
};

} // namespace game
