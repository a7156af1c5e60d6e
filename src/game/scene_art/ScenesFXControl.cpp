/*
 * Plays or stops the particle system on its object from two events of the scene's
 * StyleScenesSetting. A style change is acted on at once, while the furacan event only raises a
 * flag that OnFrameUpdate reads. Load takes the options from JSON, and OnDestroy removes both
 * handlers.
 */
#include "game/scene_art/ScenesFXControl.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/scene_art/StyleScenesSetting.h"

namespace game {

void ScenesFXControl::Load(const nlohmann::json& fields) {
    using namespace engine::content;
    ReadIf(fields, "furacanUse", furacanUse, ReadBool);
    // A missing member keeps the present mode; any other spelling, including different letter
    // case, throws.
    if (const nlohmann::json* mode = FindMember(fields, "ringbuffMode")) {
        const std::string name = ReadString(*mode, "ringbuffMode");
        if (name == "Disabled")
            ringbuffMode = engine::ParticleRingBufferMode::Disabled;
        else if (name == "PauseUntilReplaced")
            ringbuffMode = engine::ParticleRingBufferMode::PauseUntilReplaced;
        else if (name == "LoopUntilReplaced")
            ringbuffMode = engine::ParticleRingBufferMode::LoopUntilReplaced;
        else
            throw std::runtime_error(
                "member 'ringbuffMode' must be Disabled, PauseUntilReplaced or LoopUntilReplaced");
    }
}

void ScenesFXControl::OnStart() {
    engine::Engine* engine = engine::Engine::Current();
    StyleScenesSetting* setting =
        engine != nullptr ? engine->GetWorld().FindFirst<StyleScenesSetting>() : nullptr;
    if (setting == nullptr) return;
    m_Setting = setting;
    m_StyleHandler = setting->SceneStyleChangeEvent.Add([this](SceneStyle style) { OnStyleChange(style); });
    m_FuracanHandler = setting->FuracanEvent.Add([this] { furacanStart = true; });
}

void ScenesFXControl::OnDestroy() {
    if (StyleScenesSetting* setting = m_Setting.Get()) {
        setting->SceneStyleChangeEvent.Remove(m_StyleHandler);
        setting->FuracanEvent.Remove(m_FuracanHandler);
    }
    m_Setting.Reset();
}

void ScenesFXControl::OnStyleChange(SceneStyle /*style*/) {
    StyleScenesSetting* setting = m_Setting.Get();
    auto* particles = GetGameObject().GetComponent<engine::ParticleSystem>();
    if (setting == nullptr || particles == nullptr) return;
    weatherStart = setting->weatherStart;
    const bool effectsOn = setting->CurrStyle && setting->CurrStyle->isActiveSFX;
    // With furacanUse set, a style change always ends in this branch, so such particles are
    // started only by OnFrameUpdate. A missing current style counts as effects off.
    if (weatherStart || !effectsOn || furacanUse) {
        particles->SetRingBufferMode(engine::ParticleRingBufferMode::Disabled);
        particles->Stop(true);
        return;
    }
    particles->SetRingBufferMode(ringbuffMode);
    particles->Play(true);
}

void ScenesFXControl::OnFrameUpdate() {
    auto* particles = GetGameObject().GetComponent<engine::ParticleSystem>();
    if (particles == nullptr || particles->IsPlaying()) return;
    // Once the flag is up, particles that have stopped are started again on the next frame.
    if (furacanUse && furacanStart) particles->Play(true);
}

} // namespace game
