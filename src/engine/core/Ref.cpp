/*
 * Hands out, invalidates and recycles the slots behind weak handles, raising a slot's generation
 * when its object goes so that old handles no longer match after reuse.
 */
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

struct RefSlots::Table {
    std::vector<Entry> entries = std::vector<Entry>(1); // slot 0 stays empty
    std::vector<uint32_t> free;
};

RefSlots::Table& RefSlots::Slots() {
    // Never freed: handles held by statics may still be read while the process exits.
    static Table* table = [] {
        auto* t = new Table();
        s_Entries = t->entries.data();
        s_Count = static_cast<uint32_t>(t->entries.size());
        return t;
    }();
    return *table;
}

uint32_t RefSlots::Acquire(Object* obj, uint32_t& generation) {
    Table& t = Slots();
    uint32_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.entries.size());
        t.entries.emplace_back();
        // Growing may move the entries, so the pointer Resolve reads through must be refreshed.
        s_Entries = t.entries.data();
        s_Count = static_cast<uint32_t>(t.entries.size());
    }
    Entry& e = t.entries[slot];
    e.object = obj;
    e.taken = true;
    generation = e.generation;
    return slot;
}

void RefSlots::Invalidate(uint32_t slot) {
    Table& t = Slots();
    if (slot == 0 || slot >= t.entries.size()) return;
    Entry& e = t.entries[slot];
    // Invalidate followed by Release raises the generation once: a handle {5, 1} stays null when
    // slot 5 returns with generation 2.
    if (e.object) {
        e.object = nullptr;
        ++e.generation;
        if (e.generation == 0) e.generation = 1;
    }
}

void RefSlots::Release(uint32_t slot) {
    Table& t = Slots();
    // Without the taken check a second release would list the slot twice and give two objects the
    // same one.
    if (slot == 0 || slot >= t.entries.size() || !t.entries[slot].taken) return;
    Invalidate(slot);
    t.entries[slot].taken = false;
    t.free.push_back(slot);
}

} // namespace engine
