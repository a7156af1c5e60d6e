#pragma once
// Process-wide pools of reusable objects (event args and other short-lived records), one free list per
// concrete class. Release only calls Clear(): every other field keeps the value of its last use, and
// game code relies on that.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "framework/IReference.h"

namespace fw {

class ReferencePool {
public:
    // A pooled object of class T, or a new one when its free list is empty. The caller hands it back
    // with Release (or gives it to a consumer that does, such as the event component).
    template <class T> static T* Acquire() {
        static_assert(std::is_base_of_v<IReference, T>, "pooled classes derive from fw::IReference");
        if (IReference* reused = TakeFree(typeid(T))) return static_cast<T*>(reused);
        T* made = new T();
        NoteCreated(typeid(T));
        return made;
    }

    // Calls Clear() and keeps the object for the next Acquire of its class. Null, or an object that is
    // already in the pool, throws fw::FrameworkError: a second release would hand one object to two
    // users.
    static void Release(IReference* reference);

    // Objects waiting in the free list of T.
    template <class T> static size_t PooledCount() { return FreeCount(typeid(T)); }
    // Objects of T made so far (pooled or in use).
    template <class T> static size_t CreatedCount() { return MadeCount(typeid(T)); }

    // Frees every pooled object of every class. Objects in use are not affected.
    static void ClearAll();

private:
    static IReference* TakeFree(std::type_index type);
    static void NoteCreated(std::type_index type);
    static size_t FreeCount(std::type_index type);
    static size_t MadeCount(std::type_index type);
};

} // namespace fw
