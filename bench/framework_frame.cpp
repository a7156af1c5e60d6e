// The framework update of an idle frame: the twenty framework modules on the framework root, nothing
// queued, nothing loading. Every module update runs behind the exception boundary, whose unit name
// (the module's demangled class name) is needed only for the error line of an update that threw. The
// naive peer builds each name before the call, every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "framework/FrameworkComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/RegisterFrameworkComponents.h"

namespace {

constexpr float kStep = 1.f / 60.f;

struct IdleFramework {
    engine::MemorySink sink; // keeps start-up lines off the benchmark's output
    engine::ScopedSink scoped{sink};
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<fw::FrameworkEntry> entry;

    IdleFramework() {
        engine = std::make_unique<engine::Engine>(engine::FrameConfig{}, engine::Services{});
        fw::RegisterFrameworkComponents(engine->Components());
        entry = fw::FrameworkEntry::ForEngine(*engine);
        engine->GetWorld().CreateScene("GameMain");
        engine::GameObject& root = engine->GetWorld().CreateObject("GameFramework");
        const nlohmann::json fields = nlohmann::json::object();
        for (std::string_view name : fw::kFrameworkComponentNames)
            root.Attach(engine->Components().Create(std::string(name)), &fields);
    }
};

void BM_IdleFrameworkUpdate(benchmark::State& state) {
    IdleFramework framework;
    for (auto _ : state)
        framework.entry->Update(kStep, kStep);
    state.counters["modules"] = static_cast<double>(framework.entry->Modules().size());
}

// The module updates alone, each behind the boundary, the name built only on an error.
void BM_ModuleUpdatesNamedOnError(benchmark::State& state) {
    IdleFramework framework;
    for (auto _ : state) {
        for (fw::FrameworkComponent* module : framework.entry->Modules()) {
            engine::RunGuardedNamedOnError([module] { return module->ClassName() + ".FrameworkUpdate"; },
                                           [&] { module->FrameworkUpdate(kStep, kStep); });
        }
    }
}

// The same updates with every unit's name built before the call.
void BM_ModuleUpdatesNamedUpFront(benchmark::State& state) {
    IdleFramework framework;
    for (auto _ : state) {
        for (fw::FrameworkComponent* module : framework.entry->Modules()) {
            engine::RunGuarded(module->ClassName() + ".FrameworkUpdate",
                               [&] { module->FrameworkUpdate(kStep, kStep); });
        }
    }
}

} // namespace

BENCHMARK(BM_IdleFrameworkUpdate);
BENCHMARK(BM_ModuleUpdatesNamedOnError);
BENCHMARK(BM_ModuleUpdatesNamedUpFront);
