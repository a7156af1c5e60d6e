#include "app/Game.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <fmt/format.h>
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
#include "engine/FileSystem.h"
#include "engine/Input.h"
#include "engine/InputSource.h"
#include "engine/PlatformBridge.h"
#include "engine/PlatformScript.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/ScriptedInput.h"
#include "engine/World.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/time/SimulatedClock.h"
#include "engine/time/SystemClock.h"
#include "engine/time/SystemZone.h"
#include "framework/ClassRegistry.h"
#include "framework/FrameworkEntry.h"
#include "framework/ProcedureBase.h"
#include "framework/ProcedureComponent.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/SettingComponent.h"
#include "framework/time/TimeSource.h"
#include "framework/utility/Rand.h"
#include "game/core/GameEntry.h"
#include "game/core/LaunchSettings.h"
#include "game/data/TableCompiler.h"
#include "game/enemy/Enemy.h"
#include "game/entry/AutoplayPolicy.h"
#include "game/entry/GameRegistration.h"
#include "game/entry/PilotReport.h"
#include "game/entry/StartupSelfTest.h"
#include "game/entry/TestPilot.h"
#include "game/entry/procedures/PendingWaitReport.h"
#include "game/entry/procedures/ProcedureBase.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "tween/TweenManager.h"
#include "uikit/Stage.h"

namespace app {

namespace {

constexpr const char* kStartScene = "Assets/GameMain/Scenes/GameMain.scene";
// A procedure that holds the game this long (unscaled seconds) is reported once, so that a start-up
// step that waits for something that never comes is visible in a headless run.
constexpr double kStillWaitingSeconds = 10.0;

game::ProcedureBase* CurrentGameProcedure() {
    fw::ProcedureComponent* procedures = game::GameEntry::Procedure();
    return procedures != nullptr ? dynamic_cast<game::ProcedureBase*>(procedures->CurrentProcedure())
                                 : nullptr;
}

// "  1234    20.567s ": the frame number and the unscaled time in front of a log line.
std::string LogStamp(int64_t frame, double unscaledSeconds) {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%6lld %9.3fs ", static_cast<long long>(frame), unscaledSeconds);
    return stamp;
}

void LogError(const std::string& text) {
    engine::Logger::Write(engine::LogLevel::Error, text);
}
void LogInfo(const std::string& text) {
    engine::Logger::Write(engine::LogLevel::Info, text);
}

// Loads the start scene into the engine's world; false (after logging what is wrong, naming the file)
// when it cannot be read or parsed.
bool LoadStartSceneInto(engine::Engine& engine) {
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
    nlohmann::json scene;
    try {
        scene = engine::JsonText::Parse(*text);
    } catch (const engine::JsonTextError&) {
        return {}; // the scene load names the fault
    }
    return game::StartupSelfTest::CheckSceneNames(scene, engine.Assets().Resolve(kStartScene).string(),
                                                  engine.Components(), procedures);
}

// Reports once a procedure that holds the game for kStillWaitingSeconds.
class StillWaitingReport {
public:
    void Check(double now) {
        const game::ProcedureBase* current = CurrentGameProcedure();
        if (current != m_In) {
            m_In = current;
            m_Since = now;
            m_Reported = false;
        } else if (!m_Reported && current != nullptr && !current->IsRestingPlace() &&
                   now - m_Since >= kStillWaitingSeconds) {
            engine::Logger::Write(engine::LogLevel::Warning,
                                  "Still waiting in " + current->RegisteredName() + " after " +
                                      std::to_string(static_cast<int>(kStillWaitingSeconds)) + " s.");
            m_Reported = true;
        }
    }

private:
    const game::ProcedureBase* m_In = nullptr;
    double m_Since = 0.0;
    bool m_Reported = false;
};

} // namespace

// Declared in the order the start-up makes them, so they go in the reverse order when the run ends.
struct Game::RunState {
    // The desktop window, when the options ask for one.
    std::unique_ptr<WindowRun> window;
    engine::DeviceEnvironment environment;
    std::unique_ptr<engine::IClock> clock;
    engine::SimulatedClock* simulated = nullptr;
    engine::SystemZone zone;
    // Date-time calls that take no clock read the run's clock; pointed back at the system clock when
    // the run ends, before the clock goes.
    struct TimeSourceReset {
        bool armed = false;
        ~TimeSourceReset() {
            if (armed) fw::TimeSource::Set(nullptr, nullptr);
        }
    } timeSourceReset;
    std::unique_ptr<engine::IInputSource> input;
    std::unique_ptr<engine::DeviceInfo> device;
    std::unique_ptr<engine::Screen> screen;
    std::unique_ptr<engine::App> application;
    std::unique_ptr<engine::FakeHttpClient> fakeHttp;
    std::unique_ptr<engine::CurlHttpClient> curlHttp;
    engine::IHttpClient* http = nullptr;
    std::unique_ptr<engine::PlatformMessageQueue> messages;
    std::unique_ptr<engine::FakePublisherPlatform> bridge;
    engine::FrameConfig config;
    engine::Services services;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Input> inputState;
    std::unique_ptr<tween::TweenManager> tweens;
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    bt::TaskRegistry tasks;
    game::RoleSkillControllerRegistry skillControllers;
    // The skill pool reads the current controller registry: it is this run's until the run ends.
    struct SkillControllersReset {
        ~SkillControllersReset() { game::RoleSkillControllerRegistry::SetCurrent(nullptr); }
    } skillControllersReset;
    std::shared_ptr<bt::TreeLibrary> trees;
    std::shared_ptr<fw::FrameworkEntry> framework;
    // What the self-test found: names the start scene mentions that no registry knows, then the
    // GameEntry properties left empty.
    std::vector<std::string> problems;
    bool restartFailed = false;
    // A fatal line anywhere (the game configuration that cannot be read, say) ends a headless run with
    // the start-up error code instead of letting it idle on.
    struct FatalWatch : engine::LogSink {
        bool seen = false;
        void Write(engine::LogLevel level, std::string_view) override {
            seen |= level == engine::LogLevel::Fatal;
        }
    } fatalWatch;
    std::unique_ptr<engine::ScopedSink> fatalScope;
    // The test pilot of the command line, when it was given something to do.
    std::optional<game::TestPilot> pilot;
    // The battle choices' player of --autoplay.
    std::optional<game::AutoplayPolicy> autoplay;
    // The pilot's report, when --report names a file.
    std::optional<game::PilotReport> report;
};

Game::Game(game::CommandLineOptions options, engine::ConsoleSink* console)
    : m_Options(std::move(options)), m_Console(console) {}

Game::~Game() = default;

int Game::Run() {
    const engine::FileSystem::WriteTally before = engine::FileSystem::Writes();
    m_End = RunEnd{};
    if (m_Console != nullptr && m_Options.logTime) m_Console->SetStamp([] { return LogStamp(0, 0.0); });
    m_Run = std::make_unique<RunState>();
    // The error lines of a run that fails to start go to standard error too, where a caller that keeps
    // only that (a launcher, a service manager) finds why the game did not run.
    struct ErrorCopy : engine::LogSink {
        std::vector<std::string> lines;
        size_t dropped = 0;
        void Write(engine::LogLevel level, std::string_view text) override {
            if (level < engine::LogLevel::Error) return;
            if (lines.size() < 20)
                lines.emplace_back(text);
            else
                ++dropped;
        }
    } errors;
    std::optional<engine::ScopedSink> errorScope(std::in_place, errors);
    const int code = StartAndRun();
    // Settings the start-up still holds (a run that ended before the sign-in) are written before the run
    // is taken down.
    if (fw::SettingComponent* setting = game::GameEntry::Setting();
        setting != nullptr && setting->SavesHeld())
        setting->ReleaseSaves();
    errorScope.reset();
    if (code == ExitStartupError) {
        std::fflush(stdout);
        for (const std::string& line : errors.lines)
            std::fprintf(stderr, "game: %s\n", line.c_str());
        if (errors.dropped > 0) std::fprintf(stderr, "game: ... and %zu more error lines\n", errors.dropped);
        std::fflush(stderr);
    }
    // Lines logged while the run is taken down (the framework saves the settings then) carry its last
    // frame and time.
    if (m_Console != nullptr && m_Options.logTime)
        m_Console->SetStamp([end = m_End] { return LogStamp(end.frames, end.seconds); });
    m_Run.reset();
    LogSummary(code, before.written, before.failed);
    if (m_Console != nullptr) m_Console->SetStamp(nullptr);
    return code;
}

void Game::NoteEnd() {
    engine::Engine& engine = *m_Run->engine;
    m_End.frames = engine.Frames().FrameCount();
    m_End.seconds = engine.Frames().Time().unscaledTime;
    m_End.procedure.clear();
    m_End.procedureClass.clear();
    if (const game::ProcedureBase* current = CurrentGameProcedure()) {
        m_End.procedure = current->ProcedureName();
        m_End.procedureClass = current->ShortClassName();
    }
}

void Game::LogSummary(int code, int writtenBefore, int failedBefore) const {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", m_End.seconds);
    std::string line = "Game ended: " + std::to_string(m_End.frames) + " frames, " + time + " s simulated, ";
    if (m_End.procedure.empty())
        line += "before the first procedure";
    else
        line += (code == ExitHeld ? "held in " : "in ") + m_End.procedure + " (" + m_End.procedureClass + ")";
    if (code == ExitHeld && !m_End.waitingFor.empty())
        line += " waiting for " + game::PendingWaitReport::ListNames(m_End.waitingFor);
    const engine::FileSystem::WriteTally after = engine::FileSystem::Writes();
    const int written = after.written - writtenBefore;
    const int failed = after.failed - failedBefore;
    if (failed > 0)
        line += ", player data NOT saved (" + std::to_string(failed) + " of " +
                std::to_string(written + failed) + " writes failed)";
    else if (written > 0)
        line += ", player data saved (" + std::to_string(written) + " files written)";
    else
        line += ", player data not saved (nothing was written)";
    line += ", exit status " + std::to_string(code) + ".";
    // A held run has no other line that says so; any other end that is not clean logged its cause already.
    engine::Logger::Write(code == ExitHeld ? engine::LogLevel::Error : engine::LogLevel::Info, line);
}

int Game::StartAndRun() {
    if (!CheckContentFolder()) return ExitStartupError;
    if (!OpenWindow()) return ExitStartupError;
    // The install settings are checked before the data folder is touched: a run with an unusable
    // save-file key ends before any save file is read or written.
    if (!InstallSettings() || !PrepareDataFolder() || !ReadDevice()) return ExitStartupError;
    StartClock();
    if (!StartInput()) return ExitStartupError;
    if (!StartNetwork()) return ExitStartupError;
    StartEngine();
    if (!RegisterClasses() || !LoadStartScene()) return ExitStartupError;
    if (m_StartHook) m_StartHook();
    const bool selfTestPassed = RunSelfTest();
    StartPilot();
    return RunFrameLoop(selfTestPassed);
}

// Content that was never compiled (the source folder, say) holds its tables as text only, which the game
// does not read: rather than hold in preload with an error per table, the run stops at once and names
// the compiled content of the build.
bool Game::CheckContentFolder() {
    const std::filesystem::path tables = m_Options.contentDir / game::TableCompiler::DataTablesFolder;
    bool text = false;
    bool compiled = false;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(tables, ec)) {
        text |= entry.path().extension() == ".txt";
        compiled |= entry.path().extension() == ".bytes";
    }
    if (!text || compiled) return true;
    LogError("--content " + m_Options.contentDir.string() +
             " is not compiled content: its data tables are text only (" + tables.string() +
             " has .txt files and no .bytes). Use the compiled content of the build, " +
             m_Options.buildContentDir.string() + " (the default), or a copy of it.");
    return false;
}

// The desktop window, when asked for, opens first: without a display the run ends at once.
bool Game::OpenWindow() {
    if (!m_Options.window) return true;
    m_Run->window = WindowRun::Open(m_Options);
    return m_Run->window != nullptr;
}

bool Game::PrepareDataFolder() {
    std::error_code ec;
    std::filesystem::create_directories(m_Options.dataDir, ec);
    if (!ec) return true;
    LogError("Cannot create the data folder " + m_Options.dataDir.string() + ": " + ec.message());
    return false;
}

// Install settings first: the custom components read them when they are created.
bool Game::InstallSettings() {
    const std::filesystem::path settingsPath = m_Options.contentDir / game::LaunchSettingsReader::AssetPath;
    game::LaunchSettingsReadResult settings =
        game::LaunchSettingsReader::ReadFile(settingsPath, m_Options.launchOverrides);
    for (const auto& w : settings.warnings)
        engine::Logger::Write(engine::LogLevel::Warning, w);
    if (!settings.ok) {
        LogError(settings.error);
        return false;
    }
    game::LaunchSettings::Install(std::move(settings.settings));
    return true;
}

bool Game::ReadDevice() {
    RunState& r = *m_Run;
    if (!m_Options.deviceFile.empty()) {
        engine::FileResult loaded = engine::DeviceEnvironment::Load(m_Options.deviceFile, r.environment);
        if (!loaded) {
            LogError(loaded.error);
            return false;
        }
    }
    r.device = std::make_unique<engine::DeviceInfo>(r.environment);
    r.screen = std::make_unique<engine::Screen>(r.environment.screenWidth, r.environment.screenHeight,
                                                r.environment.dpi);
    r.application = std::make_unique<engine::App>(r.environment, m_Options.contentDir, m_Options.dataDir);
    return true;
}

void Game::StartClock() {
    RunState& r = *m_Run;
    if (m_Options.nowTicks) {
        auto sim = std::make_unique<engine::SimulatedClock>(*m_Options.nowTicks);
        r.simulated = sim.get();
        r.clock = std::move(sim);
    } else {
        r.clock = std::make_unique<engine::SystemClock>();
    }
    fw::TimeSource::Set(r.clock.get(), &r.zone);
    r.timeSourceReset.armed = true;
}

bool Game::StartInput() {
    RunState& r = *m_Run;
    if (m_Options.inputFile.empty()) {
        r.input = std::make_unique<engine::NullInput>();
        return true;
    }
    auto scripted = std::make_unique<engine::ScriptedInput>();
    // "open" names a form by its id's name.
    scripted->SetOpenNames([](std::string_view name) {
        const std::optional<game::UIFormId> id = engine::TryParseEnum<game::UIFormId>(name);
        return id.has_value() && *id != game::UIFormId::Undefined;
    });
    engine::FileResult loaded = scripted->Load(m_Options.inputFile);
    if (!loaded) {
        LogError(loaded.error);
        return false;
    }
    r.input = std::move(scripted);
    return true;
}

// Real HTTP only when the install settings ask for the network (web time or the reporting API); the
// shipped settings keep both off, so a normal run never leaves the machine. The publisher platform is
// the off-device one, answering as --platform scripts it; its cloud slots are files in the data folder.
bool Game::StartNetwork() {
    RunState& r = *m_Run;
    const game::LaunchSettings& installed = game::LaunchSettings::Installed();
    const bool useNetwork = installed.TimeStamp.IsUseWebTime || installed.SDK.IsEnableAPI;
    r.fakeHttp = std::make_unique<engine::FakeHttpClient>();
    if (useNetwork) r.curlHttp = std::make_unique<engine::CurlHttpClient>();
    r.http = r.curlHttp ? static_cast<engine::IHttpClient*>(r.curlHttp.get()) : r.fakeHttp.get();
    r.messages = std::make_unique<engine::PlatformMessageQueue>();
    r.bridge = std::make_unique<engine::FakePublisherPlatform>(r.messages.get());
    r.bridge->SetCloudFolder(m_Options.dataDir);
    if (!m_Options.platformFile.empty()) {
        engine::PlatformScript script;
        engine::FileResult loaded = engine::PlatformScript::Load(m_Options.platformFile, script);
        if (!loaded) {
            LogError(loaded.error);
            return false;
        }
        script.ApplyTo(*r.bridge);
    }
    return true;
}

void Game::StartEngine() {
    RunState& r = *m_Run;
    r.config.step = m_Options.step;
    r.config.seed = m_Options.seed;
    r.services.clock = r.clock.get();
    r.services.zone = &r.zone;
    r.services.input = r.input.get();
    r.services.http = r.http;
    r.services.bridge = r.bridge.get();
    r.services.contentRoot = m_Options.contentDir;
    r.services.dataRoot = m_Options.dataDir;
    if (engine::SimulatedClock* simulated = r.simulated)
        r.services.advanceClock = [simulated](double seconds) { simulated->Advance(seconds); };

    if (r.window) r.window->Install(r.input, r.services);
    r.engine = std::make_unique<engine::Engine>(r.config, r.services);
    if (m_Console != nullptr && m_Options.logTime) {
        engine::Engine* running = r.engine.get();
        m_Console->SetStamp([running] {
            return LogStamp(running->Frames().FrameCount(), running->Frames().Time().unscaledTime);
        });
    }
    // One seed for both random sources, so a run with the same seed and step repeats exactly.
    engine::Random::Seed(m_Options.seed);
    fw::Rand::Seed(m_Options.seed);
    r.inputState = std::make_unique<engine::Input>(r.input.get());
    r.inputState->Attach(*r.engine);
    // Scripted taps name a UI object ("ui:Pkg/Component.child"); they reach it through the UI stage. A
    // held tap tries quietly until its target can take it; only the try that lands or gives up is logged.
    r.inputState->SetTapHandler([](std::string_view target, bool reportMiss) {
        uikit::Stage* stage = uikit::Stage::Current();
        if (!reportMiss && (stage == nullptr || !stage->CanClick(target))) return false;
        LogInfo("Input tap on " + std::string(target) + ".");
        return stage != nullptr && stage->Click(target);
    });
    // A scripted touch goes to whatever the UI has at that point (the pointer itself is down there too).
    r.inputState->SetPointHandler([](float x, float y) {
        uikit::Stage* stage = uikit::Stage::Current();
        const bool landed = stage != nullptr && stage->Tap(x, y);
        LogInfo(fmt::format("Input touch at ({}, {}){}.", x, y, landed ? "" : ", on nothing of the UI"));
    });
    // A scripted open shows the form without data, for a form no menu entry reaches yet.
    r.inputState->SetOpenHandler([](std::string_view name) {
        const std::optional<game::UIFormId> id = engine::TryParseEnum<game::UIFormId>(name);
        if (!id) return;
        LogInfo("Input open of " + std::string(name) + ".");
        game::UIExtension::OpenUIForm(game::GameEntry::UI(), *id);
    });
    r.messages->Attach(*r.engine);
    r.tweens = std::make_unique<tween::TweenManager>();
    r.tweens->Attach(*r.engine);
    if (r.curlHttp)
        r.curlHttp->Attach(*r.engine);
    else
        r.fakeHttp->Attach(*r.engine);
    r.bridge->Attach(*r.engine);
}

bool Game::RegisterClasses() {
    RunState& r = *m_Run;
    try {
        fw::RegisterFrameworkComponents(r.engine->Components());
        game::Registries registries{r.engine->Components(), r.procedures, r.entityLogics, &r.tasks,
                                    &r.skillControllers};
        game::RegisterAll(registries);
        game::RoleSkillControllerRegistry::SetCurrent(&r.skillControllers);
    } catch (const std::exception& e) {
        LogError(std::string("Class registration failed: ") + e.what());
        return false;
    }
    // The monsters' external trees, parsed once each; none once this run is gone.
    r.trees = std::make_shared<bt::TreeLibrary>(r.engine->Assets(), r.tasks);
    game::EnemyTreeLibrary::Instance().Set(
        [weak = std::weak_ptr<bt::TreeLibrary>(r.trees)](const std::string& path) {
            std::shared_ptr<bt::TreeLibrary> trees = weak.lock();
            return trees ? trees->Load(path) : nullptr;
        });
    r.framework = fw::FrameworkEntry::ForEngine(*r.engine);
    r.framework->SetProcedureRegistry(&r.procedures);
    r.framework->SetEntityLogicClasses(&r.entityLogics);
    return true;
}

// The names the start scene mentions are checked before the scene is built, so that every unknown name
// is reported (the scene load itself stops at the first one).
bool Game::LoadStartScene() {
    RunState& r = *m_Run;
    if (!r.engine->Assets().Exists(kStartScene)) {
        LogError("Cannot read the start scene " + r.engine->Assets().Resolve(kStartScene).string());
        return false;
    }
    r.problems = CheckStartSceneNames(*r.engine, r.procedures);
    return LoadStartSceneInto(*r.engine);
}

bool Game::RunSelfTest() {
    RunState& r = *m_Run;
    for (auto& p : game::StartupSelfTest::CheckEntryProperties())
        r.problems.push_back(std::move(p));
    for (auto& p : game::MissingControllerClasses(r.skillControllers))
        r.problems.push_back(std::move(p));
    const std::string trees = "Assets/GameMain/BehaviorTrees";
    for (auto& p : game::StartupSelfTest::CheckTreeNames(r.engine->Assets().Resolve(trees), trees, r.tasks))
        r.problems.push_back(std::move(p));
    return game::StartupSelfTest::Report(r.problems);
}

void Game::StartPilot() {
    const game::CommandLineOptions& o = m_Options;
    if (!o.reportFile.empty()) m_Run->report.emplace(o.seed, o.enter ? o.enter->stageId : 0);
    if (o.autoplay) {
        m_Run->autoplay.emplace();
        m_Run->autoplay->SetRechallenge(o.rechallenge);
        m_Run->autoplay->SetWaitFrames(static_cast<int>(std::lround(o.autoplayWaitSeconds / o.step)));
    }
    if (!o.enter && !o.backAfterSeconds && !o.clearEnemiesEverySeconds && !o.killSquadAtSeconds) return;
    game::TestPilot::Plan plan;
    if (o.enter) {
        plan.enterMode = static_cast<game::BattleModeEnum>(o.enter->mode);
        plan.enterStageId = o.enter->stageId;
    }
    if (o.backAfterSeconds) plan.backAfterSeconds = static_cast<float>(*o.backAfterSeconds);
    plan.rechallenge = o.rechallenge;
    if (o.clearEnemiesEverySeconds)
        plan.clearEnemiesEverySeconds = static_cast<float>(*o.clearEnemiesEverySeconds);
    if (o.killSquadAtSeconds) plan.killSquadAtSeconds = static_cast<float>(*o.killSquadAtSeconds);
    m_Run->pilot.emplace(plan);
}

int Game::RunFrameLoop(bool selfTestPassed) {
    RunState& r = *m_Run;
    engine::Engine& engine = *r.engine;
    // A restart shuts the framework down and unloads the scenes; the game then starts again from the
    // start scene, whose entrance procedure runs the whole start-up once more.
    r.framework->SetRestartHandler([&r] {
        LogInfo("Restarting the game from the start scene.");
        if (!LoadStartSceneInto(*r.engine)) r.restartFailed = true;
    });
    r.fatalScope = std::make_unique<engine::ScopedSink>(r.fatalWatch);

    const game::CommandLineOptions& o = m_Options;
    LogInfo("Game started: content " + o.contentDir.string() + ", data " + o.dataDir.string());
    int64_t frames = 0;
    auto budgetLeft = [&] {
        if (o.frames) return frames < *o.frames;
        // Simulated unscaled seconds; a step that reaches the budget within rounding ends the run.
        return engine.Frames().Time().unscaledTime + 1e-9 < *o.seconds;
    };
    StillWaitingReport waiting;
    int code = ExitClean;
    bool budgetUsed = true;
    while (budgetLeft()) {
        const double before = engine.Frames().Time().unscaledTime;
        if (r.window) r.window->BeforeFrame(engine);
        engine.Frames().Step(o.step);
        if (r.window) r.window->AfterFrame(engine);
        ++frames;
        const double now = engine.Frames().Time().unscaledTime;
        if (r.pilot) r.pilot->Update(static_cast<float>(now - before));
        if (r.autoplay) r.autoplay->Update();
        if (r.report) r.report->Update();
        waiting.Check(now);
        NoteEnd();
        if (r.restartFailed) return ExitStartupError;
        if (r.fatalWatch.seen) {
            LogError("A fatal error stopped the game after " + std::to_string(frames) + " frames.");
            return ExitStartupError;
        }
        if (r.pilot && r.pilot->Refusal()) {
            code = ExitPilotRefused;
            budgetUsed = false;
            break;
        }
        if (r.framework->QuitRequested() || r.application->QuitRequested()) {
            LogInfo("The game quit.");
            budgetUsed = false;
            break;
        }
    }
    NoteEnd();
    // Out of time while a start-up or scene-change procedure still waits: the game never got where it was
    // going, whatever it waited for.
    const game::ProcedureBase* current = CurrentGameProcedure();
    if (budgetUsed && (current == nullptr || !current->IsRestingPlace())) {
        code = ExitHeld;
        if (current != nullptr) m_End.waitingFor = current->WaitingFor();
    }
    if (!selfTestPassed) return ExitSelfTestFailed;
    if (code == ExitClean && r.report) {
        std::string error;
        r.report->ReadSaved();
        if (!game::PilotReport::Write(o.reportFile, r.report->Text(frames), error)) {
            LogError(error);
            return ExitStartupError;
        }
    }
    return code;
}

} // namespace app
