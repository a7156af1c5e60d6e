#pragma once
// Keeps the squad visible behind scenery. Every frame it casts a ray from its own position to 4 units
// below the player (the object tagged "Player" when no live target is set) on the layer
// "TransparentObj": each crossed renderer gets its own copies of its materials on the shader
// "MyShader/Style_Transparent" and fades towards "_FadeAlpha" 0.1 over `fadeInTime` seconds; scenery no
// longer crossed is pulled back towards 1 and, once there, gets its shared materials back. Each entry
// keeps one fade clock that advances by the frame time once per material in the fade towards 0.1 (every
// frame) and once more in the pull back (frames it is not crossed), so scenery is restored once its clock
// reaches 3. The particle system under the last crossed collider stops while scenery is translucent and
// plays again once it is restored. The player's screen position goes to the global "_PlayerScreenPos".
//
// Authored fields: "fadeInTime" (1).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
class Camera;
class Material;
class ParticleSystem;
class Renderer;
class Transform;
} // namespace engine

namespace game {

class OcclusionTransparent : public engine::Behaviour {
public:
    static constexpr const char* LayerName = "TransparentObj";
    static constexpr const char* PlayerTag = "Player";
    static constexpr const char* TransparentShader = "MyShader/Style_Transparent";
    static constexpr const char* FadeProperty = "_FadeAlpha";
    static constexpr const char* ScreenPosGlobal = "_PlayerScreenPos";
    static constexpr float TranslucentAlpha = 0.1f;
    static constexpr float RestoreSeconds = 3.f;

    struct FadeParam {
        std::vector<std::shared_ptr<engine::Material>> materials;
        std::vector<std::shared_ptr<engine::Material>> sharedMats;
        bool isTransparent = true;
        float currentFadeTime = 0.f;
        bool isFadeIn = true;
    };

    OcclusionTransparent() = default;
    OcclusionTransparent(const OcclusionTransparent& other)
        : engine::Behaviour(other), fadeInTime(other.fadeInTime) {}

    // The last one that woke, or null.
    static OcclusionTransparent* Instance() { return s_Instance.Get(); }
    engine::Transform* TargetObject() const { return targetObject.Get(); }
    void SetTargetObject(engine::Transform* target) { targetObject = target; }

    // The handled scenery, in the order it was first crossed.
    const std::vector<std::pair<engine::Ref<engine::Renderer>, FadeParam>>& Handled() const {
        return transparentDic;
    }
    const FadeParam* Find(const engine::Renderer& renderer) const;
    const engine::Vector4& PlayerScreenPos() const { return playerScreenPos; }

    void Load(const nlohmann::json& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrameUpdate() override;

    float fadeInTime = 1.f;
    engine::Vector3 offest{0.f, -4.f, 0.f};

private:
    void Handle(engine::Renderer& renderer);
    void StopRememberedParticles();

    static inline engine::Ref<OcclusionTransparent> s_Instance;
    engine::Ref<engine::Transform> targetObject;
    uint32_t transparentLayer = 0;
    std::vector<std::pair<engine::Ref<engine::Renderer>, FadeParam>> transparentDic;
    engine::Ref<engine::ParticleSystem> _initialPS;
    bool isInitialPS = false;
    engine::Vector4 playerScreenPos;
    engine::Ref<engine::Camera> mainCamera;
};

} // namespace game
