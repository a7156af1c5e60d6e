#pragma once
// The options of the `game` runner (headless, or in a desktop window).
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/LaunchSettings.h"

namespace game {

struct CommandLineOptions {
    // Shipped content: the compiled content in the build tree unless --content is given.
    std::filesystem::path contentDir;
    // The compiled content of this build (the default of contentDir), named when --content is wrong.
    std::filesystem::path buildContentDir;
    // Player data and settings: --data, else $XDG_DATA_HOME (or ~/.local/share) / "squad-survival".
    std::filesystem::path dataDir;
    uint64_t seed = 0;
    // Fixed frame step in seconds.
    float step = 1.0f / 60.0f;
    // Start of the simulated clock, in ticks of 100 ns since 0001-01-01 UTC; empty: the system clock.
    std::optional<int64_t> nowTicks;
    std::filesystem::path deviceFile;
    std::filesystem::path inputFile;
    // Scripted answers of the off-device publisher platform (format platform/1).
    std::filesystem::path platformFile;
    // How long to run: simulated unscaled seconds, or a number of frames (the one given last wins).
    std::optional<double> seconds;
    std::optional<int64_t> frames;
    bool help = false;
    // --log-time: every log record starts with the frame number and the unscaled time.
    bool logTime = false;
    // --launch SECTION.NAME=VALUE, in the order given: members of the install settings that replace the
    // file's (the later of two for one member wins).
    std::vector<LaunchOverride> launchOverrides;
    // The options a build added (CommandLine::AddBuildOption) that were given, with their values.
    std::map<std::string, std::string> buildOptions;

    // The test pilot (headless runs): enters a battle of this mode (0 to 5) and stage once the menu is up,
    // sends every battle back to the menu this many seconds after it started, and with rechallenge asks
    // for the same battle once again instead of the first return.
    struct PilotEnter {
        int mode = 0;
        int stageId = 0;
    };
    std::optional<PilotEnter> enter;
    std::optional<double> backAfterSeconds;
    bool rechallenge = false;
    // In a battle: clear all active enemies every this many seconds; kill the squad once at this time.
    std::optional<double> clearEnemiesEverySeconds;
    std::optional<double> killSquadAtSeconds;
    // --autoplay: in battles, the skill choices are answered as a player's taps would (AutoplayPolicy).
    bool autoplay = false;
    // --autoplay-wait: how long (unscaled seconds) each of its answers waits after it is due; 0: none.
    double autoplayWaitSeconds = 0.0;
    // The pilot's report (format report/1), written when the run ends cleanly; empty: none. Its folder
    // must exist.
    std::filesystem::path reportFile;

    // The desktop window (--window): its size in pixels, and the frames to write as PNG files, each at a
    // moment of unscaled time, with what the frame drew beside it when asked (--draw-list). A window run
    // without --seconds or --frames lasts until the window closes.
    bool window = false;
    int windowWidth = 540;
    int windowHeight = 960;
    struct Screenshot {
        std::filesystem::path file;
        double atSeconds = -1;          // below 0: not given yet
        std::filesystem::path drawList; // empty: none
    };
    std::vector<Screenshot> screenshots;

    // 2026-01-01T00:00:00Z, the simulated clock's start when --now is not given.
    static constexpr int64_t DefaultNowTicks = 639028224000000000LL;
    static constexpr double DefaultSeconds = 60.0;
};

struct CommandLineParseResult {
    bool ok = false;
    std::string error;
    CommandLineOptions options;
};

class CommandLine {
public:
    // env looks up an environment variable (empty when unset); defaultContentDir is the build's
    // compiled content.
    using EnvLookup = std::string (*)(const char* name);

    // An option that takes a value, added by an executable that has more than the game (the publisher
    // test tools' --publisher-test-panel FILE) before the command line is read; Parse takes it, Usage
    // lists it and CheckFiles checks it as a file. The plain game adds none.
    struct BuildOption {
        std::string name;
        std::string typeName;
        std::string description;
    };
    static void AddBuildOption(BuildOption option);

    // Reads the command line; every value is checked against its option's rule (an error names the
    // option). The files and folders it names are checked by CheckFiles.
    static CommandLineParseResult Parse(const std::vector<std::string>& args,
                                        const std::filesystem::path& defaultContentDir, EnvLookup env);
    // What is wrong with the files and folders the options name, or an empty text: a --content folder
    // that does not exist, a --device, --input or --platform that is not a regular file.
    static std::string CheckFiles(const CommandLineOptions& options);
    static std::string Usage();
    // Parses an ISO-8601 UTC moment: "2026-01-01T00:00:00Z", optional fraction of a second, "Z" or no
    // zone (UTC) or a "+hh:mm"/"-hh:mm" offset. Returns ticks of 100 ns since 0001-01-01 UTC.
    static std::optional<int64_t> ParseIsoTicks(std::string_view text);
    // $XDG_DATA_HOME/squad-survival, or $HOME/.local/share/squad-survival; empty when neither is set.
    static std::filesystem::path DefaultDataDir(EnvLookup env);
    // Parses "MODE:STAGE": MODE a battle mode number (0 to 5) or name ("CHAPTER", "spider", ...), STAGE
    // a stage id above 0.
    static std::optional<CommandLineOptions::PilotEnter> ParsePilotEnter(std::string_view text);
    // Parses "WxH" (each 64 to 16384), such as "540x960".
    static std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);
};

} // namespace game
