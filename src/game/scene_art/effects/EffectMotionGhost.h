#pragma once
// The after-image trail of a skinned model, drawn in chapter battles only. From 0.3 s after start and
// then every second a play request comes (and one each second of the frame update); a request waits
// 0.3 s and, while the trail is wanted and no loop runs, starts the loop: one after-image every
// `Interval` seconds for as long as the component stays enabled. An after-image bakes the pose of every
// skinned mesh of the model into one world-space mesh with its own ghost material; each frame after the
// updates every after-image is drawn with "_ShadowAlpha" = its remaining share of `FadeoutTime` x 0.5,
// and those whose time is up are dropped with their mesh and material. Switching the component off or on
// resets the loop; ClearList drops every pending after-image and leaves the loop running.
//
// Authored fields: "Duration" (5), "Interval" (0.2), "FadeoutTime" (1), "effectSharder" (a shader
// name; "MyShader/Monster_Ghost" when empty).
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Mesh;
class SkinnedMeshRenderer;
} // namespace engine

namespace game {

// One after-image: its baked mesh, its own material and its remaining seconds.
struct GhostImange {
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
    float duration = 0.f;
    float time = 0.f;
};

class EffectMotionGhost : public engine::Behaviour {
public:
    static constexpr const char* DefaultShader = "MyShader/Monster_Ghost";
    static constexpr const char* RampProperty = "_Ramp";
    static constexpr const char* AlphaProperty = "_ShadowAlpha";
    static constexpr float RequestDelay = 0.3f;
    static constexpr float RequestRate = 1.f;
    static constexpr float LoopTime = 5.f;

    EffectMotionGhost() = default;
    EffectMotionGhost(const EffectMotionGhost& other)
        : engine::Behaviour(other), Duration(other.Duration), Interval(other.Interval),
          FadeoutTime(other.FadeoutTime), effectSharder(other.effectSharder) {}

    // Switches the component on or off (the vanishing skills and the bride's body do).
    void SetGhost(bool on) { SetEnabled(on); }
    bool IsOn() const { return Enabled(); }
    void ClearList();

    const std::vector<GhostImange>& Images() const { return mImageList; }
    bool IsShowShadow() const { return m_IsShowShadow; }
    // The ghost material made for the latest after-image.
    const std::shared_ptr<engine::Material>& EffectMaterial() const { return m_EffectMaterial; }

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void OnFrameUpdate() override;
    void OnLateUpdate() override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

    float Duration = 5.f;
    float Interval = 0.2f;
    float FadeoutTime = 1.f;
    std::string effectSharder;

private:
    void Reset();
    engine::Routine PlayRoutine();
    engine::Routine GhostLoop();
    void CreateImage();

    std::shared_ptr<engine::Material> m_EffectMaterial;
    float mTime = LoopTime;
    std::vector<GhostImange> mImageList;
    bool isRun = false;
    bool isPlay = false;
    float playTimeCount = 0.f;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinRenderers;
    bool m_IsShowShadow = false;
};

} // namespace game
