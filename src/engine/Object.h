#pragma once
// The base of everything that lives in the world: game objects and their components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SlotHeap.h"

namespace engine {

class World;
class GameObject;
class Transform;
struct Vector3;
struct Quaternion;

// Every object lives on the objects' heap, beside the others of its size.
class Object : public OnObjectHeap {
public:
    virtual ~Object();

    const std::string& Name() const { return m_Name ? m_Name->text : NoName(); }
    virtual void SetName(std::string name);
    // Unique within its world, growing in creation order.
    int InstanceId() const { return m_InstanceId; }

    // Marks obj destroyed at once (every Ref to it reads null); OnDisable/OnDestroy run and the
    // memory is freed in the cleanup phase of this frame. With a delay (scaled seconds) the mark
    // comes later. Destroying a game object destroys its children and components.
    static void Destroy(Object* obj, float delay = 0.f);
    // Runs OnDisable/OnDestroy now; the memory is still freed at cleanup, so pointers held by the
    // current caller stay valid until the frame ends.
    static void DestroyNow(Object* obj);
    // World::Instantiate on the source's world.
    static GameObject& Instantiate(const GameObject& source, Transform* parent = nullptr,
                                   bool keepWorld = false);
    static GameObject& Instantiate(const GameObject& source, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    // World::KeepAcrossSceneLoads on the object's world.
    static void KeepAcrossSceneLoads(GameObject& go);

    bool IsDestroyed() const { return m_Destroyed; }
    World* GetWorld() const { return m_World; }

    uint32_t RefSlot() const { return m_RefSlot; }
    uint32_t RefGeneration() const { return m_RefGeneration; }

protected:
    Object() = default;
    // A copy is a new object: it keeps the name only and gets its identity when added to a world.
    Object(const Object& other) : m_Name(other.m_Name ? std::make_unique<NameBox>(*other.m_Name) : nullptr) {}
    Object& operator=(const Object&) = delete;

private:
    friend class World;
    friend class GameObject;

    void Register(World* world, int instanceId);
    void MarkDestroyedFlag();

    static const std::string& NoName();

    // Only a named object holds a name (most components never take one), beside the objects.
    struct NameBox : OnObjectHeap {
        std::string text;
    };
    std::unique_ptr<NameBox> m_Name;
    World* m_World = nullptr;
    int m_InstanceId = 0;
    uint32_t m_RefSlot = 0;
    uint32_t m_RefGeneration = 0;
    bool m_Destroyed = false;
};

} // namespace engine
