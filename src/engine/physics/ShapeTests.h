#pragma once
// Exact overlap and ray tests between world shapes.
#include "engine/math/Math.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class ShapeTests {
public:
    // Touching shapes overlap.
    static bool Overlap(const WorldShape& a, const WorldShape& b);

    // The entry distance of the ray (unit direction) into the shape within maxDistance, with the
    // surface normal there. A ray that starts inside the shape does not hit it.
    static bool Raycast(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                        float maxDistance, float& distance, Vector3& normal);

    // The point of the shape (surface or inside) nearest to p, and the distance to it (0 inside).
    static Vector3 ClosestPoint(const WorldShape& shape, const Vector3& p);
    static float Distance(const WorldShape& shape, const Vector3& p);

    // The first distance at which a sphere of radius r moved from origin along direction (unit)
    // touches the shape, within maxDistance. A sphere that touches the shape at its start does not
    // hit it.
    static bool SphereCast(const WorldShape& shape, const Vector3& origin, float radius,
                           const Vector3& direction, float maxDistance, float& distance, Vector3& point,
                           Vector3& normal);

    // Helpers, exposed for tests.
    static Vector3 ClosestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b);
    static float SqrDistanceSegmentSegment(const Vector3& p0, const Vector3& p1, const Vector3& q0,
                                           const Vector3& q1);
    // Squared distance from a point to an oriented box.
    static float SqrDistancePointBox(const Vector3& p, const WorldShape& box);
    static float SqrDistanceSegmentBox(const Vector3& a, const Vector3& b, const WorldShape& box);
    static bool BoxBox(const WorldShape& a, const WorldShape& b);
};

} // namespace engine
