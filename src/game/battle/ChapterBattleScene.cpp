/*
 * Two stateless helpers for battle code, which fetch the engine or the input manager afresh on
 * each call and keep no pointer, so a call made while one is absent yields null or does nothing.
 */
#include "game/battle/ChapterBattleScene.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/core/InputManager.h"

namespace game::chapterbattle {

engine::GameObject* FindSceneObject(const std::string& name) {
    engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->GetWorld().FindActive(name) : nullptr;
}

void SetInput(bool enabled) {
    InputManager* input = InputManager::Instance();
    if (input == nullptr) return;
    if (enabled)
        input->EnableInput();
    else
        input->DisableInput();
}

} // namespace game::chapterbattle
