/*
 * Answers nearest-point and path queries over the loaded scenes and steps the agents of one
 * engine. A query gathers the carving boxes, walks the loaded scenes, takes each scene's parsed
 * area from a cache and compares the hits by distance. Revision counters on the world's scene list
 * and on each scene's block let the caches skip work while nothing has changed. A phase handler in
 * the frame driver holds the owning pointer, and a static map holds weak ones for lookup.
 * Obstacles and agents are kept as raw pointers, so each must be removed before it is freed.
 */
#include "engine/navigation/Navigation.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"

namespace engine {

namespace {
// The navigation of each live engine; the engine's frame driver owns it (through its phase
// handler), this map only finds it.
std::map<const Engine*, std::weak_ptr<Navigation>>& NavigationByEngine() {
    // Allocated once and never freed, so a navigation destroyed during static destruction can
    // still reach the map.
    static auto* map = new std::map<const Engine*, std::weak_ptr<Navigation>>();
    return *map;
}
} // namespace

Navigation& Navigation::Of(Engine& engine) {
    auto& map = NavigationByEngine();
    auto it = map.find(&engine);
    if (it != map.end()) {
        // An expired entry falls through and is replaced, as when a new engine stands at the
        // address of an old one.
        if (auto nav = it->second.lock()) return *nav;
    }
    auto nav = std::make_shared<Navigation>(engine);
    // Only a weak pointer is stored; a shared one here would keep the navigation alive after its
    // engine.
    map[&engine] = nav;
    // The handler keeps the navigation alive as long as the frame driver.
    Engine* e = &engine;
    engine.Frames().AddPhaseHandler(Phase::Animation, "Navigation.Update",
                                    [nav, e] { nav->StepAgents(e->Frames().Time().deltaTime); });
    return *nav;
}

Navigation* Navigation::Find(const Engine& engine) {
    auto& map = NavigationByEngine();
    auto it = map.find(&engine);
    if (it == map.end()) return nullptr;
    auto nav = it->second.lock();
    // The raw pointer outlives this local lock because the phase handler holds its own reference.
    return nav.get();
}

Navigation* Navigation::Current() {
    Engine* engine = Engine::Current();
    return engine ? &Of(*engine) : nullptr;
}

Navigation::~Navigation() {
    auto& map = NavigationByEngine();
    auto it = map.find(&m_Engine);
    // Erases only an expired entry: if a newer navigation has been registered under the same
    // engine address, its entry must stay.
    if (it != map.end() && it->second.expired()) map.erase(it);
}

// Looks the scene up by address, then by revision, and compares the whole block only when the
// revision differs. An equal block keeps its parsed area and just takes the new revision.
const NavArea* Navigation::AreaOf(const Scene& scene) {
    const nlohmann::json& block = scene.Navigation();
    if (block.is_null()) return nullptr;
    for (Cached& c : m_Cache) {
        if (c.scene != &scene) continue;
        if (c.revision == scene.NavigationRevision()) return c.area ? &*c.area : nullptr;
        if (*c.block == block) {
            c.revision = scene.NavigationRevision();
            return c.area ? &*c.area : nullptr;
        }
        c.scene = nullptr; // a different scene at the same place: parse again
    }
    // Entries are only marked inside the loop and erased here, since erasing there would upset the
    // iteration.
    std::erase_if(m_Cache, [](const Cached& c) { return c.scene == nullptr; });
    Cached entry;
    entry.scene = &scene;
    *entry.block = block;
    entry.revision = scene.NavigationRevision();
    std::string source = scene.SourcePath().empty() ? "scene '" + scene.Name() + "'" : scene.SourcePath();
    try {
        entry.area = NavArea::FromJson(block, source);
    } catch (const ContentError& e) {
        // The entry is cached with an empty area even after a failure, so a broken block is not
        // parsed and logged again on every query.
        Logger::Write(LogLevel::Error, e.what());
    }
    m_Cache.push_back(std::move(entry));
    return m_Cache.back().area ? &*m_Cache.back().area : nullptr;
}

const std::vector<const Scene*>& Navigation::LoadedScenes() {
    World& world = m_Engine.GetWorld();
    // The world is compared as well as the revision, because two worlds may have the same revision
    // number.
    if (m_LoadedWorld == &world && m_LoadedRevision == world.SceneListRevision()) return m_Loaded;
    m_LoadedWorld = &world;
    m_LoadedRevision = world.SceneListRevision();
    std::vector<const Scene*>& loaded = m_Loaded;
    loaded.clear();
    for (const std::string& name : world.LoadedSceneNames())
        if (const Scene* s = world.FindScene(name)) loaded.push_back(s);
    // Forget the scenes that are gone.
    std::erase_if(m_Cache, [&](const Cached& c) {
        // Runs only after the list is rebuilt, so cached areas of unloaded scenes are dropped at
        // the next query, not at the unload itself.
        return std::find(loaded.begin(), loaded.end(), c.scene) == loaded.end();
    });
    return loaded;
}

std::vector<NavBlocker> Navigation::Blockers() const {
    std::vector<NavBlocker> blockers;
    for (NavObstacle* obstacle : m_Obstacles)
        // One destroyed this frame (its handles read null) carves no more, though it leaves the list
        // only when it is disabled at the end of the frame.
        if (Ref<NavObstacle>(obstacle) && obstacle->IsCarving()) blockers.push_back(obstacle->Blocker());
    return blockers;
}

void Navigation::AddObstacle(NavObstacle& obstacle) {
    // The search keeps each obstacle in the list once, however often it is added.
    if (std::find(m_Obstacles.begin(), m_Obstacles.end(), &obstacle) == m_Obstacles.end())
        m_Obstacles.push_back(&obstacle);
}

void Navigation::RemoveObstacle(NavObstacle& obstacle) {
    std::erase(m_Obstacles, &obstacle);
}

std::optional<NavHit> Navigation::SamplePosition(const Vector3& position, float maxDistance, int areaMask) {
    // Gathered once, so every scene is tested against the same boxes.
    const std::vector<NavBlocker> blockers = Blockers();
    std::optional<NavHit> best;
    for (const Scene* scene : LoadedScenes()) {
        const NavArea* area = AreaOf(*scene);
        if (!area) continue;
        auto hit = area->NearestPoint(position, maxDistance, areaMask, blockers);
        // The strict comparison lets the earlier loaded scene win a tie.
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
}

bool Navigation::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavPath& path,
                               const NavArea** area) {
    // Cleared first, so a failed call does not leave the caller with an old path.
    path.Clear();
    const std::vector<NavBlocker> blockers = Blockers();
    const NavArea* nearest = nullptr;
    std::optional<NavHit> nearestHit;
    for (const Scene* scene : LoadedScenes()) {
        const NavArea* a = AreaOf(*scene);
        if (!a) continue;
        // The start may lie up to two cells off the area: with cells of 0.5 that is a distance of
        // 1.
        auto hit = a->NearestPoint(from, a->CellSize() * 2.f, areaMask, blockers);
        if (hit && (!nearest || hit->distance < nearestHit->distance)) {
            nearest = a;
            nearestHit = hit;
        }
    }
    // Written on failure too: a caller that passed a pointer gets null when no area is near the
    // start.
    if (area) *area = nearest;
    // The path starts from the point the choice found.
    return nearest && nearest->FindPathFrom(from, nearestHit, to, areaMask, path, blockers);
}

void Navigation::AddAgent(NavAgent& agent) {
    if (std::find(m_Agents.begin(), m_Agents.end(), &agent) == m_Agents.end()) m_Agents.push_back(&agent);
}

void Navigation::RemoveAgent(NavAgent& agent) {
    // Leave a hole while the agents step, so the step goes on over the rest.
    auto it = std::find(m_Agents.begin(), m_Agents.end(), &agent);
    // Erasing here would shift later agents down under the running index in StepAgents, and one
    // would miss its step.
    if (it != m_Agents.end()) *it = nullptr;
}

void Navigation::StepAgents(float deltaTime) {
    // Uses an index and reads the size each time, because a step may add agents and reallocate the
    // vector; those added are stepped in this same pass.
    for (size_t i = 0; i < m_Agents.size(); ++i) {
        NavAgent* agent = m_Agents[i];
        if (agent) RunGuarded("NavAgent.Step", [&] { agent->Step(deltaTime); });
    }
    std::erase(m_Agents, nullptr);
}

} // namespace engine
