#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

struct SlotEntry {
    Object* object = nullptr;
    uint32_t generation = 1;
    bool taken = false;
};

struct SlotTable {
    std::vector<SlotEntry> entries = std::vector<SlotEntry>(1); // slot 0 stays empty
    std::vector<uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

} // namespace

uint32_t RefSlots::Acquire(Object* obj, uint32_t& generation) {
    SlotTable& t = Table();
    uint32_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.entries.size());
        t.entries.emplace_back();
    }
    SlotEntry& e = t.entries[slot];
    e.object = obj;
    e.taken = true;
    generation = e.generation;
    return slot;
}

void RefSlots::Invalidate(uint32_t slot) {
    SlotTable& t = Table();
    if (slot == 0 || slot >= t.entries.size()) return;
    SlotEntry& e = t.entries[slot];
    if (e.object) {
        e.object = nullptr;
        ++e.generation;
        if (e.generation == 0) e.generation = 1;
    }
}

void RefSlots::Release(uint32_t slot) {
    SlotTable& t = Table();
    if (slot == 0 || slot >= t.entries.size() || !t.entries[slot].taken) return;
    Invalidate(slot);
    t.entries[slot].taken = false;
    t.free.push_back(slot);
}

Object* RefSlots::Resolve(uint32_t slot, uint32_t generation) {
    if (slot == 0) return nullptr;
    SlotTable& t = Table();
    if (slot >= t.entries.size()) return nullptr;
    const SlotEntry& e = t.entries[slot];
    return e.generation == generation ? e.object : nullptr;
}

} // namespace engine
