#include "framework/entity/Entity.h"

#include "engine/GameObject.h"
#include "framework/entity/EntityLogic.h"

namespace fw {

EntityLogic* Entity::Logic() const {
    return GetGameObject().GetComponent<EntityLogic>();
}

} // namespace fw
