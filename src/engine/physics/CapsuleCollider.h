#pragma once
// A capsule collider: a cylinder with half-sphere ends along one local axis. Authored: "center"
// ([0,0,0]), "radius" (0.5), "height" (2, end to end, ends included), "axis" (0 x, 1 y, 2 z;
// default 1). The height is scaled by the scale along the axis, the radius by the larger of the
// other two; a height below twice the radius makes a ball.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;

    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float Height() const { return m_Height; }
    void SetHeight(float height);
    int Axis() const { return m_Axis; }
    // 0, 1 or 2; anything else is refused (logged) and the axis stays.
    void SetAxis(int axis);

    WorldShape Shape() const override;
    void Load(const nlohmann::json& fields) override;

private:
    Vector3 m_Center;
    float m_Radius = 0.5f;
    float m_Height = 2.f;
    int m_Axis = 1;
};

} // namespace engine
