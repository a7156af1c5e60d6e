#pragma once
// The headless game: builds the engine with its services, registers every class, loads the start
// scene, steps frames with the fixed step, and handles quit and restart.
//
// Run goes through the start-up steps in order (content folder, window, settings, device, clock, input,
// network, engine, registration, start scene, self-test, pilot) and then runs the frame loop. A step that
// cannot go on logs what stopped it, naming the file, and the run ends with ExitStartupError.
//
// A run that uses up its time or frames while a start-up or scene-change procedure still waits is held
// (ExitHeld); a battle the test pilot cannot enter ends the run at once (ExitPilotRefused). The last line
// of every run sums it up: frames, simulated seconds, the procedure it ended in (and what that waited
// for), whether the player data was saved, and the exit status.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/entry/CommandLineOptions.h"

namespace engine {
class ConsoleSink;
}

namespace app {

class Game {
public:
    // Exit codes of a run.
    static constexpr int ExitClean = 0;
    static constexpr int ExitStartupError = 1;
    static constexpr int ExitSelfTestFailed = 3;
    static constexpr int ExitHeld = 4;
    static constexpr int ExitPilotRefused = 5;

    // console, when given, is the log's standard output; --log-time stamps its lines.
    explicit Game(game::CommandLineOptions options, engine::ConsoleSink* console = nullptr);
    ~Game();
    // Runs until the time or frame budget is used up or the game quits. Returns the exit code.
    int Run();
    // Work a build adds to the start (the test panel's executable opens its panel): run once the start
    // scene is loaded, before the self-test.
    void SetStartHook(std::function<void()> hook) { m_StartHook = std::move(hook); }

private:
    // What one run makes; all of it goes when the run ends, newest first.
    struct RunState;
    // Where the run ended, for the summary line.
    struct RunEnd {
        int64_t frames = 0;
        double seconds = 0.0;
        // The display and class name of the current procedure; empty before the first one.
        std::string procedure;
        std::string procedureClass;
        // What a held procedure still waits for.
        std::vector<std::string> waitingFor;
    };

    int StartAndRun();
    // The start-up steps; those returning bool return false when the start cannot go on.
    bool CheckContentFolder();
    bool OpenWindow();
    bool PrepareDataFolder();
    bool InstallSettings();
    bool ReadDevice();
    void StartClock();
    bool StartInput();
    bool StartNetwork();
    void StartEngine();
    bool RegisterClasses();
    bool LoadStartScene();
    bool RunSelfTest();
    void StartPilot();
    int RunFrameLoop(bool selfTestPassed);
    // Notes the frame, the time and the current procedure into m_End.
    void NoteEnd();
    void LogSummary(int code, int writtenBefore, int failedBefore) const;

    game::CommandLineOptions m_Options;
    engine::ConsoleSink* m_Console = nullptr;
    std::function<void()> m_StartHook;
    std::unique_ptr<RunState> m_Run;
    RunEnd m_End;
};

} // namespace app
