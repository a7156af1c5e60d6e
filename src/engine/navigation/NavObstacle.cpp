/*
 * Feeds one box into the path queries: the component sits on the engine's obstacle list between
 * OnEnable and OnDisable, and Navigation asks it for a fresh NavBlocker per query, so the setters
 * notify nobody.
 */
#include "engine/navigation/NavObstacle.h"

#include <cmath>
#include <stdexcept>

#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/navigation/Navigation.h"

namespace engine {

NavBlocker NavObstacle::Blocker() const {
    const Transform& t = GetTransform();
    NavBlocker b;
    b.worldToLocal = t.WorldToLocal();
    b.center = m_Center;
    // SetSize stores negative components unchanged, so the magnitude is taken here: (-2, 1, 4)
    // gives (1, 0.5, 2).
    b.halfSize = Vector3(std::fabs(m_Size.x), std::fabs(m_Size.y), std::fabs(m_Size.z)) * 0.5f;
    return b;
}

void NavObstacle::OnEnable() {
    if (World* world = GetGameObject().GetWorld()) Navigation::Of(world->GetEngine()).AddObstacle(*this);
}

void NavObstacle::OnDisable() {
    World* world = GetGameObject().GetWorld();
    // Find, not Of, so that disabling never creates a navigation just to leave it.
    if (Navigation* nav = world ? Navigation::Find(world->GetEngine()) : nullptr) nav->RemoveObstacle(*this);
}

void NavObstacle::Load(const nlohmann::json& fields) {
    content::ReadIf(fields, "carve", m_Carve, content::ReadBool);
    content::ReadIf(fields, "center", m_Center, content::ReadVector3);
    content::ReadIf(fields, "size", m_Size, content::ReadVector3);
    // Written as a negated >= so that NaN is refused too.
    if (!(m_Size.x >= 0.f && m_Size.y >= 0.f && m_Size.z >= 0.f))
        throw std::runtime_error("'size' must not have negative components");
}

} // namespace engine
