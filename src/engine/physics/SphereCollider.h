#pragma once
// A sphere collider. Authored: "center" ([0,0,0], local), "radius" (0.5). The world radius is the
// radius times the largest component of the world scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);
    float Radius() const { return m_Radius; }
    // A negative radius is taken as 0.
    void SetRadius(float radius);

    WorldShape Shape() const override;
    void Load(const nlohmann::json& fields) override;

private:
    Vector3 m_Center;
    float m_Radius = 0.5f;
};

} // namespace engine
