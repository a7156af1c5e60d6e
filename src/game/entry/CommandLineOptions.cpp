/*
 * Turns the program's arguments into a CommandLineOptions, or into one error message. Parse and
 * Usage each build a Definitions, which declares every option with its check and help text, so
 * build options have to be added before either runs. In Parse the library first checks the values,
 * then a loop converts them in the order given, and last come the rules that span several options.
 * The loop ignores the results of the number parsers because the checks have already accepted the
 * same text. CheckFiles is a separate step that looks on disk for the content folder and the input
 * files.
 */
#include "game/entry/CommandLineOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <system_error>

#include <CLI/CLI.hpp>

namespace game {

namespace {

// A tick is 100 ns, so exactly seven decimal digits of a second fit into one.
constexpr int64_t kTicksPerSecond = 10000000LL;

// Days from 0001-01-01 to the given proleptic Gregorian date.
int64_t DaysFromYearOne(int year, int month, int day) {
    // Days before each month in a common year; the leap day is added separately below.
    static const int cumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Counts the whole years that have passed, with their leap days. For 1970-01-01, y is 1969:
    // 718685 + 492 - 19 + 4 = 719162 days, which times 86400 seconds and the ticks per second
    // gives kEarliestNowTicks.
    const int y = year - 1;
    int64_t days = int64_t(y) * 365 + y / 4 - y / 100 + y / 400;
    days += cumulative[month - 1] + (day - 1);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // This year's own leap day counts only from March on; on 29 February the day term already
    // covers it.
    if (leap && month > 2) ++days;
    return days;
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month indexes the table, so it must be 1 to 12 before the call.
int DaysInMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Reads exactly count decimal digits at pos, with no sign or space allowed, and writes out only on
// success. The callers ask for two or four digits, so the int cannot overflow.
bool Digits(std::string_view text, size_t pos, size_t count, int& out) {
    if (pos + count > text.size()) return false;
    int value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    return true;
}

// Accepts the text only if the number uses all of it: an empty string, "5s", " 5" and "+5" all
// fail, as does a value too large for T. An unsigned T also refuses "-1". On "5s" out has already
// been set to 5, so callers must go by the result.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

// Reads "YYYY-MM-DD", a T or a space, "hh:mm:ss", then an optional fraction and an optional zone,
// and returns UTC ticks since 0001-01-01. Text without a zone is taken as UTC.
std::optional<int64_t> CommandLine::ParseIsoTicks(std::string_view text) {
    int year, month, day, hour, minute, second;
    // The order matters: the length test has to come before the first direct index, because
    // indexing a string_view past its end is undefined.
    if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day) || (text[10] != 'T' && text[10] != ' ') ||
        !Digits(text, 11, 2, hour) || text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' ||
        !Digits(text, 17, 2, second)) {
        return std::nullopt;
    }
    // DaysInMonth is reached only once the month is known to be 1 to 12. Digits yields no negative
    // numbers, so the time fields need only an upper bound; a leap second written as 60 is
    // refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    size_t pos = 19;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int64_t scale = kTicksPerSecond;
        size_t digits = 0;
        // Each digit is worth a tenth of the one before: ".25" adds 2 * 1000000 and 5 * 100000, so
        // 2500000 ticks. Digits after the seventh are read past but dropped without rounding, as
        // they are finer than a tick.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (digits < 7) {
                scale /= 10;
                fraction += (text[pos] - '0') * scale;
            }
            ++digits;
            ++pos;
        }
        // A dot with no digit after it is malformed.
        if (digits == 0) return std::nullopt;
    }
    int offsetMinutes = 0;
    if (pos < text.size()) {
        // Nothing may follow the Z; otherwise the text falls through to the refusal below.
        if (text[pos] == 'Z' && pos + 1 == text.size()) {
            pos = text.size();
        } else if ((text[pos] == '+' || text[pos] == '-') && text.size() == pos + 6 && text[pos + 3] == ':') {
            int oh, om;
            if (!Digits(text, pos + 1, 2, oh) || !Digits(text, pos + 4, 2, om) || oh > 14 || om > 59) {
                return std::nullopt;
            }
            // The sign applies to hours and minutes together, so "-03:30" is -210 minutes.
            offsetMinutes = (oh * 60 + om) * (text[pos] == '-' ? -1 : 1);
        } else {
            return std::nullopt;
        }
    }
    int64_t seconds = DaysFromYearOne(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    // A zone ahead of UTC shows a later clock, so its offset is taken away: 02:00+02:00 becomes
    // 00:00 UTC.
    seconds -= int64_t(offsetMinutes) * 60;
    // The offset can push a time on the first day of year 1 before the epoch, for example midnight
    // at +01:00 gives -3600; such a time has no tick value.
    if (seconds < 0) return std::nullopt;
    return seconds * kTicksPerSecond + fraction;
}

// Splits at the first colon and takes the mode as a number or a name: "2:7" and "story:7" both
// give mode 2, stage 7.
std::optional<CommandLineOptions::PilotEnter> CommandLine::ParsePilotEnter(std::string_view text) {
    // The position in this list is the mode's number, so the order must not change, and a new mode
    // also needs the range test, the loop bound and the help text extended.
    static const char* const modeNames[] = {"CHAPTER", "SPIDER",  "STORY",
                                            "MINIGUN", "RUNAWAY", "ROADOFTRIAL"};
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string mode(text.substr(0, colon));
    const std::string stage(text.substr(colon + 1));
    CommandLineOptions::PilotEnter enter;
    bool known = false;
    if (ParseNumber(mode, enter.mode)) {
        known = enter.mode >= 0 && enter.mode <= 5;
    } else {
        // Names match in any letter case; only ASCII letters are converted, so the locale has no
        // influence.
        std::string upper = mode;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        for (int i = 0; i < 6; ++i)
            if (upper == modeNames[i]) {
                enter.mode = i;
                known = true;
            }
    }
    // "1:2:3" fails here, because the stage text "2:3" is not a number as a whole.
    if (!known || !ParseNumber(stage, enter.stageId) || enter.stageId <= 0) return std::nullopt;
    return enter;
}

// Only a lower-case x separates the sides, and both must be plain numbers, so "540x960" passes
// while "540X960" and "540x" do not.
std::optional<std::pair<int, int>> CommandLine::ParseWindowSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    int width = 0, height = 0;
    if (!ParseNumber(std::string(text.substr(0, x)), width) ||
        !ParseNumber(std::string(text.substr(x + 1)), height))
        return std::nullopt;
    // Both limits are themselves allowed.
    constexpr int kMin = 64, kMax = 16384;
    if (width < kMin || width > kMax || height < kMin || height > kMax) return std::nullopt;
    return std::make_pair(width, height);
}

// Picks the player data folder from the environment without creating it. The result is empty when
// neither variable helps, which Parse reports as an error unless help was asked for.
std::filesystem::path CommandLine::DefaultDataDir(EnvLookup env) {
    const std::string xdg = env("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored as if unset, so the folder does not depend on where the
    // program was started; HOME is tried next.
    if (!xdg.empty() && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "squad-survival";
    }
    const std::string home = env("HOME");
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "squad-survival";
    return {};
}

namespace {

// 1970-01-01T00:00:00Z and 9001-01-01T00:00:00Z: the simulated clock starts within these, so the game's
// date arithmetic (a week ahead, a year of daily refreshes) stays far inside what a date can hold.
constexpr int64_t kEarliestNowTicks = 621355968000000000LL;
// This bound is exclusive: the last tick of the year 9000 is still accepted.
constexpr int64_t kLatestNowTicks = 2840366736000000000LL;
// Kept as a float, like the value --step is parsed into, so a step of exactly 0.001 equals the
// bound and passes.
constexpr float kShortestStep = 0.001f;

using Check = std::function<std::string(const std::string&)>;

std::string Got(const std::string& value) {
    return ", got '" + value + "'";
}

// A number of seconds: finite, at least `min` (above it when `above`), at most `max` when given.
template <class T> Check Seconds(double min, bool above, std::optional<double> max, std::string needs) {
    // A check returns an empty string to accept the value and the error message to refuse it. The
    // limits are captured by copy because the check is called long after this function has
    // returned.
    return [=](const std::string& value) -> std::string {
        T seconds = 0;
        // from_chars also reads "inf" and "nan". The finite test is needed because a NaN would
        // slip through the comparisons after it, each being false for it.
        if (!ParseNumber(value, seconds) || !std::isfinite(seconds) ||
            (above ? seconds <= min : seconds < min) || (max && seconds > *max))
            return needs + Got(value);
        return {};
    };
}

Check NotEmpty(std::string needs) {
    return [=](const std::string& value) -> std::string { return value.empty() ? needs : std::string(); };
}

// The list is created on first use, so an option can be registered even during static
// initialisation, whatever the order of the source files.
std::vector<CommandLine::BuildOption>& BuildOptions() {
    static std::vector<CommandLine::BuildOption> options;
    return options;
}

// The options, each with its check and its line of the help; Parse and Usage share them.
struct Definitions {
    CLI::App app{"Runs the game headless (or in a desktop window with --window) and prints its log.", "game"};
    // Maps each option to the long name that Parse branches on. The keys point at options owned by
    // app, so they are valid only while this object lives.
    std::map<const CLI::Option*, std::string> names;

    // Keeps the name from its "--" on: "-h,--help" is stored as "--help", so both spellings reach
    // the same branch in Parse.
    void Flag(const std::string& name, const std::string& description) {
        names[app.add_flag(name, description)] = name.substr(name.find("--"));
    }
    // TakeAll keeps the value of every occurrence, so repeating an option is no error and Parse
    // can match each value to its place on the line.
    void Value(const std::string& name, const std::string& typeName, const std::string& description,
               Check check = {}) {
        CLI::Option* option = app.add_option(name, description)
                                  ->type_name(typeName)
                                  ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
        // The validator gets an empty description, so it adds no text of its own to the help.
        if (check) option->check(CLI::Validator(std::move(check), ""));
        names[option] = name;
    }

    Definitions() {
        // Removes the library's built-in help flag, which would end the parse with an exception;
        // --help is declared below as an ordinary flag that Parse records.
        app.set_help_flag();
        // Unknown arguments are collected instead of thrown, so that Parse can word the error
        // itself.
        app.allow_extras();
        app.get_formatter()->column_width(28);
        Value("--content", "DIR", "shipped content (default: the compiled content of this build)",
              NotEmpty("needs a folder"));
        Value("--data", "DIR",
              "player data and settings (default: $XDG_DATA_HOME/squad-survival,\n"
              "or ~/.local/share/squad-survival)",
              NotEmpty("needs a folder"));
        Value("--seed", "N", "seed of the random sources (default 0)", [](const std::string& value) {
            uint64_t seed = 0;
            return ParseNumber(value, seed) ? std::string() : "needs a whole number >= 0" + Got(value);
        });
        Value("--step", "S", "fixed frame step in seconds, 0.001 to 1 (default 1/60)",
              Seconds<float>(kShortestStep, false, 1.0, "needs a number of seconds from 0.001 to 1"));
        Value("--now", "TIME",
              "start of the simulated clock, ISO-8601 UTC such as 2026-01-01T00:00:00Z\n"
              "(default), from 1970 to the end of the year 9000; 'system' runs on the\n"
              "system clock",
              [](const std::string& value) -> std::string {
                  // "system" has to be let through before the date parser sees it, as it is no
                  // date.
                  if (value == "system") return {};
                  const std::optional<int64_t> ticks = CommandLine::ParseIsoTicks(value);
                  if (!ticks) return "needs an ISO-8601 UTC time such as 2026-01-01T00:00:00Z" + Got(value);
                  // The limits apply to the UTC time after any offset: 1970-01-01T00:00:00+01:00
                  // falls an hour too early and is refused.
                  if (*ticks < kEarliestNowTicks || *ticks >= kLatestNowTicks)
                      return "needs a time from 1970-01-01T00:00:00Z to the end of the year 9000" +
                             Got(value);
                  return {};
              });
        Value("--device", "FILE", "device environment (format device/1)", NotEmpty("needs a file name"));
        Value("--input", "FILE", "scripted input (format input/1)", NotEmpty("needs a file name"));
        Value("--platform", "FILE", "answers of the off-device publisher platform (format platform/1)",
              NotEmpty("needs a file name"));
        Value("--seconds", "S",
              "run S seconds of simulated unscaled time (default 60; with --window,\n"
              "until the window is closed)",
              Seconds<double>(0, false, std::nullopt, "needs a number of seconds >= 0"));
        Value("--frames", "N", "run N frames instead", [](const std::string& value) {
            int64_t frames = 0;
            return ParseNumber(value, frames) && frames >= 0 ? std::string()
                                                             : "needs a whole number >= 0" + Got(value);
        });
        Value("--enter", "MODE:STAGE",
              "test pilot: once the menu is up, enter a battle of MODE (0..5 or\n"
              "CHAPTER, SPIDER, STORY, MINIGUN, RUNAWAY, ROADOFTRIAL) on stage STAGE",
              [](const std::string& value) {
                  return CommandLine::ParsePilotEnter(value)
                             ? std::string()
                             : "needs MODE:STAGE with MODE 0..5 or a battle mode name and STAGE a stage id "
                               "above 0" +
                                   Got(value);
              });
        Value("--back-after", "S", "test pilot: send each battle back to the menu S seconds after it started",
              Seconds<double>(0, false, std::nullopt, "needs a number of seconds >= 0"));
        Flag("--rechallenge", "test pilot: challenge the battle once more instead of the first return\n"
                              "(by --back-after or the finish form; needs --enter)");
        // Unlike the other times, this one must be above 0, since it is the interval of a repeated
        // action.
        Value("--clear-enemies-every", "S",
              "test pilot: clear all active enemies every S seconds of a battle",
              Seconds<double>(0, true, std::nullopt, "needs a number of seconds above 0"));
        Value("--kill-squad-at", "T", "test pilot: kill the squad once, T seconds into the first battle",
              Seconds<double>(0, false, std::nullopt, "needs a number of seconds >= 0"));
        Flag("--autoplay", "in battles, answer each skill choice as a player would (the first card;\n"
                           "on the evolution page the first evolution); on a revive offer press Btn1\n"
                           "when it shows the free revive (then the ticket form's use button if it\n"
                           "opens), else let the countdown run out; on a lucky chest press StartBtn\n"
                           "whenever no spin runs and winners are left, then ClaimBtn once shown");
        Value("--autoplay-wait", "S",
              "each answer of --autoplay (a card, the finish form's continue) waits S\n"
              "more seconds of unscaled time, as a slower player's would",
              Seconds<double>(0, false, std::nullopt, "needs a number of seconds >= 0"));
        Value("--report", "FILE",
              "write the pilot's report of the run (format report/1) when it ends\n"
              "cleanly; FILE's folder must exist",
              NotEmpty("needs a file name"));
        Flag("--window", "show the game in a desktop window, paced by real time (needs a display)");
        Value("--window-size", "WxH", "the window's size in pixels (default 540x960)",
              [](const std::string& value) {
                  return CommandLine::ParseWindowSize(value)
                             ? std::string()
                             : "needs WxH with each side 64 to 16384 pixels" + Got(value);
              });
        Value("--screenshot", "FILE",
              "write the window's frame as a PNG file at the time the next\n"
              "--screenshot-at gives (needs --window; may be given more than once)",
              NotEmpty("needs a file name"));
        Value("--screenshot-at", "S", "the unscaled time in seconds of the screenshot before it",
              Seconds<double>(0, false, std::nullopt, "needs a number of seconds >= 0"));
        Value("--draw-list", "FILE",
              "beside the screenshot before it, write what that frame drew as JSON\n"
              "(drawlist/1: per drawn object its kind, name or path, window rectangle\n"
              "and text)",
              NotEmpty("needs a file name"));
        Flag("--log-time", "start every log line with the frame number and the unscaled time");
        Value("--launch", "SECTION.NAME=VALUE",
              "set one member of the install settings (LaunchSettings.json) before\n"
              "anything reads them, VALUE in JSON, such as Test.IsGuide=false (may be\n"
              "given more than once)",
              [](const std::string& value) {
                  // Only the message matters here; the parsed override is thrown away, and Parse
                  // reads the same text again to keep it.
                  LaunchOverride parsed;
                  return LaunchSettingsReader::ParseOverride(value, parsed);
              });
        // Copies the build options registered up to now; one added later is unknown to this
        // object.
        for (const CommandLine::BuildOption& option : BuildOptions())
            Value(option.name, option.typeName, option.description, NotEmpty("needs a file name"));
        Flag("-h,--help", "show this text");
        app.footer(
            "Exit status:\n"
            "  0  a clean end (the run ended in the menu or a battle, or the game quit)\n"
            "  1  a fatal start-up error (a broken start scene, settings, configuration, device or input\n"
            "     file, content that is not compiled, no display for --window)\n"
            "  2  a bad command line\n"
            "  3  the start-up self-test found a missing component or class\n"
            "  4  the run ended while the start-up or a scene change was still waiting (held)\n"
            "  5  the test pilot could not enter the battle it was given\n"
            "The last line of the log sums the run up: frames, simulated seconds, where it ended, whether\n"
            "the player data was saved, and the exit status.");
    }
};

} // namespace

// Call it before Parse or Usage. The name must start with "--" for Parse to store its value, and
// must differ from the names already defined, since the library refuses duplicates.
void CommandLine::AddBuildOption(BuildOption option) {
    BuildOptions().push_back(std::move(option));
}

std::string CommandLine::Usage() {
    Definitions definitions;
    return definitions.app.help();
}

// Stops at the first error, with ok false and the message set; the options read until then stay in
// the result but are incomplete. Asking for help does not switch the other checks off.
CommandLineParseResult CommandLine::Parse(const std::vector<std::string>& args,
                                          const std::filesystem::path& defaultContentDir, EnvLookup env) {
    CommandLineParseResult result;
    CommandLineOptions& o = result.options;
    o.contentDir = defaultContentDir;
    // Kept beside contentDir so that CheckFiles can tell whether --content chose another folder.
    o.buildContentDir = defaultContentDir;
    o.nowTicks = CommandLineOptions::DefaultNowTicks;
    bool dataGiven = false;
    bool windowSizeGiven = false;
    bool autoplayWaitGiven = false;

    auto fail = [&](std::string message) {
        result.ok = false;
        result.error = std::move(message);
        return result;
    };

    // The parser checks each value against its option's rule; the values are then taken in the order
    // they were given, so the last of --seconds and --frames wins and each --screenshot-at belongs to
    // the --screenshot before it.
    Definitions definitions;
    try {
        // The library's vector overload takes the arguments last first, so they are reversed here;
        // without this, options and their values would be read backwards.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        definitions.app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        return fail(e.what());
    }
    // Holds whatever matched no option, stray words included; only the first is named in the
    // error.
    const std::vector<std::string> extras = definitions.app.remaining();
    if (!extras.empty()) return fail("unknown option '" + extras.front() + "'");

    // Counts how often each option has been met. parse_order lists an option once per occurrence,
    // so with "--screenshot a.png --screenshot b.png" the first visit takes result 0 and the
    // second result 1.
    std::map<const CLI::Option*, size_t> taken;
    for (const CLI::Option* option : definitions.app.parse_order()) {
        const std::string& arg = definitions.names.at(option);
        const size_t index = taken[option]++;
        const std::string value = index < option->results().size() ? option->results()[index] : std::string();
        if (arg == "--help") {
            o.help = true;
        } else if (arg == "--rechallenge") {
            o.rechallenge = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--window") {
            o.window = true;
        } else if (arg == "--log-time") {
            o.logTime = true;
        } else if (arg == "--launch") {
            LaunchOverride parsed;
            // The option's check has already accepted this text, so the returned message is not
            // needed.
            LaunchSettingsReader::ParseOverride(value, parsed);
            o.launchOverrides.push_back(std::move(parsed));
        } else if (arg == "--content") {
            o.contentDir = value;
        } else if (arg == "--data") {
            o.dataDir = value;
            dataGiven = true;
        } else if (arg == "--seed") {
            ParseNumber(value, o.seed);
        } else if (arg == "--step") {
            ParseNumber(value, o.step);
        } else if (arg == "--now") {
            // An empty nowTicks stands for the system clock; any other value passed the check and
            // so yields ticks.
            o.nowTicks = value == "system" ? std::nullopt : ParseIsoTicks(value);
        } else if (arg == "--device") {
            o.deviceFile = value;
        } else if (arg == "--input") {
            o.inputFile = value;
        } else if (arg == "--platform") {
            o.platformFile = value;
        } else if (arg == "--seconds") {
            double seconds = 0;
            ParseNumber(value, seconds);
            o.seconds = seconds;
            // Clearing the other budget makes the later option win: "--seconds 5 --frames 10"
            // leaves only the 10 frames.
            o.frames.reset();
        } else if (arg == "--frames") {
            int64_t frames = 0;
            ParseNumber(value, frames);
            o.frames = frames;
            o.seconds.reset();
        } else if (arg == "--enter") {
            o.enter = ParsePilotEnter(value);
        } else if (arg == "--back-after") {
            double seconds = 0;
            ParseNumber(value, seconds);
            o.backAfterSeconds = seconds;
        } else if (arg == "--clear-enemies-every") {
            double seconds = 0;
            ParseNumber(value, seconds);
            o.clearEnemiesEverySeconds = seconds;
        } else if (arg == "--kill-squad-at") {
            double seconds = 0;
            ParseNumber(value, seconds);
            o.killSquadAtSeconds = seconds;
        } else if (arg == "--report") {
            // The report is written when the run ends, so a bad path is refused now rather than
            // after the whole run.
            const std::filesystem::path folder = std::filesystem::path(value).parent_path();
            std::error_code ec;
            // A bare file name has no folder part and goes to the current folder, so there is
            // nothing to test. With the error code passed, a failed query counts as no folder
            // instead of throwing.
            if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
                return fail("--report " + value + ": the folder " + folder.string() + " does not exist");
            if (std::filesystem::is_directory(value, ec))
                return fail("--report " + value + " is a folder; name the report's file");
            o.reportFile = value;
        } else if (arg == "--window-size") {
            const auto size = ParseWindowSize(value);
            o.windowWidth = size->first;
            o.windowHeight = size->second;
            windowSizeGiven = true;
        } else if (arg == "--screenshot") {
            // A negative time marks a screenshot still waiting for its --screenshot-at; a new one
            // may not start until the last has its time.
            if (!o.screenshots.empty() && o.screenshots.back().atSeconds < 0)
                return fail("--screenshot " + o.screenshots.back().file.string() +
                            " needs --screenshot-at S");
            o.screenshots.push_back({value, -1, {}});
        } else if (arg.rfind("--", 0) == 0 &&
                   std::any_of(BuildOptions().begin(), BuildOptions().end(),
                               [&](const BuildOption& b) { return b.name == arg; })) {
            // A build option given twice keeps its last value.
            o.buildOptions[arg] = value;
        } else if (arg == "--screenshot-at") {
            double seconds = 0;
            ParseNumber(value, seconds);
            // Refuses a time with no screenshot before it, and also a second time for the same
            // screenshot.
            if (o.screenshots.empty() || o.screenshots.back().atSeconds >= 0)
                return fail("--screenshot-at " + value + " needs a --screenshot FILE before it");
            o.screenshots.back().atSeconds = seconds;
        } else if (arg == "--draw-list") {
            // The draw list joins the latest screenshot, whether its time has been given yet or
            // not.
            if (o.screenshots.empty())
                return fail("--draw-list " + value + " needs a --screenshot FILE before it");
            if (!o.screenshots.back().drawList.empty())
                return fail("--draw-list " + value + ": the screenshot " +
                            o.screenshots.back().file.string() + " already has the draw list " +
                            o.screenshots.back().drawList.string());
            o.screenshots.back().drawList = value;
        } else if (arg == "--autoplay-wait") {
            ParseNumber(value, o.autoplayWaitSeconds);
            autoplayWaitGiven = true;
        }
    }
    // The loop catches a missing time only when another screenshot follows, so the last one is
    // tested here.
    if (!o.screenshots.empty() && o.screenshots.back().atSeconds < 0)
        return fail("--screenshot " + o.screenshots.back().file.string() + " needs --screenshot-at S");
    // The rules between options wait until the loop is done, because the options may come in any
    // order: --window may follow --window-size.
    if (!o.window && windowSizeGiven) return fail("--window-size needs --window");
    if (!o.window && !o.screenshots.empty())
        return fail("--screenshot needs --window: a headless run has no window to take it from");
    // A window stays open until it is closed, unless a budget was given.
    if (!o.seconds && !o.frames)
        o.seconds = o.window ? std::numeric_limits<double>::infinity() : CommandLineOptions::DefaultSeconds;
    if (o.rechallenge && !o.enter) return fail("--rechallenge needs --enter");
    // Tests whether the option was given, not its value, so a wait of 0 without --autoplay is
    // refused too.
    if (autoplayWaitGiven && !o.autoplay) return fail("--autoplay-wait needs --autoplay");
    if (!dataGiven) {
        // The environment is consulted only without --data. Help must still work when neither
        // variable is set, so the empty folder is no error then.
        o.dataDir = DefaultDataDir(env);
        if (o.dataDir.empty() && !o.help) {
            return fail("no data folder: neither XDG_DATA_HOME nor HOME is set; pass --data DIR");
        }
    }
    result.ok = true;
    return result;
}

// Returns the first problem found, or an empty string when there is none.
std::string CommandLine::CheckFiles(const CommandLineOptions& options) {
    std::error_code ec;
    // The default content folder is not tested here, even when --content names it with the same
    // path.
    if (options.contentDir != options.buildContentDir &&
        !std::filesystem::is_directory(options.contentDir, ec))
        return "--content " + options.contentDir.string() + ": no such folder";
    const std::pair<const char*, const std::filesystem::path*> files[] = {
        {"--device", &options.deviceFile},
        {"--input", &options.inputFile},
        {"--platform", &options.platformFile}};
    // Gathers the fixed file options and the build options into one list, so both get the same
    // tests and messages.
    std::vector<std::pair<std::string, std::filesystem::path>> given;
    for (const auto& [name, path] : files)
        given.emplace_back(name, *path);
    for (const auto& [name, value] : options.buildOptions)
        given.emplace_back(name, value);
    for (const auto& [name, file] : given) {
        const std::filesystem::path* path = &file;
        // An empty path means the option was not given, since the parser refuses empty file names.
        if (path->empty()) continue;
        // Existence is tested first so that a missing file and a wrong kind of file get different
        // messages. A path that cannot be queried is reported as missing.
        if (!std::filesystem::exists(*path, ec))
            return std::string(name) + " " + path->string() + ": no such file";
        // Folders, pipes and devices are refused; a symbolic link to a regular file passes, as the
        // test follows links.
        if (!std::filesystem::is_regular_file(*path, ec))
            return std::string(name) + " " + path->string() + " is not a regular file";
    }
    return {};
}

} // namespace game
