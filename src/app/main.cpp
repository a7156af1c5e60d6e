// The headless game runner: `game --help` lists the options.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "game/entry/CommandLineOptions.h"

#ifndef GAME_DEFAULT_CONTENT_DIR
#define GAME_DEFAULT_CONTENT_DIR "content"
#endif

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    game::CommandLineParseResult parsed =
        game::CommandLine::Parse(args, GAME_DEFAULT_CONTENT_DIR, &Environment);
    if (!parsed.ok) {
        std::fprintf(stderr, "game: %s; see game --help\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(game::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    // The files the options name are checked before the run starts, as the rest of the command line.
    if (const std::string error = game::CommandLine::CheckFiles(parsed.options); !error.empty()) {
        std::fprintf(stderr, "game: %s; see game --help\n", error.c_str());
        return 2;
    }
    engine::ConsoleSink console;
    engine::ScopedSink sink(console);
    app::Game game(parsed.options, &console);
    return game.Run();
}
