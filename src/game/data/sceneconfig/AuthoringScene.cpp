/*
 * Looks up scene objects by name and flips components on whole subtrees, working directly on the
 * live world without caching anything. The subtree operations all go through Tree, so they share
 * its order and its skipping of destroyed children. Obstacles and meshes are recognised by
 * registered component name rather than by C++ type.
 */
#include "game/data/sceneconfig/AuthoringScene.h"

#include <typeindex>

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"

namespace game {

std::string AuthoringScene::ActiveSceneName() const {
    return m_World.ActiveScene().Name();
}

engine::GameObject* AuthoringScene::FindActive(std::string_view name) const {
    if (name.empty()) return nullptr;
    return m_World.FindActive(name);
}

std::vector<engine::GameObject*> AuthoringScene::Tree(engine::GameObject& root) {
    std::vector<engine::GameObject*> out{&root};
    // The list is also the work queue: an index is used because push_back may reallocate and
    // invalidate iterators. A root with children A and B, where A has child C, gives root, A, B,
    // C. A destroyed child is left out together with everything below it.
    for (size_t i = 0; i < out.size(); ++i)
        for (engine::Transform* child : out[i]->GetTransform().Children())
            if (!child->GetGameObject().IsDestroyed()) out.push_back(&child->GetGameObject());
    return out;
}

engine::GameObject* AuthoringScene::FindUnder(std::string_view rootName, std::string_view name) const {
    engine::GameObject* root = FindActive(rootName);
    if (root == nullptr || name.empty()) return nullptr;
    // The root itself never matches, even when it bears the name; of several matches the one
    // nearest the root wins.
    for (engine::GameObject* go : Tree(*root))
        if (go != root && go->Name() == name) return go;
    return nullptr;
}

engine::GameObject* AuthoringScene::FindAny(std::string_view name) const {
    if (name.empty()) return nullptr;
    // With duplicate names, the first loaded scene that has a match decides.
    for (const std::string& sceneName : m_World.LoadedSceneNames()) {
        engine::Scene* scene = m_World.FindScene(sceneName);
        if (scene == nullptr) continue;
        for (engine::GameObject* root : scene->Roots())
            for (engine::GameObject* go : Tree(*root))
                if (go->Name() == name) return go;
    }
    return nullptr;
}

void AuthoringScene::SetCollidersEnabled(engine::GameObject& root, bool enabled) const {
    for (engine::GameObject* go : Tree(root))
        for (auto* collider : go->GetComponents<engine::Collider>())
            collider->SetEnabled(enabled);
}

void AuthoringScene::SetObstaclesEnabled(engine::GameObject& root, bool enabled) const {
    const auto& registry = m_World.GetEngine().Components();
    for (engine::GameObject* go : Tree(root))
        for (auto* behaviour : go->GetComponents<engine::Behaviour>())
            if (registry.NameOf(std::type_index(typeid(*behaviour))) == ObstacleComponent)
                behaviour->SetEnabled(enabled);
}

// Looks at this object alone, not at its descendants.
bool AuthoringScene::IsMeshBearing(const engine::GameObject& object) const {
    const auto& registry = m_World.GetEngine().Components();
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) continue;
        const std::string_view name = registry.NameOf(std::type_index(typeid(*component)));
        for (std::string_view mesh : MeshComponents)
            if (name == mesh) return true;
    }
    return false;
}

} // namespace game
