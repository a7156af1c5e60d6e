/*
 * Resolves authored slash paths to objects and reads such paths from JSON fields. Find tries three
 * places in turn: scene roots named like the first segment, the searching object's topmost
 * ancestor if it has that name, and last the whole path below that ancestor.
 */
#include "game/scene_art/triggers/ScenePaths.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace game::scene_paths {

engine::GameObject* Find(const engine::GameObject& self, std::string_view path) {
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    engine::Transform* top = &self.GetTransform();
    while (top->Parent() != nullptr)
        top = top->Parent();
    if (const engine::Scene* scene = self.GetScene()) {
        // Roots may share a name: when one match lacks the rest of the path, the next is tried.
        for (engine::GameObject* root : scene->RootList()) {
            if (root == nullptr || root->IsDestroyed() || root->Name() != first) continue;
            if (engine::Transform* found = root->GetTransform().FindPath(rest))
                return &found->GetGameObject();
        }
    }
    if (top->GetGameObject().Name() == first)
        if (engine::Transform* found = top->FindPath(rest)) return &found->GetGameObject();
    // For an object under the root Level, "Doors/Left" means Left under a root Doors first, and
    // only failing that Level/Doors/Left.
    engine::Transform* found = top->FindPath(path);
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

void ReadPath(const nlohmann::json& fields, std::string_view member, std::string& out) {
    engine::content::ReadIf(fields, member, out, engine::content::ReadString);
}

void ReadPathList(const nlohmann::json& fields, std::string_view member, std::vector<std::string>& out) {
    const nlohmann::json* value = engine::content::FindMember(fields, member);
    if (value == nullptr) return;
    if (!value->is_array()) throw std::runtime_error("'" + std::string(member) + "' must be a list of paths");
    out.clear();
    for (const nlohmann::json& entry : *value) {
        // A null entry becomes an empty path so that later entries keep their positions: [A, null,
        // B] gives A, empty, B.
        if (entry.is_null()) {
            out.emplace_back();
            continue;
        }
        if (!entry.is_string())
            throw std::runtime_error("'" + std::string(member) + "' entries must be paths");
        out.push_back(entry.get<std::string>());
    }
}

} // namespace game::scene_paths
