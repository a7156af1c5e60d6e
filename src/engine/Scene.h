#pragma once
// One loaded scene: its root objects in order, and the blocks of its description that other
// layers read later (navigation, lighting, and any other top-level member).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/JsonBox.h"

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name, bool kept = false) : m_Name(std::move(name)), m_Kept(kept) {}

    const std::string& Name() const { return m_Name; }
    // The scene that holds objects kept across scene loads; it is never unloaded.
    bool IsKeptScene() const { return m_Kept; }
    // Live root objects, in order.
    std::vector<GameObject*> Roots() const;
    const std::vector<GameObject*>& RootList() const { return m_Roots; }

    // The raw "navigation" and "lighting" blocks (null when absent), and other top-level
    // members of the scene file by name (null when absent).
    const nlohmann::json& Navigation() const { return *m_Navigation; }
    const nlohmann::json& Lighting() const { return *m_Lighting; }
    // Member order inside the block is the file's.
    const nlohmann::ordered_json& Extra(std::string_view member) const;
    void SetNavigation(nlohmann::json j);
    // Changes with every SetNavigation (unique in the process), so a reader can tell that a block it
    // saw before is still the same without comparing it.
    uint64_t NavigationRevision() const { return m_NavigationRevision; }
    void SetLighting(nlohmann::json j);
    void SetExtra(std::string member, nlohmann::ordered_json j);
    // The file it was loaded from, or empty.
    const std::string& SourcePath() const { return m_SourcePath; }
    void SetSourcePath(std::string p) { m_SourcePath = std::move(p); }

private:
    friend class World;
    friend class Transform;
    friend class GameObject;

    void AddRoot(GameObject* go, int index = -1);
    void RemoveRoot(GameObject* go);

    std::string m_Name;
    bool m_Kept = false;
    std::vector<GameObject*> m_Roots;
    JsonBox<nlohmann::json> m_Navigation;
    uint64_t m_NavigationRevision = 0;
    JsonBox<nlohmann::json> m_Lighting;
    JsonBox<nlohmann::ordered_json> m_Extras; // an object once a member is set
    std::string m_SourcePath;
};

} // namespace engine
