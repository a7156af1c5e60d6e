#include "game/debug/TestSound.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace game {

void TestSound::Load(const nlohmann::json& fields) {
    soundGroup = fields.value("soundGroup", soundGroup);
}

void TestSound::OnStart() {
    if (engine::Engine* e = engine::Engine::Current()) e->GetWorld().KeepAcrossSceneLoads(GetGameObject());
}

void TestSound::OnFrameUpdate() {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (input->KeyPressed("A")) m_Solo = true;
    if (input->KeyPressed("D")) m_Solo = false;
}

} // namespace game
