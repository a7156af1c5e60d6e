#pragma once
// A headless game over the compiled shipped content with the device, screen and application of a device
// environment, a scripted HTTP client, tweens, a memory log and a fresh data folder: the start-up chain
// runs in it as in the game.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/App.h"
#include "engine/AssetDatabase.h"
#include "engine/DeviceInfo.h"
#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/FakePublisherPlatform.h"
#include "engine/PlatformBridge.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/ClassRegistry.h"
#include "framework/FrameworkEntry.h"
#include "framework/ProcedureBase.h"
#include "framework/ProcedureComponent.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/utility/Rand.h"
#include "game/core/GameEntry.h"
#include "game/core/LaunchSettings.h"
#include "game/entry/GameRegistration.h"
#include "support/TestPaths.h"
#include "tween/TweenManager.h"

namespace game::test {

inline std::filesystem::path FreshStartupFolder() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("startup-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct StartupHarness {
    static constexpr const char* StartScene = "Assets/GameMain/Scenes/GameMain.scene";

    engine::MemorySink log;
    engine::ScopedSink sink{log};
    std::filesystem::path data;
    // The compiled content the game reads: the build's, unless a test gives a copy.
    std::filesystem::path content;
    engine::DeviceEnvironment environment;
    std::unique_ptr<engine::DeviceInfo> device;
    std::unique_ptr<engine::Screen> screen;
    std::unique_ptr<engine::App> app;
    engine::FakeHttpClient http;
    // The publisher's platform, as in a run of the game: the off-device one with its defaults.
    engine::PlatformMessageQueue messages;
    engine::FakePublisherPlatform platform{&messages};
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<tween::TweenManager> tweens;
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    std::shared_ptr<fw::FrameworkEntry> framework;

    // realHttp, when given, replaces the scripted client (it is attached to the engine by the caller).
    explicit StartupHarness(engine::DeviceEnvironment env = {},
                            std::filesystem::path dataFolder = FreshStartupFolder(),
                            engine::IHttpClient* realHttp = nullptr,
                            std::filesystem::path contentFolder = test_paths::CompiledContent())
        : data(std::move(dataFolder)), content(std::move(contentFolder)), environment(std::move(env)) {
        // The shipped settings, with the new-player guide off as in the headless runs that skip it.
        auto settings = LaunchSettingsReader::ReadFile(std::filesystem::path(test_paths::SourceContent()) /
                                                           LaunchSettingsReader::AssetPath,
                                                       {{"Test", "IsGuide", "false"}});
        if (settings.ok) LaunchSettings::Install(settings.settings);
        device = std::make_unique<engine::DeviceInfo>(environment);
        screen = std::make_unique<engine::Screen>(environment.screenWidth, environment.screenHeight,
                                                  environment.dpi);
        app = std::make_unique<engine::App>(environment, content, data);
        engine::Services s;
        s.contentRoot = content;
        s.dataRoot = data;
        s.http = realHttp != nullptr ? realHttp : &http;
        s.bridge = &platform;
        engine = std::make_unique<engine::Engine>(engine::FrameConfig{}, s);
        messages.Attach(*engine);
        platform.Attach(*engine);
        tweens = std::make_unique<tween::TweenManager>();
        tweens->Attach(*engine);
        http.Attach(*engine);
        fw::Rand::Seed(7);
        fw::RegisterFrameworkComponents(engine->Components());
        Registries registries{engine->Components(), procedures, entityLogics};
        RegisterAll(registries);
        framework = fw::FrameworkEntry::ForEngine(*engine);
        framework->SetProcedureRegistry(&procedures);
        framework->SetEntityLogicClasses(&entityLogics);
    }
    ~StartupHarness() {
        framework.reset();
        tweens.reset();
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    void LoadStartScene() {
        auto scene = engine->Assets().LoadScene(StartScene);
        engine->GetWorld().LoadScene(*scene);
    }

    std::string Current() const {
        fw::ProcedureComponent* p = GameEntry::Procedure();
        return p ? p->CurrentProcedureName() : std::string();
    }
    // Steps until the named procedure is current; false after maxFrames.
    bool RunUntilIn(const std::string& procedure, int maxFrames) {
        return engine->Frames().RunUntil([&] { return Current() == procedure; }, maxFrames);
    }
    // The display names of the procedures entered, in order.
    std::vector<std::string> Entered() const {
        std::vector<std::string> names;
        const std::string mark = "进入流程=======>";
        for (const auto& line : log.TextsAt(engine::LogLevel::Info))
            if (line.rfind(mark, 0) == 0) names.push_back(line.substr(mark.size()));
        return names;
    }
    bool Logged(engine::LogLevel level, const std::string& text) const { return log.Contains(level, text); }
};

} // namespace game::test
