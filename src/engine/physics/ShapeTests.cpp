/*
 * Answers overlap, nearest-point, ray and moving-sphere queries on spheres, boxes and capsules
 * given in world space. Boxes are handled by moving the query into the box's own axes, capsules as
 * a segment with a radius. Overlap compares squared distances against squared radii, except for
 * two boxes, which use separating axes. Raycast solves each shape directly, whereas SphereCast
 * searches numerically on top of Distance, so it depends on ClosestPoint being right for each
 * shape kind. The functions keep no state, and the casts write their output parameters only when
 * they return true.
 */
#include "engine/physics/ShapeTests.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kTiny = 1e-12f;

// Gives p relative to the box center along the box axes. Rotation keeps lengths, so distances
// measured there hold in world space as well.
Vector3 ToBoxLocal(const WorldShape& box, const Vector3& p) {
    return Quaternion::Inverse(box.rotation) * (p - box.center);
}

// Sums the squared overshoot per axis; an axis on which p lies within the extents adds nothing, so
// a point inside gives 0.
float SqrDistancePointAabb(const Vector3& p, const Vector3& e) {
    float d = 0.f;
    for (int i = 0; i < 3; ++i) {
        float v = p[i];
        if (v < -e[i])
            d += (v + e[i]) * (v + e[i]);
        else if (v > e[i])
            d += (v - e[i]) * (v - e[i]);
    }
    return d;
}

// Solves t*t + 2*b*t + cc = 0 for the nearer root, which needs d to be of unit length. For radius
// 1 at the origin and a ray from (0,0,-5) along +z, b is -5, cc is 24 and disc is 1, so the hit is
// at 4 with normal (0,0,-1).
bool RaySphere(const Vector3& c, float r, const Vector3& o, const Vector3& d, float maxDistance, float& t,
               Vector3& normal) {
    Vector3 m = o - c;
    float b = Vector3::Dot(m, d);
    float cc = Vector3::Dot(m, m) - r * r;
    if (cc < 0.f) return false; // starts inside
    if (b > 0.f) return false;  // points away
    float disc = b * b - cc;
    if (disc < 0.f) return false;
    float hit = -b - std::sqrt(disc);
    // Rounding can push the root of a ray starting on the surface slightly below 0.
    if (hit < 0.f) hit = 0.f;
    if (hit > maxDistance) return false;
    t = hit;
    normal = (o + d * hit - c).Normalized();
    return true;
}

} // namespace

Vector3 ShapeTests::ClosestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float len2 = Vector3::Dot(ab, ab);
    // A segment shrunk to a point would divide by zero below.
    if (len2 <= kTiny) return a;
    float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

// Finds the closest parameters s and t on the two segments, each in 0..1, treating a segment of
// almost no length as a point. It solves for s on the unbounded second line, derives t, and if t
// leaves its range, clamps it and solves s again for that end point.
float ShapeTests::SqrDistanceSegmentSegment(const Vector3& p0, const Vector3& p1, const Vector3& q0,
                                            const Vector3& q1) {
    Vector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0.f, t = 0.f;
    if (a <= kTiny && e <= kTiny) return Vector3::Dot(r, r);
    if (a <= kTiny) {
        t = Mathf::Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = Mathf::Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments have no single nearest pair, so s can start at 0; t and the
            // clamping below still find a nearest one.
            s = denom > kTiny ? Mathf::Clamp01((b * f - c * e) / denom) : 0.f;
            t = (b * s + f) / e;
            if (t < 0.f) {
                t = 0.f;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.f) {
                t = 1.f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    Vector3 c1 = p0 + d1 * s, c2 = q0 + d2 * t;
    return (c1 - c2).SqrMagnitude();
}

float ShapeTests::SqrDistancePointBox(const Vector3& p, const WorldShape& box) {
    return SqrDistancePointAabb(ToBoxLocal(box, p), box.halfExtents);
}

float ShapeTests::SqrDistanceSegmentBox(const Vector3& a, const Vector3& b, const WorldShape& box) {
    // The squared distance to a convex set is convex along the segment: a golden-section search
    // finds its minimum.
    Vector3 la = ToBoxLocal(box, a), lb = ToBoxLocal(box, b);
    const Vector3& e = box.halfExtents;
    auto f = [&](float t) { return SqrDistancePointAabb(la + (lb - la) * t, e); };
    // The search below samples only inside the interval, so a minimum at either end has to be
    // measured separately.
    float best = std::min(f(0.f), f(1.f));
    if (best <= 0.f) return 0.f;
    const float g = 0.618033988f;
    float lo = 0.f, hi = 1.f;
    // Because g * g equals 1 - g, one of the two inner samples lands where the next, smaller
    // interval needs it. Each round therefore costs one new evaluation and keeps 0.618 of the
    // interval.
    float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 48; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = f(x2);
        }
    }
    return std::min({best, f1, f2});
}

Vector3 ShapeTests::ClosestPoint(const WorldShape& shape, const Vector3& p) {
    switch (shape.kind) {
    case ShapeKind::Sphere: {
        Vector3 d = p - shape.center;
        float len = d.Magnitude();
        // A point inside is its own nearest point. With a radius of 0 or more, this test also
        // keeps len above 0 in the division.
        return len <= shape.radius ? p : shape.center + d * (shape.radius / len);
    }
    case ShapeKind::Capsule: {
        Vector3 s = ClosestPointOnSegment(p, shape.p0, shape.p1);
        Vector3 d = p - s;
        float len = d.Magnitude();
        return len <= shape.radius ? p : s + d * (shape.radius / len);
    }
    case ShapeKind::Box: {
        // Clamping each local coordinate to the extents leaves an inside point unchanged and moves
        // an outside one to the surface. With extents of 1, local (3,0.5,-2) becomes (1,0.5,-1).
        Vector3 local = ToBoxLocal(shape, p);
        const Vector3& e = shape.halfExtents;
        Vector3 clamped(Mathf::Clamp(local.x, -e.x, e.x), Mathf::Clamp(local.y, -e.y, e.y),
                        Mathf::Clamp(local.z, -e.z, e.z));
        return shape.center + shape.rotation * clamped;
    }
    }
    return p;
}

float ShapeTests::Distance(const WorldShape& shape, const Vector3& p) {
    return (ClosestPoint(shape, p) - p).Magnitude();
}

// For a shape of radius 1 at the origin and a moving sphere of radius 0.5 starting at (-5,0,0)
// along +x, the gap starts at 3.5, so distance is 3.5, point (-1,0,0) and normal (-1,0,0).
bool ShapeTests::SphereCast(const WorldShape& shape, const Vector3& origin, float radius,
                            const Vector3& direction, float maxDistance, float& distance, Vector3& point,
                            Vector3& normal) {
    // The gap between the moving sphere and the shape is convex along the path: find its lowest
    // point, then the first place before it where the gap closes.
    auto gap = [&](float t) { return Distance(shape, origin + direction * t) - radius; };
    if (gap(0.f) <= 0.f) return false;
    // An infinite bracket would turn the sample positions into NaN, so an unbounded cast is
    // searched up to 1e6.
    float length = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    const float g = 0.618033988f;
    float lo = 0.f, hi = length;
    float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    float f1 = gap(x1), f2 = gap(x2);
    // Stops at the first sample that touches; the true minimum isn't needed, since any touching
    // place bounds the bisection from above.
    for (int i = 0; i < 80 && f1 > 0.f && f2 > 0.f; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = gap(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = gap(x2);
        }
    }
    float touch;
    if (f1 <= 0.f)
        touch = x1;
    else if (f2 <= 0.f)
        touch = x2;
    else if (gap(length) <= 0.f)
        touch = length;
    else
        return false;
    // The gap is positive at 0 and convex, so it closes just once before touch, and halving closes
    // in on that place. Taking b as the result keeps the side where the sphere touches.
    float a = 0.f, b = touch; // gap(a) > 0 >= gap(b)
    for (int i = 0; i < 60; ++i) {
        float m = (a + b) * 0.5f;
        if (gap(m) <= 0.f)
            b = m;
        else
            a = m;
    }
    distance = b;
    Vector3 center = origin + direction * b;
    point = ClosestPoint(shape, center);
    normal = (center - point).Normalized();
    return true;
}

// Separating-axis test: two boxes are apart exactly when their projections are disjoint on one of
// 15 axes, namely three face normals of each box and nine cross products of their edges.
bool ShapeTests::BoxBox(const WorldShape& a, const WorldShape& b) {
    Vector3 A[3] = {a.rotation * Vector3(1.f, 0.f, 0.f), a.rotation * Vector3(0.f, 1.f, 0.f),
                    a.rotation * Vector3(0.f, 0.f, 1.f)};
    Vector3 B[3] = {b.rotation * Vector3(1.f, 0.f, 0.f), b.rotation * Vector3(0.f, 1.f, 0.f),
                    b.rotation * Vector3(0.f, 0.f, 1.f)};
    Vector3 T = b.center - a.center;
    auto separated = [&](const Vector3& L) {
        if (L.SqrMagnitude() < 1e-8f) return false; // parallel edges: covered by the face axes
        float ra = 0.f, rb = 0.f;
        for (int i = 0; i < 3; ++i) {
            ra += std::fabs(Vector3::Dot(A[i], L)) * a.halfExtents[i];
            rb += std::fabs(Vector3::Dot(B[i], L)) * b.halfExtents[i];
        }
        // L needn't be unit length, as both sides scale with it. The small slack keeps rounding
        // from separating touching boxes: two cubes with half extents 1 and centers 2 apart
        // compare 2 with 2 and overlap.
        return std::fabs(Vector3::Dot(T, L)) > ra + rb + 1e-6f * (ra + rb);
    };
    for (int i = 0; i < 3; ++i)
        if (separated(A[i]) || separated(B[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::Cross(A[i], B[j]))) return false;
    return true;
}

bool ShapeTests::Overlap(const WorldShape& a, const WorldShape& b) {
    // Ordering the pair halves the cases. The branches below rely on the enum order Sphere, Box,
    // Capsule; reordering it would send pairs to the wrong test.
    if (a.kind > b.kind) return Overlap(b, a);
    using K = ShapeKind;
    if (a.kind == K::Sphere) {
        float r = a.radius;
        switch (b.kind) {
        case K::Sphere: {
            float rr = r + b.radius;
            return (a.center - b.center).SqrMagnitude() <= rr * rr;
        }
        case K::Box:
            return SqrDistancePointBox(a.center, b) <= r * r;
        case K::Capsule: {
            float rr = r + b.radius;
            return (ClosestPointOnSegment(a.center, b.p0, b.p1) - a.center).SqrMagnitude() <= rr * rr;
        }
        }
    }
    if (a.kind == K::Box) {
        if (b.kind == K::Box) return BoxBox(a, b);
        return SqrDistanceSegmentBox(b.p0, b.p1, a) <= b.radius * b.radius;
    }
    float rr = a.radius + b.radius;
    return SqrDistanceSegmentSegment(a.p0, a.p1, b.p0, b.p1) <= rr * rr;
}

bool ShapeTests::Raycast(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                         float maxDistance, float& distance, Vector3& normal) {
    switch (shape.kind) {
    case ShapeKind::Sphere:
        return RaySphere(shape.center, shape.radius, origin, direction, maxDistance, distance, normal);
    case ShapeKind::Box: {
        Quaternion inv = Quaternion::Inverse(shape.rotation);
        Vector3 o = inv * (origin - shape.center), d = inv * direction;
        const Vector3& e = shape.halfExtents;
        // The strict comparison lets a ray that starts on a face and heads inward hit at distance
        // 0.
        if (std::fabs(o.x) < e.x && std::fabs(o.y) < e.y && std::fabs(o.z) < e.z) return false;
        // Slab method: the ray is inside the box where its intervals for the three axes overlap.
        // The latest entry is the hit, and its axis gives the normal. With extents 1, a ray from
        // (-5,0,0) along +x enters at 4, leaves at 6 and gets normal (-1,0,0).
        float tMin = -Mathf::Infinity, tMax = Mathf::Infinity;
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to this pair of faces never crosses them: it misses if it starts
            // outside them, otherwise the axis sets no limit.
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < -e[i] || o[i] > e[i]) return false;
                continue;
            }
            float t1 = (-e[i] - o[i]) / d[i], t2 = (e[i] - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            if (t1 > tMin) {
                tMin = t1;
                axis = i;
            }
            tMax = std::min(tMax, t2);
            if (tMin > tMax) return false;
        }
        // A negative entry means the box lies behind the ray or the ray leaves from a face.
        if (axis < 0 || tMin < 0.f || tMin > maxDistance) return false;
        Vector3 n;
        n[axis] = d[axis] > 0.f ? -1.f : 1.f;
        distance = tMin;
        normal = shape.rotation * n;
        return true;
    }
    case ShapeKind::Capsule: {
        float r = shape.radius;
        if ((ClosestPointOnSegment(origin, shape.p0, shape.p1) - origin).SqrMagnitude() < r * r) return false;
        bool any = false;
        // Shrinks with each hit, so the end spheres and the side compete and the nearest entry
        // wins.
        float best = maxDistance;
        Vector3 bestNormal;
        float t;
        Vector3 n;
        if (RaySphere(shape.p0, r, origin, direction, best, t, n) && t <= best) {
            best = t, bestNormal = n, any = true;
        }
        if (RaySphere(shape.p1, r, origin, direction, best, t, n) && t <= best) {
            best = t, bestNormal = n, any = true;
        }
        Vector3 axisVec = shape.p1 - shape.p0;
        float len = axisVec.Magnitude();
        if (len > 1e-6f) {
            Vector3 u = axisVec / len;
            Vector3 m = origin - shape.p0;
            float nu = Vector3::Dot(direction, u), mu = Vector3::Dot(m, u);
            // These are the quadratic's coefficients with the part along the axis taken out, which
            // leaves the distance to the axis line. A ray parallel to the axis makes a about 0 and
            // can enter only through an end sphere.
            float a = Vector3::Dot(direction, direction) - nu * nu;
            float b = Vector3::Dot(m, direction) - mu * nu;
            float c = Vector3::Dot(m, m) - mu * mu - r * r;
            if (a > 1e-12f) {
                float disc = b * b - a * c;
                if (disc >= 0.f) {
                    float hit = (-b - std::sqrt(disc)) / a;
                    float s = mu + hit * nu;
                    // s is the hit's position along the axis. Outside 0..len it lies on the
                    // endless cylinder but not on the capsule, whose ends the spheres above
                    // already cover.
                    if (hit >= 0.f && hit <= best && s >= 0.f && s <= len) {
                        Vector3 p = origin + direction * hit;
                        best = hit;
                        bestNormal = (p - (shape.p0 + u * s)).Normalized();
                        any = true;
                    }
                }
            }
        }
        if (!any) return false;
        distance = best;
        normal = bestNormal;
        return true;
    }
    }
    return false;
}

} // namespace engine
