#pragma once
// The headless game: builds the engine with its services, registers every class, loads the start
// scene, steps frames with the fixed step, and handles quit and restart.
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
    // Runs until the time or frame budget is used up or the game quits. Returns the exit code.
    int Run();

private:
    game::CommandLineOptions m_Options;
};

} // namespace app
