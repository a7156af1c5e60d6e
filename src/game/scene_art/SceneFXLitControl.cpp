/*
 * Subscribes to the scene's StyleScenesSetting at start, switches the particle system on its own
 * object at each style change, and unsubscribes when destroyed. Without a setting it stays idle.
 */
#include "game/scene_art/SceneFXLitControl.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "game/scene_art/StyleScenesSetting.h"

namespace game {

void SceneFXLitControl::OnStart() {
    engine::Engine* engine = engine::Engine::Current();
    StyleScenesSetting* setting =
        engine != nullptr ? engine->GetWorld().FindFirst<StyleScenesSetting>() : nullptr;
    if (setting == nullptr) return;
    m_Setting = setting;
    m_Handler = setting->SceneStyleChangeEvent.Add([this](SceneStyle style) { OnStyleChange(style); });
}

void SceneFXLitControl::OnDestroy() {
    // The handler captures this, so it must be removed before the component goes; Get() yields
    // null if no setting was found at start.
    if (StyleScenesSetting* setting = m_Setting.Get()) setting->SceneStyleChangeEvent.Remove(m_Handler);
    m_Setting.Reset();
}

void SceneFXLitControl::OnStyleChange(SceneStyle /*style*/) {
    StyleScenesSetting* setting = m_Setting.Get();
    auto* particles = GetGameObject().GetComponent<engine::ParticleSystem>();
    if (setting == nullptr || particles == nullptr) return;
    // CurrStyle decides, not the event's argument; no current style counts as lights off.
    if (setting->CurrStyle && setting->CurrStyle->lightSwitch)
        particles->Play(true);
    else
        particles->Stop(true);
}

} // namespace game
