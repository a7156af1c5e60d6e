/*
 * Builds the world-space shapes and computes the axis-aligned bounds around them. Each factory
 * sets the kind and just the fields that kind uses, so readers must check kind before relying on
 * radius, halfExtents, rotation or the end points.
 */
#include "engine/physics/WorldShape.h"

#include <cmath>

namespace engine {

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

WorldShape WorldShape::Box(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    s.halfExtents = halfExtents;
    s.rotation = rotation;
    return s;
}

WorldShape WorldShape::Capsule(const Vector3& p0, const Vector3& p1, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    // Derived from the end points, so changing p0 or p1 later leaves center out of date.
    s.center = (p0 + p1) * 0.5f;
    s.p0 = p0;
    s.p1 = p1;
    s.radius = radius;
    return s;
}

Bounds WorldShape::AxisBounds() const {
    Bounds b;
    switch (kind) {
    case ShapeKind::Sphere:
        b.center = center;
        b.extents = Vector3(radius, radius, radius);
        break;
    case ShapeKind::Box: {
        Vector3 ax = rotation * Vector3(halfExtents.x, 0.f, 0.f);
        Vector3 ay = rotation * Vector3(0.f, halfExtents.y, 0.f);
        Vector3 az = rotation * Vector3(0.f, 0.f, halfExtents.z);
        b.center = center;
        // Each world extent adds up how far the three rotated half axes reach along it, whatever
        // their sign. Half extents (2,1,1) turned 45 degrees about z give about 1.41 + 0.71 = 2.12
        // in x and y, and 1 in z.
        b.extents = Vector3(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                            std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                            std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
        break;
    }
    case ShapeKind::Capsule: {
        // The end points come in no set order, so they are sorted per axis before growing by the
        // radius. Ends at y 3 and y 1 with radius 0.5 span 0.5 to 3.5.
        Vector3 lo = Vector3::Min(p0, p1), hi = Vector3::Max(p0, p1);
        Vector3 r(radius, radius, radius);
        b.SetMinMax(lo - r, hi + r);
        break;
    }
    }
    return b;
}

} // namespace engine
