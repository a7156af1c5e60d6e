#pragma once
// One engine per run (or per test): the frame driver, the world, assets and the registries.
// Engine::Current() is the engine most recently constructed and still alive; the static facades
// (Time, Layers, Camera::Main) read it.
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/FrameDriver.h"

namespace engine {

class IClock;
class ITimeZone;
class IInputSource;
class IHttpClient;
class IPlatformBridge;
class IRenderer;
class World;
class AssetDatabase;
class ComponentRegistry;
class LayerTable;
class ShaderGlobals;
class Batching;
class Graphics;
class Quality;

struct Services {
    IClock* clock = nullptr;
    ITimeZone* zone = nullptr;
    IInputSource* input = nullptr;
    IHttpClient* http = nullptr;
    IPlatformBridge* bridge = nullptr;
    IRenderer* renderer = nullptr; // null: headless
    std::filesystem::path contentRoot;
    std::filesystem::path dataRoot;
    // Set in simulated-clock runs: the frame driver advances the wall clock by each unscaled step.
    std::function<void(double)> advanceClock;
};

class Engine {
public:
    Engine(const FrameConfig& config, const Services& services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Null when no engine is alive.
    static Engine* Current();

    FrameDriver& Frames() { return *m_Frames; }
    World& GetWorld() { return *m_World; }
    AssetDatabase& Assets() { return *m_Assets; }
    ComponentRegistry& Components() { return *m_Components; }
    LayerTable& Layers() { return *m_Layers; }
    ShaderGlobals& Shaders() { return *m_ShaderGlobals; }
    Batching& StaticBatching() { return *m_Batching; }
    Graphics& Drawing() { return *m_Graphics; }
    Quality& QualityLevels() { return *m_Quality; }
    const Services& GetServices() const { return m_Services; }
    Services& MutableServices() { return m_Services; }

private:
    Services m_Services;
    std::unique_ptr<ComponentRegistry> m_Components;
    std::unique_ptr<LayerTable> m_Layers;
    std::unique_ptr<ShaderGlobals> m_ShaderGlobals;
    std::unique_ptr<Batching> m_Batching;
    std::unique_ptr<Graphics> m_Graphics;
    std::unique_ptr<Quality> m_Quality;
    std::unique_ptr<FrameDriver> m_Frames;
    std::unique_ptr<World> m_World;
    std::unique_ptr<AssetDatabase> m_Assets;
};

} // namespace engine
