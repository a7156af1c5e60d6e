#pragma once
// The memory of one tree made for one owner. While a tree is being made, its tasks, the values of their
// shared variables, the composites' child lists and the tree's variables are taken from one block in
// the order they are made (parents before children, as a tick visits them), so that a tick walks
// memory that lies together rather than one heap node per task. Every piece carries where it came
// from, so it may be freed at any time from anywhere; the block is freed once its tree has let it go
// and nothing taken from it is left. Outside the making of a tree the same calls use the heap.
//
//     auto memory = bt::TreeMemory::Make(asset.InstanceBytes());
//     {
//         bt::TreeMemory::Filling filling(*memory); // `new` of a task now takes from the block
//         root = registry.Create("bt.Sequence");
//     }
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace bt {

class TreeMemory {
public:
    struct Release {
        void operator()(TreeMemory* memory) const noexcept;
    };
    using Handle = std::unique_ptr<TreeMemory, Release>;

    // A block that first holds `bytes` (a tree that needs more gets further blocks).
    static Handle Make(size_t bytes);

    // While one lives, Allocate takes from the memory (scopes nest; the innermost holds).
    class Filling {
    public:
        explicit Filling(TreeMemory& memory);
        ~Filling();
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

    private:
        TreeMemory* m_Previous;
    };

    // `size` bytes aligned to the fundamental alignment: from the memory being filled, else the heap.
    static void* Allocate(size_t size);
    // Frees what Allocate gave (null is ignored).
    static void Deallocate(void* piece) noexcept;

    // The memory a piece came from (null: the heap).
    static const TreeMemory* OriginOf(const void* piece);

    // The bytes taken so far, pieces freed again included.
    size_t Used() const { return m_Used; }

private:
    TreeMemory() = default;
    void* Take(size_t size);
    void FreeIfDone() noexcept;

    std::vector<std::unique_ptr<std::byte[]>> m_Blocks;
    size_t m_BlockSize = 0;
    size_t m_Offset = 0; // within the last block
    size_t m_Used = 0;
    size_t m_Live = 0;
    bool m_Released = false;
};

// A standard allocator over TreeMemory, for the containers and shared values of a tree.
template <class T> struct TreeAllocator {
    using value_type = T;
    static_assert(alignof(T) <= alignof(std::max_align_t), "a tree piece is at most fundamentally aligned");

    TreeAllocator() = default;
    template <class U> TreeAllocator(const TreeAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(TreeMemory::Allocate(n * sizeof(T))); }
    void deallocate(T* piece, size_t) noexcept { TreeMemory::Deallocate(piece); }
    template <class U> bool operator==(const TreeAllocator<U>&) const noexcept { return true; }
};

} // namespace bt
