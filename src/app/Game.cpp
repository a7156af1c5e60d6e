#include "app/Game.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/WindowRun.h"
#include "engine/App.h"
#include "engine/AssetDatabase.h"
#include "engine/ComponentRegistry.h"
#include "engine/CurlHttpClient.h"
#include "engine/DeviceInfo.h"
#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/FakePublisherPlatform.h"
#include "engine/Input.h"
#include "engine/InputSource.h"
#include "engine/PlatformBridge.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/ScriptedInput.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/time/SimulatedClock.h"
#include "engine/time/SystemClock.h"
#include "engine/time/SystemZone.h"
#include "framework/ClassRegistry.h"
#include "framework/FrameworkEntry.h"
#include "framework/ProcedureBase.h"
#include "framework/ProcedureComponent.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/time/TimeSource.h"
#include "framework/utility/Rand.h"
#include "game/GameRegistration.h"
#include "game/entry/GameEntry.h"
#include "game/entry/LaunchSettings.h"
#include "game/entry/StartupSelfTest.h"
#include "game/entry/TestPilot.h"
#include "tween/TweenManager.h"
#include "uikit/Stage.h"

namespace app {

namespace {

constexpr const char* kStartScene = "Assets/GameMain/Scenes/GameMain.scene";
// A procedure that holds the game this long (unscaled seconds) is reported once, so that a start-up
// step that waits for something that never comes is visible in a headless run.
constexpr double kStillWaitingSeconds = 10.0;
// The procedures in which the game rests for as long as the player likes: a long stay there is no hold.
bool IsRestingProcedure(const std::string& name) {
    return name == "GameMain.ProcedureMenu" || name == "GameMain.ProcedureBattle";
}

void LogError(const std::string& text) {
    engine::Logger::Write(engine::LogLevel::Error, text);
}
void LogInfo(const std::string& text) {
    engine::Logger::Write(engine::LogLevel::Info, text);
}

// Loads the start scene into the engine's world; false (after logging what is wrong, naming the file)
// when it cannot be read or parsed.
bool LoadStartScene(engine::Engine& engine) {
    try {
        auto scene = engine.Assets().LoadScene(kStartScene);
        engine.GetWorld().LoadScene(*scene);
        return true;
    } catch (const std::exception& e) {
        LogError(std::string("Cannot load the start scene: ") + e.what());
        return false;
    }
}

// The names the start scene mentions, checked against the registries before the scene is built, so
// that every unknown name is reported (the scene load itself stops at the first one).
std::vector<std::string> CheckStartSceneNames(engine::Engine& engine,
                                              const fw::ClassRegistry<fw::ProcedureBase>& procedures) {
    std::optional<std::string> text = engine.Assets().ReadText(kStartScene);
    if (!text) return {};
    nlohmann::json scene = nlohmann::json::parse(*text, nullptr, false);
    if (scene.is_discarded()) return {};
    return game::StartupSelfTest::CheckSceneNames(scene, engine.Assets().Resolve(kStartScene).string(),
                                                  engine.Components(), procedures);
}

} // namespace

Game::Game(game::CommandLineOptions options) : m_Options(std::move(options)) {}

int Game::Run() {
    const game::CommandLineOptions& o = m_Options;
    // The desktop window, when asked for, opens first: without a display the run ends at once.
    std::unique_ptr<WindowRun> window;
    if (o.window && !(window = WindowRun::Open(o))) return ExitStartupError;

    std::error_code ec;
    std::filesystem::create_directories(o.dataDir, ec);
    if (ec) {
        LogError("Cannot create the data folder " + o.dataDir.string() + ": " + ec.message());
        return ExitStartupError;
    }

    // Install settings first: the custom components read them when they are created.
    const std::filesystem::path settingsPath = o.contentDir / game::LaunchSettingsReader::AssetPath;
    game::LaunchSettingsReadResult settings = game::LaunchSettingsReader::ReadFile(settingsPath);
    for (const auto& w : settings.warnings)
        engine::Logger::Write(engine::LogLevel::Warning, w);
    if (!settings.ok) {
        LogError(settings.error);
        return ExitStartupError;
    }
    game::LaunchSettings::Install(std::move(settings.settings));

    engine::DeviceEnvironment environment;
    if (!o.deviceFile.empty()) {
        engine::FileResult loaded = engine::DeviceEnvironment::Load(o.deviceFile, environment);
        if (!loaded) {
            LogError(loaded.error);
            return ExitStartupError;
        }
    }

    std::unique_ptr<engine::IClock> clock;
    engine::SimulatedClock* simulated = nullptr;
    if (o.nowTicks) {
        auto sim = std::make_unique<engine::SimulatedClock>(*o.nowTicks);
        simulated = sim.get();
        clock = std::move(sim);
    } else {
        clock = std::make_unique<engine::SystemClock>();
    }
    engine::SystemZone zone;
    // Date-time calls that take no clock read the run's clock; pointed back at the system clock when
    // the run ends, before these objects go.
    fw::TimeSource::Set(clock.get(), &zone);
    struct TimeSourceReset {
        ~TimeSourceReset() { fw::TimeSource::Set(nullptr, nullptr); }
    } timeSourceReset;

    std::unique_ptr<engine::IInputSource> input;
    if (!o.inputFile.empty()) {
        auto scripted = std::make_unique<engine::ScriptedInput>();
        engine::FileResult loaded = scripted->Load(o.inputFile);
        if (!loaded) {
            LogError(loaded.error);
            return ExitStartupError;
        }
        input = std::move(scripted);
    } else {
        input = std::make_unique<engine::NullInput>();
    }

    engine::DeviceInfo device(environment);
    engine::Screen screen(environment.screenWidth, environment.screenHeight, environment.dpi);
    engine::App application(environment, o.contentDir, o.dataDir);
    // Real HTTP only when the install settings ask for the network (web time or the reporting API);
    // the shipped settings keep both off, so a normal run never leaves the machine.
    const game::LaunchSettings& installed = game::LaunchSettings::Installed();
    const bool useNetwork = installed.TimeStamp.IsUseWebTime || installed.SDK.IsEnableAPI;
    engine::FakeHttpClient fakeHttp;
    std::unique_ptr<engine::CurlHttpClient> curlHttp;
    if (useNetwork) curlHttp = std::make_unique<engine::CurlHttpClient>();
    engine::IHttpClient& http = curlHttp ? static_cast<engine::IHttpClient&>(*curlHttp) : fakeHttp;
    engine::PlatformMessageQueue messages;
    engine::FakePublisherPlatform bridge(&messages);

    engine::FrameConfig config;
    config.step = o.step;
    config.seed = o.seed;
    engine::Services services;
    services.clock = clock.get();
    services.zone = &zone;
    services.input = input.get();
    services.http = &http;
    services.bridge = &bridge;
    services.contentRoot = o.contentDir;
    services.dataRoot = o.dataDir;
    if (simulated) services.advanceClock = [simulated](double seconds) { simulated->Advance(seconds); };

    if (window) window->Install(input, services);
    engine::Engine engine(config, services);
    // One seed for both random sources, so a run with the same seed and step repeats exactly.
    engine::Random::Seed(o.seed);
    fw::Rand::Seed(o.seed);
    engine::Input inputState(input.get());
    inputState.Attach(engine);
    // Scripted taps name a UI object ("ui:Pkg/Component.child"); they reach it through the UI stage.
    inputState.SetTapHandler([](std::string_view target) {
        LogInfo("Input tap on " + std::string(target) + ".");
        if (uikit::Stage* stage = uikit::Stage::Current()) stage->Click(target);
    });
    messages.Attach(engine);
    tween::TweenManager tweens;
    tweens.Attach(engine);
    if (curlHttp)
        curlHttp->Attach(engine);
    else
        fakeHttp.Attach(engine);
    bridge.Attach(engine);

    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    try {
        fw::RegisterFrameworkComponents(engine.Components());
        game::Registries registries{engine.Components(), procedures, entityLogics};
        game::RegisterAll(registries);
    } catch (const std::exception& e) {
        LogError(std::string("Class registration failed: ") + e.what());
        return ExitStartupError;
    }
    std::shared_ptr<fw::FrameworkEntry> framework = fw::FrameworkEntry::ForEngine(engine);
    framework->SetProcedureRegistry(&procedures);
    framework->SetEntityLogicClasses(&entityLogics);

    if (!engine.Assets().Exists(kStartScene)) {
        LogError("Cannot read the start scene " + engine.Assets().Resolve(kStartScene).string());
        return ExitStartupError;
    }
    std::vector<std::string> problems = CheckStartSceneNames(engine, procedures);
    if (!LoadStartScene(engine)) return ExitStartupError;
    for (auto& p : game::StartupSelfTest::CheckEntryProperties())
        problems.push_back(std::move(p));
    const bool selfTestPassed = game::StartupSelfTest::Report(problems);

    // A restart shuts the framework down and unloads the scenes; the game then starts again from the
    // start scene, whose entrance procedure runs the whole start-up once more.
    bool restartFailed = false;
    framework->SetRestartHandler([&] {
        LogInfo("Restarting the game from the start scene.");
        if (!LoadStartScene(engine)) restartFailed = true;
    });

    // A fatal line anywhere (the game configuration that cannot be read, say) ends a headless run
    // with the start-up error code instead of letting it idle on.
    struct FatalWatch : engine::LogSink {
        bool seen = false;
        void Write(engine::LogLevel level, std::string_view) override {
            seen |= level == engine::LogLevel::Fatal;
        }
    } fatalWatch;
    engine::ScopedSink fatalScope(fatalWatch);

    // The test pilot of the command line, when it was given something to do.
    std::optional<game::TestPilot> pilot;
    if (o.enter || o.backAfterSeconds) {
        game::TestPilot::Plan plan;
        if (o.enter) {
            plan.enterMode = static_cast<game::BattleModeEnum>(o.enter->mode);
            plan.enterStageId = o.enter->stageId;
        }
        if (o.backAfterSeconds) plan.backAfterSeconds = static_cast<float>(*o.backAfterSeconds);
        plan.rechallenge = o.rechallenge;
        pilot.emplace(plan);
    }

    LogInfo("Game started: content " + o.contentDir.string() + ", data " + o.dataDir.string());
    const float step = o.step;
    int64_t frames = 0;
    auto budgetLeft = [&] {
        if (o.frames) return frames < *o.frames;
        // Simulated unscaled seconds; a step that reaches the budget within rounding ends the run.
        return engine.Frames().Time().unscaledTime + 1e-9 < *o.seconds;
    };
    std::string waitingIn;
    double waitingSince = 0.0;
    bool waitingReported = false;
    while (budgetLeft()) {
        const double before = engine.Frames().Time().unscaledTime;
        if (window) window->BeforeFrame(engine);
        engine.Frames().Step(step);
        if (window) window->AfterFrame(engine);
        ++frames;
        const double now = engine.Frames().Time().unscaledTime;
        if (pilot) pilot->Update(static_cast<float>(now - before));
        fw::ProcedureComponent* procedureComponent = game::GameEntry::Procedure();
        const std::string current =
            procedureComponent ? procedureComponent->CurrentProcedureName() : std::string();
        if (current != waitingIn) {
            waitingIn = current;
            waitingSince = now;
            waitingReported = false;
        } else if (!waitingReported && !current.empty() && !IsRestingProcedure(current) &&
                   now - waitingSince >= kStillWaitingSeconds) {
            engine::Logger::Write(engine::LogLevel::Warning,
                                  "Still waiting in " + current + " after " +
                                      std::to_string(static_cast<int>(kStillWaitingSeconds)) + " s.");
            waitingReported = true;
        }
        if (restartFailed) return ExitStartupError;
        if (fatalWatch.seen) {
            LogError("A fatal error stopped the game after " + std::to_string(frames) + " frames.");
            return ExitStartupError;
        }
        if (framework->QuitRequested() || application.QuitRequested()) {
            LogInfo("The game quit.");
            break;
        }
    }
    LogInfo("Game ended after " + std::to_string(frames) + " frames.");
    return selfTestPassed ? ExitClean : ExitSelfTestFailed;
}

} // namespace app
