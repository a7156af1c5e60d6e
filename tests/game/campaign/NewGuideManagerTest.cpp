// The new-player guide's progress: a fresh start, completing steps along the chain, the repair of a saved
// progress against the table, and the roll-back of an unfinished step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/TouchJoystick.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/NewGuideManager.h"
#include "game/core/InputManager.h"
#include "game/database/NewGuideService.h"
#include "game/menu/MenuTestFixture.h"
#include "game/ui/FGuiForm.h"
#include "support/TestPaths.h"

namespace game::menutest {
namespace {

using Ids = std::vector<int>;

// The manager and the progress service are singletons, so their state outlives a single test. Each
// test therefore starts from a table built here and from a progress that it saves itself or that
// the base fixture leaves. A test that writes a progress goes through Saved, runs the manager, and
// then reads both the manager's fields and the stored copy.
class NewGuideManagerTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Chain 100 -> 101 -> 102 (group 1; 102 replays from 100), a soft step 200 -> manual 201 (group 2),
        // a lone step 300 that replays from 100, and 20005 (group 9).
        AddGuide(100, 1, 1, 101, 0);
        // The fifth argument is the replay step. 101 has 0 there, which makes it replay itself,
        // while 102 names 100 and so sends the player back over the whole chain.
        AddGuide(101, 1, 1, 102, 0);
        AddGuide(102, 1, 1, 0, 100);
        AddGuide(200, 2, 3, 201, 0);
        AddGuide(201, 2, 0, 0, 0);
        // The replay step lies in another group than the step itself, so going back from 300 must
        // follow ResetGuideId and not the group.
        AddGuide(300, 3, 1, 0, 100);
        // This is the highest id of this table. The repair tests use it both as the target of the
        // retired step and as the last step for an id past the end.
        AddGuide(20005, 9, 0, 0, 0);
    }
    // Builds one table row from plain numbers, turning each into the text form that the row reads.
    // A 0 for prev, next or reset means that there is no such step, and an empty condition leaves
    // the step free to start.
    void AddGuide(int id, int group, int type, int next, int reset, int prev = 0,
                  const std::string& start = "", const std::string& complete = "") {
        m_Tables.Add<DRNewGuide>(id, {{"Group", std::to_string(group)},
                                      {"GuideType", std::to_string(type)},
                                      {"PrevGuideId", std::to_string(prev)},
                                      {"NextGuideId", std::to_string(next)},
                                      {"ResetGuideId", std::to_string(reset)},
                                      {"StartGuideCondition", start},
                                      {"CompleteGuideCondition", complete}});
    }

    // A saved progress as an earlier run left it.
    void Saved(int will, int current, int group, Ids completed, Ids groups) {
        // Writes the fields on the service directly, without the manager, so a test can store a
        // progress that the manager itself would not produce. All five fields are set, so nothing
        // of an earlier case remains. The assertion only leaves this helper when it fails; the
        // calling test goes on.
        NewGuideService& service = NewGuideService::Instance();
        service.WillGuideId = will;
        service.CurrentGuideId = current;
        service.CurrentGuideGroupId = group;
        service.CompleteGuideIdList = std::move(completed);
        service.CompleteGuideGroupIdList = std::move(groups);
        ASSERT_TRUE(service.SaveData());
    }
    // What a fresh load of the module file holds.
    NewGuideService& Reloaded() {
        // This is the same singleton that the manager saves through, filled again from the store.
        // The values in the service's memory are overwritten by the load, so a check on the result
        // fails if the manager changed its progress without saving it. The manager's own fields
        // are not touched.
        NewGuideService& service = NewGuideService::Instance();
        service.LoadData(std::nullopt);
        return service;
    }

    NewGuideManager& guide = NewGuideManager::Instance();
};

TEST_F(NewGuideManagerTest, AFreshGameWillStartTheFirstStepAndIsSaved) {
    guide.Init();

    // The will-step is the one to start next, and the current step is the one under way. After a
    // first start the lowest id of the table is waiting and nothing runs yet, hence 100 and 0.
    EXPECT_EQ(guide.m_WillGuideId, 100);
    EXPECT_EQ(guide.CurrentGuideId(), 0);
    EXPECT_TRUE(guide.CompleteGuideIdList().empty());
    EXPECT_EQ(Reloaded().WillGuideId, 100);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "m_CurrentGuideId:0"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "m_WillGuideId:100"));
}

TEST_F(NewGuideManagerTest, CompletingAStepRecordsItWithItsGroupAndMovesAlongTheChain) {
    guide.Init();
    // The step was never executed, which shows that completing does not require the step to be
    // running.
    guide.CompleteGuide(100);

    EXPECT_TRUE(guide.IsComplete(100));
    EXPECT_FALSE(guide.IsComplete(101));
    EXPECT_EQ(guide.m_WillGuideId, 101);
    EXPECT_EQ(guide.CurrentGuideId(), 101);
    // The group is recorded with its first completed step, although 101 and 102 of the same group
    // are still open.
    EXPECT_EQ(guide.CompleteGuideGroupIdList(), Ids{1});
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "完成引导：100"));
    EXPECT_EQ(Reloaded().CompleteGuideIdList, Ids{100});

    // Completing twice adds nothing twice; the end of a chain leaves nothing to start.
    guide.CompleteGuide(101);
    // 102 has no next step, so completing it sets both the will-step and the current step to 0.
    // The second call for 102 finds it in the list already and must add neither the step nor its
    // group again.
    guide.CompleteGuide(102);
    guide.CompleteGuide(102);
    EXPECT_EQ(guide.CompleteGuideIdList(), (Ids{100, 101, 102}));
    EXPECT_EQ(guide.CompleteGuideGroupIdList(), Ids{1});
    EXPECT_EQ(guide.m_WillGuideId, 0);
    EXPECT_EQ(guide.CurrentGuideId(), 0);
}

TEST_F(NewGuideManagerTest, CompletingAnUnknownOrEmptyIdChangesNothing) {
    guide.Init();
    guide.CompleteGuide(0);
    // No row has this id. The call reports it and returns before the lists or the will-step
    // change, so 100 is still waiting afterwards.
    guide.CompleteGuide(4242);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "引导ID4242不存在"));
    EXPECT_TRUE(guide.CompleteGuideIdList().empty());
    EXPECT_EQ(guide.m_WillGuideId, 100);
}

TEST_F(NewGuideManagerTest, AStartUpRollsAnUnfinishedStepBackToItsReplayStep) {
    // The progress stopped inside 102, whose replay step is 100. The start-up sets the will-step
    // to 100 and takes the steps from 100 on out of the completed list, which empties {100, 101}.
    Saved(102, 102, 1, {100, 101}, {1});

    guide.Init();

    // 102 stays current; 100 and 101 are to be played again.
    EXPECT_EQ(guide.CurrentGuideId(), 102);
    EXPECT_EQ(guide.m_WillGuideId, 100);
    EXPECT_TRUE(guide.CompleteGuideIdList().empty());
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "重置引导111"));
    // The roll-back is stored as well, so a second start would continue from 100 and not from 102.
    EXPECT_EQ(Reloaded().WillGuideId, 100);
}

TEST_F(NewGuideManagerTest, TheStartUpResetCheckFollowsItsRules) {
    // The field logged names the reset message a row must produce, or is null when neither may
    // appear. The message ending in 111 belongs to a reset from the current step, the one ending
    // in 222 to a reset from the will-step while nothing is current.
    struct Case {
        const char* name;
        int will, current;
        Ids completed;
        int expectWill, expectCurrent;
        Ids expectCompleted;
        const char* logged;
    } cases[] = {
        // A soft step left open counts as done (the load first marks every earlier step done).
        {"soft step", 200, 200, {}, 201, 201, {100, 101, 102, 200}, nullptr},
        // A step without a replay step replays itself.
        {"own replay", 101, 101, {}, 101, 101, {100}, "重置引导111"},
        // Nothing current: a will-step with a replay step goes back to it, forgetting the chain from there.
        {"will replays", 300, 0, {100, 101}, 100, 0, {}, "重置引导222"},
        // Nothing current and no replay step: nothing changes.
        {"nothing", 101, 0, {100}, 101, 0, {100}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The group is saved as 0 in each row. The load repairs the progress first and the reset
        // check works on the result: in "own replay" the saved list is empty, the load adds 100
        // because it comes before 101, and the reset to 101 itself then leaves 100 in place.
        Saved(c.will, c.current, 0, c.completed, {});
        // Cleared after saving and before the start, so that a reset message from the previous row
        // cannot satisfy this one.
        m_Log.Clear();
        guide.Init();
        EXPECT_EQ(guide.m_WillGuideId, c.expectWill);
        EXPECT_EQ(guide.CurrentGuideId(), c.expectCurrent);
        EXPECT_EQ(guide.CompleteGuideIdList(), c.expectCompleted);
        EXPECT_EQ(Reloaded().CompleteGuideIdList, c.expectCompleted);
        // Both messages are checked for each row, so the expected one must be present and the
        // other absent. The null test has to come first, because a std::string cannot be built
        // from a null pointer.
        for (const char* reset : {"重置引导111", "重置引导222"})
            EXPECT_EQ(Logged(engine::LogLevel::Info, reset),
                      c.logged != nullptr && std::string(c.logged) == reset);
        EXPECT_TRUE(Logged(engine::LogLevel::Info, "m_WillGuideId:" + std::to_string(c.expectWill)));
    }
}

TEST_F(NewGuideManagerTest, ASavedProgressIsSetRightAgainstTheTable) {
    // The saved current id is the only input, and the table decides the rest. For 150, which has
    // no row, the next higher id is 200, so 200 becomes current with its group 2, and 100, 101 and
    // 102 count as done. 200001 also lies beyond 20005, yet it must not be treated like 30000: it
    // ends with an empty list and no will-step.
    struct Case {
        const char* name;
        int current;
        int expectWill, expectCurrent, expectGroup;
        Ids expectCompleted;
    } cases[] = {
        // A step of the table: everything before it counts as done.
        {"known step", 200, 200, 200, 2, {100, 101, 102}},
        // The retired step becomes 20005 with nothing to start.
        {"retired step", 200001, 0, 20005, 9, {}},
        // Past the table's end: every step done, the last one current.
        {"past the end", 30000, 20005, 20005, 9, {100, 101, 102, 200, 201, 300, 20005}},
        // Between two steps: the next step of the table is current.
        {"between steps", 150, 200, 200, 2, {100, 101, 102}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Saved(c.current, c.current, 0, {}, {});
        // Only the load runs here and not the whole start-up. Init would go on to the reset check,
        // which completes the soft step 200 and moves to 201, and the effect of the repair alone
        // could not be seen.
        guide.LoadData();
        EXPECT_EQ(guide.m_WillGuideId, c.expectWill);
        EXPECT_EQ(guide.CurrentGuideId(), c.expectCurrent);
        // The group was saved as 0, so the expected number can only come from the row of the
        // repaired step.
        EXPECT_EQ(guide.CurrentGuideGroupId(), c.expectGroup);
        EXPECT_EQ(guide.CompleteGuideIdList(), c.expectCompleted);
        EXPECT_EQ(Reloaded().CurrentGuideId, c.expectCurrent); // saved
    }
}

TEST_F(NewGuideManagerTest, ClearForgetsTheProgressInMemoryOnly) {
    Saved(101, 101, 1, {100}, {1});
    guide.Init();
    // Clear resets the will-step, the current step and the completed list, but keeps the current
    // group, which is why 1 is still expected below.
    guide.Clear();

    EXPECT_EQ(guide.m_WillGuideId, 0);
    EXPECT_EQ(guide.CurrentGuideId(), 0);
    EXPECT_FALSE(guide.IsComplete(100));
    EXPECT_EQ(guide.CurrentGuideGroupId(), 1);
    // Clear does not save. The stored list still holds 100, so a later load brings the progress
    // back.
    EXPECT_EQ(Reloaded().CompleteGuideIdList, Ids{100});
}

TEST_F(NewGuideManagerTest, AFormAsksForThePendingStepWhichRunsUntilItIsCompleted) {
    guide.Init();
    engine::GameObject& object = m_Engine.GetWorld().CreateObject("Form");
    FGuiForm& form = object.AddComponent<FGuiForm>();
    object.SetActive(false); // an inactive form asks at once, not at the end of its frame

    // With the guide switched off the request is ignored, although step 100 is waiting since Init.
    form.CheckGuide();
    EXPECT_FALSE(guide.IsGuiding()) << "the guide is off";

    guide.IsEnableGuide = true;
    form.CheckGuide();
    EXPECT_TRUE(guide.IsGuiding());
    EXPECT_EQ(guide.CurrentGuideId(), 100);
    // 100 is still running, so the direct call for 300 must be ignored just like the form's
    // repeated request.
    guide.ExecuteGuide(300);
    form.CheckGuide();
    EXPECT_EQ(guide.CurrentGuideId(), 100) << "a running step is not replaced";

    // Completing it asks for the next step of the chain, which starts at once.
    guide.CompleteGuide(100);
    // 101 has no start condition and no previous step, so nothing holds it back once 100 is done.
    EXPECT_TRUE(guide.IsGuiding());
    EXPECT_EQ(guide.CurrentGuideId(), 101);
    // The hooks are set on the class and not on one form, so they would stay in place for forms of
    // later tests if they were not emptied here.
    FGuiForm::SetGuideHooks({});
}

// The guide's start rules, its joystick switch and its conditions, over a table of their own: the
// chain 9000 -> 9001 (group 5, 9001 needs a level and replays from 9000), the battle's step 9999, a
// manual step 9100, a step 9200 that waits for 9100, and 9300, which waits for a passed stage.
class GuideRulesTest : public NewGuideManagerTest {
protected:
    // The rows of the base fixture stay in the table, and the ones below are added to them.
    void SetUp() override {
        NewGuideManagerTest::SetUp();
        AddGuide(9000, 5, 1, 9001, 0);
        // The condition asks for player level 3. The joystick cases run with level 1 and level 3
        // to see both outcomes.
        AddGuide(9001, 5, 1, 0, 9000, 0, "[PlayerLevel,3]");
        AddGuide(9100, 6, 0, 0, 0);
        AddGuide(9200, 6, 1, 0, 0, 9100);
        AddGuide(9300, 7, 1, 0, 0, 0, "[StagePass,1,1011,7]");
        AddGuide(9999, 1, 0, 0, 0);
        engine::GameObject& input = m_Engine.GetWorld().CreateObject("InputManager");
        input.AddComponent<engine::TouchJoystick>();
        m_Input = &input.AddComponent<InputManager>();
        // Init comes after the rows, because the load compares the saved progress with the table.
        guide.Init();
        guide.IsEnableGuide = true;
    }

public:
    // Puts a step in the waiting place without walking the chain. This and the members below are
    // public because the cases are lambdas that get the fixture as a GuideRulesTest reference, and
    // C++ does not let the derived test class reach protected members through a reference to its
    // base.
    void Will(int id) { guide.m_WillGuideId = id; }
    using MenuTest::Logged;
    using MenuTest::SetPlayerLevel;
    // The component belongs to its object in the world; this pointer only borrows it.
    InputManager* m_Input = nullptr;
};

TEST_F(GuideRulesTest, TheGuideStartsCompletesAndSwitchesTheJoystickByItsRules) {
    struct Case {
        const char* name;
        // The manager is passed separately because the fixture's own reference to it is protected.
        std::function<void(GuideRulesTest&, NewGuideManager&)> run;
    };
    const std::vector<Case> cases = {
        {"the battle's step never starts by a check, only by its battle",
         [](GuideRulesTest& t, NewGuideManager& g) {
             t.Will(9999);
             // The check refuses 9999 even though it is the waiting step, and the search for a
             // startable step gives 0. A direct ExecuteGuide skips this rule.
             g.CheckGuide();
             EXPECT_FALSE(g.IsGuiding());
             EXPECT_EQ(g.FindCanGuideId(), 0);
             g.ExecuteGuide(9999);
             EXPECT_TRUE(g.IsGuiding());
             EXPECT_EQ(g.CurrentGuideId(), 9999);
         }},
        {"a manual step never starts by a check; started, it runs until completed",
         [](GuideRulesTest& t, NewGuideManager& g) {
             t.Will(9100);
             g.CheckGuide();
             EXPECT_FALSE(g.IsGuiding());
             EXPECT_TRUE(t.Logged(engine::LogLevel::Debug, "9100是手动引导，不自动引导！"));
             g.ExecuteGuide(9100);
             EXPECT_TRUE(g.IsGuiding());
             // A further check while 9100 runs must leave it as the current step.
             g.CheckGuide();
             EXPECT_EQ(g.CurrentGuideId(), 9100);
             g.CompleteCurrentGuide();
             EXPECT_FALSE(g.IsGuiding());
             EXPECT_TRUE(g.IsComplete(9100));
         }},
        {"a step waits for its previous step",
         [](GuideRulesTest& t, NewGuideManager& g) {
             EXPECT_FALSE(g.CheckGuideStartCondition(9200));
             EXPECT_TRUE(t.Logged(engine::LogLevel::Debug, "9200前置引导未完成，无法引导！"));
             // Completing 9100 is enough to meet the PrevGuideId of 9200; it does not have to be
             // started first.
             g.CompleteGuide(9100);
             EXPECT_TRUE(g.CheckGuideStartCondition(9200));
         }},
        {"a next step of the group that cannot start gives the joystick back in the same call",
         [](GuideRulesTest& t, NewGuideManager& g) {
             t.SetPlayerLevel(1);
             g.ExecuteGuide(9000);
             // Completing 9000 makes 9001 the waiting step and tries to start it at once. Level 1
             // is below the required 3, so the try fails, and the joystick must be on again when
             // the call returns. 9001 keeps waiting for a later check.
             g.CompleteGuide(9000);
             EXPECT_FALSE(g.IsGuiding());
             EXPECT_EQ(g.m_WillGuideId, 9001);
             EXPECT_TRUE(t.m_Input->IsEnableInput());
             EXPECT_TRUE(t.Logged(engine::LogLevel::Debug, "9001前置条件不满足，无法引导！"));
         }},
        {"a next step of the group that starts keeps the joystick off",
         [](GuideRulesTest& t, NewGuideManager& g) {
             // Level 3 is exactly the required level, so the bound itself is enough.
             t.SetPlayerLevel(3);
             // Switched on beforehand, so that the joystick being off at the end can only come
             // from the guide.
             t.m_Input->EnableInput();
             g.ExecuteGuide(9000);
             g.CompleteGuide(9000);
             EXPECT_TRUE(g.IsGuiding());
             EXPECT_EQ(g.CurrentGuideId(), 9001);
             EXPECT_FALSE(t.m_Input->IsEnableInput());
         }},
        {"a stage condition of four entries logs its count and is still asked about its stage",
         [](GuideRulesTest& t, NewGuideManager& g) {
             ChapterManager::Instance().Init();
             // The wrong count is logged but does not end the check. The answer is false because
             // stage 1021 is not passed yet; the same four entries give true once the chapter is
             // unlocked and both stages are passed.
             EXPECT_FALSE(g.CheckSingleStartCondition({"StagePass", "1", "1021", "7"}));
             EXPECT_TRUE(t.Logged(engine::LogLevel::Error, "通关条件参数数量错误，应该为2个参数！"));
             ChapterManager::Instance().ChapterUnlock(1001, 1);
             ChapterManager::Instance().StagePass(1011);
             ChapterManager::Instance().StagePass(1021);
             EXPECT_TRUE(g.CheckSingleStartCondition({"StagePass", "1", "1021", "7"}));
         }},
        {"a stage condition of two entries fails after its count",
         [](GuideRulesTest& t, NewGuideManager& g) {
             // Here the entry that would name the stage is missing, so after the same message
             // nothing is left to ask and the condition fails.
             EXPECT_FALSE(g.CheckSingleStartCondition({"StagePass", "1"}));
             EXPECT_TRUE(t.Logged(engine::LogLevel::Error, "通关条件参数数量错误，应该为2个参数！"));
         }},
        {"names that do not parse fail their condition with their log",
         [](GuideRulesTest& t, NewGuideManager& g) {
             EXPECT_FALSE(g.CheckSingleStartCondition({"Sometimes"}));
             EXPECT_TRUE(t.Logged(engine::LogLevel::Error, "Sometimes 条件类型配置错误，请检查配置！"));
             EXPECT_FALSE(g.CheckSingleStartCondition({"OpenForm", "NoSuchForm"}));
             EXPECT_TRUE(
                 t.Logged(engine::LogLevel::Error, "打开界面:NoSuchForm条件填写有误！无法解析枚举！"));
             EXPECT_FALSE(g.CheckSingleStartCondition({"CloseForm", "NoSuchForm"}));
             EXPECT_TRUE(
                 t.Logged(engine::LogLevel::Error, "关闭界面:NoSuchForm条件填写有误！无法解析枚举！"));
             EXPECT_FALSE(g.CheckSingleStartCondition({"MenuIndex", "Attic"}));
             EXPECT_TRUE(
                 t.Logged(engine::LogLevel::Error, "主界面当前索引:Attic条件填写有误！无法解析枚举！"));
             EXPECT_FALSE(g.CheckSingleCompleteCondition({"Whenever"}));
             EXPECT_TRUE(t.Logged(engine::LogLevel::Error, "Whenever 完成条件类型配置错误，请检查配置！"));
             // An empty list has no type name to read and must fail before its first entry is
             // accessed.
             EXPECT_FALSE(g.CheckSingleStartCondition({}));
         }},
        {"without the menu open no menu page holds; a closed form holds as closed",
         [](GuideRulesTest&, NewGuideManager& g) {
             EXPECT_FALSE(g.CheckSingleStartCondition({"MenuIndex", "MenuMain"}));
             // A form that was never opened counts as closed, so these two conditions give
             // opposite answers for the same form.
             EXPECT_TRUE(g.CheckSingleStartCondition({"CloseForm", "MenuForm"}));
             EXPECT_FALSE(g.CheckSingleStartCondition({"OpenForm", "MenuForm"}));
             EXPECT_TRUE(g.CheckSingleStartCondition({"None"}));
         }},
        {"complete conditions: a level holds at once, a hero's level needs the hero",
         [](GuideRulesTest&, NewGuideManager& g) {
             // A step without complete conditions has nothing to wait for, so null holds.
             EXPECT_TRUE(g.CheckCompleteCondition(nullptr));
             // The number is not compared here, unlike in a start condition: 99 holds although the
             // highest level set in this test is 3.
             EXPECT_TRUE(g.CheckSingleCompleteCondition({"PlayerLevel", "99"}));
             EXPECT_TRUE(g.CheckSingleCompleteCondition({"ClickTarget"}));
             EXPECT_FALSE(g.CheckSingleCompleteCondition({"RoleLevel", "1001", "1"}));
             EXPECT_FALSE(g.CheckSingleCompleteCondition({}));
         }},
        {"an unknown step neither starts nor completes",
         [](GuideRulesTest& t, NewGuideManager& g) {
             g.ExecuteGuide(4242);
             EXPECT_FALSE(g.IsGuiding());
             EXPECT_TRUE(t.Logged(engine::LogLevel::Error, "引导ID4242不存在"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the progress is emptied before each. The load reads the
        // empty progress, and Clear then sets the will-step and current step to 0 whatever the
        // load chose. The player's level is not reset, so a case that needs one sets it first.
        Saved(0, 0, 0, {}, {});
        guide.LoadData();
        guide.Clear();
        guide.IsEnableGuide = true;
        m_Log.Clear();
        c.run(*this, guide);
        // Ends a step that the case left running, so it reaches neither the next case nor a later
        // test.
        guide.Clear();
    }
}

TEST_F(GuideRulesTest, OnlyTheNamedStepsReportTheirCompletion) {
    EXPECT_EQ(NewGuideManager::GetGuidReportName(9999), "Guide_1_1_Tutorial_Move");
    // The retired id still has a name, while an id without one gives an empty optional and not an
    // empty text.
    EXPECT_EQ(NewGuideManager::GetGuidReportName(200001), "Guide_1_2战斗失败_设计失败");
    EXPECT_EQ(NewGuideManager::GetGuidReportName(9000), std::nullopt);
}

// Uses no fixture, since the lookup is static and the rows come straight from the game's table
// file. It ties the names in the code to the ids that are really in the table.
TEST(ShippedGuide, OnlyTheMovementTheSkillChoiceAndTheSecondStageStepsReportAName) {
    const std::filesystem::path path = std::filesystem::path(test_paths::SourceContent()) /
                                       "Assets/GameMain/Configs/DataTables/NewGuide.txt";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    fw::DataTable<DRNewGuide> table("");
    std::string line;
    while (std::getline(in, line)) {
        // Empty lines and lines that begin with # hold no row.
        if (line.empty() || line[0] == '#') continue;
        // Stops at the first row that does not parse, since a shortened table could hide a named
        // step.
        ASSERT_TRUE(table.AddRowText(line, nullptr)) << table.LastError();
    }
    Ids named;
    for (const DRNewGuide* row : table.Rows())
        if (NewGuideManager::GetGuidReportName(row->Id())) named.push_back(row->Id());
    // Ids are compared in row order. 200001 has a name too but is not expected here, because only
    // ids that have a row are asked.
    EXPECT_EQ(named, (Ids{9999, 10000, 20001}));
}

} // namespace
} // namespace game::menutest
