// The new-player guide's progress: a fresh start, completing steps along the chain, the repair of a saved
// progress against the table, and the roll-back of an unfinished step.
#include <gtest/gtest.h>

#include "MenuTestFixture.h"
#include "game/database/NewGuideService.h"
#include "game/menu/NewGuideManager.h"
#include "game/ui/FGuiForm.h"

namespace game::menutest {
namespace {

using Ids = std::vector<int>;

class NewGuideManagerTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Chain 100 -> 101 -> 102 (group 1; 102 replays from 100), a soft step 200 -> manual 201 (group 2),
        // a lone step 300 that replays from 100, and 20005 (group 9).
        AddGuide(100, 1, 1, 101, 0);
        AddGuide(101, 1, 1, 102, 0);
        AddGuide(102, 1, 1, 0, 100);
        AddGuide(200, 2, 3, 201, 0);
        AddGuide(201, 2, 0, 0, 0);
        AddGuide(300, 3, 1, 0, 100);
        AddGuide(20005, 9, 0, 0, 0);
    }
    void AddGuide(int id, int group, int type, int next, int reset) {
        m_Tables.Add<DRNewGuide>(id, {{"Group", std::to_string(group)},
                                      {"GuideType", std::to_string(type)},
                                      {"NextGuideId", std::to_string(next)},
                                      {"ResetGuideId", std::to_string(reset)}});
    }

    // A saved progress as an earlier run left it.
    void Saved(int will, int current, int group, Ids completed, Ids groups) {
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
        NewGuideService& service = NewGuideService::Instance();
        service.LoadData(std::nullopt);
        return service;
    }

    NewGuideManager& guide = NewGuideManager::Instance();
};

TEST_F(NewGuideManagerTest, AFreshGameWillStartTheFirstStepAndIsSaved) {
    guide.Init();

    EXPECT_EQ(guide.m_WillGuideId, 100);
    EXPECT_EQ(guide.CurrentGuideId(), 0);
    EXPECT_TRUE(guide.CompleteGuideIdList().empty());
    EXPECT_EQ(Reloaded().WillGuideId, 100);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "m_CurrentGuideId:0"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "m_WillGuideId:100"));
}

TEST_F(NewGuideManagerTest, CompletingAStepRecordsItWithItsGroupAndMovesAlongTheChain) {
    guide.Init();
    guide.CompleteGuide(100);

    EXPECT_TRUE(guide.IsComplete(100));
    EXPECT_FALSE(guide.IsComplete(101));
    EXPECT_EQ(guide.m_WillGuideId, 101);
    EXPECT_EQ(guide.CurrentGuideId(), 101);
    EXPECT_EQ(guide.CompleteGuideGroupIdList(), Ids{1});
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "完成引导：100"));
    EXPECT_EQ(Reloaded().CompleteGuideIdList, Ids{100});

    // Completing twice adds nothing twice; the end of a chain leaves nothing to start.
    guide.CompleteGuide(101);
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
    guide.CompleteGuide(4242);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "引导ID4242不存在"));
    EXPECT_TRUE(guide.CompleteGuideIdList().empty());
    EXPECT_EQ(guide.m_WillGuideId, 100);
}

TEST_F(NewGuideManagerTest, AStartUpRollsAnUnfinishedStepBackToItsReplayStep) {
    Saved(102, 102, 1, {100, 101}, {1});

    guide.Init();

    // 102 stays current; 100 and 101 are to be played again.
    EXPECT_EQ(guide.CurrentGuideId(), 102);
    EXPECT_EQ(guide.m_WillGuideId, 100);
    EXPECT_TRUE(guide.CompleteGuideIdList().empty());
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "重置引导111"));
    EXPECT_EQ(Reloaded().WillGuideId, 100);
}

TEST_F(NewGuideManagerTest, TheStartUpResetCheckFollowsItsRules) {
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
        Saved(c.will, c.current, 0, c.completed, {});
        m_Log.Clear();
        guide.Init();
        EXPECT_EQ(guide.m_WillGuideId, c.expectWill);
        EXPECT_EQ(guide.CurrentGuideId(), c.expectCurrent);
        EXPECT_EQ(guide.CompleteGuideIdList(), c.expectCompleted);
        EXPECT_EQ(Reloaded().CompleteGuideIdList, c.expectCompleted);
        for (const char* reset : {"重置引导111", "重置引导222"})
            EXPECT_EQ(Logged(engine::LogLevel::Info, reset),
                      c.logged != nullptr && std::string(c.logged) == reset);
        EXPECT_TRUE(Logged(engine::LogLevel::Info, "m_WillGuideId:" + std::to_string(c.expectWill)));
    }
}

TEST_F(NewGuideManagerTest, ASavedProgressIsSetRightAgainstTheTable) {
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
        guide.LoadData();
        EXPECT_EQ(guide.m_WillGuideId, c.expectWill);
        EXPECT_EQ(guide.CurrentGuideId(), c.expectCurrent);
        EXPECT_EQ(guide.CurrentGuideGroupId(), c.expectGroup);
        EXPECT_EQ(guide.CompleteGuideIdList(), c.expectCompleted);
        EXPECT_EQ(Reloaded().CurrentGuideId, c.expectCurrent); // saved
    }
}

TEST_F(NewGuideManagerTest, ClearForgetsTheProgressInMemoryOnly) {
    Saved(101, 101, 1, {100}, {1});
    guide.Init();
    guide.Clear();

    EXPECT_EQ(guide.m_WillGuideId, 0);
    EXPECT_EQ(guide.CurrentGuideId(), 0);
    EXPECT_FALSE(guide.IsComplete(100));
    EXPECT_EQ(guide.CurrentGuideGroupId(), 1);
    EXPECT_EQ(Reloaded().CompleteGuideIdList, Ids{100});
}

TEST_F(NewGuideManagerTest, AFormAsksForThePendingStepWhichRunsUntilItIsCompleted) {
    guide.Init();
    engine::GameObject& object = m_Engine.GetWorld().CreateObject("Form");
    FGuiForm& form = object.AddComponent<FGuiForm>();
    object.SetActive(false); // an inactive form asks at once, not at the end of its frame

    form.CheckGuide();
    EXPECT_FALSE(guide.IsGuiding()) << "the guide is off";

    guide.IsEnableGuide = true;
    form.CheckGuide();
    EXPECT_TRUE(guide.IsGuiding());
    EXPECT_EQ(guide.CurrentGuideId(), 100);
    guide.ExecuteGuide(300);
    form.CheckGuide();
    EXPECT_EQ(guide.CurrentGuideId(), 100) << "a running step is not replaced";

    guide.CompleteGuide(100);
    EXPECT_FALSE(guide.IsGuiding());
    form.CheckGuide();
    EXPECT_EQ(guide.CurrentGuideId(), 101);
    FGuiForm::SetGuideHooks({});
}

} // namespace
} // namespace game::menutest
