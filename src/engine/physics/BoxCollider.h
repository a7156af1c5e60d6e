#pragma once
// An oriented box collider. Authored: "center" ([0,0,0], local), "size" ([1,1,1], full size). The
// box turns with the object and its size is scaled by the world scale.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);
    const Vector3& Size() const { return m_Size; }
    // Negative components are taken as their magnitude.
    void SetSize(const Vector3& size);

    WorldShape Shape() const override;
    void Load(const nlohmann::json& fields) override;

private:
    Vector3 m_Center;
    Vector3 m_Size{1.f, 1.f, 1.f};
};

} // namespace engine
