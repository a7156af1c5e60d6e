#pragma once
// Art fades and trails on models. EffectFadeOutEntity1 fades the renderers of its object and its active
// children (taken when it is made): FadeOut switches their materials to the transparent shader
// "MyShader/Style_Transparent" and tweens the fade factor from where it is to 0 over the given seconds;
// every frame the factor goes to "_FadeAlpha" of each material that has it. Reset puts the factor back
// to 1 and each renderer's shader back to the one it had at start.
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Shader.h"
#include "engine/core/Ref.h"
#include "game/scene_art/effects/IEffectFadeOut.h"

namespace engine {
class Renderer;
}

namespace game {

class EffectFadeOutEntity1 : public engine::Behaviour, public IEffectFadeOut {
public:
    static constexpr const char* FadeProperty = "_FadeAlpha";
    static constexpr const char* TransparentShader = "MyShader/Style_Transparent";

    EffectFadeOutEntity1() = default;
    EffectFadeOutEntity1(const EffectFadeOutEntity1& other) : engine::Behaviour(other) {}

    void Reset() override;
    void FadeOut(float fadeTime) override;

    // The fade factor the materials carry from the next frame on.
    float Fade() const { return m_FadeFactor; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrameUpdate() override;

private:
    void Apply();

    std::vector<engine::Ref<engine::Renderer>> m_Renderers;
    float m_FadeFactor = 1.f;
    std::vector<std::pair<engine::Ref<engine::Renderer>, engine::Shader>> m_ShaderDict;
};

} // namespace game
