#pragma once
// The navigation of one engine: the walkable areas of every loaded scene that has a navigation
// block, parsed when first asked for and parsed again when the scene changes, the carving obstacles
// of the loaded scenes, and the agents, which it moves in the animation phase of every frame.
//
//     if (auto hit = Navigation::Of(engine).SamplePosition(p, 5.f, 1)) spawnAt = hit->position;
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/JsonBox.h"

#include "engine/navigation/NavArea.h"

namespace engine {

class Engine;
class NavAgent;
class NavObstacle;
class Scene;
class World;

class Navigation {
public:
    // The navigation of the engine, made at first use; it lives as long as the engine's frame driver.
    static Navigation& Of(Engine& engine);
    // The current engine's navigation, or null when no engine is alive.
    static Navigation* Current();
    // The engine's navigation when it has been made, else null (makes none).
    static Navigation* Find(const Engine& engine);

    explicit Navigation(Engine& engine) : m_Engine(engine) {}
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;
    ~Navigation();

    // The nearest walkable point within maxDistance on the areas of the mask, over every loaded
    // scene; nothing when there is none.
    std::optional<NavHit> SamplePosition(const Vector3& position, float maxDistance,
                                         int areaMask = NavArea::AllAreas);
    // A path over the area of the loaded scene nearest `from` (see NavArea::FindPath); `area`, when
    // given, is set to that area (the path's link indices are its links). False when `from` is off
    // every area.
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavPath& path,
                       const NavArea** area = nullptr);
    // The carving obstacles as they stand now.
    std::vector<NavBlocker> Blockers() const;
    // Obstacles join while they are enabled on an active object.
    void AddObstacle(NavObstacle& obstacle);
    void RemoveObstacle(NavObstacle& obstacle);

    // Agents join while they are enabled on an active object.
    void AddAgent(NavAgent& agent);
    void RemoveAgent(NavAgent& agent);
    int AgentCount() const { return static_cast<int>(m_Agents.size()); }
    // Moves every agent one step, in the order they joined.
    void StepAgents(float deltaTime);
    // The parsed areas of a loaded scene, or null when it has no (usable) navigation block. A
    // broken block is logged once, naming the scene file and the member at fault.
    const NavArea* AreaOf(const Scene& scene);

private:
    struct Cached {
        const Scene* scene = nullptr;
        JsonBox<nlohmann::json> block; // what it was parsed from
        uint64_t revision = 0;         // the scene's navigation revision it was last seen at
        std::optional<NavArea> area;
    };

    // The loaded scenes in load order, listed again only when the world's loaded scenes change
    // (valid until the next call).
    const std::vector<const Scene*>& LoadedScenes();

    Engine& m_Engine;
    std::vector<Cached> m_Cache;
    std::vector<NavAgent*> m_Agents;
    std::vector<const Scene*> m_Loaded;
    const World* m_LoadedWorld = nullptr;
    uint64_t m_LoadedRevision = 0; // the world's scene-list revision m_Loaded was listed at
    std::vector<NavObstacle*> m_Obstacles;
};

} // namespace engine
