/*
 * Finds the logic beside an entity and remembers it; a null result is looked up again next time.
 */
#include "framework/entity/Entity.h"

#include "engine/GameObject.h"
#include "framework/entity/EntityLogic.h"

namespace fw {

EntityLogic* Entity::Logic() const {
    if (EntityLogic* logic = m_Logic.Get()) return logic;
    EntityLogic* logic = GetGameObject().GetComponent<EntityLogic>();
    m_Logic = logic;
    return logic;
}

} // namespace fw
