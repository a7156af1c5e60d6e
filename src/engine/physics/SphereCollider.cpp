/*
 * Holds a sphere in local space and turns it into a world-space shape on request. The setters call
 * ShapeChanged after storing the new value, whereas Shape computes its result from the current
 * transform on each call and caches nothing.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ContentJson.h"
#include "engine/Transform.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
    m_Center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    // NaN fails the comparison as well and becomes 0.
    m_Radius = radius > 0.f ? radius : 0.f;
    ShapeChanged();
}

WorldShape SphereCollider::Shape() const {
    const Transform& t = GetTransform();
    Vector3 s = t.LossyScale();
    // Absolute values keep a mirrored scale from giving a negative radius: scale (1,-3,2) and
    // radius 0.5 give 1.5.
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return WorldShape::Sphere(t.TransformPoint(m_Center), m_Radius * scale);
}

void SphereCollider::Load(const nlohmann::json& fields) {
    Collider::Load(fields);
    content::ReadIf(fields, "center", m_Center, content::ReadVector3);
    content::ReadIf(fields, "radius", m_Radius, content::ReadFloat);
    // Unlike SetRadius, which turns a negative value into 0, authored data with one is rejected. A
    // radius of 0 is accepted.
    if (!(m_Radius >= 0.f)) throw std::runtime_error("'radius' must not be negative");
}

} // namespace engine
