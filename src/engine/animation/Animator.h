#pragma once
// An animator driven by a controller asset. Authored: "controller" (an asset path, or the
// controller itself inline). For now it holds its controller, its parameters and the state it was
// last told to play; poses are not evaluated.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator&) = default;

    // Null when none is set.
    const std::shared_ptr<const AnimatorController>& Controller() const { return m_Controller; }
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // The asset path it was loaded from, or empty.
    const std::string& ControllerPath() const { return m_ControllerPath; }
    // The controller's clips (none without a controller).
    const std::vector<AnimationClipInfo>& Clips() const;

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    void SetFloat(std::string_view name, float value) { m_Floats[std::string(name)] = value; }
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { m_Ints[std::string(name)] = value; }
    int GetInt(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { m_Bools[std::string(name)] = value; }
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name) { m_Bools["trigger:" + std::string(name)] = true; }
    void ResetTrigger(std::string_view name) { m_Bools["trigger:" + std::string(name)] = false; }
    bool GetTrigger(std::string_view name) const { return GetBool("trigger:" + std::string(name)); }

    // Records the state to play (cross-fades switch at once).
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.f);
    void CrossFade(std::string_view state, float seconds, int layer = 0);
    // The state last played on the layer, else the layer's default state, else empty.
    std::string CurrentState(int layer = 0) const;

    void Load(const nlohmann::json& fields) override;

private:
    std::shared_ptr<const AnimatorController> m_Controller;
    std::string m_ControllerPath;
    float m_Speed = 1.f;
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, int, std::less<>> m_Ints;
    std::map<std::string, bool, std::less<>> m_Bools;
    std::map<int, std::string> m_Playing;
};

} // namespace engine
