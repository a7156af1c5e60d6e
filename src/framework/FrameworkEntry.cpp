/*
 * Makes one entry per engine and hooks it into the engine's framework phase, whose handler calls
 * Update. Update works on a sorted copy of the module list: event modules, then loaders, then the
 * rest. The entry holds modules as plain pointers and does not own them. Shutdown waits for the
 * cleanup phase when there is an engine, and a restart empties this same entry so that new modules
 * can register with it.
 */
#include "framework/FrameworkEntry.h"

#include <algorithm>
#include <map>

#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace fw {
namespace {

// The entry of each live engine. The engine's frame driver owns the entry (through its framework-phase
// handler); this map only finds it.
std::map<const engine::Engine*, std::weak_ptr<FrameworkEntry>>& EntriesByEngine() {
    static std::map<const engine::Engine*, std::weak_ptr<FrameworkEntry>> entries;
    return entries;
}

std::string UnitName(const FrameworkComponent& module, const char* what) {
    return module.ClassName() + "." + what;
}

} // namespace

FrameworkEntry::~FrameworkEntry() {
    *m_Tick = 0;
    for (FrameworkComponent* module : m_Modules)
        module->m_Entry.reset();
    if (m_Engine) {
        auto& entries = EntriesByEngine();
        auto it = entries.find(m_Engine);
        // This entry's own weak pointer has expired by now. A row that is still live belongs to a
        // newer entry made for the same engine address, and must stay.
        if (it != entries.end() && it->second.expired()) entries.erase(it);
    }
}

std::shared_ptr<FrameworkEntry> FrameworkEntry::ForEngine(engine::Engine& engine) {
    auto& entries = EntriesByEngine();
    auto it = entries.find(&engine);
    if (it != entries.end()) {
        if (auto entry = it->second.lock()) return entry;
    }
    auto entry = std::make_shared<FrameworkEntry>();
    entry->m_Engine = &engine;
    // The map's reference is weak; the handler added next captures the shared pointer and is what
    // keeps the entry alive. An expired row for a reused address is overwritten here.
    entries[&engine] = entry;
    engine.Frames().AddPhaseHandler(engine::Phase::Framework, "FrameworkEntry.Update", [entry, &engine] {
        const engine::FrameTime& time = engine.Frames().Time();
        entry->Update(time.deltaTime, time.unscaledDeltaTime);
    });
    return entry;
}

FrameworkEntry* FrameworkEntry::Current() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? ForEngine(*engine).get() : nullptr;
}

void FrameworkEntry::Register(FrameworkComponent& module) {
    if (std::find(m_Modules.begin(), m_Modules.end(), &module) != m_Modules.end()) return;
    for (FrameworkComponent* m : m_Modules) {
        // Compares exact classes, so a base class and a class derived from it can both be
        // registered.
        if (typeid(*m) == typeid(module)) {
            engine::Logger::Write(engine::LogLevel::Error,
                                  "Framework component '" + module.ClassName() + "' is already registered.");
            return;
        }
    }
    // Reached only once the module is accepted: a module refused as a duplicate stays with its
    // previous entry.
    if (auto previous = module.m_Entry.lock()) {
        if (previous.get() != this) previous->Unregister(module);
    }
    m_Modules.push_back(&module);
    module.m_Entry = weak_from_this();
}

void FrameworkEntry::Unregister(FrameworkComponent& module) {
    auto it = std::find(m_Modules.begin(), m_Modules.end(), &module);
    if (it == m_Modules.end()) return;
    m_Modules.erase(it);
    // The link is cleared only if it still points here, so leaving an old entry cannot cut a link
    // to another one.
    if (module.m_Entry.lock().get() == this) module.m_Entry.reset();
}

FrameworkEntry::LoaderId
FrameworkEntry::AddLoader(std::string name, std::function<void(float elapse, float realElapse)> loader) {
    LoaderId id = m_NextLoader++;
    m_Loaders.push_back(Loader{id, std::move(name), std::move(loader)});
    return id;
}

// Only marks the loader. Update erases it before its next loader loop, so removing one from inside
// a loader does not shift the indexes in use.
void FrameworkEntry::RemoveLoader(LoaderId id) {
    for (Loader& loader : m_Loaders) {
        if (loader.id == id) loader.removed = true;
    }
}

// Update calls this twice over one sorted list: with events true only the Events stage runs, with
// false all other stages do.
void FrameworkEntry::RunModules(const std::vector<FrameworkComponent*>& modules, bool events, float elapse,
                                float realElapse) {
    for (FrameworkComponent* module : modules) {
        if ((module->Stage() == FrameworkStage::Events) != events) continue;
        // A module unregistered during this update (destroyed, or after a shutdown) is skipped.
        if (std::find(m_Modules.begin(), m_Modules.end(), module) == m_Modules.end()) continue;
        // The unit's name is a demangled class name: built only for the error line of an update that threw.
        engine::RunGuardedNamedOnError([module] { return UnitName(*module, "FrameworkUpdate"); },
                                       [&] { module->FrameworkUpdate(elapse, realElapse); });
    }
}

void FrameworkEntry::Update(float elapse, float realElapse) {
    ++*m_Tick;
    // Update walks a copy because modules may register or unregister while it runs; one registered
    // now first runs in the next Update. The stable sort keeps registration order within a stage.
    std::vector<FrameworkComponent*> modules = m_Modules;
    std::stable_sort(modules.begin(), modules.end(),
                     [](const FrameworkComponent* a, const FrameworkComponent* b) {
                         return static_cast<int>(a->Stage()) < static_cast<int>(b->Stage());
                     });

    // The event queue first.
    RunModules(modules, true, elapse, realElapse);

    // The loaders: every event they raise is queued for the next frame.
    m_Loaders.erase(
        std::remove_if(m_Loaders.begin(), m_Loaders.end(), [](const Loader& l) { return l.removed; }),
        m_Loaders.end());
    // The count is taken before the loop: with three loaders, a fourth added by the first waits
    // until the next Update. The second bound stops the loop if a restart carried out by a loader
    // clears the list.
    const size_t loaderCount = m_Loaders.size();
    for (size_t i = 0; i < loaderCount && i < m_Loaders.size(); ++i) {
        if (m_Loaders[i].removed) continue;
        auto fn = m_Loaders[i].fn; // a loader may add or remove loaders
        engine::RunGuarded(m_Loaders[i].name, [&] { fn(elapse, realElapse); });
    }

    // Procedures, state machines, entities, forms, sound, object pools, the rest.
    RunModules(modules, false, elapse, realElapse);
}

void FrameworkEntry::Shutdown(ShutdownType type) {
    if (m_Engine == nullptr) {
        CarryOutShutdown(type);
        return;
    }
    if (m_ShutdownPending) {
        // This needs the enum values to rise with strength: Restart followed by Quit becomes Quit,
        // while Quit followed by None stays Quit.
        if (static_cast<int>(type) > static_cast<int>(m_PendingType)) m_PendingType = type;
        return;
    }
    m_ShutdownPending = true;
    m_PendingType = type;
    // Held weakly, so a queued request does not prolong the entry's life.
    std::weak_ptr<FrameworkEntry> weak = weak_from_this();
    m_Engine->Frames().RequestAtCleanup(
        [weak] {
            if (auto entry = weak.lock()) {
                // Cleared before the work starts, so a Shutdown call made by a module while it
                // shuts down queues a new request instead of being merged into this one.
                entry->m_ShutdownPending = false;
                entry->CarryOutShutdown(entry->m_PendingType);
            }
        },
        "FrameworkEntry.Shutdown");
}

void FrameworkEntry::CarryOutShutdown(ShutdownType type) {
    engine::Logger::Write(engine::LogLevel::Info, std::string("Framework shutdown (") +
                                                      (type == ShutdownType::Restart ? "Restart"
                                                       : type == ShutdownType::Quit  ? "Quit"
                                                                                     : "None") +
                                                      ")...");
    std::vector<FrameworkComponent*> modules = m_Modules;
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
        FrameworkComponent* module = *it;
        if (std::find(m_Modules.begin(), m_Modules.end(), module) == m_Modules.end()) continue;
        engine::RunGuardedNamedOnError([module] { return UnitName(*module, "FrameworkShutdown"); },
                                       [&] { module->FrameworkShutdown(); });
    }

    if (type == ShutdownType::Quit) {
        m_QuitRequested = true;
        if (engine::App* app = engine::App::Current()) app->Quit();
        return;
    }
    // None ends here: the modules have shut down but stay registered, and the loaders stay too.
    if (type != ShutdownType::Restart) return;

    // A new framework: the old modules are let go (their objects are destroyed with their scene), and the
    // components of the reloaded start scene register afresh.
    for (FrameworkComponent* module : m_Modules)
        module->m_Entry.reset();
    // Must come before the restart handler, since Register refuses a module whose class is still
    // listed.
    m_Modules.clear();
    m_Loaders.clear();
    ++m_RestartCount;
    if (m_Engine) {
        engine::World& world = m_Engine->GetWorld();
        for (const std::string& name : world.LoadedSceneNames())
            world.UnloadScene(name);
    }
    if (m_RestartHandler) {
        engine::RunGuarded("FrameworkEntry.Restart", m_RestartHandler);
    } else {
        engine::Logger::Write(engine::LogLevel::Warning,
                              "Framework restart: no start-scene loader is registered.");
    }
}

} // namespace fw
