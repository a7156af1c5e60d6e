#pragma once
// The process-wide manager of GPU-instanced enemy animation: the camera the instances are drawn for and
// the source of their baked records. Clear() forgets everything it holds, before a restart of the game;
// the next start sets it up again.
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class IInstancedAnimData;

class InstancedAnimationManager {
public:
    static InstancedAnimationManager& Instance();

    // The camera that instanced animation is drawn for, or null (also once that camera is gone).
    void UseCamera(Camera* camera);
    Camera* CurrentCamera() const;

    // Where instanced animations get their records; null for none. The source unregisters itself
    // (ForgetAnimData) before it goes.
    void UseAnimData(IInstancedAnimData* source) { m_AnimData = source; }
    IInstancedAnimData* AnimData() const { return m_AnimData; }
    // Forgets the source when it is the registered one.
    void ForgetAnimData(const IInstancedAnimData* source) {
        if (m_AnimData == source) m_AnimData = nullptr;
    }

    // Forgets the camera and the record source. Called when the game shuts down or restarts.
    void Clear();
    // How often Clear ran; the shutdown path is checked with it.
    int ClearCount() const { return m_ClearCount; }

private:
    InstancedAnimationManager() = default;

    Ref<Camera> m_Camera;
    IInstancedAnimData* m_AnimData = nullptr;
    int m_ClearCount = 0;
};

} // namespace engine
