/*
 * Building an EntryHarness makes an empty data folder, starts an engine on it, installs the launch
 * settings, then registers the classes and hands the registries to the framework. No scene is
 * loaded until a test calls LoadStartScene, so the classes are already registered by then. The
 * destructor deletes the data folder.
 */
#pragma once
// A headless game for tests: an engine over the shipped content, with the framework and game classes
// registered, a memory log, and a fresh data folder.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/ClassRegistry.h"
#include "framework/FrameworkEntry.h"
#include "framework/ProcedureBase.h"
#include "framework/RegisterFrameworkComponents.h"
#include "game/core/LaunchSettings.h"
#include "game/entry/GameRegistration.h"
#include "support/TestPaths.h"

namespace game::test {

inline std::filesystem::path FreshDataFolder() {
    static std::atomic<int> counter{0};
    // The process id separates test processes running side by side and the counter separates
    // harnesses within one: in process 412 the second call gives "entry-test-412-1". A folder left
    // under the same name by an earlier process is removed first.
    auto dir = std::filesystem::temp_directory_path() /
               ("entry-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline engine::Services ServicesFor(const std::filesystem::path& content, const std::filesystem::path& data) {
    engine::Services s;
    s.contentRoot = content;
    s.dataRoot = data;
    return s;
}

struct EntryHarness {
    static constexpr const char* StartScene = "Assets/GameMain/Scenes/GameMain.scene";

    // Declaration order matters here: the sink is in place before the engine is constructed, and
    // data must be set before the engine's initialiser reads it.
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    std::filesystem::path data = FreshDataFolder();
    engine::Engine engine{engine::FrameConfig{}, ServicesFor(test_paths::SourceContent(), data)};
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    std::shared_ptr<fw::FrameworkEntry> framework;

    EntryHarness() {
        // The shipped settings, with the new-player guide off as in the headless runs that skip it.
        auto settings = LaunchSettingsReader::ReadFile(std::filesystem::path(test_paths::SourceContent()) /
                                                           LaunchSettingsReader::AssetPath,
                                                       {{"Test", "IsGuide", "false"}});
        // When the read fails nothing is installed and construction carries on.
        if (settings.ok) LaunchSettings::Install(settings.settings);
        fw::RegisterFrameworkComponents(engine.Components());
        Registries registries{engine.Components(), procedures, entityLogics};
        RegisterAll(registries);
        framework = fw::FrameworkEntry::ForEngine(engine);
        // The framework is given the addresses of these members, so the registries belong to the
        // harness and not to the constructor.
        framework->SetProcedureRegistry(&procedures);
        framework->SetEntityLogicClasses(&entityLogics);
    }
    ~EntryHarness() {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the test process.
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    void LoadStartScene() {
        auto scene = engine.Assets().LoadScene(StartScene);
        engine.GetWorld().LoadScene(*scene);
    }
};

} // namespace game::test
