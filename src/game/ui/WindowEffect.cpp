/*
 * Builds a two-part scale sequence for one window and replays it at each open. Init must run
 * before OnOpen, which does nothing without a window.
 */
#include "game/ui/WindowEffect.h"

#include "tween/TweenManager.h"
#include "uikit/GComponent.h"
#include "uikit/UITween.h"

namespace game {

WindowEffect::~WindowEffect() {
    if (m_Sequence.IsActive()) m_Sequence.Kill();
}

void WindowEffect::Init(uikit::GComponent* window) {
    if (m_Window != nullptr || window == nullptr) return;
    m_Window = window;
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) return;
    m_Sequence = tweens->NewSequence();
    // Appended tweens play one after the other, 0.15 s in all.
    m_Sequence.Append(uikit::UITween::Scale(*window, engine::Vector2(SwellScale, SwellScale), SwellTime));
    m_Sequence.Append(uikit::UITween::Scale(*window, engine::Vector2(1.f, 1.f), SettleTime));
    m_Sequence.KeepAfterComplete();
    window->MarkTweened();
    m_Sequence.Target(tween::TargetKey::Of(static_cast<const uikit::GObject*>(window)));
    // Holds the sequence still until OnOpen restarts it.
    m_Sequence.Pause();
}

void WindowEffect::OnOpen() {
    if (m_Window == nullptr) return;
    m_Window->SetScale(OpenScale, OpenScale);
    // The sequence may be gone by now, so it is checked before use.
    if (m_Sequence.IsActive()) m_Sequence.Restart();
}

} // namespace game
