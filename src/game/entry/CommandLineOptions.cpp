#include "game/entry/CommandLineOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace game {

namespace {

constexpr int64_t kTicksPerSecond = 10000000LL;

// Days from 0001-01-01 to the given proleptic Gregorian date.
int64_t DaysFromYearOne(int year, int month, int day) {
    static const int cumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int y = year - 1;
    int64_t days = int64_t(y) * 365 + y / 4 - y / 100 + y / 400;
    days += cumulative[month - 1] + (day - 1);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (leap && month > 2) ++days;
    return days;
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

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

template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

std::optional<int64_t> CommandLine::ParseIsoTicks(std::string_view text) {
    int year, month, day, hour, minute, second;
    if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day) || (text[10] != 'T' && text[10] != ' ') ||
        !Digits(text, 11, 2, hour) || text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' ||
        !Digits(text, 17, 2, second)) {
        return std::nullopt;
    }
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
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (digits < 7) {
                scale /= 10;
                fraction += (text[pos] - '0') * scale;
            }
            ++digits;
            ++pos;
        }
        if (digits == 0) return std::nullopt;
    }
    int offsetMinutes = 0;
    if (pos < text.size()) {
        if (text[pos] == 'Z' && pos + 1 == text.size()) {
            pos = text.size();
        } else if ((text[pos] == '+' || text[pos] == '-') && text.size() == pos + 6 && text[pos + 3] == ':') {
            int oh, om;
            if (!Digits(text, pos + 1, 2, oh) || !Digits(text, pos + 4, 2, om) || oh > 14 || om > 59) {
                return std::nullopt;
            }
            offsetMinutes = (oh * 60 + om) * (text[pos] == '-' ? -1 : 1);
        } else {
            return std::nullopt;
        }
    }
    int64_t seconds = DaysFromYearOne(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    seconds -= int64_t(offsetMinutes) * 60;
    if (seconds < 0) return std::nullopt;
    return seconds * kTicksPerSecond + fraction;
}

std::optional<CommandLineOptions::PilotEnter> CommandLine::ParsePilotEnter(std::string_view text) {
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
        std::string upper = mode;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        for (int i = 0; i < 6; ++i)
            if (upper == modeNames[i]) {
                enter.mode = i;
                known = true;
            }
    }
    if (!known || !ParseNumber(stage, enter.stageId) || enter.stageId <= 0) return std::nullopt;
    return enter;
}

std::optional<std::pair<int, int>> CommandLine::ParseWindowSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    int width = 0, height = 0;
    if (!ParseNumber(std::string(text.substr(0, x)), width) ||
        !ParseNumber(std::string(text.substr(x + 1)), height))
        return std::nullopt;
    constexpr int kMin = 64, kMax = 16384;
    if (width < kMin || width > kMax || height < kMin || height > kMax) return std::nullopt;
    return std::make_pair(width, height);
}

std::filesystem::path CommandLine::DefaultDataDir(EnvLookup env) {
    const std::string xdg = env("XDG_DATA_HOME");
    if (!xdg.empty() && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "squad-survival";
    }
    const std::string home = env("HOME");
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "squad-survival";
    return {};
}

std::string CommandLine::Usage() {
    return "Usage: game [options]\n"
           "Runs the game headless (or in a desktop window with --window) and prints its log.\n"
           "\n"
           "  --content DIR   shipped content (default: the compiled content of this build)\n"
           "  --data DIR      player data and settings (default: $XDG_DATA_HOME/squad-survival,\n"
           "                  or ~/.local/share/squad-survival)\n"
           "  --seed N        seed of the random sources (default 0)\n"
           "  --step S        fixed frame step in seconds (default 1/60)\n"
           "  --now TIME      start of the simulated clock, ISO-8601 UTC such as 2026-01-01T00:00:00Z\n"
           "                  (default 2026-01-01T00:00:00Z); 'system' runs on the system clock\n"
           "  --device FILE   device environment (format device/1)\n"
           "  --input FILE    scripted input (format input/1)\n"
           "  --platform FILE answers of the off-device publisher platform (format platform/1)\n"
           "  --seconds S     run S seconds of simulated unscaled time (default 60; with --window,\n"
           "                  until the window is closed)\n"
           "  --frames N      run N frames instead\n"
           "  --enter MODE:STAGE  test pilot: once the menu is up, enter a battle of MODE (0..5 or\n"
           "                  CHAPTER, SPIDER, STORY, MINIGUN, RUNAWAY, ROADOFTRIAL) on stage STAGE\n"
           "  --back-after S  test pilot: send each battle back to the menu S seconds after it started\n"
           "  --rechallenge   test pilot: challenge the battle once more instead of the first return\n"
           "                  (by --back-after or the finish form; needs --enter)\n"
           "  --clear-enemies-every S  test pilot: clear all active enemies every S seconds of a battle\n"
           "  --kill-squad-at T  test pilot: kill the squad once, T seconds into the first battle\n"
           "  --autoplay      in battles, answer each skill choice as a player would (the first card;\n"
           "                  on the evolution page the first evolution) and let revive offers run out\n"
           "  --report FILE   write the pilot's report of the run (format report/1) when it ends\n"
           "                  cleanly; FILE's folder must exist\n"
           "  --window        show the game in a desktop window, paced by real time (needs a display)\n"
           "  --window-size WxH  the window's size in pixels (default 540x960)\n"
           "  --screenshot FILE  write the window's frame as a PNG file at the time the next\n"
           "                  --screenshot-at gives (needs --window; may be given more than once)\n"
           "  --screenshot-at S  the unscaled time in seconds of the screenshot before it\n"
           "  --log-time      start every log line with the frame number and the unscaled time\n"
           "  --help          show this text\n"
           "\n"
           "Exit status:\n"
           "  0  a clean end (the run ended in the menu or a battle, or the game quit)\n"
           "  1  a fatal start-up error (a broken start scene, settings, configuration, device or input\n"
           "     file, content that is not compiled, no display for --window)\n"
           "  2  a bad command line\n"
           "  3  the start-up self-test found a missing component or class\n"
           "  4  the run ended while the start-up or a scene change was still waiting (held)\n"
           "  5  the test pilot could not enter the battle it was given\n"
           "The last line of the log sums the run up: frames, simulated seconds, where it ended, whether\n"
           "the player data was saved, and the exit status.\n";
}

CommandLineParseResult CommandLine::Parse(const std::vector<std::string>& args,
                                          const std::filesystem::path& defaultContentDir, EnvLookup env) {
    CommandLineParseResult result;
    CommandLineOptions& o = result.options;
    o.contentDir = defaultContentDir;
    o.buildContentDir = defaultContentDir;
    o.nowTicks = CommandLineOptions::DefaultNowTicks;
    bool dataGiven = false;
    bool windowSizeGiven = false;

    auto fail = [&](std::string message) {
        result.ok = false;
        result.error = std::move(message);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        if (arg == "--rechallenge") {
            o.rechallenge = true;
            continue;
        }
        if (arg == "--autoplay") {
            o.autoplay = true;
            continue;
        }
        if (arg == "--window") {
            o.window = true;
            continue;
        }
        if (arg == "--log-time") {
            o.logTime = true;
            continue;
        }
        static const char* const withValue[] = {
            "--content",       "--data",        "--seed",       "--step",          "--now",
            "--device",        "--input",       "--seconds",    "--frames",        "--enter",
            "--back-after",    "--window-size", "--screenshot", "--screenshot-at", "--clear-enemies-every",
            "--kill-squad-at", "--platform",    "--report"};
        bool known = false;
        for (const char* name : withValue)
            known = known || arg == name;
        if (!known) return fail("unknown option '" + arg + "'");
        if (i + 1 >= args.size()) return fail("option " + arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--content") {
            o.contentDir = value;
        } else if (arg == "--data") {
            o.dataDir = value;
            dataGiven = true;
        } else if (arg == "--seed") {
            if (!ParseNumber(value, o.seed))
                return fail("--seed needs a whole number >= 0, got '" + value + "'");
        } else if (arg == "--step") {
            float step = 0;
            if (!ParseNumber(value, step) || !std::isfinite(step) || step <= 0 || step > 1) {
                return fail("--step needs a number of seconds above 0 and at most 1, got '" + value + "'");
            }
            o.step = step;
        } else if (arg == "--now") {
            if (value == "system") {
                o.nowTicks.reset();
            } else {
                o.nowTicks = ParseIsoTicks(value);
                if (!o.nowTicks)
                    return fail("--now needs an ISO-8601 UTC time such as 2026-01-01T00:00:00Z, got '" +
                                value + "'");
            }
        } else if (arg == "--device") {
            o.deviceFile = value;
        } else if (arg == "--input") {
            o.inputFile = value;
        } else if (arg == "--platform") {
            o.platformFile = value;
        } else if (arg == "--seconds") {
            double seconds = 0;
            if (!ParseNumber(value, seconds) || !std::isfinite(seconds) || seconds < 0) {
                return fail("--seconds needs a number of seconds >= 0, got '" + value + "'");
            }
            o.seconds = seconds;
            o.frames.reset();
        } else if (arg == "--enter") {
            o.enter = ParsePilotEnter(value);
            if (!o.enter)
                return fail("--enter needs MODE:STAGE with MODE 0..5 or a battle mode name and STAGE a stage "
                            "id above 0, got '" +
                            value + "'");
        } else if (arg == "--back-after") {
            double seconds = 0;
            if (!ParseNumber(value, seconds) || !std::isfinite(seconds) || seconds < 0) {
                return fail("--back-after needs a number of seconds >= 0, got '" + value + "'");
            }
            o.backAfterSeconds = seconds;
        } else if (arg == "--clear-enemies-every") {
            double seconds = 0;
            if (!ParseNumber(value, seconds) || !std::isfinite(seconds) || seconds <= 0) {
                return fail("--clear-enemies-every needs a number of seconds above 0, got '" + value + "'");
            }
            o.clearEnemiesEverySeconds = seconds;
        } else if (arg == "--kill-squad-at") {
            double seconds = 0;
            if (!ParseNumber(value, seconds) || !std::isfinite(seconds) || seconds < 0) {
                return fail("--kill-squad-at needs a number of seconds >= 0, got '" + value + "'");
            }
            o.killSquadAtSeconds = seconds;
        } else if (arg == "--report") {
            if (value.empty()) return fail("--report needs a file name");
            const std::filesystem::path folder = std::filesystem::path(value).parent_path();
            std::error_code ec;
            if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
                return fail("--report " + value + ": the folder " + folder.string() + " does not exist");
            o.reportFile = value;
        } else if (arg == "--window-size") {
            auto size = ParseWindowSize(value);
            if (!size)
                return fail("--window-size needs WxH with each side 64 to 16384 pixels, got '" + value + "'");
            o.windowWidth = size->first;
            o.windowHeight = size->second;
            windowSizeGiven = true;
        } else if (arg == "--screenshot") {
            if (value.empty()) return fail("--screenshot needs a file name");
            if (!o.screenshots.empty() && o.screenshots.back().atSeconds < 0)
                return fail("--screenshot " + o.screenshots.back().file.string() +
                            " needs --screenshot-at S");
            o.screenshots.push_back({value, -1});
        } else if (arg == "--screenshot-at") {
            double seconds = 0;
            if (!ParseNumber(value, seconds) || !std::isfinite(seconds) || seconds < 0) {
                return fail("--screenshot-at needs a number of seconds >= 0, got '" + value + "'");
            }
            if (o.screenshots.empty() || o.screenshots.back().atSeconds >= 0)
                return fail("--screenshot-at " + value + " needs a --screenshot FILE before it");
            o.screenshots.back().atSeconds = seconds;
        } else if (arg == "--frames") {
            int64_t frames = 0;
            if (!ParseNumber(value, frames) || frames < 0) {
                return fail("--frames needs a whole number >= 0, got '" + value + "'");
            }
            o.frames = frames;
            o.seconds.reset();
        }
    }
    if (!o.screenshots.empty() && o.screenshots.back().atSeconds < 0)
        return fail("--screenshot " + o.screenshots.back().file.string() + " needs --screenshot-at S");
    if (!o.window && windowSizeGiven) return fail("--window-size needs --window");
    if (!o.window && !o.screenshots.empty()) return fail("--screenshot needs --window");
    // A window stays open until it is closed, unless a budget was given.
    if (!o.seconds && !o.frames)
        o.seconds = o.window ? std::numeric_limits<double>::infinity() : CommandLineOptions::DefaultSeconds;
    if (o.rechallenge && !o.enter) return fail("--rechallenge needs --enter");
    if (!dataGiven) {
        o.dataDir = DefaultDataDir(env);
        if (o.dataDir.empty() && !o.help) {
            return fail("no data folder: neither XDG_DATA_HOME nor HOME is set; pass --data DIR");
        }
    }
    result.ok = true;
    return result;
}

} // namespace game
