#pragma once
// The open battle scene as the configuration tools see it: objects found by name, the active scene's
// name, and the switches the model preview flips (colliders, navigation obstacles, mesh detection).
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace game {

class AuthoringScene {
public:
    // The component names that make an object a navigation obstacle or mesh-bearing.
    static constexpr std::string_view ObstacleComponent = "NavObstacle";
    static constexpr std::string_view MeshComponents[] = {"MeshRenderer", "SkinnedMeshRenderer"};

    explicit AuthoringScene(engine::World& world) : m_World(world) {}

    std::string ActiveSceneName() const;
    // An active object of the open scenes by exact name, or null.
    engine::GameObject* FindActive(std::string_view name) const;
    // An object (active or not) among the descendants of the active object `rootName`, or null.
    engine::GameObject* FindUnder(std::string_view rootName, std::string_view name) const;
    // Any object of the open scenes, active or not, or null.
    engine::GameObject* FindAny(std::string_view name) const;

    // Enables or disables every collider, or every navigation obstacle, on `root` and its descendants.
    void SetCollidersEnabled(engine::GameObject& root, bool enabled) const;
    void SetObstaclesEnabled(engine::GameObject& root, bool enabled) const;
    bool IsMeshBearing(const engine::GameObject& object) const;

    // `root` and all its descendants, depth first, inactive ones included.
    static std::vector<engine::GameObject*> Tree(engine::GameObject& root);

private:
    engine::World& m_World;
};

} // namespace game
