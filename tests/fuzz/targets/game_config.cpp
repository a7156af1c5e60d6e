// The framework's JSON reader over the two start-up documents: the game configuration record and
// the install settings.
#include "FuzzTarget.h"
#include "game/core/LaunchSettings.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigError.h"

FUZZ_TARGET(game_config) {
    const std::string_view text = fuzz::Text(data);
    try {
        std::vector<std::string> missing;
        game::GameConfigComponent::Parse(text, "GameConfig.json", &missing);
    } catch (const game::GameConfigError& e) {
        fuzz::ExpectNamed(e.what(), "GameConfig.json");
    }
    const game::LaunchSettingsReadResult settings =
        game::LaunchSettingsReader::ReadText(text, "LaunchSettings.json");
    if (!settings.ok) fuzz::ExpectNamed(settings.error, "LaunchSettings.json");
}
