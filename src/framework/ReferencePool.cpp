/*
 * Stores released objects by concrete class and hands them out again, with one mutex guarding the
 * shared lists. Acquire asks TakeFree first and reports a newly made object through NoteCreated;
 * Release puts objects back. Code belonging to the pooled objects, such as Clear and destructors,
 * runs with the mutex unlocked, because it may call the pool again and std::mutex is not
 * recursive.
 */
#include "framework/ReferencePool.h"

#include <map>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/FrameworkError.h"

namespace fw {
namespace {

// The vector owns the objects and the set mirrors it, so both must change together under the lock.
struct TypePool {
    std::vector<std::unique_ptr<IReference>> free;
    std::unordered_set<const IReference*> members; // the objects in `free`, for the double-release check
    size_t made = 0;
};

struct Pools {
    std::mutex mutex;
    std::map<std::type_index, TypePool> byType;
};

// A function-local static is built on first use, so the pools work even when called during the
// initialization of other globals.
Pools& GetPools() {
    static Pools pools;
    return pools;
}

} // namespace

IReference* ReferencePool::TakeFree(std::type_index type) {
    Pools& pools = GetPools();
    std::lock_guard lock(pools.mutex);
    auto it = pools.byType.find(type);
    if (it == pools.byType.end() || it->second.free.empty()) return nullptr;
    // Takes the most recently released object and gives up ownership; the caller now holds a raw
    // pointer.
    IReference* reference = it->second.free.back().release();
    it->second.free.pop_back();
    it->second.members.erase(reference);
    return reference;
}

void ReferencePool::NoteCreated(std::type_index type) {
    Pools& pools = GetPools();
    std::lock_guard lock(pools.mutex);
    ++pools.byType[type].made;
}

void ReferencePool::Release(IReference* reference) {
    if (reference == nullptr) throw FrameworkError("Cannot release a null reference.");
    Pools& pools = GetPools();
    // The dynamic type: an event released through a base pointer returns to the list its own class
    // is acquired from.
    std::type_index type = typeid(*reference);
    {
        std::lock_guard lock(pools.mutex);
        TypePool& pool = pools.byType[type];
        if (pool.members.count(reference) != 0)
            throw FrameworkError("This object is already back in the reference pool.");
    }
    reference->Clear();
    std::lock_guard lock(pools.mutex);
    TypePool& pool = pools.byType[type];
    pool.members.insert(reference);
    pool.free.emplace_back(reference);
}

size_t ReferencePool::FreeCount(std::type_index type) {
    Pools& pools = GetPools();
    std::lock_guard lock(pools.mutex);
    // Uses find, as indexing would add an empty entry for a class that was merely asked about.
    auto it = pools.byType.find(type);
    return it == pools.byType.end() ? 0 : it->second.free.size();
}

size_t ReferencePool::MadeCount(std::type_index type) {
    Pools& pools = GetPools();
    std::lock_guard lock(pools.mutex);
    auto it = pools.byType.find(type);
    return it == pools.byType.end() ? 0 : it->second.made;
}

void ReferencePool::ClearAll() {
    std::vector<std::unique_ptr<IReference>> doomed;
    Pools& pools = GetPools();
    {
        std::lock_guard lock(pools.mutex);
        // The made counts stay, so CreatedCount still includes objects freed here.
        for (auto& [type, pool] : pools.byType) {
            for (auto& reference : pool.free)
                doomed.push_back(std::move(reference));
            pool.free.clear();
            pool.members.clear();
        }
    }
    // Destructors run outside the lock: a destructor may release objects of its own.
}

} // namespace fw
