// The game with the publisher test tools: `game-test-panel --help` lists the options. With
// --publisher-test-panel FILE the publisher bridge is the off-device one and the developer test panel
// opens over the game, its game services posting to the addresses FILE gives; without it the run is the
// plain game's.
#include <cstdio>
#include <optional>
#include <string>

#include "app/CommandLineRun.h"
#include "app/Game.h"
#include "game/entry/CommandLineOptions.h"
#include "game/entry/publisher/PublisherTestPanel.h"
#include "game/sdk/bridge/SDKFactory.h"
#include "game/sdk/services/BrimleaServices.h"
#include "game/sdk/services/DrumvelMobileEditor.h"

namespace {

constexpr const char* kPanelOption = "--publisher-test-panel";

} // namespace

int main(int argc, char** argv) {
    game::CommandLine::AddBuildOption(
        {kPanelOption, "FILE",
         "open the developer test panel of the publisher bridge and its game\n"
         "services over the off-device bridge; FILE gives the services' addresses\n"
         "(format publisher-services/1)"});
    bool openPanel = false;
    app::RunSteps steps;
    steps.prepare = [&](const game::CommandLineOptions& options) -> std::optional<int> {
        const auto panel = options.buildOptions.find(kPanelOption);
        if (panel == options.buildOptions.end()) return std::nullopt;
        if (const std::string error = game::LoadBrimleaServicesAddresses(panel->second); !error.empty()) {
            std::fprintf(stderr, "game-test-panel: %s %s\n", kPanelOption, error.c_str());
            return 2;
        }
        game::SDKFactory::SetAdapterMaker(&game::DrumvelMobileEditor::MakeAdapter);
        openPanel = true;
        return std::nullopt;
    };
    steps.made = [&](app::Game& game) {
        if (openPanel) game.SetStartHook([] { game::PublisherTestPanel::Open(); });
    };
    return app::RunCommandLine("game-test-panel", argc, argv, steps);
}
