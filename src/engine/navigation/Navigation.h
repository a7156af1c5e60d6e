#pragma once
// The navigation of one engine: the walkable areas of every loaded scene that has a navigation
// block, parsed when first asked for and parsed again when the scene changes.
//
//     if (auto hit = Navigation::Of(engine).SamplePosition(p, 5.f, 1)) spawnAt = hit->position;
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/JsonBox.h"

#include "engine/navigation/NavArea.h"

namespace engine {

class Engine;
class Scene;

class Navigation {
public:
    // The navigation of the engine, made at first use; it lives as long as the engine's frame driver.
    static Navigation& Of(Engine& engine);
    // The current engine's navigation, or null when no engine is alive.
    static Navigation* Current();

    explicit Navigation(Engine& engine) : m_Engine(engine) {}
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;
    ~Navigation();

    // The nearest walkable point within maxDistance on the areas of the mask, over every loaded
    // scene; nothing when there is none.
    std::optional<NavHit> SamplePosition(const Vector3& position, float maxDistance,
                                         int areaMask = NavArea::AllAreas);
    // The parsed areas of a loaded scene, or null when it has no (usable) navigation block. A
    // broken block is logged once, naming the scene file and the member at fault.
    const NavArea* AreaOf(const Scene& scene);

private:
    struct Cached {
        const Scene* scene = nullptr;
        JsonBox<nlohmann::json> block; // what it was parsed from
        std::optional<NavArea> area;
    };

    Engine& m_Engine;
    std::vector<Cached> m_Cache;
};

} // namespace engine
