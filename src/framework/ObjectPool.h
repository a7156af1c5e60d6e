#pragma once
// A pool of objects of one class. Single spawn mode: an object is handed to one user at a time; multi:
// to any number. Unused objects above the capacity are released at the pool's next update, least
// recently used first.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/FrameworkError.h"
#include "framework/PooledObject.h"

namespace fw {

enum class SpawnMode { Single, Multi };

class ObjectPoolBase {
public:
    ObjectPoolBase(std::string name, int capacity, SpawnMode mode)
        : m_Name(std::move(name)), m_Capacity(capacity < 0 ? 0 : capacity), m_Mode(mode) {}
    virtual ~ObjectPoolBase() = default;
    ObjectPoolBase(const ObjectPoolBase&) = delete;
    ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

    const std::string& Name() const { return m_Name; }
    SpawnMode Mode() const { return m_Mode; }
    bool AllowMultiSpawn() const { return m_Mode == SpawnMode::Multi; }
    int Capacity() const { return m_Capacity; }
    // A smaller capacity releases the surplus at the next update.
    void SetCapacity(int capacity) { m_Capacity = capacity < 0 ? 0 : capacity; }
    virtual int Count() const = 0;
    virtual int CanReleaseCount() const = 0;
    // Releases unused objects above the capacity.
    virtual void Release() = 0;
    // Releases every unused object.
    virtual void ReleaseAllUnused() = 0;
    virtual void Update() { Release(); }
    // Releases every object (isShutdown); the pool is empty afterwards.
    virtual void Shutdown() = 0;

protected:
    std::string m_Name;
    int m_Capacity;
    SpawnMode m_Mode;
};

template <class T> class ObjectPool final : public ObjectPoolBase {
    static_assert(std::is_base_of_v<PooledObject, T>, "pooled objects derive from fw::PooledObject");

public:
    using ObjectPoolBase::ObjectPoolBase;
    ~ObjectPool() override { Shutdown(); }

    // Adds an object; spawned when the caller already uses it. An object or target already in the pool
    // throws.
    T* Register(std::unique_ptr<T> object, bool spawned) {
        if (!object) throw FrameworkError("Object pool '" + m_Name + "': object is invalid.");
        if (object->Target() != nullptr && Find(object->Target()) != nullptr) {
            throw FrameworkError("Object pool '" + m_Name + "': target is already registered.");
        }
        T* raw = object.get();
        m_Slots.push_back(Slot{std::move(object), spawned ? 1 : 0, ++m_UseSerial});
        if (spawned) raw->OnSpawn();
        return raw;
    }

    bool CanSpawn(std::string_view name = {}) const { return FindSpawnable(name) != nullptr; }
    // A free object of that name (any name when empty), or null. OnSpawn runs on it.
    T* Spawn(std::string_view name = {}) {
        Slot* slot = FindSpawnable(name);
        if (slot == nullptr) return nullptr;
        ++slot->spawnCount;
        slot->lastUse = ++m_UseSerial;
        slot->object->OnSpawn();
        return slot->object.get();
    }
    // Takes an object back (OnUnspawn). An object that is not in the pool or not spawned throws.
    void Unspawn(T* object) {
        Slot* slot = FindSlot(object);
        if (slot == nullptr) throw FrameworkError("Object pool '" + m_Name + "': can not find the object.");
        UnspawnSlot(*slot);
    }
    void Unspawn(const void* target) {
        Slot* slot = Find(target);
        if (slot == nullptr) throw FrameworkError("Object pool '" + m_Name + "': can not find the target.");
        UnspawnSlot(*slot);
    }
    bool IsSpawned(const T* object) const {
        const Slot* slot = const_cast<ObjectPool*>(this)->FindSlot(object);
        return slot && slot->spawnCount > 0;
    }

    int Count() const override { return static_cast<int>(m_Slots.size()); }
    int CanReleaseCount() const override {
        return static_cast<int>(
            std::count_if(m_Slots.begin(), m_Slots.end(), [](const Slot& s) { return Releasable(s); }));
    }
    void Release() override { ReleaseUnused(Count() - m_Capacity); }
    void ReleaseAllUnused() override { ReleaseUnused(Count()); }
    void Shutdown() override {
        std::vector<Slot> slots;
        slots.swap(m_Slots);
        for (Slot& slot : slots)
            slot.object->Release(true);
    }

private:
    struct Slot {
        std::unique_ptr<T> object;
        int spawnCount;
        uint64_t lastUse;
    };
    static bool Releasable(const Slot& s) { return s.spawnCount == 0 && !s.object->Locked(); }

    Slot* FindSlot(const T* object) {
        for (Slot& s : m_Slots) {
            if (s.object.get() == object) return &s;
        }
        return nullptr;
    }
    Slot* Find(const void* target) {
        for (Slot& s : m_Slots) {
            if (s.object->Target() == target) return &s;
        }
        return nullptr;
    }
    Slot* FindSpawnable(std::string_view name) const {
        for (const Slot& s : m_Slots) {
            if (!name.empty() && s.object->Name() != name) continue;
            if (AllowMultiSpawn() || s.spawnCount == 0) return const_cast<Slot*>(&s);
        }
        return nullptr;
    }
    void UnspawnSlot(Slot& slot) {
        if (slot.spawnCount <= 0)
            throw FrameworkError("Object pool '" + m_Name + "': the object is not spawned.");
        --slot.spawnCount;
        slot.lastUse = ++m_UseSerial;
        slot.object->OnUnspawn();
    }
    void ReleaseUnused(int count) {
        while (count-- > 0) {
            auto best = m_Slots.end();
            for (auto it = m_Slots.begin(); it != m_Slots.end(); ++it) {
                if (!Releasable(*it)) continue;
                if (best == m_Slots.end() || it->object->Priority() < best->object->Priority() ||
                    (it->object->Priority() == best->object->Priority() && it->lastUse < best->lastUse)) {
                    best = it;
                }
            }
            if (best == m_Slots.end()) return;
            std::unique_ptr<T> object = std::move(best->object);
            m_Slots.erase(best);
            object->Release(false);
        }
    }

    std::vector<Slot> m_Slots;
    uint64_t m_UseSerial = 0;
};

} // namespace fw
