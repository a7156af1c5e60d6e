/*
 * Turns a runner's arguments into a finished game run and its exit status. Parsing, the file
 * checks and the prepare step can each end the run early, before a log sink or a game exists.
 */
#include "app/CommandLineRun.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/core/Log.h"

#ifndef GAME_DEFAULT_CONTENT_DIR
#define GAME_DEFAULT_CONTENT_DIR "content"
#endif

namespace app {

namespace {

std::string Environment(const char* name) {
    // getenv gives null for an unset variable, which std::string must not be built from; unset and
    // set-but-empty therefore look the same to the parser.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

int RunCommandLine(const char* program, int argc, char** argv, const RunSteps& steps) {
    // Skips argv[0], so argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    game::CommandLineParseResult parsed =
        game::CommandLine::Parse(args, GAME_DEFAULT_CONTENT_DIR, &Environment);
    if (!parsed.ok) {
        std::fprintf(stderr, "%s: %s; see %s --help\n", program, parsed.error.c_str(), program);
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(game::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    // The files the options name are checked before the run starts, as the rest of the command line.
    if (const std::string error = game::CommandLine::CheckFiles(parsed.options); !error.empty()) {
        std::fprintf(stderr, "%s: %s; see %s --help\n", program, error.c_str(), program);
        return 2;
    }
    if (steps.prepare)
        if (const std::optional<int> status = steps.prepare(parsed.options)) return *status;
    // Destroyed in reverse order: the game goes first, while the sink and the console it points to
    // still exist.
    engine::ConsoleSink console;
    engine::ScopedSink sink(console);
    Game game(parsed.options, &console);
    if (steps.made) steps.made(game);
    return game.Run();
}

} // namespace app
