#pragma once
// An animator driven by a controller asset. Authored: "controller" (an asset path, or the
// controller itself inline). It holds its controller and parameters and plays one state per layer:
// in the animation phase of every frame the state's clip time moves on by the scaled frame time times
// Speed, and each clip event whose time is passed (a time in (previous, current]) is sent to the
// behaviours of the animator's object through ReceiveMessage(function, {float, int, string}). A looping
// clip fires its events on every loop; a clip that does not loop goes on to its state's "next" state at
// its end, or holds there. A state with "when" conditions is entered from whichever other state plays
// on its layer as soon as all of them hold (looked for at each advance, before the time moves on, in
// the layer's order of states); the triggers its conditions read are used up when it is entered, and a
// condition on a parameter the controller does not declare never holds. Poses are not evaluated.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

// The state an animator plays on a layer.
struct AnimatorPlayingState {
    std::string name;
    float normalizedTime = 0.f; // clip time / clip length (0 without a clip)
    float length = 0.f;         // of the state's clip, 0 without one
    bool Is(std::string_view state) const { return name == state; }
};

class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& other);

    // Null when none is set.
    const std::shared_ptr<const AnimatorController>& Controller() const { return m_Controller; }
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // The asset path it was loaded from, or empty.
    const std::string& ControllerPath() const { return m_ControllerPath; }
    // The controller's clips (none without a controller).
    const std::vector<AnimationClipInfo>& Clips() const;
    // Adds the event to the first clip of that name, on this animator's own copy of its controller,
    // unless the clip already has one of the same function and parameters within 0.00001 s of its
    // time; false without such a clip or when it had the event.
    bool AddClipEvent(std::string_view clipName, const AnimationClipEvent& event);
    // Every clip of this animator loses its events (on its own copy of the controller).
    void ClearClipEvents();

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    void SetFloat(std::string_view name, float value);
    // Moves the parameter toward value as a critically damped spring that would take about dampTime
    // seconds to get there, by one step of deltaTime (a dampTime of 0 or less sets it at once).
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { m_Ints[std::string(name)] = value; }
    int GetInt(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { m_Bools[std::string(name)] = value; }
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name) { m_Bools["trigger:" + std::string(name)] = true; }
    void ResetTrigger(std::string_view name) { m_Bools["trigger:" + std::string(name)] = false; }
    bool GetTrigger(std::string_view name) const { return GetBool("trigger:" + std::string(name)); }

    // Plays the state from the normalised time (cross-fades switch at once).
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.f);
    void CrossFade(std::string_view state, float seconds, int layer = 0);
    // Every layer back to its default state from its start, as a fresh animator plays (the parameters
    // are kept): a body reused from a pool plays nothing of its previous life.
    void ResetStates() { m_Playing.clear(); }
    // The state last played on the layer, else the layer's default state, else empty.
    std::string CurrentState(int layer = 0) const;
    AnimatorPlayingState CurrentStateInfo(int layer = 0) const;
    // The last cross-fade asked for: its state and duration (for tests).
    const std::string& LastCrossFadeState() const { return m_CrossFadeState; }
    float LastCrossFadeDuration() const { return m_CrossFadeDuration; }

    // Moves every layer's clip time on by seconds and fires the events passed (the animation phase
    // calls it with the scaled frame time).
    void Advance(float seconds);

    void Load(const nlohmann::json& fields) override;
    void OnCreate() override;

private:
    struct LayerPlay {
        std::string state;
        float time = 0.f;
    };
    const AnimatorStateInfo* FindState(int layer, std::string_view state) const;
    const AnimationClipInfo* ClipOf(int layer, std::string_view state) const;
    bool Holds(const AnimatorCondition& condition) const;
    // Enters the first state of the layer, other than the one playing, whose conditions all hold.
    void TakeTransition(int layer);
    LayerPlay& PlayOn(int layer);
    void FireEvents(const AnimationClipInfo& clip, float from, float to);

    AnimatorController& OwnController();

    std::shared_ptr<const AnimatorController> m_Controller;
    // Set once the animator's events differ from the asset's: the copy m_Controller shares.
    std::shared_ptr<AnimatorController> m_OwnController;
    std::string m_ControllerPath;
    float m_Speed = 1.f;
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, float, std::less<>> m_FloatVelocities;
    std::map<std::string, int, std::less<>> m_Ints;
    std::map<std::string, bool, std::less<>> m_Bools;
    std::map<int, LayerPlay> m_Playing;
    std::string m_CrossFadeState;
    float m_CrossFadeDuration = 0.f;
};

} // namespace engine
