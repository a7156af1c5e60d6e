#include "engine/InstancedAnimationManager.h"

#include "engine/Camera.h"

namespace engine {

InstancedAnimationManager& InstancedAnimationManager::Instance() {
    // Reachable until the process ends; never destroyed, so nothing calls into a dead manager at exit.
    static InstancedAnimationManager* instance = new InstancedAnimationManager();
    return *instance;
}

void InstancedAnimationManager::UseCamera(Camera* camera) {
    m_Camera = camera;
}

Camera* InstancedAnimationManager::CurrentCamera() const {
    return m_Camera.Get();
}

void InstancedAnimationManager::Clear() {
    m_Camera.Reset();
    m_AnimData = nullptr;
    ++m_ClearCount;
}

} // namespace engine
