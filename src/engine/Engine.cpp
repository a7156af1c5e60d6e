/*
 * Builds and owns the parts of one engine and tracks which engine is current. The constructor
 * makes the registries first, then the frame driver, world and asset database that build on them,
 * and finally adds the engine to LiveEngines.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <vector>

#include "engine/AssetDatabase.h"
#include "engine/Batching.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/Graphics.h"
#include "engine/Layers.h"
#include "engine/Quality.h"
#include "engine/ShaderGlobals.h"
#include "engine/World.h"

namespace engine {

namespace {
// Engines alive, in construction order; the last one is Current().
std::vector<Engine*>& LiveEngines() {
    // A function-local static is created on first use, so it does not depend on the order of
    // static initialisation.
    static std::vector<Engine*> engines;
    return engines;
}
} // namespace

Engine::Engine(const FrameConfig& config, const Services& services)
    : m_Services(services), m_Components(std::make_unique<ComponentRegistry>()),
      m_Layers(std::make_unique<LayerTable>()), m_ShaderGlobals(std::make_unique<ShaderGlobals>()),
      m_Batching(std::make_unique<Batching>()), m_Graphics(std::make_unique<Graphics>()),
      m_Quality(std::make_unique<Quality>()) {
    RegisterEngineComponents(*m_Components);
    m_Frames = std::make_unique<FrameDriver>(*this, config);
    m_World = std::make_unique<World>(*this);
    // Receives m_Components and m_Layers by reference; both are declared before m_Assets and so
    // are destroyed after it.
    m_Assets = std::make_unique<AssetDatabase>(m_Services.contentRoot, m_Services.dataRoot, *m_Components,
                                               *m_Layers);
    // Done last, so Current() does not return this engine until it is fully built.
    LiveEngines().push_back(this);
}

Engine::~Engine() {
    // The world goes first: its routines and components may still read the engine while freed.
    m_World.reset();
    // Removal is by value, so engines may be destroyed in any order. It follows the world's
    // teardown, during which Current() can still return this engine.
    std::erase(LiveEngines(), this);
}

Engine* Engine::Current() {
    auto& engines = LiveEngines();
    return engines.empty() ? nullptr : engines.back();
}

} // namespace engine
