/*
 * Drives CoroutineManager through a real engine whose components are registered in SetUp, first as
 * a lazily made singleton and then as the owner of battle routine hosts. Instance() comes first in
 * the flow: it finds or makes the manager, and the hosts appear once a frame has started it. The
 * last test runs one counting routine on a host and one on an unrelated object, so a stop that
 * reached too far or not far enough would show in the counters.
 */
#include "game/core/CoroutineManager.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "game/entry/GameRegistration.h"

namespace game {
namespace {

struct SceneFixture : ::testing::Test {
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;

    void SetUp() override {
        Registries registries{engine.Components(), procedures, entityLogics};
        RegisterAll(registries);
    }
};

// Counts one step per resume and never ends by itself, so a counter that stands still means the
// routine was stopped. The counter is held by reference and must outlive the routine.
engine::Routine WaitForever(int& steps) {
    for (;;) {
        ++steps;
        co_await engine::NextFrame{};
    }
}

TEST_F(SceneFixture, InstanceMakesAKeptSingletonObjectOnceAndSurvivesASceneChange) {
    engine::World& world = engine.GetWorld();
    world.CreateScene("Menu");
    CoroutineManager* first = CoroutineManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "(singleton) GameMain.CoroutineManager");
    world.UnloadScene("Menu");
    world.CreateScene("Battle");
    // A frame is stepped after the scene change so that removals put off to the frame would have
    // taken effect before the checks.
    engine.Frames().Step();
    EXPECT_EQ(CoroutineManager::Instance(), first);
    EXPECT_EQ(world.CountOf<CoroutineManager>(), 1);
}

TEST_F(SceneFixture, WithTwoInTheSceneInstancePicksOneAndMakesNothing) {
    engine::World& world = engine.GetWorld();
    auto& a = world.CreateObject("A").AddComponent<CoroutineManager>();
    auto& b = world.CreateObject("B").AddComponent<CoroutineManager>();
    CoroutineManager* picked = CoroutineManager::Instance();
    EXPECT_TRUE(picked == &a || picked == &b);
    EXPECT_EQ(world.CountOf<CoroutineManager>(), 2);
}

TEST_F(SceneFixture, BattleRoutinesStopTogetherAndOnlyOnTheirHosts) {
    CoroutineManager* manager = CoroutineManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->StopBattleCoroutines(); // before the start: no host, nothing happens
    EXPECT_EQ(manager->BattleAirCoroutineMgr(), nullptr);

    engine.Frames().Step(); // the manager starts and makes its hosts
    CoroutineMono* hosts[] = {manager->BattleFirstGroupCreateEnemyCoroutine(),
                              manager->BattleAutoCreateEnemyCoroutine(),
                              manager->BattleTriggerCreateEnemyCoroutine(),
                              manager->BattleEnemyActivationCoroutineMgr(),
                              manager->BattleAirCoroutineMgr(),
                              manager->BattleUiCoroutineMgr()};
    for (CoroutineMono* host : hosts)
        ASSERT_NE(host, nullptr);
    EXPECT_EQ(manager->BattleRoleComposeMgr(), nullptr);
    // Six components on one object match the six getters above; the role compose getter stays null
    // and adds none.
    EXPECT_EQ(manager->GetGameObject().GetComponents<CoroutineMono>().size(), 6u);

    int battleSteps = 0, otherSteps = 0;
    hosts[1]->StartRoutine(WaitForever(battleSteps));
    auto& other = engine.GetWorld().CreateObject("Other").AddComponent<CoroutineMono>();
    other.StartRoutine(WaitForever(otherSteps));
    engine.Frames().Step();
    manager->StopBattleCoroutines();
    // The counts are taken after the stop and compared as differences, so it doesn't matter how
    // many steps ran before it.
    const int battleAtStop = battleSteps, otherAtStop = otherSteps;
    engine.Frames().StepFrames(3);
    EXPECT_EQ(battleSteps, battleAtStop);
    EXPECT_EQ(otherSteps, otherAtStop + 3);
}

} // namespace
} // namespace game
