/*
 * Checks how command line arguments become run options, and how bad ones are reported. Parse works
 * from an argument list, the build's content folder and a lookup function for environment
 * variables, and it reports failure through ok and error in its result. The tests put a map in
 * place of the real environment, and since that map is shared, each test that parses fills it
 * first. CheckFiles is a second stage that takes parsed options and looks at the files they name.
 * ParseIsoTicks and Usage are tested on their own.
 */
#include "game/entry/CommandLineOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include <unistd.h>

namespace game {
namespace {

// LookUp is passed as a plain function pointer and cannot capture anything, so the variables live
// in a static. They survive from test to test, hence the assignment at the start of each one that
// parses.
std::map<std::string, std::string>& Env() {
    static std::map<std::string, std::string> env;
    return env;
}
// An unset variable gives an empty string, so the parser cannot tell unset from empty.
std::string LookUp(const char* name) {
    auto it = Env().find(name);
    return it == Env().end() ? std::string() : it->second;
}

// The content folder is a made-up path. Parsing accepts it without it being on the disk, so the
// tests can compare against a fixed string.
CommandLineParseResult Parse(std::vector<std::string> args) {
    return CommandLine::Parse(args, "/build/content", &LookUp);
}

TEST(CommandLineTest, DefaultsNeedNoOptions) {
    Env() = {{"HOME", "/home/player"}};
    auto r = Parse({});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.contentDir, "/build/content");
    EXPECT_FALSE(r.options.logTime);
    EXPECT_EQ(r.options.dataDir, "/home/player/.local/share/squad-survival");
    EXPECT_EQ(r.options.nowTicks, CommandLineOptions::DefaultNowTicks);
    EXPECT_FLOAT_EQ(r.options.step, 1.0f / 60.0f);
    // Without options the run is limited by seconds, and frames stays empty. Later tests replace
    // this limit.
    EXPECT_EQ(r.options.seconds, CommandLineOptions::DefaultSeconds);
    EXPECT_FALSE(r.options.frames);
}

TEST(CommandLineTest, DataFolderFollowsXdgDataHomeWhenAbsolute) {
    Env() = {{"HOME", "/home/player"}, {"XDG_DATA_HOME", "/xdg"}};
    EXPECT_EQ(Parse({}).options.dataDir, "/xdg/squad-survival");
    // A relative XDG_DATA_HOME is ignored, not joined to the current folder, and the path under
    // HOME is used.
    Env() = {{"HOME", "/home/player"}, {"XDG_DATA_HOME", "relative"}};
    EXPECT_EQ(Parse({}).options.dataDir, "/home/player/.local/share/squad-survival");
    // With neither variable there is nothing to build a data folder from, so parsing fails unless
    // --data names one.
    Env() = {};
    EXPECT_FALSE(Parse({}).ok);
    EXPECT_TRUE(Parse({"--data", "/tmp/d"}).ok);
}

// Values differ from the defaults throughout, so an option that was read but not stored would
// show. --log-time and --autoplay take no value, and the argument after each must be read as the
// next option.
TEST(CommandLineTest, EveryOptionIsRead) {
    Env() = {{"HOME", "/h"}};
    auto r = Parse({"--content",       "/c",
                    "--data",          "/d",
                    "--seed",          "42",
                    "--step",          "0.05",
                    "--now",           "2030-06-15T12:30:00Z",
                    "--device",        "dev.json",
                    "--input",         "in.json",
                    "--frames",        "100",
                    "--log-time",      "--autoplay",
                    "--autoplay-wait", "2.5"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.contentDir, "/c");
    // A wrong --content is answered with the build's own compiled content.
    EXPECT_EQ(r.options.buildContentDir, "/build/content");
    EXPECT_TRUE(r.options.logTime);
    EXPECT_EQ(r.options.dataDir, "/d");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_FLOAT_EQ(r.options.step, 0.05f);
    EXPECT_EQ(r.options.nowTicks, CommandLine::ParseIsoTicks("2030-06-15T12:30:00Z"));
    EXPECT_EQ(r.options.deviceFile, "dev.json");
    EXPECT_EQ(r.options.inputFile, "in.json");
    EXPECT_EQ(r.options.frames, 100);
    // Giving --frames removes the default limit in seconds, so only one of the two limits is in
    // force.
    EXPECT_FALSE(r.options.seconds);
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.autoplayWaitSeconds, 2.5);
    // The word system leaves nowTicks empty, which sets it apart from both a given time and the
    // fixed default.
    EXPECT_FALSE(Parse({"--now", "system"}).options.nowTicks);
    EXPECT_TRUE(Parse({"--help"}).options.help);
}

// The loop looks for the first argument in the error, so each row has to start with the option at
// fault. That is why --autoplay-wait comes before --autoplay in the last row.
TEST(CommandLineTest, BadValuesAreRejectedWithTheOptionNamed) {
    Env() = {{"HOME", "/h"}};
    // The rows cover an unknown option, a missing value, text that is no number, numbers out of
    // range, an impossible month, and launch members with an unknown name or a value that does not
    // fit.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "x"},
        {"--step", "0"},
        {"--step", "nan"},
        {"--step", "2"},
        {"--seconds", "-3"},
        {"--frames", "1.5"},
        {"--now", "2026-13-01T00:00:00Z"},
        {"--now", "yesterday"},
        {"--launch", "Test.IsGuid=false"},
        {"--launch", "Test.IsGuide=3"},
        {"--autoplay-wait", "1"}, // without --autoplay
        {"--autoplay-wait", "-1", "--autoplay"},
    };
    for (const auto& args : bad) {
        auto r = Parse(args);
        EXPECT_FALSE(r.ok) << args[0];
        EXPECT_NE(r.error.find(args[0]), std::string::npos) << r.error;
    }
}

// Each override is split into section, name and value, and the list keeps the order of the command
// line.
TEST(CommandLineTest, LaunchMembersAreKeptInTheirOrderAndBadOnesNamed) {
    Env() = {{"HOME", "/h"}};
    auto r = Parse({"--launch", "Test.IsGuide=false", "--launch", "SDK.IsAdsSwitch=true"});
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.options.launchOverrides.size(), 2u);
    EXPECT_EQ(r.options.launchOverrides[0].section + "." + r.options.launchOverrides[0].name, "Test.IsGuide");
    EXPECT_EQ(r.options.launchOverrides[0].value, "false");
    EXPECT_EQ(r.options.launchOverrides[1].name, "IsAdsSwitch");
    for (const char* bad : {"Test.IsGuid=false", "Test.IsGuide=3"}) {
        auto refused = Parse({"--launch", bad});
        EXPECT_FALSE(refused.ok);
        // The second argument is a length, so this takes the text before the equals sign, such as
        // Test.IsGuid. The error must quote exactly that member and not just name --launch.
        const std::string member(bad, std::string_view(bad).find('='));
        EXPECT_NE(refused.error.find("'" + member + "'"), std::string::npos) << refused.error;
    }
}

// Screenshot options depend on their order. --screenshot starts a new entry, and the
// --screenshot-at and --draw-list after it belong to that entry until the next --screenshot.
TEST(CommandLineTest, WindowOptionsPairEachScreenshotWithItsTime) {
    Env() = {{"HOME", "/h"}};
    auto r = Parse({"--window", "--window-size", "720x1280", "--screenshot", "menu.png", "--screenshot-at",
                    "5", "--draw-list", "menu.json", "--screenshot", "later.png", "--screenshot-at", "7.5",
                    "--seconds", "9"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.window);
    EXPECT_EQ(r.options.windowWidth, 720);
    EXPECT_EQ(r.options.windowHeight, 1280);
    ASSERT_EQ(r.options.screenshots.size(), 2u);
    EXPECT_EQ(r.options.screenshots[0].file, "menu.png");
    EXPECT_EQ(r.options.screenshots[0].atSeconds, 5.0);
    EXPECT_EQ(r.options.screenshots[0].drawList, "menu.json");
    EXPECT_EQ(r.options.screenshots[1].file, "later.png");
    EXPECT_EQ(r.options.screenshots[1].atSeconds, 7.5);
    // The draw list of the first entry must not carry over to the second.
    EXPECT_TRUE(r.options.screenshots[1].drawList.empty());
    EXPECT_EQ(r.options.seconds, 9.0);
}

// A window changes the default limit: seconds becomes infinite instead of DefaultSeconds. An
// explicit --frames still sets a limit.
TEST(CommandLineTest, AWindowRunLastsUntilClosedUnlessABudgetIsGiven) {
    Env() = {{"HOME", "/h"}};
    auto open = Parse({"--window"});
    ASSERT_TRUE(open.ok) << open.error;
    EXPECT_EQ(open.options.windowWidth, 540);
    EXPECT_EQ(open.options.windowHeight, 960);
    // Must stop the test on failure, because the next line reads the value inside the optional.
    ASSERT_TRUE(open.options.seconds);
    EXPECT_TRUE(std::isinf(*open.options.seconds));
    EXPECT_EQ(Parse({"--window", "--frames", "10"}).options.frames, 10);
    EXPECT_FALSE(Parse({}).options.window);
}

// These rules concern combinations, such as a file without a time or a second time for one file.
// They can be judged only when the next --screenshot or the end of the arguments shows that an
// entry is complete.
TEST(CommandLineTest, BadWindowOptionsAreRejectedWithTheOptionNamed) {
    Env() = {{"HOME", "/h"}};
    const std::vector<std::vector<std::string>> bad = {
        {"--window-size", "540x960"},                      // no window
        {"--window", "--window-size", "540"},              // no height
        {"--window", "--window-size", "10x960"},           // too small
        {"--window", "--window-size", "540x-960"},         //
        {"--screenshot", "a.png", "--screenshot-at", "1"}, // no window
        {"--window", "--screenshot", "a.png"},             // no time
        {"--window", "--screenshot", "a.png", "--screenshot", "b.png", "--screenshot-at", "1"},
        {"--window", "--screenshot-at", "1"}, // no file
        {"--window", "--screenshot", "a.png", "--screenshot-at", "-1"},
        {"--window", "--screenshot", "a.png", "--screenshot-at", "1", "--screenshot-at", "2"},
        {"--window", "--draw-list", "a.json"}, // no screenshot
        {"--window", "--screenshot", "a.png", "--screenshot-at", "1", "--draw-list", "a.json", "--draw-list",
         "b.json"},
    };
    for (const auto& args : bad) {
        auto r = Parse(args);
        EXPECT_FALSE(r.ok) << args.back();
        // The error may name the option that is missing and not the one that was given, so any of
        // the three names is accepted.
        const bool named = r.error.find("--window-size") != std::string::npos ||
                           r.error.find("--screenshot") != std::string::npos ||
                           r.error.find("--draw-list") != std::string::npos;
        EXPECT_TRUE(named) << r.error;
    }
}

// The limits are tested from both sides. A step may be from 0.001 to 1 with both ends included,
// and --now starts at 1970-01-01, although ParseIsoTicks itself reads times back to year 1.
TEST(CommandLineTest, ValuesOutsideWhatARunCanUseAreBadCommandLines) {
    Env() = {{"HOME", "/h"}};
    // A folder that is known to exist, used to show that --report refuses a folder as its file.
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    struct Case {
        std::vector<std::string> args;
        bool ok;
        const char* named; // the option the error names
    };
    // Each row needs at least two arguments, because the failure message prints the second one.
    const Case cases[] = {
        {{"--step", "1e-30"}, false, "--step"},
        {{"--step", "0.0009"}, false, "--step"},
        {{"--step", "0.001"}, true, ""},
        {{"--step", "1"}, true, ""},
        {{"--now", "9999-12-31T23:59:59Z"}, false, "--now"},
        {{"--now", "9000-12-31T23:59:59Z"}, true, ""},
        {{"--now", "1969-12-31T23:59:59Z"}, false, "--now"},
        {{"--now", "1970-01-01T00:00:00Z"}, true, ""},
        {{"--data", ""}, false, "--data"},
        {{"--content", ""}, false, "--content"},
        {{"--device", ""}, false, "--device"},
        {{"--report", folder.string()}, false, "--report"},
        {{"--screenshot", "a.png", "--screenshot-at", "1"}, false, "needs --window"},
        {{"--seconds", "5", "--frames", "7", "--seconds", "9"}, true, ""},
    };
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        EXPECT_EQ(r.ok, c.ok) << c.args[0] << " " << c.args[1] << ": " << r.error;
        if (!c.ok) {
            EXPECT_NE(r.error.find(c.named), std::string::npos) << r.error;
        }
    }
    // The table shows only that the mixture is accepted. This shows which limit wins: the last one
    // given, so 9 replaces both the earlier 5 and the 7 frames.
    EXPECT_EQ(Parse({"--seconds", "5", "--frames", "7", "--seconds", "9"}).options.seconds, 9.0);
}

// Parse accepts all of these paths, and CheckFiles then returns the error text, or an empty string
// when nothing is wrong. --content needs a folder, while --device and --platform need a file and
// refuse a folder.
TEST(CommandLineTest, TheFilesAndFoldersTheOptionsNameMustBeThere) {
    Env() = {{"HOME", "/h"}};
    // The process id in the name keeps test runs at the same time from sharing, or deleting, each
    // other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("command-line-files-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before anything checks it.
    std::ofstream(folder / "device.json") << "{}";
    struct Case {
        std::vector<std::string> args;
        const char* error; // a part of the error, or "" for none
    };
    const Case cases[] = {
        {{"--device", (folder / "device.json").string()}, ""},
        {{"--content", folder.string()}, ""},
        {{"--content", (folder / "absent").string()}, "--content"},
        {{"--device", folder.string()}, "--device"},
        {{"--input", (folder / "absent.input").string()}, "--input"},
        {{"--platform", folder.string()}, "--platform"},
    };
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        ASSERT_TRUE(r.ok) << r.error;
        const std::string error = CommandLine::CheckFiles(r.options);
        if (std::string(c.error).empty()) {
            EXPECT_EQ(error, "") << c.args[1];
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.args[1] << ": " << error;
        }
    }
    // /build/content is only the default here, so it is not checked, whereas the same kind of
    // absent path given with --content is an error.
    EXPECT_EQ(CommandLine::CheckFiles(Parse({}).options), "") << "the build's content is checked by the run";
    std::filesystem::remove_all(folder);
}

// Each option is looked up together with its value placeholder, so renaming a placeholder in the
// help text means changing this list too.
TEST(CommandLineTest, HelpListsEveryOptionAndTheExitStatuses) {
    const std::string usage = CommandLine::Usage();
    for (const char* option :
         {"--content DIR", "--data DIR", "--seed N", "--step S", "--now TIME", "--device FILE",
          "--input FILE", "--platform FILE", "--seconds S", "--frames N", "--window", "--window-size WxH",
          "--screenshot FILE", "--screenshot-at S", "--log-time", "--launch SECTION.NAME=VALUE", "--autoplay",
          "--help", "Exit status:"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// A tick is 100 ns, so half a second adds 5000000. Offsets are taken off to reach UTC: 08:00 at
// +08:00 and 19:00 of the day before at -05:00 are both midnight. A time without a zone is read as
// UTC.
TEST(CommandLineTest, IsoTimesBecomeTicksSinceYearOne) {
    struct Case {
        const char* text;
        // Empty when the text must be refused, as for 29 February outside a leap year, hour 24,
        // trailing text or a date without a time.
        std::optional<int64_t> ticks;
    };
    const Case cases[] = {
        {"0001-01-01T00:00:00Z", 0},
        {"1970-01-01T00:00:00Z", 621355968000000000LL},
        {"2026-01-01T00:00:00Z", CommandLineOptions::DefaultNowTicks},
        {"2026-01-01T00:00:00", CommandLineOptions::DefaultNowTicks},
        {"2026-01-01T08:00:00+08:00", CommandLineOptions::DefaultNowTicks},
        {"2025-12-31T19:00:00-05:00", CommandLineOptions::DefaultNowTicks},
        {"2026-01-01T00:00:00.5Z", CommandLineOptions::DefaultNowTicks + 5000000},
        {"2024-02-29T00:00:00Z", 638447616000000000LL},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"2026-01-01T24:00:00Z", std::nullopt},
        {"2026-01-01T00:00:00Zjunk", std::nullopt},
        {"2026-01-01", std::nullopt},
    };
    // Comparing optionals covers both outcomes in one check, since an empty one equals only
    // another empty one. A refused text therefore cannot pass as tick 0, which is the valid start
    // of year 1.
    for (const auto& c : cases)
        EXPECT_EQ(CommandLine::ParseIsoTicks(c.text), c.ticks) << c.text;
}

} // namespace
} // namespace game
