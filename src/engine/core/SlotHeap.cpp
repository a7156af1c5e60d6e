#include "engine/core/SlotHeap.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace engine {

namespace {

constexpr std::size_t kHugePage = 2 * 1024 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

} // namespace

void* SlotHeap::Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (!m_Slots || size > kLargest) return ::operator new(size);
    const std::lock_guard<std::mutex> lock(m_Mutex);
    SizeClass& c = m_Classes[ClassOf(size)];
    ++c.inUse;
    if (FreeSlot* slot = c.free) {
        c.free = slot->next;
        return slot;
    }
    const std::size_t slotSize = (ClassOf(size) + 1) * kGrain;
    if (c.next == nullptr || static_cast<std::size_t>(c.end - c.next) < slotSize) {
        try {
            c.next = TakeRun();
        } catch (...) {
            --c.inUse;
            throw;
        }
        c.end = c.next + kRun;
    }
    char* slot = c.next;
    c.next += slotSize;
    return slot;
}

void SlotHeap::Free(void* p, std::size_t size) noexcept {
    if (p == nullptr) return;
    if (size == 0) size = 1;
    if (!m_Slots || size > kLargest) {
        ::operator delete(p);
        return;
    }
    const std::lock_guard<std::mutex> lock(m_Mutex);
    SizeClass& c = m_Classes[ClassOf(size)];
    --c.inUse;
    // The newest free slot is taken first: it is the one most likely still in the cache.
    c.free = new (p) FreeSlot{c.free};
}

std::size_t SlotHeap::InUse(std::size_t size) const {
    if (size == 0) size = 1;
    if (!m_Slots || size > kLargest) return 0;
    const std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Classes[ClassOf(size)].inUse;
}

char* SlotHeap::TakeRun() {
    if (m_BlockNext == nullptr || static_cast<std::size_t>(m_BlockEnd - m_BlockNext) < kRun) {
        // One huge page more than the block, so that the block can start on a huge-page boundary.
        const std::size_t mapped = kBlock + kHugePage;
        void* base = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(base);
        const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
        // Only advice: where the system has no huge pages the block works on small ones.
        (void)::madvise(reinterpret_cast<void*>(aligned), kBlock, MADV_HUGEPAGE);
        m_BlockNext = reinterpret_cast<char*>(aligned);
        m_BlockEnd = m_BlockNext + kBlock;
    }
    char* run = m_BlockNext;
    m_BlockNext += kRun;
    return run;
}

SlotHeap& SlotHeap::Objects() {
    // Never destroyed: objects freed while the process ends still find their heap.
    static SlotHeap* heap = new SlotHeap(!kSanitized);
    return *heap;
}

} // namespace engine
