#pragma once
// The one declaration of an event class. An event lists its Create parameters once, in order, as an
// X-macro of (kind, parameter type, field name) entries, and its class body says
// FW_GAME_EVENT(class, event name, that macro):
//
//     #define GAME_DBVIPUPGRADEEVENT_FIELDS(X) X(Base, DBResponseResultEnum, ResponseResult)
//         X(Keep, int, VipId) X(Base, std::string, Message)      (one entry a line, as in DataRow.h)
//     class DBVipUpgradeEvent : public DBResponseEvent {
//         FW_GAME_EVENT(DBVipUpgradeEvent, "DBVipUpgradeEvent", GAME_DBVIPUPGRADEEVENT_FIELDS)
//     };
//
// That gives EventName (the text the id is hashed from), EventId() and Id(), the fields, Create (takes
// an instance from the reference pool and sets each field from its parameter, in the order listed) and
// Clear (called when the pool takes the instance back).
//
// The parameter type is the type Create takes; the field stores it without const and reference, so
// "const std::string&" makes a std::string field that Create copies into, and "std::string" one it
// moves into. A fourth column, when given, is the parameter's default argument ({} for an empty list).
// Every field starts value-initialised (0, false, null, the enum's zero, empty).
//
// The kind says what the event declares for the entry and what Clear does with it:
//   Keep     the public field Name; Clear leaves it, so a field that a Create does not set keeps the
//            value of the instance's previous use.
//   Reset    the public field Name; Clear sets it back to its starting value.
//   Private  the private field m_Name, read through Name() (scalars by value, the rest by const
//            reference); Clear leaves it.
//   Base     a field that the base class declares; the event only sets it in Create.
// Clear resets the Reset fields and nothing else; it does not call a base class's Clear, so an event
// goes only on a base whose own Clear does nothing (fw::GameEventArgs, DBResponseEvent, fw::Packet).
//
// An event without fields says FW_GAME_EVENT_NO_FIELDS for its macro; FW_GAME_EVENT_UNPOOLED makes
// Create build a new instance each time instead of taking one from the pool.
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

#define FW_GAME_EVENT_TARGET_Keep(Name) e->Name
#define FW_GAME_EVENT_TARGET_Reset(Name) e->Name
#define FW_GAME_EVENT_TARGET_Private(Name) e->m_##Name
#define FW_GAME_EVENT_TARGET_Base(Name) e->Name

#define FW_GAME_EVENT_CLEAR_Keep(Type, Name)
#define FW_GAME_EVENT_CLEAR_Reset(Type, Name) Name = ::fw::EventField<Type>{};
#define FW_GAME_EVENT_CLEAR_Private(Type, Name)
#define FW_GAME_EVENT_CLEAR_Base(Type, Name)

#define FW_GAME_EVENT_FIELD_(Kind, Type, Name, ...) FW_GAME_EVENT_FIELD_##Kind(Type, Name)
#define FW_GAME_EVENT_PARAM_(Kind, Type, Name, ...) , Type Name##_ __VA_OPT__(= __VA_ARGS__)
#define FW_GAME_EVENT_SET_(Kind, Type, Name, ...) FW_GAME_EVENT_TARGET_##Kind(Name) = std::move(Name##_);
#define FW_GAME_EVENT_CLEAR_(Kind, Type, Name, ...) FW_GAME_EVENT_CLEAR_##Kind(Type, Name)

// Every parameter comes with a leading comma; the list drops the first one.
#define FW_GAME_EVENT_DROP_FIRST_(first, ...) __VA_ARGS__
#define FW_GAME_EVENT_PARAMS_(...) FW_GAME_EVENT_DROP_FIRST_(__VA_ARGS__)

#define FW_GAME_EVENT_WITH_(Class, Name, FIELDS, Make)                                                       \
public:                                                                                                      \
    static constexpr const char* EventName = Name;                                                           \
    static int EventId() {                                                                                   \
        return ::fw::EventIdOf<Class>();                                                                     \
    }                                                                                                        \
    int Id() const override {                                                                                \
        return EventId();                                                                                    \
    }                                                                                                        \
    static Class* Create(FW_GAME_EVENT_PARAMS_(FIELDS(FW_GAME_EVENT_PARAM_))) {                              \
        Class* e = Make;                                                                                     \
        FIELDS(FW_GAME_EVENT_SET_)                                                                           \
        return e;                                                                                            \
    }                                                                                                        \
    void Clear() override{FIELDS(FW_GAME_EVENT_CLEAR_)} FIELDS(FW_GAME_EVENT_FIELD_)

// The body of a pooled event class.
#define FW_GAME_EVENT(Class, Name, FIELDS)                                                                   \
    FW_GAME_EVENT_WITH_(Class, Name, FIELDS, ::fw::ReferencePool::Acquire<Class>())
// The body of an event class whose Create builds a new instance each time.
#define FW_GAME_EVENT_UNPOOLED(Class, Name, FIELDS) FW_GAME_EVENT_WITH_(Class, Name, FIELDS, new Class())
