#pragma once
// The enemies' hold on their GPU-instanced animation: playing, pausing and the lengths of clips.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/animation/InstancedAnimation.h"

namespace game {

class AnimController : public engine::Behaviour {
public:
    AnimController() = default;
    AnimController(const AnimController& other) : Behaviour(other) {}

    void BindAnimInstance(engine::InstancedAnimation* instancing) { m_AnimaInstancing = instancing; }
    engine::InstancedAnimation* AnimInstance() const { return m_AnimaInstancing; }
    // Cross-fades to the clip over duration seconds when duration is above 0, else starts it at once.
    void PlayEnemyAnim(std::string_view name, float duration);
    void PlayPause();
    void PlayResume();
    bool IsPause() const;
    void PlayStop();
    float CurAnimationFrame() const;
    // The current clip's frames over its frame rate, exactly, rounded to 2 decimals with halves to the
    // even neighbour (25 frames at 30 give 0.83); 0 without a current clip.
    float GetAnimationTime() const;
    // The named clip's frames over its frame rate rounded to 3 decimals as fixed-point text rounds
    // (25 at 30 give 0.833); 0 for an unknown name.
    float GetAnimationTime(std::string_view name) const;
    void SetAnimationSpeed(float speed);

    // Frames over frame rate in exact decimals, rounded to two places with halves to even.
    static float RoundedLength2(int totalFrames, int fps);

private:
    engine::InstancedAnimation* m_AnimaInstancing = nullptr;
};

} // namespace game
