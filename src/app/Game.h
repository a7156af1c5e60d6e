#pragma once
// The headless game: builds the engine with its services, registers every class, loads the start
// scene, steps frames with the fixed step, and handles quit and restart.
//
// Run goes through the start-up steps in order (window, settings, device, clock, input, network, engine,
// registration, start scene, self-test, pilot) and then runs the frame loop. A step that cannot go on
// logs what stopped it, naming the file, and the run ends with ExitStartupError.
#include <memory>
#include <string>

#include "game/entry/CommandLineOptions.h"

namespace app {

class Game {
public:
    // Exit codes of a run.
    static constexpr int ExitClean = 0;
    static constexpr int ExitStartupError = 1;
    static constexpr int ExitSelfTestFailed = 3;

    explicit Game(game::CommandLineOptions options);
    ~Game();
    // Runs until the time or frame budget is used up or the game quits. Returns the exit code.
    int Run();

private:
    // What one run makes; all of it goes when the run ends, newest first.
    struct RunState;

    int StartAndRun();
    // The start-up steps; those returning bool return false when the start cannot go on.
    bool OpenWindow();
    bool PrepareDataFolder();
    bool InstallSettings();
    bool ReadDevice();
    void StartClock();
    bool StartInput();
    void StartNetwork();
    void StartEngine();
    bool RegisterClasses();
    bool LoadStartScene();
    bool RunSelfTest();
    void StartPilot();
    int RunFrameLoop(bool selfTestPassed);

    game::CommandLineOptions m_Options;
    std::unique_ptr<RunState> m_Run;
};

} // namespace app
