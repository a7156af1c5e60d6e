#include "engine/navigation/Navigation.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// The navigation of each live engine; the engine's frame driver owns it (through its phase
// handler), this map only finds it.
std::map<const Engine*, std::weak_ptr<Navigation>>& NavigationByEngine() {
    static auto* map = new std::map<const Engine*, std::weak_ptr<Navigation>>();
    return *map;
}
} // namespace

Navigation& Navigation::Of(Engine& engine) {
    auto& map = NavigationByEngine();
    auto it = map.find(&engine);
    if (it != map.end()) {
        if (auto nav = it->second.lock()) return *nav;
    }
    auto nav = std::make_shared<Navigation>(engine);
    map[&engine] = nav;
    // Agents will move in the animation phase; for now the handler only keeps the navigation alive.
    engine.Frames().AddPhaseHandler(Phase::Animation, "Navigation.Update", [nav] {});
    return *nav;
}

Navigation* Navigation::Current() {
    Engine* engine = Engine::Current();
    return engine ? &Of(*engine) : nullptr;
}

Navigation::~Navigation() {
    auto& map = NavigationByEngine();
    auto it = map.find(&m_Engine);
    if (it != map.end() && it->second.expired()) map.erase(it);
}

const NavArea* Navigation::AreaOf(const Scene& scene) {
    const nlohmann::json& block = scene.Navigation();
    if (block.is_null()) return nullptr;
    for (Cached& c : m_Cache) {
        if (c.scene != &scene) continue;
        if (*c.block == block) return c.area ? &*c.area : nullptr;
        c.scene = nullptr; // a different scene at the same place: parse again
    }
    std::erase_if(m_Cache, [](const Cached& c) { return c.scene == nullptr; });
    Cached entry;
    entry.scene = &scene;
    *entry.block = block;
    std::string source = scene.SourcePath().empty() ? "scene '" + scene.Name() + "'" : scene.SourcePath();
    try {
        entry.area = NavArea::FromJson(block, source);
    } catch (const ContentError& e) {
        Logger::Write(LogLevel::Error, e.what());
    }
    m_Cache.push_back(std::move(entry));
    return m_Cache.back().area ? &*m_Cache.back().area : nullptr;
}

std::optional<NavHit> Navigation::SamplePosition(const Vector3& position, float maxDistance, int areaMask) {
    World& world = m_Engine.GetWorld();
    std::vector<const Scene*> loaded;
    for (const std::string& name : world.LoadedSceneNames())
        if (const Scene* s = world.FindScene(name)) loaded.push_back(s);
    // Forget the scenes that are gone.
    std::erase_if(m_Cache, [&](const Cached& c) {
        return std::find(loaded.begin(), loaded.end(), c.scene) == loaded.end();
    });
    std::optional<NavHit> best;
    for (const Scene* scene : loaded) {
        const NavArea* area = AreaOf(*scene);
        if (!area) continue;
        auto hit = area->NearestPoint(position, maxDistance, areaMask);
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
}

} // namespace engine
