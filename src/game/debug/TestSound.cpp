/*
 * Turns two keys into solo calls on one sound group and mirrors the request in m_Solo. The flag
 * follows the keys even when there is no sound component to call.
 */
#include "game/debug/TestSound.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "framework/SoundComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"

namespace game {

void TestSound::Load(const nlohmann::json& fields) {
    soundGroup = fields.value("soundGroup", soundGroup);
}

void TestSound::OnStart() {
    // Keeps the object alive when the scene changes, so the keys go on working.
    if (engine::Engine* e = engine::Engine::Current()) e->GetWorld().KeepAcrossSceneLoads(GetGameObject());
}

void TestSound::OnFrameUpdate() {
    if (engine::Input* input = engine::Input::Current()) HandleKeys(*input);
}

void TestSound::HandleKeys(const engine::Input& input) {
    fw::SoundComponent* sound = GameEntry::Sound();
    if (input.KeyPressed("A")) {
        m_Solo = true;
        if (sound != nullptr) SoundExtension::StartSolo(*sound, soundGroup, 0.f);
    }
    // Tested after A, so with both pressed in one frame the solo is started and then stopped.
    if (input.KeyPressed("D")) {
        m_Solo = false;
        if (sound != nullptr) SoundExtension::StopSolo(*sound, soundGroup, 1.f);
    }
}

} // namespace game
