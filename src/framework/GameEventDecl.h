#pragma once
// The one declaration of an event class. An event lists its Create parameters once, in order, as an
// X-macro of X(kind, parameter type, field name) entries, and its class body is
// FW_GAME_EVENT(class, event name, that macro). network/NetworkMissHeartBeatEvent.h is a small example:
// its macro FW_NETWORKMISSHEARTBEATEVENT_FIELDS lists X(Reset, NetworkChannel*, Channel) and
// X(Reset, int, MissCount), and the class says FW_GAME_EVENT(NetworkMissHeartBeatEvent,
// "fw.NetworkMissHeartBeatEvent", FW_NETWORKMISSHEARTBEATEVENT_FIELDS).
//
// That gives EventName (the registered name the id is hashed from), EventId() and Id(), the fields
// Channel and MissCount, Create(channel, missCount) (takes an instance from the reference pool and sets
// each listed field from its parameter) and Clear (what the pool calls when the instance comes back).
// A new event is one such header.
//
// The parameter type is the type Create takes; the field holds it without const and reference, so
// "const std::string&" makes a std::string field that Create copies into, and "std::string" one it
// moves into. A fourth column, when there is one, is the parameter's default argument. Fields start
// value-initialised (0, false, null, the enum's zero value, empty).
//
// The kind says what the class declares for the entry and what Clear does with it:
//   Keep     the public field Name; Clear leaves it as it is.
//   Reset    the public field Name; Clear sets it back to its starting value.
//   Private  the private field m_Name with the accessor Name() (scalars by value, the rest by const
//            reference); Clear leaves it.
//   Empty    the public field Name, a shared container the sender hands over; Clear empties the
//            container it points to (the sender's own) and keeps the pointer.
//   Base     a field of the base class: the event declares nothing and only sets it in Create.
// A base field that Create does not list keeps the value of the instance's previous use when the pool
// hands the instance out again. Clear resets the Reset fields and nothing else: it does not call the
// base class's Clear, so events derive only from bases whose own Clear does nothing (fw::GameEventArgs,
// fw::Packet, and bases that only add fields).
//
// An event without fields names FW_GAME_EVENT_NO_FIELDS as its macro. FW_GAME_EVENT_UNPOOLED declares
// an event whose Create makes a new instance every time instead of taking one from the pool.
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/EventId.h"
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

// The field an event keeps for a Create parameter of type P.
template <class P> using EventField = std::remove_cvref_t<P>;
// What the accessor of a private event field returns.
template <class T> using EventFieldRead = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

// Empties the container an Empty field points to.
template <class C> void EmptyEventField(const std::shared_ptr<C>& container) {
    if (!container) return;
    if constexpr (requires { container->Clear(); })
        container->Clear();
    else
        container->clear();
}

} // namespace fw

#define FW_GAME_EVENT_NO_FIELDS(X)

#define FW_GAME_EVENT_FIELD_Keep(Type, Name) ::fw::EventField<Type> Name{};
#define FW_GAME_EVENT_FIELD_Reset(Type, Name) ::fw::EventField<Type> Name{};
#define FW_GAME_EVENT_FIELD_Private(Type, Name)                                                              \
    ::fw::EventFieldRead<::fw::EventField<Type>> Name() const {                                              \
        return m_##Name;                                                                                     \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    ::fw::EventField<Type> m_##Name{};                                                                       \
                                                                                                             \
public:
#define FW_GAME_EVENT_FIELD_Base(Type, Name)
#define FW_GAME_EVENT_FIELD_Empty(Type, Name) ::fw::EventField<Type> Name{};

#define FW_GAME_EVENT_TARGET_Keep(Name) e->Name
#define FW_GAME_EVENT_TARGET_Reset(Name) e->Name
#define FW_GAME_EVENT_TARGET_Private(Name) e->m_##Name
#define FW_GAME_EVENT_TARGET_Base(Name) e->Name
#define FW_GAME_EVENT_TARGET_Empty(Name) e->Name

#define FW_GAME_EVENT_CLEAR_Keep(Type, Name)
#define FW_GAME_EVENT_CLEAR_Reset(Type, Name) Name = ::fw::EventField<Type>{};
#define FW_GAME_EVENT_CLEAR_Private(Type, Name)
#define FW_GAME_EVENT_CLEAR_Base(Type, Name)
#define FW_GAME_EVENT_CLEAR_Empty(Type, Name) ::fw::EmptyEventField(Name);

#define FW_GAME_EVENT_FIELD_(Kind, Type, Name, ...) FW_GAME_EVENT_FIELD_##Kind(Type, Name)
#define FW_GAME_EVENT_PARAM_(Kind, Type, Name, ...) , Type Name##_ __VA_OPT__(= __VA_ARGS__)
#define FW_GAME_EVENT_SET_(Kind, Type, Name, ...) FW_GAME_EVENT_TARGET_##Kind(Name) = std::move(Name##_);
#define FW_GAME_EVENT_CLEAR_(Kind, Type, Name, ...) FW_GAME_EVENT_CLEAR_##Kind(Type, Name)

// Every parameter comes with a leading comma; the list drops the first one.
#define FW_GAME_EVENT_DROP_FIRST_(first, ...) __VA_ARGS__
#define FW_GAME_EVENT_PARAMS_(...) FW_GAME_EVENT_DROP_FIRST_(__VA_ARGS__)

// clang-format off
#define FW_GAME_EVENT_WITH_(Class, Text, FIELDS, Make)                                                       \
public:                                                                                                      \
    static constexpr const char* EventName = Text;                                                           \
    static int EventId() { return ::fw::EventIdOf<Class>(); }                                                \
    int Id() const override { return EventId(); }                                                            \
    static Class* Create(FW_GAME_EVENT_PARAMS_(FIELDS(FW_GAME_EVENT_PARAM_))) {                              \
        Class* e = Make;                                                                                     \
        FIELDS(FW_GAME_EVENT_SET_)                                                                           \
        return e;                                                                                            \
    }                                                                                                        \
    void Clear() override { FIELDS(FW_GAME_EVENT_CLEAR_) }                                                   \
    FIELDS(FW_GAME_EVENT_FIELD_)
// clang-format on

// The body of a pooled event class.
#define FW_GAME_EVENT(Class, Name, FIELDS)                                                                   \
    FW_GAME_EVENT_WITH_(Class, Name, FIELDS, ::fw::ReferencePool::Acquire<Class>())
// The body of an event class whose Create builds a new instance each time.
#define FW_GAME_EVENT_UNPOOLED(Class, Name, FIELDS) FW_GAME_EVENT_WITH_(Class, Name, FIELDS, new Class())
