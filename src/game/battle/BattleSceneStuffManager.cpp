#include "game/battle/BattleSceneStuffManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ShaderGlobals.h"
#include "engine/World.h"
#include "game/debug/Fps_Display.h"
#include "game/debug/PlayerControlTest.h"

namespace game {

void BattleSceneStuffManager::SceneBaseSetting() {
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine::World& world = engine->GetWorld();
        // A battle scene authored with its test helpers left in must not show them to the player.
        for (auto* fps : world.FindAll<Fps_Display>())
            fps->GetGameObject().SetActive(false);
        for (auto* control : world.FindAll<PlayerControlTest>())
            control->GetGameObject().SetActive(false);
    }
    engine::ShaderGlobals::Current().SetVector("_ShotLitPos", engine::Vector4{FarAway, FarAway, 0.f, 0.f});
}

} // namespace game
