/*
 * Fades a model by one shared factor that is written to its materials in every frame. OnStart has
 * to record the shaders before FadeOut replaces them, since Reset restores from that record. Reset
 * and FadeOut both end the running tween first, so one writer at a time moves the factor.
 */
#include "game/scene_art/EffectFadeOutEntity1.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"

namespace game {

void EffectFadeOutEntity1::OnCreate() {
    m_Renderers.clear();
    for (engine::Renderer* renderer : GetGameObject().FindAllInChildren<engine::Renderer>(false))
        m_Renderers.emplace_back(renderer);
    m_FadeFactor = 1.f;
}

void EffectFadeOutEntity1::OnStart() {
    m_ShaderDict.clear();
    for (const auto& ref : m_Renderers)
        if (engine::Renderer* renderer = ref.Get(); renderer != nullptr && renderer->sharedMaterial)
            m_ShaderDict.emplace_back(ref, renderer->sharedMaterial->GetShader());
}

// Renderers that are gone, have no material or lack the property are passed over.
void EffectFadeOutEntity1::Apply() {
    for (const auto& ref : m_Renderers)
        if (engine::Renderer* renderer = ref.Get(); renderer != nullptr && renderer->sharedMaterial)
            if (engine::Material& material = renderer->material(); material.HasProperty(FadeProperty))
                material.SetFloat(FadeProperty, m_FadeFactor);
}

void EffectFadeOutEntity1::OnFrameUpdate() {
    Apply();
}

void EffectFadeOutEntity1::Reset() {
    // The tween must end before the factor is set, or its next step would overwrite the 1.
    if (tween::TweenManager* tweens = tween::TweenManager::Current())
        tweens->KillTweensOf(tween::TargetKey::Of(this));
    m_FadeFactor = 1.f;
    for (const auto& [ref, shader] : m_ShaderDict)
        if (engine::Renderer* renderer = ref.Get(); renderer != nullptr && renderer->sharedMaterial)
            renderer->material().SetShader(shader);
    Apply();
}

void EffectFadeOutEntity1::FadeOut(float fadeTime) {
    if (m_Renderers.empty()) return;
    for (const auto& ref : m_Renderers)
        if (engine::Renderer* renderer = ref.Get(); renderer != nullptr && renderer->sharedMaterial)
            renderer->material().SetShader(engine::Shader::ByName(TransparentShader));
    if (tween::TweenManager* tweens = tween::TweenManager::Current())
        tweens->KillTweensOf(tween::TargetKey::Of(this));
    // Without a duration or a tween manager the factor drops to 0 at once, and the next frame
    // update writes it to the materials.
    if (fadeTime <= 0.f || tween::TweenManager::Current() == nullptr) {
        m_FadeFactor = 0.f;
        return;
    }
    // The tween holds the component by a checked reference: a fade cut off by the object's end stops.
    engine::Ref<EffectFadeOutEntity1> self(this);
    // Starts from the present factor: a fade of 2 s begun at 0.4 runs from 0.4 to 0 in those 2 s.
    tween::To([self] { return self ? self->m_FadeFactor : 0.f; },
              [self](float v) {
                  if (EffectFadeOutEntity1* live = self.Get()) live->m_FadeFactor = v;
              },
              0.f, fadeTime)
        .Target(tween::TargetKey::Of(this));
}

} // namespace game
