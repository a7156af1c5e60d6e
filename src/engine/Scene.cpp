/*
 * Keeps a scene's ordered list of root objects and its JSON blocks. AddRoot and RemoveRoot update
 * the list and the object's m_Scene pointer together, while Roots copies out just those not
 * destroyed.
 */
#include "engine/Scene.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    out.reserve(m_Roots.size());
    for (GameObject* go : m_Roots)
        if (!go->IsDestroyed()) out.push_back(go);
    return out;
}

const nlohmann::ordered_json& Scene::Extra(std::string_view member) const {
    static const nlohmann::ordered_json kNull;
    const nlohmann::ordered_json& extras = *m_Extras;
    auto it = extras.find(std::string(member));
    return it == extras.end() ? kNull : *it;
}

void Scene::SetNavigation(nlohmann::json j) {
    // One counter serves all scenes, so revisions do not repeat: one scene gets 1, another 2, the
    // first again 3. A scene whose block was never set keeps 0.
    static uint64_t lastRevision = 0;
    *m_Navigation = std::move(j);
    m_NavigationRevision = ++lastRevision;
}

void Scene::SetLighting(nlohmann::json j) {
    *m_Lighting = std::move(j);
}

void Scene::SetExtra(std::string member, nlohmann::ordered_json j) {
    (*m_Extras)[std::move(member)] = std::move(j);
}

void Scene::AddRoot(GameObject* go, int index) {
    go->NoteTaggedTree();
    go->m_Scene = this;
    // An index outside the list appends: with three roots, -1 and 3 both add at the end, while 1
    // inserts before the second.
    if (index < 0 || index >= static_cast<int>(m_Roots.size()))
        m_Roots.push_back(go);
    else
        m_Roots.insert(m_Roots.begin() + index, go);
}

void Scene::RemoveRoot(GameObject* go) {
    go->NoteTaggedTree();
    auto it = std::find(m_Roots.begin(), m_Roots.end(), go);
    if (it != m_Roots.end()) m_Roots.erase(it);
    if (go->m_Scene == this) go->m_Scene = nullptr;
}

} // namespace engine
