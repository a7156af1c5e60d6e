#pragma once
// A collider's shape placed in the world: a sphere, an oriented box or a capsule (a segment with a
// radius). Colliders build one from their authored values and their transform for every test.
#include "engine/math/Math.h"

namespace engine {

enum class ShapeKind { Sphere, Box, Capsule };

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center;                               // sphere and box centre; capsule midpoint
    float radius = 0.f;                           // sphere and capsule
    Vector3 halfExtents;                          // box, along its own axes
    Quaternion rotation = Quaternion::Identity(); // box
    Vector3 p0, p1;                               // capsule segment ends (equal for a ball)

    static WorldShape Sphere(const Vector3& center, float radius);
    static WorldShape Box(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation);
    static WorldShape Capsule(const Vector3& p0, const Vector3& p1, float radius);

    // The axis-aligned box that holds the shape.
    Bounds AxisBounds() const;
};

} // namespace engine
