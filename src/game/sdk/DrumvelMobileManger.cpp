/*
 * Passes platform messages to the installed handler, and finds or makes the scene object that
 * receives them.
 */
#include "game/sdk/DrumvelMobileManger.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/core/Log.h"

namespace game {

bool DrumvelMobileManger::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (!m_Handler) {
        engine::Logger::Write(engine::LogLevel::Warning,
                              "Platform message " + std::string(name) + " arrived before the SDK listened.");
        // True here as well, so the result does not tell a dropped message from a handled one.
        return true;
    }
    // Without the copy, a SetHandler call from inside the handler would destroy the function while
    // it runs.
    Handler handler = m_Handler; // the handler may replace itself
    handler(name, args.stringValue);
    return true;
}

DrumvelMobileManger* DrumvelMobileManger::Ensure() {
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) return nullptr;
    engine::World& world = engine->GetWorld();
    if (engine::GameObject* existing = world.FindActive(ObjectName)) {
        if (auto* hub = existing->GetComponent<DrumvelMobileManger>()) return hub;
        // An object that already has the name is reused instead of doubled.
        return &existing->AddComponent<DrumvelMobileManger>();
    }
    engine::GameObject& go = world.CreateObject(ObjectName);
    world.KeepAcrossSceneLoads(go);
    return &go.AddComponent<DrumvelMobileManger>();
}

} // namespace game
