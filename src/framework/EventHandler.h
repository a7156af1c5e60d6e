#pragma once
// A subscriber of the event component: a callable plus the identity that makes "the same handler".
// Two handlers made from the same target and the same member function compare equal, so a second
// subscription of a method is refused and an unsubscription finds the first one.
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace fw {

class GameEventArgs;

class EventHandler {
public:
    using Callback = std::function<void(void* sender, const GameEventArgs& args)>;

    EventHandler() = default;

    // target->method(sender, args); method takes (void*, const GameEventArgs&). The method may belong to a
    // base class of the target's type: the identity is the object (as that base) and the member pointer.
    template <class T, class C, class M> static EventHandler Of(T* target, M C::*method) {
        static_assert(std::is_base_of_v<C, T>,
                      "the method must belong to the target's class or a base of it");
        C* object = target;
        std::string key = "m:";
        AppendBytes(key, &object, sizeof(object));
        key += typeid(C).name();
        key += ':';
        AppendBytes(key, &method, sizeof(method));
        EventHandler handler;
        handler.m_Key = std::move(key);
        handler.m_Callback = [object, method](void* sender, const GameEventArgs& args) {
            (object->*method)(sender, args);
        };
        return handler;
    }

    // A free function: its address is the identity.
    static EventHandler Of(void (*function)(void* sender, const GameEventArgs& args)) {
        std::string key = "f:";
        AppendBytes(key, &function, sizeof(function));
        EventHandler handler;
        handler.m_Key = std::move(key);
        handler.m_Callback = function;
        return handler;
    }

    // A lambda or any callable, made "the same" by an explicit key: an owner address plus a name.
    static EventHandler Bind(const void* owner, std::string_view name, Callback callback) {
        std::string key = "k:";
        AppendBytes(key, &owner, sizeof(owner));
        key += name;
        EventHandler handler;
        handler.m_Key = std::move(key);
        handler.m_Callback = std::move(callback);
        return handler;
    }

    void operator()(void* sender, const GameEventArgs& args) const { m_Callback(sender, args); }
    explicit operator bool() const { return static_cast<bool>(m_Callback); }

    bool operator==(const EventHandler& other) const { return m_Key == other.m_Key; }
    const std::string& Key() const { return m_Key; }

private:
    static void AppendBytes(std::string& key, const void* data, size_t size) {
        key.append(static_cast<const char*>(data), size);
    }

    std::string m_Key;
    Callback m_Callback;
};

} // namespace fw
