#pragma once
// A night-light particle: it plays while the scene's style has its night lights on and stops otherwise,
// following the scene's style changes.
#include "engine/Behaviour.h"
#include "engine/HandlerList.h"
#include "engine/core/Ref.h"
#include "game/data/sceneconfig/SceneStyle.h"

namespace game {

class StyleScenesSetting;

class SceneFXLitControl : public engine::Behaviour {
public:
    SceneFXLitControl() = default;
    SceneFXLitControl(const SceneFXLitControl&) : engine::Behaviour() {}

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnStyleChange(SceneStyle style);

    engine::Ref<StyleScenesSetting> m_Setting;
    engine::HandlerList<SceneStyle>::Id m_Handler = 0;
};

} // namespace game
