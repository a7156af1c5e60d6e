// The framework's JSON reader over the two start-up documents: the game configuration record and
// the install settings, and the command line's members of the install settings (`--launch`), read on
// their own and then over a document.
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
    game::LaunchOverride member;
    if (game::LaunchSettingsReader::ParseOverride(text, member).empty()) {
        const game::LaunchSettingsReadResult overridden = game::LaunchSettingsReader::ReadText(
            R"({"format":"launchsettings/1","DBXorKey":"0123456789012345678901234567890123456789abcdef"})",
            "LaunchSettings.json", {member});
        if (!overridden.ok) fuzz::ExpectNamed(overridden.error, "LaunchSettings.json");
    }
}
