#pragma once
// The process-wide manager of GPU-instanced enemy animation: the camera the instances are drawn for.
// Clear() forgets everything it holds, before a restart of the game; the next start sets it up again.
#include "engine/core/Ref.h"

namespace engine {

class Camera;

class InstancedAnimationManager {
public:
    static InstancedAnimationManager& Instance();

    // The camera that instanced animation is drawn for, or null (also once that camera is gone).
    void UseCamera(Camera* camera);
    Camera* CurrentCamera() const;

    // Forgets the camera. Called when the game shuts down or restarts.
    void Clear();
    // How often Clear ran; the shutdown path is checked with it.
    int ClearCount() const { return m_ClearCount; }

private:
    InstancedAnimationManager() = default;

    Ref<Camera> m_Camera;
    int m_ClearCount = 0;
};

} // namespace engine
