#pragma once
// A handle to one show of an entity: the logic and the show it was taken in. It reads null once that
// show has ended (the entity hidden, or its instance shown again for someone else) or the object is gone,
// so code that keeps an entity across frames keeps a handle, never the pointer.
#include <cstdint>

#include "engine/core/Ref.h"

namespace fw {

template <class T> class EntityHandle {
public:
    EntityHandle() = default;
    EntityHandle(std::nullptr_t) {}
    EntityHandle(T* logic) : m_Logic(logic), m_Serial(logic != nullptr ? logic->ShowSerial() : 0) {}
    template <class U> EntityHandle(const EntityHandle<U>& other) : m_Logic(other.Unchecked()) {
        m_Serial = other.Serial();
    }

    // Shown, and still in the same show.
    bool IsAlive() const {
        T* logic = m_Logic.Get();
        return logic != nullptr && logic->Available() && logic->ShowSerial() == m_Serial;
    }
    T* Get() const { return IsAlive() ? m_Logic.Get() : nullptr; }
    // IsAlive() for the object Unchecked() gave a moment ago, without resolving the handle again.
    bool IsShowOf(const T* logic) const {
        return logic != nullptr && logic->Available() && logic->ShowSerial() == m_Serial;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return IsAlive(); }
    void Reset() {
        m_Logic.Reset();
        m_Serial = 0;
    }

    // The same show of the same object as other, told without resolving either handle (a search of a
    // long list of handles); two dead handles of one show are the same too.
    bool SameShow(const EntityHandle& other) const {
        return m_Logic == other.m_Logic && m_Serial == other.m_Serial;
    }

    // The logic while its object exists, whatever show it is in now (identity tests only).
    T* Unchecked() const { return m_Logic.Get(); }
    uint64_t Serial() const { return m_Serial; }
    // Two handles of the same show.
    template <class U> bool operator==(const EntityHandle<U>& other) const {
        return m_Logic == engine::Ref<U>(other.Unchecked()) && m_Serial == other.Serial();
    }

private:
    engine::Ref<T> m_Logic;
    uint64_t m_Serial = 0;
};

} // namespace fw
