/*
 * Loads a prefab, instantiates it under a parent and places it in the world, turning any standard
 * exception on the way into a log entry and a null result.
 */
#include "game/scene_art/SceneFXManager.h"

#include <exception>
#include <string>

#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/Log.h"

namespace game {

SceneFXManager& SceneFXManager::Instance() {
    static SceneFXManager instance;
    return instance;
}

engine::GameObject* SceneFXManager::InstanceParticle(std::string_view templatePath,
                                                     const engine::Vector3& position,
                                                     engine::Transform* parent) {
    engine::Engine* engine = engine::Engine::Current();
    // Having no engine or an empty path gives null without a log entry.
    if (engine == nullptr || templatePath.empty()) return nullptr;
    try {
        auto prefab = engine->Assets().LoadPrefab(templatePath);
        engine::GameObject& made = engine->GetWorld().Instantiate(prefab->root, parent);
        // Set after the object has its parent, so the given world position holds wherever the
        // parent stands.
        made.GetTransform().SetPosition(position);
        made.GetTransform().SetRotation(engine::Quaternion::Identity());
        return &made;
    } catch (const std::exception& e) {
        fw::Log::Error("The scene particle " + std::string(templatePath) + " cannot be made: " + e.what());
        return nullptr;
    }
}

} // namespace game
