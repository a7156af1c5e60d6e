// A restart of the running game (the language switch asks for one) runs the whole start-up again in the
// same process: the managers keep living, so everything they and the start-up subscribe, schedule and
// write must come back once, not twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "PrepareHarness.h"
#include "framework/EventComponent.h"
#include "framework/EventId.h"
#include "game/core/GameTimerComponent.h"
#include "game/database/DBRedTagRefresh.h"
#include "game/entry/RedTagComponent.h"
#include "support/TestPaths.h"

namespace game::test {
namespace {

constexpr const char* MenuName = "GameMain.ProcedureMenu";

// Every event class of the framework and the game, by the name its id is made from.
std::set<std::string> EventClassNames() {
    const std::filesystem::path sources =
        std::filesystem::path(test_paths::SourceContent()).parent_path() / "src";
    // Declared as `EventName = "..."` or through the event declaration macro.
    const std::regex name(R"re((?:EventName\s*=\s*|FW_GAME_EVENT\(\s*\w+\s*,\s*)"([^"]+)")re");
    std::set<std::string> names;
    for (const char* layer : {"framework", "game"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sources / layer)) {
            if (entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator it(s.begin(), s.end(), name), end; it != end; ++it)
                names.insert((*it)[1].str());
        }
    }
    return names;
}

std::map<std::string, int> HandlerCounts(const std::set<std::string>& names) {
    std::map<std::string, int> counts;
    fw::EventComponent* events = GameEntry::Event();
    for (const std::string& n : names) {
        const int count = events->HandlerCount(static_cast<int>(fw::Fnv1a32(n)));
        if (count != 0) counts[n] = count;
    }
    return counts;
}

// The files of the data folder, without the modules' last good copies: each further save of a module
// keeps one beside it, which is no file of a second start.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() != ".prev")
            files.insert(std::filesystem::relative(entry.path(), folder).string());
    return files;
}

TEST(RestartTest, ARestartRunsTheStartUpAgainWithoutDoublingHandlersTimersOrFiles) {
    PrepareRun run;
    run.h.framework->SetRestartHandler([&] { run.h.LoadStartScene(); });
    // With the menu in the start-up the run goes to the menu; until then to the end of the preparation.
    auto toEnd = [&]() -> ::testing::AssertionResult {
        if (!run.Enter()) return ::testing::AssertionFailure() << "never prepared, in " << run.h.Current();
        run.platform.SignIn();
        const auto& available = GameEntry::Procedure()->AvailableProcedureNames();
        const bool menu = std::find(available.begin(), available.end(), MenuName) != available.end();
        const bool reached = menu ? run.h.RunUntilIn(MenuName, 1200)
                                  : run.h.engine->Frames().RunUntil([&] { return run.Done(); }, 300);
        run.h.engine->Frames().StepFrames(5);
        if (!reached) return ::testing::AssertionFailure() << "stopped in " << run.h.Current();
        return ::testing::AssertionSuccess();
    };
    ASSERT_TRUE(toEnd());
    const std::set<std::string> eventNames = EventClassNames();
    ASSERT_FALSE(eventNames.empty());
    const auto handlers = HandlerCounts(eventNames);
    const int timers = GameEntry::GameTimer()->TimerCount();
    const auto files = FilesIn(run.h.data);
    const std::string reached = run.h.Current();
    const std::vector<std::string> entered = run.h.Entered();
    const std::vector<std::string> firstErrors = run.Errors();

    GameEntry::Shutdown(fw::ShutdownType::Restart);
    run.h.engine->Frames().StepFrames(2);
    EXPECT_EQ(run.h.framework->RestartCount(), 1);
    ASSERT_TRUE(toEnd());

    EXPECT_EQ(run.h.Current(), reached);
    std::vector<std::string> twice = entered;
    twice.insert(twice.end(), entered.begin(), entered.end());
    EXPECT_EQ(run.h.Entered(), twice);
    EXPECT_EQ(HandlerCounts(eventNames), handlers);
    EXPECT_EQ(GameEntry::GameTimer()->TimerCount(), timers);
    EXPECT_EQ(FilesIn(run.h.data), files);
    // The second start logs no error the first one did not (no handler subscribed twice, say).
    const std::vector<std::string> errors = run.Errors();
    ASSERT_GE(errors.size(), firstErrors.size());
    for (size_t i = firstErrors.size(); i < errors.size(); ++i) {
        EXPECT_EQ(errors[i].find("duplicate"), std::string::npos) << errors[i];
        EXPECT_NE(std::find(firstErrors.begin(), firstErrors.end(), errors[i]), firstErrors.end())
            << errors[i];
    }
    // The saves reach the new red-dot component, once.
    const int requests = GameEntry::RedTag()->RefreshRequestCount();
    DBRedTagRefresh::Request();
    EXPECT_EQ(GameEntry::RedTag()->RefreshRequestCount(), requests + 1);
}

} // namespace
} // namespace game::test
