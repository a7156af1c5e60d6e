// The objects' slot heap: every live block is its own, aligned and whole, across runs and blocks; a freed
// slot serves the next request of its size and of no other; sizes past the largest slot go to the general
// heap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/SlotHeap.h"

using engine::SlotHeap;

namespace {

struct Block {
    unsigned char* p;
    std::size_t size;
};

// Fills each block with a byte of its own, then checks that none was overwritten by another.
void ExpectWhole(const std::vector<Block>& blocks) {
    for (std::size_t i = 0; i < blocks.size(); ++i)
        std::memset(blocks[i].p, static_cast<int>(i & 0xff), blocks[i].size);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto* p = blocks[i].p;
        ASSERT_TRUE(std::all_of(p, p + blocks[i].size, [&](unsigned char b) { return b == (i & 0xff); }))
            << "block " << i << " of " << blocks[i].size << " bytes";
    }
}

} // namespace

TEST(SlotHeap, GivesAlignedBlocksThatNeverOverlapAcrossRunsAndSizes) {
    SlotHeap heap;
    // Sizes at the grain, beside it, at the largest slot and past it; enough of the small ones to fill
    // several runs.
    const std::vector<std::pair<std::size_t, int>> requests = {{1, 10},    {16, 5000}, {17, 300}, {248, 600},
                                                               {4096, 40}, {4097, 3},  {0, 2}};
    std::vector<Block> blocks;
    for (const auto& [size, count] : requests)
        for (int i = 0; i < count; ++i) {
            auto* p = static_cast<unsigned char*>(heap.Allocate(size));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u) << size;
            blocks.push_back({p, std::max<std::size_t>(size, 1)});
        }
    ExpectWhole(blocks);
    EXPECT_EQ(heap.InUse(16), 5010u + 2u); // 0, 1 and 16 bytes share the first slot size
    EXPECT_EQ(heap.InUse(17), 300u);
    EXPECT_EQ(heap.InUse(4097), 0u); // the general heap's
    for (const Block& b : blocks)
        heap.Free(b.p, b.size == 1 ? 1 : b.size);
    EXPECT_EQ(heap.InUse(16), 0u);
    EXPECT_EQ(heap.InUse(4096), 0u);
}

TEST(SlotHeap, AFreedSlotServesTheNextRequestOfItsSizeOnly) {
    SlotHeap heap;
    void* a = heap.Allocate(100);
    void* b = heap.Allocate(100);
    heap.Free(a, 100);
    // A different size class does not take it.
    void* other = heap.Allocate(200);
    EXPECT_NE(other, a);
    // Any size rounding to the same slot takes it, the newest freed first.
    heap.Free(b, 100);
    EXPECT_EQ(heap.Allocate(97), b);
    EXPECT_EQ(heap.Allocate(112), a);
    EXPECT_EQ(heap.InUse(100), 2u);
    heap.Free(a, 112);
    heap.Free(b, 97);
    heap.Free(other, 200);
    EXPECT_EQ(heap.InUse(100), 0u);
}

TEST(SlotHeap, WorldObjectsLiveInTheObjectsHeapOutsideSanitizedBuilds) {
    SlotHeap& heap = SlotHeap::Objects();
    if (!heap.HasSlots()) GTEST_SKIP() << "sanitized builds keep objects on the general heap";
    const std::size_t objects = heap.InUse(sizeof(engine::GameObject));
    const std::size_t transforms = heap.InUse(sizeof(engine::Transform));
    {
        enginetest::EngineHarness h;
        h.world.CreateObject("probe");
        EXPECT_GE(heap.InUse(sizeof(engine::GameObject)), objects + 1);
        EXPECT_GE(heap.InUse(sizeof(engine::Transform)), transforms + 1);
    }
    // The engine's end frees them into their slots again.
    EXPECT_EQ(heap.InUse(sizeof(engine::GameObject)), objects);
    EXPECT_EQ(heap.InUse(sizeof(engine::Transform)), transforms);
}

TEST(SlotHeap, AHeapWithoutSlotsHandsEverythingToTheGeneralHeap) {
    SlotHeap heap(false);
    void* p = heap.Allocate(64);
    EXPECT_EQ(heap.InUse(64), 0u);
    heap.Free(p, 64);
}

TEST(SlotHeap, AClassOnTheObjectsHeapFreesItsOwnSizeThroughItsBase) {
    struct Base : engine::OnObjectHeap {
        virtual ~Base() = default;
    };
    struct Larger : Base {
        char bytes[600] = {};
    };
    SlotHeap& heap = SlotHeap::Objects();
    if (!heap.HasSlots()) GTEST_SKIP() << "sanitized builds keep objects on the general heap";
    const std::size_t before = heap.InUse(sizeof(Larger));
    std::unique_ptr<Base> made(new Larger());
    EXPECT_EQ(heap.InUse(sizeof(Larger)), before + 1);
    made.reset();
    EXPECT_EQ(heap.InUse(sizeof(Larger)), before);
}
