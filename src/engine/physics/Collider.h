#pragma once
// The base of the physics colliders. A collider takes part in queries and triggers while it is
// enabled, on an active object and not destroyed. Its world shape follows its transform on every
// test; the physics keeps it with the transform's world-pose stamp and makes it again once the stamp
// or the authored shape changes. The broad phase keeps a slightly enlarged copy of its bounds (see
// Physics).
//
// Authored fields shared by every collider: "isTrigger" (false), "enabled" (true).
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Physics;
class RigidBody;

// Whether a query sees trigger colliders.
enum class TriggerMode { Collide, Ignore };

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);

    // The rigid body on this object or the nearest parent, or null.
    RigidBody* Body() const;

    // The shape in world space as the transform stands now.
    virtual WorldShape Shape() const = 0;
    Bounds WorldBounds() const { return Shape().AxisBounds(); }

    // What queries and triggers see: enabled, on an active object, not destroyed.
    bool IsLive() const { return IsActiveAndEnabled(); }

    void Load(const nlohmann::json& fields) override;

protected:
    Collider() = default;
    // A copy keeps the authored values only; it joins the physics when it is enabled.
    Collider(const Collider& other) : Behaviour(other), m_IsTrigger(other.m_IsTrigger) {}

    void OnEnable() override;
    void OnDisable() override;
    // Tells the broad phase that the shape changed without the transform moving.
    void ShapeChanged();

private:
    friend class Physics;

    bool m_IsTrigger = false;
    uint32_t m_ShapeEdits = 0;    // changes of the authored shape (setters and loads)
    Physics* m_Physics = nullptr; // set while registered
    int m_Slot = -1;
};

} // namespace engine
