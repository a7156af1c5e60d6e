#pragma once
// Makes an effect's particles last a set time: PlayEffect gives the non-looping systems that do not play
// by themselves the Duration, plays the main system and stops it once Duration seconds have passed.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EffectDurationControl : public engine::Behaviour {
public:
    EffectDurationControl() = default;
    EffectDurationControl(const EffectDurationControl& other)
        : engine::Behaviour(other), Duration(other.Duration) {}

    float Duration = 0.f;

    void PlayEffect();
    bool IsRunning() const { return m_IsBegin; }

    void OnCreate() override;
    void OnFrameUpdate() override;

private:
    engine::Ref<engine::ParticleSystem> m_Partiacle;
    std::vector<engine::Ref<engine::ParticleSystem>> m_Particles;
    float m_Duration = 0.f;
    bool m_IsBegin = false;
};

} // namespace game
