#pragma once
// The framework of one engine: its modules (the framework components, registered by class when they
// are created), the framework update of each frame and the shutdown modes.
//
// The framework update runs in fixed sub-steps: the event queue, the loaders (resources, scenes,
// entities, forms, web requests), the current procedure, the other state machines, the shown entities,
// then the open forms, sound, object pools and the other modules.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/ClassRegistry.h"
#include "framework/FrameworkComponent.h"
#include "framework/ShutdownType.h"

namespace engine {
class Engine;
}

namespace fw {

class ProcedureBase;
class EntityLogic;

class FrameworkEntry : public std::enable_shared_from_this<FrameworkEntry> {
public:
    using LoaderId = uint64_t;

    // An entry with no engine (tests drive Update and shutdown by hand).
    FrameworkEntry() = default;
    ~FrameworkEntry();
    FrameworkEntry(const FrameworkEntry&) = delete;
    FrameworkEntry& operator=(const FrameworkEntry&) = delete;

    // The entry of an engine, made on first use; it runs Update as the engine's framework phase and lives
    // as long as the engine's frame driver.
    static std::shared_ptr<FrameworkEntry> ForEngine(engine::Engine& engine);
    // The entry of engine::Engine::Current(), or null when no engine is alive.
    static FrameworkEntry* Current();

    engine::Engine* GetEngine() const { return m_Engine; }

    // ---- Modules ----
    // A second module of the same class is refused with an error line (the first one stays).
    void Register(FrameworkComponent& module);
    void Unregister(FrameworkComponent& module);
    // The module of class T (or the first one derived from T), or null.
    template <class T> T* Get() const {
        for (FrameworkComponent* m : m_Modules) {
            if (typeid(*m) == typeid(T)) return static_cast<T*>(m);
        }
        for (FrameworkComponent* m : m_Modules) {
            if (auto* t = dynamic_cast<T*>(m)) return t;
        }
        return nullptr;
    }
    // Registration order.
    const std::vector<FrameworkComponent*>& Modules() const { return m_Modules; }

    // ---- The framework update ----
    // Loader callbacks run in the loader sub-step, in the order they were added.
    LoaderId AddLoader(std::string name, std::function<void(float elapse, float realElapse)> loader);
    void RemoveLoader(LoaderId id);
    void Update(float elapse, float realElapse);
    // Grows by one at the start of every Update: state machines use it to tell "entered in this frame".
    uint64_t Tick() const { return *m_Tick; }
    // The frame counter itself, shared: state machines read it on every update.
    std::shared_ptr<const uint64_t> TickSource() const { return m_Tick; }

    // ---- Shutdown ----
    // With an engine the shutdown is carried out in the cleanup phase of this frame; without one, at once.
    // Several requests in one frame: the strongest mode wins (Quit, then Restart, then None).
    void Shutdown(ShutdownType type);
    // Shuts every module down (newest first) and carries out the mode now.
    void CarryOutShutdown(ShutdownType type);
    bool ShutdownPending() const { return m_ShutdownPending; }
    // Set by a Quit shutdown (the engine's App quit flag is set too when there is one).
    bool QuitRequested() const { return m_QuitRequested; }
    // Loads the start scene again after a restart; the app registers it.
    void SetRestartHandler(std::function<void()> handler) { m_RestartHandler = std::move(handler); }
    int RestartCount() const { return m_RestartCount; }

    // ---- Registries the game fills ----
    void SetProcedureRegistry(const ClassRegistry<ProcedureBase>* registry) { m_Procedures = registry; }
    const ClassRegistry<ProcedureBase>* ProcedureRegistry() const { return m_Procedures; }
    // The entity-logic classes by name, for shows that name their class in data.
    void SetEntityLogicClasses(const ClassRegistry<EntityLogic>* registry) { m_EntityLogics = registry; }
    const ClassRegistry<EntityLogic>* EntityLogicClasses() const { return m_EntityLogics; }

private:
    struct Loader {
        LoaderId id;
        std::string name;
        std::function<void(float, float)> fn;
        bool removed = false;
    };

    void RunModules(const std::vector<FrameworkComponent*>& modules, bool events, float elapse,
                    float realElapse);

    engine::Engine* m_Engine = nullptr;
    std::vector<FrameworkComponent*> m_Modules;
    std::vector<Loader> m_Loaders;
    LoaderId m_NextLoader = 1;
    // Shared with the tick sources handed out, which read 0 once the entry is gone.
    std::shared_ptr<uint64_t> m_Tick = std::make_shared<uint64_t>(0);
    bool m_ShutdownPending = false;
    ShutdownType m_PendingType = ShutdownType::None;
    bool m_QuitRequested = false;
    int m_RestartCount = 0;
    std::function<void()> m_RestartHandler;
    const ClassRegistry<ProcedureBase>* m_Procedures = nullptr;
    const ClassRegistry<EntityLogic>* m_EntityLogics = nullptr;
};

} // namespace fw
