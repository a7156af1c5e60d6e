#pragma once
// Position, rotation and scale of a game object, and its place in the object tree.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Math.h"

namespace engine {

enum class Space { Self, World };

// Told when the world pose of a transform it watches changes after the transform's world-pose stamp was
// read: the tag given with the watch says which of the watcher's records follow that transform.
class PoseWatcher {
public:
    virtual void WorldPoseChanged(int tag) = 0;

protected:
    ~PoseWatcher() = default;
};

class Transform : public Component {
public:
    ~Transform() override;

    // ---- Local values (relative to the parent) ----
    const Vector3& LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& euler);
    const Vector3& LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const Vector3& s);

    // ---- World values ----
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& euler);
    // The world scale, as the product of the scales up the tree (exact without rotation).
    Vector3 LossyScale() const;
    Vector3 WorldScale() const { return LossyScale(); }
    // A number that stays the same as long as the world pose does: it changes with any change of the
    // local pose here or above and with any change of parent (never back to an earlier number), so a
    // value derived from the world pose can be kept with it and reused while the numbers agree.
    uint64_t WorldPoseStamp() const;
    // One watcher at most, told with its tag of every change of the world pose made after the stamp was
    // read (so once between two reads of the stamp); null stops the watch.
    void SetPoseWatcher(PoseWatcher* watcher, int tag) {
        m_Watcher = watcher;
        m_WatchTag = tag;
    }
    PoseWatcher* Watcher() const { return m_Watcher; }
    int WatchTag() const { return m_WatchTag; }
    // Asks for the memory that Position() reads here (the local position, what is remembered and the
    // parent link) ahead of the call: a loop over many objects calls it a few objects ahead.
    void PrefetchPosition() const {
        __builtin_prefetch(&m_LocalPosition);
        __builtin_prefetch(&m_Known);
        __builtin_prefetch(&m_WorldPosition);
        __builtin_prefetch(&m_Parent);
    }

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    // Turns the object so that Forward() points along dir.
    void SetForward(const Vector3& dir);

    // ---- Tree ----
    Transform* Parent() const { return m_Parent; }
    // keepWorld keeps the world pose; otherwise the local values stay as they are. A null parent
    // makes the object a root of its scene. Setting a descendant as parent is refused (logged).
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Transform* Child(int index) const;
    const std::vector<Transform*>& Children() const { return m_Children; }
    // "a/b/c": each step a direct child by name, inactive ones included; null when not found.
    Transform* FindPath(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* Root();
    bool IsChildOf(const Transform& ancestor) const;
    // The slash path from the root ("Root/Group1/Point_0").
    std::string Path() const;

    // ---- Motion ----
    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& up = Vector3(0.f, 1.f, 0.f));
    void LookAt(const Transform& target, const Vector3& up = Vector3(0.f, 1.f, 0.f));

    // ---- Conversions ----
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const; // rotation only
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const; // rotation and scale
    Vector3 PointToWorld(const Vector3& p) const { return TransformPoint(p); }
    Vector3 PointToLocal(const Vector3& p) const { return InverseTransformPoint(p); }
    Vector3 DirectionToWorld(const Vector3& d) const { return TransformDirection(d); }
    Vector3 DirectionToLocal(const Vector3& d) const { return InverseTransformDirection(d); }
    Matrix4x4 LocalToWorld() const;
    Matrix4x4 WorldToLocal() const;

    // Transform is not cloned on its own: Instantiate copies the pose with the object.
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    friend class GameObject;
    friend class World;

    Transform() = default;
    void CopyPoseFrom(const Transform& other);
    // No rotation and a scale of one: a point is only moved by the local position.
    bool OnlyOffsets() const;
    // Every change of the local values ends here: it keeps OnlyOffsets() at hand for points passing up
    // and drops the remembered world values here and below.
    void PoseChanged() {
        m_OnlyOffsets = OnlyOffsets();
        ForgetWorld();
    }
    void DetachFromParent();

    // The world values are remembered once computed, each by the same formula as without the memory,
    // so a remembered value is the exact one. Any change of a local pose or a parent forgets them in
    // the subtree below it; m_KnownBelow says whether any object below remembers one, so a change
    // under which nothing is remembered stops at once.
    enum WorldValue : unsigned char {
        kWorldPosition = 1,
        kWorldRotation = 2,
        kWorldScale = 4,
        kWorldStamp = 8
    };
    void Remember(WorldValue value) const {
        m_Known |= value;
        for (const Transform* t = m_Parent; t && !t->m_KnownBelow; t = t->m_Parent)
            t->m_KnownBelow = true;
    }
    void ForgetWorld();

    Vector3 m_LocalPosition{0.f, 0.f, 0.f};
    Quaternion m_LocalRotation = Quaternion::Identity();
    Vector3 m_LocalScale{1.f, 1.f, 1.f};
    bool m_OnlyOffsets = true;         // OnlyOffsets() of the values above
    mutable unsigned char m_Known = 0; // the WorldValue bits remembered here
    mutable bool m_KnownBelow = false;
    int m_WatchTag = -1; // here, beside the flags, where it leaves no gap
    mutable Vector3 m_WorldPosition;
    mutable Quaternion m_WorldRotation;
    mutable Vector3 m_WorldScale;
    mutable uint64_t m_WorldStamp = 0;
    PoseWatcher* m_Watcher = nullptr; // told of a change once the stamp was read
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
};

} // namespace engine
