#pragma once
// Weak handles to scene objects and components: {slot, generation}. A handle reads null from the
// moment its object is destroyed or marked destroyed, so "does it still exist" is `if (ref)`.
//
// The slot table is shared by every engine in the process (it is a handle allocator, not game
// state): a handle kept in a long-lived static past its engine's end still reads null instead of
// pointing at freed memory. Main thread only.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class Object;

class RefSlots {
public:
    // Takes a free slot for obj; returns the slot and writes its current generation.
    static uint32_t Acquire(Object* obj, uint32_t& generation);
    // Every handle to the slot reads null from now on; the slot stays taken until Release.
    static void Invalidate(uint32_t slot);
    // Gives the slot back for reuse (the object's memory is about to be freed).
    static void Release(uint32_t slot);
    // Inline: every handle read goes through here.
    static Object* Resolve(uint32_t slot, uint32_t generation) {
        if (slot == 0 || slot >= s_Count) return nullptr;
        const Entry& e = s_Entries[slot];
        return e.generation == generation ? e.object : nullptr;
    }

    // Where the slot's entry lies (null for none) and its size, for asking for its memory early: never
    // read through (the table may have moved since).
    static const void* EntryAddress(uint32_t slot) {
        return slot != 0 && slot < s_Count ? &s_Entries[slot] : nullptr;
    }
    static constexpr size_t EntryBytes() { return sizeof(Entry); }

private:
    struct Entry {
        Object* object = nullptr;
        uint32_t generation = 1;
        bool taken = false;
    };
    // The table's entries as Acquire last left them (Acquire alone grows the table).
    static inline const Entry* s_Entries = nullptr;
    static inline uint32_t s_Count = 0;
    struct Table;
    static Table& Slots();
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) {
        if (obj) {
            m_Slot = obj->RefSlot();
            m_Generation = obj->RefGeneration();
        }
    }
    Ref(T& obj) : Ref(&obj) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or null once it is destroyed (or marked destroyed).
    T* Get() const {
        Object* obj = RefSlots::Resolve(m_Slot, m_Generation);
        return obj ? static_cast<T*>(obj) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { m_Slot = m_Generation = 0; }

    // Identity of the handle (two handles to the same live object compare equal).
    uint32_t Slot() const { return m_Slot; }
    uint32_t Generation() const { return m_Generation; }
    template <class U> bool operator==(const Ref<U>& o) const {
        return m_Slot == o.Slot() && m_Generation == o.Generation();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    uint32_t m_Slot = 0; // slot 0 is never handed out
    uint32_t m_Generation = 0;
};

} // namespace engine
