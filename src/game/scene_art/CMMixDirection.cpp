/*
 * Filters trigger entries by the player layer mask, then raises the event that the derived class's
 * Lookat() returns.
 */
#include "game/scene_art/CMMixDirection.h"

#include "engine/physics/Collider.h"
#include "game/core/Constant.h"

namespace game {

void CMMixDirection::OnTriggerEnter(engine::Collider& other) {
    if (!Constant::Layer::IsInLayerMask(other.GetGameObject().Layer(), Constant::Layer::PlayerLayerMask()))
        return;
    Lookat().Invoke("CMMixDirection");
}

} // namespace game
