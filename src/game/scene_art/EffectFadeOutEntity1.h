#pragma once
// Art fades and trails on models. EffectFadeOutEntity1 fades every renderer below its object to
// transparent: FadeOut switches them to the transparent look and tweens their fade factor ("_Fade" in
// the renderers' property blocks) from 1 to 0 over the given seconds; Reset puts them back to full
// opacity and their own look. EffectMotionGhost is the motion-ghost trail on a model, switched on and off
// with its body.
#include <string>

#include "engine/Behaviour.h"

namespace game {

class EffectFadeOutEntity1 : public engine::Behaviour {
public:
    static constexpr const char* FadeProperty = "_Fade";

    void Reset();
    void FadeOut(float fadeTime);

    bool IsTransparent() const { return m_IsTransparent; }
    float FadeTime() const { return m_FadeTime; }
    // The fade factor the renderers carry now.
    float Fade() const { return m_Fade; }

private:
    void ApplyFade(float fade);

    bool m_IsTransparent = false;
    float m_FadeTime = 0.f;
    float m_Fade = 1.f;
};

// The after-image trail of an enemy model: switched on and off; ClearList drops the after-images still
// waiting to show.
class EffectMotionGhost : public engine::Behaviour {
public:
    void SetGhost(bool on) { m_IsOn = on; }
    bool IsOn() const { return m_IsOn; }
    // Queues one after-image (the trail's own frames do, while it is on).
    void AddGhost() {
        if (m_IsOn) ++m_Pending;
    }
    int PendingCount() const { return m_Pending; }
    void ClearList() { m_Pending = 0; }

private:
    bool m_IsOn = false;
    int m_Pending = 0;
};

// Stretches an effect: its range scales by multipleNum (1: as authored).
class EffectRangeControl : public engine::Behaviour {
public:
    float multipleNum = 1.f;
};

} // namespace game
