#pragma once
// Memory for the world's objects: slots of one size lie together in runs of 64 KiB, carved in order
// from large blocks that the system is asked to back with huge pages.
//
// A battle frame walks a thousand enemies and reads a little of each one's objects (the logic, the
// transform, the collider, the agent). From the general heap those lie scattered among strings and
// lists over many small pages, and a frame waits on a page-table walk for nearly every one of them.
// Here the objects of a kind sit side by side on a few large pages, and a freed slot is taken again by
// the next object of its size, so a battle set up again lands where the last one was.
//
// Memory taken for slots is kept for later objects, never given back to the system. Main thread
// first, but safe from any thread.
#include <array>
#include <cstddef>
#include <mutex>
#include <new>

namespace engine {

class SlotHeap {
public:
    // Slots are whole multiples of the grain; larger requests go to the general heap.
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 4096;
    static constexpr std::size_t kRun = 64 * 1024;
    // Address space asked of the system at a time; only the pages touched take memory.
    static constexpr std::size_t kBlock = 32 * 1024 * 1024;

    // A heap without slots hands every request to the general heap.
    explicit SlotHeap(bool slots = true) : m_Slots(slots) {}
    SlotHeap(const SlotHeap&) = delete;
    SlotHeap& operator=(const SlotHeap&) = delete;
    // The blocks stay mapped: a heap is meant to live as long as the process.
    ~SlotHeap() = default;

    // A block of at least size bytes, aligned to 16. Throws std::bad_alloc when the system refuses.
    void* Allocate(std::size_t size);
    // Gives back what Allocate(size) returned, with the same size.
    void Free(void* p, std::size_t size) noexcept;

    // Slots of this size in use (for tests and tools).
    std::size_t InUse(std::size_t size) const;

    bool HasSlots() const { return m_Slots; }

    // The heap of the world's objects (game objects and components) and of the data objects that
    // describe them. Sanitized builds keep them on the general heap, where use after free and leaks
    // are caught.
    static SlotHeap& Objects();

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    struct SizeClass {
        FreeSlot* free = nullptr;
        char* next = nullptr; // the unused rest of the newest run
        char* end = nullptr;
        std::size_t inUse = 0;
    };
    static constexpr std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
    char* TakeRun();

    const bool m_Slots;
    mutable std::mutex m_Mutex;
    std::array<SizeClass, kLargest / kGrain> m_Classes{};
    char* m_BlockNext = nullptr;
    char* m_BlockEnd = nullptr;
};

// A base that puts the objects of a class on the objects' heap, beside the others of their size. Deleting
// through a base needs a virtual destructor, as it does anyway: it hands the object's own size on.
struct OnObjectHeap {
    static void* operator new(std::size_t size) { return SlotHeap::Objects().Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { SlotHeap::Objects().Free(p, size); }
    // Over-aligned kinds keep the general heap's aligned forms.
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
        (void)size;
        ::operator delete(p, align);
    }
};

// A standard allocator over the objects' heap, for objects that are shared (std::allocate_shared).
template <class T> struct ObjectAllocator {
    using value_type = T;
    static_assert(alignof(T) <= SlotHeap::kGrain, "the slots are aligned to their grain");

    ObjectAllocator() = default;
    template <class U> ObjectAllocator(const ObjectAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(SlotHeap::Objects().Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { SlotHeap::Objects().Free(p, n * sizeof(T)); }

    template <class U> bool operator==(const ObjectAllocator<U>&) const noexcept { return true; }
};

} // namespace engine
