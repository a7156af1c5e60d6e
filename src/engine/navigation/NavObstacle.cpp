#include "engine/navigation/NavObstacle.h"

#include <cmath>
#include <stdexcept>

#include "engine/ContentJson.h"
#include "engine/Transform.h"

namespace engine {

NavBlocker NavObstacle::Blocker() const {
    const Transform& t = GetTransform();
    NavBlocker b;
    b.worldToLocal = t.WorldToLocal();
    b.center = m_Center;
    b.halfSize = Vector3(std::fabs(m_Size.x), std::fabs(m_Size.y), std::fabs(m_Size.z)) * 0.5f;
    return b;
}

void NavObstacle::Load(const nlohmann::json& fields) {
    content::ReadIf(fields, "carve", m_Carve, content::ReadBool);
    content::ReadIf(fields, "center", m_Center, content::ReadVector3);
    content::ReadIf(fields, "size", m_Size, content::ReadVector3);
    if (!(m_Size.x >= 0.f && m_Size.y >= 0.f && m_Size.z >= 0.f))
        throw std::runtime_error("'size' must not have negative components");
}

} // namespace engine
