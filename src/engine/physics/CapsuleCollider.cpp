/*
 * Builds a world capsule, given as two segment end points and a radius, from a local centre,
 * radius, height and axis. Setters clamp or refuse bad values, while Load throws on them.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/ContentJson.h"
#include "engine/Transform.h"
#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
    m_Center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    // NaN fails the comparison and becomes 0, like a negative radius.
    m_Radius = radius > 0.f ? radius : 0.f;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_Height = height > 0.f ? height : 0.f;
    ShapeChanged();
}

void CapsuleCollider::SetAxis(int axis) {
    if (axis < 0 || axis > 2) {
        Logger::Write(LogLevel::Error,
                      "CapsuleCollider.SetAxis: axis must be 0, 1 or 2, not " + std::to_string(axis));
        return;
    }
    m_Axis = axis;
    ShapeChanged();
}

WorldShape CapsuleCollider::Shape() const {
    const Transform& t = GetTransform();
    Vector3 s = t.LossyScale();
    float along = std::fabs(s[m_Axis]);
    // Adding 1 and 2 modulo 3 picks the other two axes: for axis 1 they are 2 and 0.
    float across = std::max(std::fabs(s[(m_Axis + 1) % 3]), std::fabs(s[(m_Axis + 2) % 3]));
    float radius = m_Radius * across;
    // Half the segment between the cap centres. Radius 0.5 and height 2 at scale 1 give 1 - 0.5 =
    // 0.5; doubling only the cross scale gives 1 - 1 = 0.
    float half = std::max(0.f, m_Height * along * 0.5f - radius);
    Vector3 dir;
    dir[m_Axis] = 1.f;
    Vector3 c = t.TransformPoint(m_Center);
    Vector3 d = t.Rotation() * dir * half;
    return WorldShape::Capsule(c - d, c + d, radius);
}

void CapsuleCollider::Load(const nlohmann::json& fields) {
    Collider::Load(fields);
    content::ReadIf(fields, "center", m_Center, content::ReadVector3);
    content::ReadIf(fields, "radius", m_Radius, content::ReadFloat);
    content::ReadIf(fields, "height", m_Height, content::ReadFloat);
    content::ReadIf(fields, "axis", m_Axis, content::ReadInt);
    if (!(m_Radius >= 0.f)) throw std::runtime_error("'radius' must not be negative");
    if (!(m_Height >= 0.f)) throw std::runtime_error("'height' must not be negative");
    // Shape indexes vectors with the axis, so the range must hold before it runs.
    if (m_Axis < 0 || m_Axis > 2) throw std::runtime_error("'axis' must be 0, 1 or 2");
}

} // namespace engine
