// The game with the publisher test tools: `game-test-panel --help` lists the options. With
// --publisher-test-panel FILE the publisher bridge is the off-device one and the developer test panel
// opens over the game, its game services posting to the addresses FILE gives; without it the run is the
// plain game's.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "game/entry/CommandLineOptions.h"
#include "game/entry/publisher/PublisherTestPanel.h"
#include "game/sdk/bridge/SDKFactory.h"
#include "game/sdk/services/BrimleaServices.h"
#include "game/sdk/services/DrumvelMobileEditor.h"

#ifndef GAME_DEFAULT_CONTENT_DIR
#define GAME_DEFAULT_CONTENT_DIR "content"
#endif

namespace {

constexpr const char* kPanelOption = "--publisher-test-panel";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

int main(int argc, char** argv) {
    game::CommandLine::AddBuildOption(
        {kPanelOption, "FILE",
         "open the developer test panel of the publisher bridge and its game\n"
         "services over the off-device bridge; FILE gives the services' addresses\n"
         "(format publisher-services/1)"});
    std::vector<std::string> args(argv + 1, argv + argc);
    game::CommandLineParseResult parsed =
        game::CommandLine::Parse(args, GAME_DEFAULT_CONTENT_DIR, &Environment);
    if (!parsed.ok) {
        std::fprintf(stderr, "game-test-panel: %s; see game-test-panel --help\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(game::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (const std::string error = game::CommandLine::CheckFiles(parsed.options); !error.empty()) {
        std::fprintf(stderr, "game-test-panel: %s; see game-test-panel --help\n", error.c_str());
        return 2;
    }
    const auto panel = parsed.options.buildOptions.find(kPanelOption);
    const bool openPanel = panel != parsed.options.buildOptions.end();
    if (openPanel) {
        if (const std::string error = game::LoadBrimleaServicesAddresses(panel->second); !error.empty()) {
            std::fprintf(stderr, "game-test-panel: %s %s\n", kPanelOption, error.c_str());
            return 2;
        }
        game::SDKFactory::SetAdapterMaker(&game::DrumvelMobileEditor::MakeAdapter);
    }
    engine::ConsoleSink console;
    engine::ScopedSink sink(console);
    app::Game game(parsed.options, &console);
    if (openPanel) game.SetStartHook([] { game::PublisherTestPanel::Open(); });
    return game.Run();
}
