/*
 * Builds an oriented world box from a local centre and full size, and the setters call
 * ShapeChanged so that a registered collider is refiled at once.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <stdexcept>

#include "engine/ContentJson.h"
#include "engine/Transform.h"

namespace engine {

namespace {
Vector3 Abs(const Vector3& v) {
    return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}
} // namespace

void BoxCollider::SetCenter(const Vector3& center) {
    m_Center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    m_Size = Abs(size);
    ShapeChanged();
}

WorldShape BoxCollider::Shape() const {
    const Transform& t = GetTransform();
    // The magnitude of the scale keeps mirrored objects valid: size (2, 1, 1) under scale (-3, 1,
    // 1) gives half extents (3, 0.5, 0.5).
    Vector3 half = Vector3::Scale(m_Size * 0.5f, Abs(t.LossyScale()));
    return WorldShape::Box(t.TransformPoint(m_Center), half, t.Rotation());
}

void BoxCollider::Load(const nlohmann::json& fields) {
    Collider::Load(fields);
    content::ReadIf(fields, "center", m_Center, content::ReadVector3);
    content::ReadIf(fields, "size", m_Size, content::ReadVector3);
    // Unlike SetSize, loading refuses negative sizes; the negated test also catches NaN.
    if (!(m_Size.x >= 0.f && m_Size.y >= 0.f && m_Size.z >= 0.f))
        throw std::runtime_error("'size' must not have negative components");
}

} // namespace engine
