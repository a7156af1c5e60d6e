// The test pilot asked for a battle the content cannot give: it refuses with one error line naming the
// stage and the table, and enters nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FlowHarness.h"

namespace game::flowtest {
namespace {

TEST(PilotRefusal, AStageTheTablesLackOrOneWithoutSceneConfigurationIsRefusedWithOneLine) {
    struct Case {
        BattleModeEnum mode;
        int stage;
        const char* line;
    };
    const std::vector<Case> cases = {
        {BattleModeEnum::CHAPTER, 999999,
         "TestPilot: cannot enter a CHAPTER battle on stage 999999: the table ChapterStage has no stage "
         "999999"},
        {BattleModeEnum::SPIDER, 1011,
         "TestPilot: cannot enter a SPIDER battle on stage 1011: the table DailyMissionStage has no stage "
         "1011"},
        {BattleModeEnum::ROADOFTRIAL, 1000103,
         "TestPilot: cannot enter a ROADOFTRIAL battle on stage 1000103: its row in the table "
         "DailyMissionStage "
         "names no scene configuration."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FlowHarness h;
        TestPilot pilot({c.mode, c.stage, 1.f, false, std::nullopt, std::nullopt});
        h.afterFrame = [&](float dt) { pilot.Update(dt); };
        // The pilot may refuse in the frame the menu comes up; a clean start logs no error of its own.
        const size_t started = h.LogSize();
        ASSERT_TRUE(h.StartToMenu());
        ASSERT_TRUE(h.RunUntil([&] { return pilot.Refusal().has_value(); }, 60));
        EXPECT_EQ(pilot.Refusal()->rfind(c.line, 0), 0u) << *pilot.Refusal();
        EXPECT_EQ(h.ErrorLines(started), std::vector<std::string>{*pilot.Refusal()});
        h.Step(60);
        EXPECT_FALSE(pilot.HasEntered());
        EXPECT_EQ(h.Current(), Menu);
    }
}

// A scene configuration that is there but cannot be read is found out by the menu, which gives the
// entry up; the pilot reports that instead of idling in the menu.
TEST(PilotRefusal, AnEntryTheMenuGivesUpIsRefused) {
    FlowHarness h;
    h.WriteResource("Assets/GameMain/Configs/SceneConfig/ChapterMode/SceneConfig_1011.asset", "{ broken");
    TestPilot pilot({BattleModeEnum::CHAPTER, 1011, 1.f, false, std::nullopt, std::nullopt});
    h.afterFrame = [&](float dt) { pilot.Update(dt); };
    ASSERT_TRUE(h.StartToMenu());
    ASSERT_TRUE(h.RunUntil([&] { return pilot.Refusal().has_value(); }, 120));
    EXPECT_TRUE(pilot.HasEntered());
    EXPECT_EQ(*pilot.Refusal(),
              "TestPilot: the CHAPTER battle on stage 1011 did not start: the menu gave the "
              "entry up (see the error above).");
    EXPECT_TRUE(h.Logged(engine::LogLevel::Error, "进入战斗失败：场景配置加载失败 id=1011"));
    EXPECT_EQ(h.Current(), Menu);
}

} // namespace
} // namespace game::flowtest
