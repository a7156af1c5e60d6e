#pragma once
// GPU-instanced animation of one model (the enemies' bodies). Authored: "prefabName", the model whose
// baked records it plays. The records come from the data source registered with
// InstancedAnimationManager, asked once, the first time they are needed. Playback keeps the clip
// playing, the cross-fade asked for (the clip switches at once; no pose is blended), pause and speed.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/animation/InstancedAnimationData.h"

namespace engine {

class InstancedAnimation : public Behaviour {
public:
    InstancedAnimation() = default;
    // A copy is bound to the same model and asks for its records itself.
    InstancedAnimation(const InstancedAnimation& other)
        : Behaviour(other), m_PrefabName(other.m_PrefabName) {}
    InstancedAnimation& operator=(const InstancedAnimation&) = delete;

    const std::string& PrefabName() const { return m_PrefabName; }
    // Binds the animation to another model; its records are asked for again.
    void SetPrefabName(std::string prefabName);

    // The model's records, or null when no data source is registered or it has none for the model.
    const ModelAnimationInfo* AnimData();
    // The first clip with the name's hash, or null.
    const AnimationInfo* FindAnimationInfo(std::string_view animName);
    // The clip's length in seconds (total frames / frames per second), 0 for a clip the model lacks.
    float GetAnimationTime(std::string_view animName);

    // Starts the clip from its first frame; a name the model lacks stops the animation.
    void Play(std::string_view name);
    // Switches to the clip at once and records the fade asked for.
    void CrossFade(std::string_view name, float seconds);
    void Pause() { m_Paused = true; }
    void Resume() { m_Paused = false; }
    bool IsPaused() const { return m_Paused; }
    // No clip plays afterwards.
    void Stop();
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    float CurrentFrame() const { return m_Frame; }
    // The clip playing, or null.
    const AnimationInfo* CurrentClip() const { return m_Current; }
    // The fade of the last CrossFade (0 after Play).
    float LastFade() const { return m_LastFade; }

    void Load(const nlohmann::json& fields) override;

    // Whether the renderer saw itself on screen last frame; the enemies repair a lost visibility.
    bool Visible = true;
    // The per-instance values the enemy shader reads: frozen tint (1 frozen, 0 normal), the blood
    // mark's position, the variant look (1 on, 0 off) and which variant of the array.
    int frozenColIndex = 0;
    float bloodPosIndex = 0.f;
    int variantIndex = 0;
    int varArrayIndex = 0;

private:
    std::string m_PrefabName;
    std::shared_ptr<const ModelAnimationInfo> m_Data;
    bool m_Asked = false;
    const AnimationInfo* m_Current = nullptr; // points into m_Data and is reset with it
    float m_Frame = 0.f;
    float m_Speed = 1.f;
    float m_LastFade = 0.f;
    bool m_Paused = false;
};

} // namespace engine
