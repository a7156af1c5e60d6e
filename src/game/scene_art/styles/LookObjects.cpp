/*
 * Turns authored object paths into scene objects in two separate steps: ReadPaths takes the texts
 * from JSON, and FindNamed resolves one against the scene.
 */
#include "game/scene_art/styles/LookObjects.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game::look {

engine::GameObject* FindNamed(const engine::GameObject& from, std::string_view path) {
    if (path.empty()) return nullptr;
    // The object's own descendants win over an equal path elsewhere, so each of several copies
    // finds its own part.
    if (engine::Transform* below = from.GetTransform().FindPath(path)) return &below->GetGameObject();
    engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->GetWorld().FindActive(path) : nullptr;
}

std::vector<std::string> ReadPaths(const nlohmann::json& fields, std::string_view member) {
    std::vector<std::string> out;
    const nlohmann::json* list = engine::content::FindMember(fields, member);
    // An absent member counts as an empty list, not an error.
    if (list == nullptr) return out;
    if (!list->is_array())
        throw std::runtime_error("member '" + std::string(member) + "' must be a list of object paths");
    for (const nlohmann::json& path : *list)
        out.push_back(engine::content::ReadString(path, member));
    return out;
}

} // namespace game::look
