#pragma once
// The runners' shared start: the command line read as the program's own (its errors and --help name
// the program), the files it names checked, then the game made and run.
#include <functional>
#include <optional>

#include "game/entry/CommandLineOptions.h"

namespace app {

class Game;

struct RunSteps {
    // After the checks, before the game is made; an exit status (with its message already printed)
    // ends the run there.
    std::function<std::optional<int>(const game::CommandLineOptions&)> prepare;
    // The game, made, before it runs.
    std::function<void(Game&)> made;
};

// Exit status 2 for a bad command line or a missing file, 0 after --help, else the run's.
int RunCommandLine(const char* program, int argc, char** argv, const RunSteps& steps = {});

} // namespace app
