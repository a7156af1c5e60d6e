#pragma once
// Camera impulses and the post-processing of a virtual camera, as recorders. An impulse source counts the
// impulses it emitted (the camera's shake is not simulated). A post-process component carries the
// chromatic-aberration setting of its profile, when the profile has one.
//
// Authored fields: CameraImpulseSource none; VirtualCameraPostProcess "chromaticAberration" (absent: the
// profile has no such setting; else its intensity).
#include "engine/Behaviour.h"

namespace engine {

class ComponentRegistry;

class CameraImpulseSource : public Behaviour {
public:
    void GenerateImpulse() { ++m_Impulses; }
    int ImpulseCount() const { return m_Impulses; }

private:
    int m_Impulses = 0;
};

struct ChromaticAberrationSetting {
    float intensity = 0.f;
};

class VirtualCameraPostProcess : public Behaviour {
public:
    VirtualCameraPostProcess() = default;
    VirtualCameraPostProcess(const VirtualCameraPostProcess& other)
        : Behaviour(other), m_HasChromatic(other.m_HasChromatic), m_Chromatic(other.m_Chromatic) {}

    // Null when the profile has no chromatic-aberration setting.
    ChromaticAberrationSetting* ChromaticAberration() { return m_HasChromatic ? &m_Chromatic : nullptr; }
    void SetHasChromaticAberration(bool has) { m_HasChromatic = has; }

    void Load(const nlohmann::json& fields) override;

private:
    bool m_HasChromatic = false;
    ChromaticAberrationSetting m_Chromatic;
};

// Registers "CameraImpulseSource" and "VirtualCameraPostProcess".
void RegisterCameraImpulseComponents(ComponentRegistry& registry);

} // namespace engine
