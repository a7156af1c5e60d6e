/*
 * Copies the main camera's whole rotation instead of aiming at its position, so several such
 * objects stay parallel.
 */
#include "game/scene_art/LookCamera.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

void LookCamera::OnLateUpdate() {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    GetGameObject().GetTransform().SetRotation(camera->GetGameObject().GetTransform().Rotation());
}

} // namespace game
