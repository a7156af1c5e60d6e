#pragma once
// A box that takes the walkable cells under it away while it is enabled on an active object, so paths
// and samples go round it. Authored: "carve" (true), "center" ([0,0,0]), "size" ([1,1,1]). A box that
// does not carve takes nothing away (agents do not steer round each other or round obstacles).
#include "engine/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavArea.h"

namespace engine {

class NavObstacle : public Behaviour {
public:
    bool Carve() const { return m_Carve; }
    void SetCarve(bool carve) { m_Carve = carve; }
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center) { m_Center = center; }
    const Vector3& Size() const { return m_Size; }
    void SetSize(const Vector3& size) { m_Size = size; }

    // Whether it takes cells away now: enabled, on an active object and carving.
    bool IsCarving() const { return m_Carve && IsActiveAndEnabled(); }
    // The box as the transform stands now.
    NavBlocker Blocker() const;

    void Load(const nlohmann::json& fields) override;
    // The navigation keeps the enabled obstacles, so the carving ones are found without walking the
    // world.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_Carve = true;
    Vector3 m_Center;
    Vector3 m_Size{1.f, 1.f, 1.f};
};

} // namespace engine
