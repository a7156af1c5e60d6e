#pragma once
// A scene-effect particle that follows the weather: it stops while weather runs, while the style has
// its effects off or when it waits for a hurricane (furacanUse), and otherwise plays with its
// ring-buffer mode; a hurricane weather starts it when it waits for one.
//
// Authored fields: "furacanUse" (false), "ringbuffMode" ("Disabled", "PauseUntilReplaced" or
// "LoopUntilReplaced"; Disabled).
#include "engine/Behaviour.h"
#include "engine/HandlerList.h"
#include "engine/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "game/data/sceneconfig/SceneStyle.h"

namespace game {

class StyleScenesSetting;

class ScenesFXControl : public engine::Behaviour {
public:
    ScenesFXControl() = default;
    ScenesFXControl(const ScenesFXControl& other)
        : engine::Behaviour(other), furacanUse(other.furacanUse), ringbuffMode(other.ringbuffMode) {}

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;
    void OnDestroy() override;

    bool furacanUse = false;
    engine::ParticleRingBufferMode ringbuffMode = engine::ParticleRingBufferMode::Disabled;
    bool weatherStart = false;
    bool furacanStart = false;

private:
    void OnStyleChange(SceneStyle style);

    engine::Ref<StyleScenesSetting> m_Setting;
    engine::HandlerList<SceneStyle>::Id m_StyleHandler = 0;
    engine::HandlerList<>::Id m_FuracanHandler = 0;
};

} // namespace game
