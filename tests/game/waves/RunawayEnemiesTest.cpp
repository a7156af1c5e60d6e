// The runaway battle's enemies: trigger waves (which row, how many, which library), stacks on the points
// of a born group, the plain target count and the end of a battle during a stack.
#include <gtest/gtest.h>

#include "game/battle/spawn/BattleEnemyManagerRunaway.h"
#include "support/ModeWavesRig.h"

namespace game {
namespace {

// A runaway battle whose trigger rows and stack row can be replaced by each test. A trigger row
// starts with the point and the count of enemies. A stack row gives the point, the normal enemies
// and the elites, so "[S1,3,1]" makes four enemies.
struct RunawayRig : wavestest::WaveRig {
    explicit RunawayRig(const std::string& triggerRefresh = "[T1,2,0][T1,5,0][T2,2,0][T0,0,0]",
                        const std::string& stack = "[S1,3,1]") {
        Group("Gate", {{0, 0, 10}});
        // Stack4 has exactly one point for each enemy of the default stack, and Stack3 has one too
        // few.
        Group("Stack4", {{0, 0, 20}, {1, 0, 20}, {2, 0, 20}, {3, 0, 20}});
        Group("Stack3", {{0, 0, 20}, {1, 0, 20}, {2, 0, 20}});
        // The trigger libraries go by wave and not by point: the first wave draws 10010, the
        // second 10020. With an allowance of 2 the third library is not reached.
        h.tables.Add<DRBattleBaseRunaway>(1, {{"TriggerRefresh", triggerRefresh},
                                              {"TriggerRefreshLib", "[10010,100]*[10020,100]*[10010,100]"},
                                              {"TriggerStackGroup", stack},
                                              {"TriggerStackNormalLib", "[10010,100]"},
                                              {"TriggerStackEliteLib", "[10030,100]"}});
        const DRBattleBaseRunaway* row = h.tables.Empty<DRBattleBaseRunaway>()->Row(1);
        // The scene's allowance of trigger waves: 2.
        const int allowance = wavestest::ModeSceneConfig<RunawayModeSceneConfigInfo>("Runaway")
                                  .baseInfo.commonInfo.stageTriggerNum;
        Start(BattleModeEnum::RUNAWAY, [row, allowance](wavestest::WaveMode&) {
            return std::make_unique<BattleEnemyManagerRunaway>(row, allowance);
        });
        mode->ActivateEachFrame = false;
    }
    BattleEnemyManagerRunaway& Runaway() { return Enemies<BattleEnemyManagerRunaway>(); }
    // A birth list with one entry that sets only the group name and leaves the other fields at
    // their defaults.
    static std::vector<MonsterBornRelatedInfo> Born(const std::string& group) {
        MonsterBornRelatedInfo born;
        born.bornGroupName = group;
        return {born};
    }
    std::vector<int> Monsters() const {
        std::vector<int> out;
        for (Enemy* enemy : Shown())
            out.push_back(enemy->GetEnemyData()->MonsterId());
        return out;
    }
};

// T0 asks for 0 enemies and changes nothing. T1 then makes wave 1 and a target of 2, taken from
// its first row and not from the one with 5. T2 makes wave 2 and a target of 4. The last two calls
// are over the allowance, so they raise the trigger count to 4 but add no enemies.
TEST(RunawayEnemiesTest, TriggerWavesTakeTheFirstRowOfTheirPointAndStopAtTheStagesAllowance) {
    RunawayRig rig;
    auto& runaway = rig.Runaway();
    runaway.CreateTriggerEnemy("T0", RunawayRig::Born("Gate"));
    EXPECT_EQ(runaway.TriggerTime(), 0) << "a count of 0 uses no wave";
    runaway.CreateTriggerEnemy("T1", RunawayRig::Born("Gate"));
    EXPECT_EQ(runaway.TargetEnemyNumber(), 2) << "the first row of T1";
    // The frames let this wave appear before the next is asked for, which fixes the order of the
    // ids compared at the end.
    rig.Frames(5);
    runaway.CreateTriggerEnemy("T2", RunawayRig::Born("Gate"));
    rig.Frames(5);
    runaway.CreateTriggerEnemy("T1", RunawayRig::Born("Gate"));
    runaway.CreateTriggerEnemy("T2", RunawayRig::Born("Gate"));
    rig.Frames(5);
    EXPECT_EQ(runaway.TriggerTime(), 4) << "refused waves still count";
    EXPECT_EQ(runaway.TargetEnemyNumber(), 4);
    EXPECT_EQ(rig.Monsters(), (std::vector<int>{10010, 10010, 10020, 10020}))
        << "the k-th wave, the k-th library";
}

TEST(RunawayEnemiesTest, ATriggerWavesEnemiesAreBornAndRallyAsTheTriggersBirthEntrySays) {
    RunawayRig rig;
    std::vector<MonsterBornRelatedInfo> born = RunawayRig::Born("Gate");
    // The birth type, the rally type and the rally point are set by hand so that the checks below
    // can trace them from the trigger's entry into the data of each enemy.
    born[0].bornType = EnemyBronType::CLIMBOUT;
    born[0].rallyType = EnemyRallyType::RUN;
    born[0].rallyPointName = "Rally_2";
    rig.Runaway().CreateTriggerEnemy("T1", born);
    rig.Frames(5);
    ASSERT_EQ(rig.Shown().size(), 2u);
    for (Enemy* enemy : rig.Shown()) {
        const EnemyData& data = *enemy->GetEnemyData();
        EXPECT_EQ(data.m_BeCreateType, EnemyBeCreateType::TRIGGER);
        EXPECT_EQ(data.m_BronType, EnemyBronType::CLIMBOUT);
        EXPECT_EQ(data.RallyType, EnemyRallyType::RUN);
        EXPECT_EQ(data.RallyPointName, "Rally_2");
        EXPECT_EQ(data.Scale, engine::Vector3(1.f, 1.f, 1.f));
    }
}

TEST(RunawayEnemiesTest, AStackPutsItsEliteOnPointZeroFacingTheHeroAndItsNormalEnemiesOnTheNextPoints) {
    {
        RunawayRig rig;
        rig.Runaway().CreateTriggerStackEnemyAll("S1", RunawayRig::Born("Stack4"));
        // The enemies of a stack come one after another, about 0.1 s apart, so a second is ample
        // for four.
        rig.Seconds(1.f);
        std::vector<Enemy*> shown = rig.Shown();
        ASSERT_EQ(shown.size(), 4u);
        std::vector<wavestest::V3> normals;
        for (Enemy* enemy : shown) {
            const wavestest::V3 at = enemy->CachedTransform().Position();
            if (enemy->GetEnemyType() == EnemyType::ELITE) {
                EXPECT_EQ(at, wavestest::V3(0.f, 0.f, 20.f));
                // The hero stands at the origin, behind the point.
                const wavestest::V3 forward = enemy->CachedTransform().Forward();
                // The point is at z 20 and the hero at z 0, so facing the hero means a forward z
                // close to -1.
                EXPECT_LT(forward.z, -0.99f);
            } else {
                normals.push_back(at);
            }
        }
        // The list is in order of appearance, so this also shows that the normal enemies fill
        // points 1, 2 and 3 in turn.
        EXPECT_EQ(normals, (std::vector<wavestest::V3>{{1, 0, 20}, {2, 0, 20}, {3, 0, 20}}));
        // No enemy has died, so one index serves both lists. Only the gap between two normal
        // enemies is checked; the step from or to the elite is left open.
        for (size_t i = 1; i < rig.shownAt.size(); ++i) {
            if (shown[i]->GetEnemyType() == EnemyType::NORMAL &&
                shown[i - 1]->GetEnemyType() == EnemyType::NORMAL) {
                EXPECT_NEAR(rig.shownAt[i] - rig.shownAt[i - 1], 0.1f, 1.f / 60.f + 1e-3f);
            }
        }
    }
    {
        // Three points hold the elite and two normal enemies: the third is an error.
        RunawayRig few;
        // The elite takes point 0 and two normal enemies take points 1 and 2. The third would need
        // point 3, so it is reported and left out, while the three already placed stay.
        few.Runaway().CreateTriggerStackEnemyAll("S1", RunawayRig::Born("Stack3"));
        few.Seconds(1.f);
        EXPECT_EQ(few.Shown().size(), 3u);
        EXPECT_TRUE(
            few.h.log.Contains(engine::LogLevel::Error, "场景中[Stack3]配置点小于[聚落怪]配置的怪物数量！"));
    }
}

// A stack does not add its enemies to the target, but their deaths are still taken off: 0 - 2 =
// -2. The number may therefore go negative in this mode, and code that reads it must not treat it
// as a count of enemies left.
TEST(RunawayEnemiesTest, StackDeathsTakeThePlainTargetBelowZero) {
    RunawayRig rig;
    rig.Runaway().CreateTriggerStackEnemyAll("S1", RunawayRig::Born("Stack4"));
    rig.Seconds(1.f);
    rig.Kill(2);
    EXPECT_EQ(rig.Runaway().TargetEnemyNumber(), -2);
    EXPECT_TRUE(rig.mode->Announced.empty()) << "never announced";
}

// Stacks run on a battle host and check the battle's end before each enemy.
TEST(RunawayEnemiesTest, AFinishDuringAStackStopsItAndAClearedBattleGetsNoRequest) {
    {
        // Four normal enemies and no elite. The group of five points has room for them even with
        // point 0 kept for an elite, so running out of points cannot be what stops the stack.
        RunawayRig rig("", "[S1,4,0]");
        rig.Group("Stack5", {{0, 0, 20}, {1, 0, 20}, {2, 0, 20}, {3, 0, 20}, {4, 0, 20}});
        rig.Runaway().CreateTriggerStackEnemyAll("S1", RunawayRig::Born("Stack5"));
        // Stops as soon as two of the four enemies are shown, in the middle of the stack. The
        // limit of 60 frames keeps a stack that never starts from hanging the test, and the
        // assertion after it reports that case.
        for (int i = 0; i < 60 && rig.Shown().size() < 2; ++i)
            rig.Frames(1);
        ASSERT_EQ(rig.Shown().size(), 2u);
        rig.mode->Finish();
        // The two enemies still due would need only about 0.2 s, so a full second would show them
        // if the stack had gone on.
        rig.Seconds(1.f);
        EXPECT_EQ(rig.Shown().size(), 2u);
    }
    {
        RunawayRig cleared("", "[S1,4,0]");
        cleared.Group("Stack5", {{0, 0, 20}, {1, 0, 20}, {2, 0, 20}, {3, 0, 20}, {4, 0, 20}});
        int shownAfterClear = 0;
        bool isCleared = false;
        // Shows are counted by event here because the battle is about to be cleared. The flag
        // keeps the shows from before the clear, and those still on their way, out of the count.
        cleared.Listen(fw::EntityShownEvent::EventId(), [&](void*, const fw::GameEventArgs&) {
            if (isCleared) ++shownAfterClear;
        });
        cleared.Runaway().CreateTriggerStackEnemyAll("S1", RunawayRig::Born("Stack5"));
        for (int i = 0; i < 60 && cleared.Shown().size() < 2; ++i)
            cleared.Frames(1);
        ASSERT_EQ(cleared.Shown().size(), 2u);
        // The rig's pointer is dropped before the battle is cleared, so that nothing reaches the
        // mode through it afterwards. From here the harness is stepped directly.
        cleared.mode = nullptr;
        BattleManager::Instance().ClearBattle();
        // A show asked for before the clear may still arrive; nothing is asked for after it.
        cleared.h.Step(2);
        isCleared = true;
        cleared.h.Step(60);
        EXPECT_EQ(shownAfterClear, 0);
    }
}

} // namespace
} // namespace game
