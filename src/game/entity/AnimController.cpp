/*
 * Passes playback calls on to the instanced animation and works out clip lengths in seconds from
 * frame count and frame rate. Without an animation the commands do nothing and the queries return
 * 0 or false.
 */
#include "game/entity/AnimController.h"

#include <cstdint>

#include "game/core/utility/CustomExtension.h"

namespace game {

void AnimController::PlayEnemyAnim(std::string_view name, float duration) {
    if (m_AnimaInstancing == nullptr) return;
    // A duration of 0 or less starts the clip directly, without a cross-fade.
    if (duration > 0.f)
        m_AnimaInstancing->CrossFade(name, duration);
    else
        m_AnimaInstancing->Play(name);
}

void AnimController::PlayPause() {
    if (m_AnimaInstancing != nullptr) m_AnimaInstancing->Pause();
}

void AnimController::PlayResume() {
    if (m_AnimaInstancing != nullptr) m_AnimaInstancing->Resume();
}

bool AnimController::IsPause() const {
    return m_AnimaInstancing != nullptr && m_AnimaInstancing->IsPaused();
}

void AnimController::PlayStop() {
    if (m_AnimaInstancing != nullptr) m_AnimaInstancing->Stop();
}

float AnimController::CurAnimationFrame() const {
    return m_AnimaInstancing != nullptr ? m_AnimaInstancing->CurrentFrame() : 0.f;
}

void AnimController::SetAnimationSpeed(float speed) {
    if (m_AnimaInstancing != nullptr) m_AnimaInstancing->SetSpeed(speed);
}

// Rounds to hundredths of a second in whole numbers, with ties going to the even digit. At 8 fps,
// 1 frame gives 100 / 8 = 12 remainder 4, a tie on an even 12, so 0.12; 3 frames give 37 remainder
// 4, a tie on an odd 37, so 0.38.
float AnimController::RoundedLength2(int totalFrames, int fps) {
    if (fps <= 0) return 0.f;
    const int64_t scaled = static_cast<int64_t>(totalFrames) * 100;
    int64_t q = scaled / fps;
    const int64_t r = scaled % fps;
    if (2 * r > fps || (2 * r == fps && (q % 2) != 0)) ++q;
    return static_cast<float>(static_cast<double>(q) / 100.0);
}

float AnimController::GetAnimationTime() const {
    if (m_AnimaInstancing == nullptr) return 0.f;
    const engine::AnimationInfo* clip = m_AnimaInstancing->CurrentClip();
    return clip != nullptr ? RoundedLength2(clip->totalFrame, clip->fps) : 0.f;
}

float AnimController::GetAnimationTime(std::string_view name) const {
    if (m_AnimaInstancing == nullptr) return 0.f;
    const engine::AnimationInfo* clip = m_AnimaInstancing->FindAnimationInfo(name);
    // An unknown clip and a frame rate of 0 both give 0, which also keeps the division below
    // valid.
    if (clip == nullptr || clip->fps <= 0) return 0.f;
    return CustomExtension::GetRound(static_cast<float>(clip->totalFrame) / static_cast<float>(clip->fps), 3);
}

} // namespace game
