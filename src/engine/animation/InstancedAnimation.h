#pragma once
// GPU-instanced animation of one model (the enemies' bodies). Authored: "prefabName", the model whose
// baked records it plays. The records come from the data source registered with
// InstancedAnimationManager, asked once, the first time they are needed. Playback keeps the clip
// playing, the cross-fade asked for (the clip switches at once; no pose is blended), pause and speed.
// The animation phase moves the frame on by the scaled frame time x the clip's frame rate x the speed:
// a looping clip starts again after its last frame, a ping-pong clip runs back and forth between its
// first and last frame, and any other clip stops on its last frame. A baked event fires when its
// frame (its time x the frame rate) is passed: ReceiveMessage(function, {float, int, string}) on every
// behaviour of the object, on each loop, and on the way back of a ping-pong clip too.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/animation/InstancedAnimationData.h"
#include "engine/core/SharedName.h"

namespace engine {

class InstancedAnimation : public Behaviour {
public:
    InstancedAnimation() = default;
    // A copy is bound to the same model and asks for its records itself.
    InstancedAnimation(const InstancedAnimation& other)
        : Behaviour(other), m_PrefabName(other.m_PrefabName) {}
    InstancedAnimation& operator=(const InstancedAnimation&) = delete;

    const std::string& PrefabName() const { return *m_PrefabName; }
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
    // The frame shown, from 0 up to the clip's last frame (a looping clip's frame between its last and
    // its first lies above the last).
    float CurrentFrame() const;
    // The clip playing, or null.
    const AnimationInfo* CurrentClip() const { return m_Current; }
    // The fade of the last CrossFade (0 after Play).
    float LastFade() const { return m_LastFade; }

    // Moves the frame on by seconds of play and fires the events passed.
    void Advance(float seconds);

    void Load(const nlohmann::json& fields) override;
    void OnCreate() override;

    // Whether the renderer saw itself on screen last frame; the enemies repair a lost visibility.
    bool Visible = true;
    // The per-instance values the enemy shader reads: frozen tint (1 frozen, 0 normal), the blood
    // mark's position, the variant look (1 on, 0 off) and which variant of the array.
    int frozenColIndex = 0;
    float bloodPosIndex = 0.f;
    int variantIndex = 0;
    int varArrayIndex = 0;

private:
    void FireEvents(const AnimationInfo& clip, float from, float to);

    // The model's name, the process's one copy of it (many instances show one model).
    const std::string* m_PrefabName = &SharedName("");
    std::shared_ptr<const ModelAnimationInfo> m_Data;
    bool m_Asked = false;
    const AnimationInfo* m_Current = nullptr; // points into m_Data and is reset with it
    // Frames played into the current cycle: up to the last frame for a clip that stops there, below
    // the frame count for a looping clip, and below twice the last frame for a ping-pong clip.
    float m_Frame = 0.f;
    // Bumped by every start, stop and change of model: an advance whose events did one keeps its hands off.
    int m_PlaySerial = 0;
    float m_Speed = 1.f;
    float m_LastFade = 0.f;
    bool m_Paused = false;
};

} // namespace engine
