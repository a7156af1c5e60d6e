#include "game/scene_art/EffectFadeOutEntity1.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/core/Ref.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"

namespace game {

void EffectFadeOutEntity1::ApplyFade(float fade) {
    m_Fade = fade;
    for (engine::Renderer* renderer : GetGameObject().FindAllInChildren<engine::Renderer>(true)) {
        engine::MaterialPropertyBlock block = renderer->GetPropertyBlock();
        block.SetFloat(FadeProperty, fade);
        renderer->SetPropertyBlock(block);
    }
}

void EffectFadeOutEntity1::Reset() {
    if (tween::TweenManager* tweens = tween::TweenManager::Current())
        tweens->KillTweensOf(tween::TargetKey::Of(this));
    m_IsTransparent = false;
    m_FadeTime = 0.f;
    ApplyFade(1.f);
}

void EffectFadeOutEntity1::FadeOut(float fadeTime) {
    m_IsTransparent = true;
    m_FadeTime = fadeTime;
    ApplyFade(1.f);
    if (fadeTime <= 0.f || tween::TweenManager::Current() == nullptr) {
        ApplyFade(0.f);
        return;
    }
    // The tween holds the component by a checked reference: a fade cut off by the object's end stops.
    engine::Ref<EffectFadeOutEntity1> self(this);
    tween::To([self] { return self ? self->m_Fade : 0.f; },
              [self](float v) {
                  if (EffectFadeOutEntity1* live = self.Get()) live->ApplyFade(v);
              },
              0.f, fadeTime)
        .Target(tween::TargetKey::Of(this));
}

} // namespace game
