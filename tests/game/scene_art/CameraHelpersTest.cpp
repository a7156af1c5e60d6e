// The camera helpers: the look-at point aims between the squad and a boss shown outside the runaway and
// road-of-trial battles, at most half its reach from the squad; the CG trigger plays once; a transition
// whose shader the device lacks leaves every frame as it is; the follow camera approaches a boss and
// calls back once on arrival.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/TimelinePlayer.h"
#include "engine/physics/SphereCollider.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"
#include "game/scene_art/cameras/CameraHelpers.h"
#include "game/scene_art/cameras/ISceneBoss.h"
#include "game/scene_art/cameras/LookatPoint.h"
#include "support/CombatHarness.h"
#include "tween/TweenManager.h"

namespace game {
namespace {

// Exercises camera helpers in a stepped engine: a look-at point, a timeline trigger, a screen
// transition and a follow camera. FakeBoss stands in for a scene boss whose liveness a test can
// switch off. PointRig places it beside a squad and a look-at point, and Show fires the boss event
// and steps the engine so that the point can react. The other tests set up their own objects and
// count plays, frames or callbacks.
struct FakeBoss : engine::Behaviour, ISceneBoss {
    bool IsLiveSceneBoss() const override { return alive; }
    engine::Transform& SceneBossTransform() override { return GetTransform(); }
    bool alive = true;
};

// Members are initialised in the order they are declared, and the references are made from h, so h
// has to stay first.
struct PointRig {
    combattest::CombatHarness h;
    engine::GameObject& squad = h.engine.GetWorld().CreateObject("Squad");
    LookatPoint& point = h.engine.GetWorld().CreateObject("LookatPoint").AddComponent<LookatPoint>();
    FakeBoss& boss = h.engine.GetWorld().CreateObject("Boss").AddComponent<FakeBoss>();

    PointRig() {
        point.SetFollowTarget(&squad.GetTransform());
        // The point rests 1 above the squad, which is why the expected positions have y = 1
        // although squad and boss are at height 0.
        point.offset = {0.f, 1.f, 0.f};
        h.Step();
    }
    void Show(BossExhibitEnum type, BattleModeEnum mode = BattleModeEnum::CHAPTER) {
        h.events->Fire(nullptr, BattleBossShowResponseEventArgs::Create(type, mode));
        // Fire is followed by three steps, so the checks see the point after it has handled the
        // event and moved.
        h.Step(3);
    }
};

TEST(LookatPointTest, ABossShownPutsTheGoalHalfwayTowardsItAtMostHalfTheReachFromTheSquad) {
    const struct {
        float distance;
        float goalZ;
    } cases[] = {{10.f, 2.f}, {3.f, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        PointRig rig;
        rig.boss.GetTransform().SetPosition({0.f, 0.f, c.distance});
        rig.Show(BossExhibitEnum::ENTER);
        ASSERT_EQ(rig.point.target.Get(), &rig.boss.GetTransform());
        EXPECT_EQ(rig.point.Goal(), (engine::Vector3{0.f, 1.f, c.goalZ}));
        EXPECT_EQ(rig.point.GetTransform().Position(), (engine::Vector3{0.f, 1.f, c.goalZ}))
            << "at full speed the point closes the way in one step";
    }
}

TEST(LookatPointTest, GoOnSignalsEntriesWithoutATimelineAndRunawayOrTrialShowsLeaveThePointAlone) {
    const struct {
        BossExhibitEnum type;
        BattleModeEnum mode;
    } cases[] = {{BossExhibitEnum::CONTINUATIONANI, BattleModeEnum::CHAPTER},
                 {BossExhibitEnum::ENTER_NO_TIMELINE, BattleModeEnum::CHAPTER},
                 {BossExhibitEnum::ENTER, BattleModeEnum::RUNAWAY},
                 {BossExhibitEnum::CHANGESTATE, BattleModeEnum::ROADOFTRIAL}};
    for (const auto& c : cases) {
        // Type times ten plus mode gives one number that identifies the case in a failure message.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.mode));
        PointRig rig;
        // A live boss stands in range in each case, so it is the signal or the mode that keeps the
        // point on the squad.
        rig.boss.GetTransform().SetPosition({0.f, 0.f, 10.f});
        rig.Show(c.type, c.mode);
        EXPECT_EQ(rig.point.target.Get(), nullptr);
        EXPECT_FLOAT_EQ(rig.point.cmSpeed, LookatPoint::FollowSpeed);
        EXPECT_EQ(rig.point.GetTransform().Position(), (engine::Vector3{0.f, 1.f, 0.f}));
    }
}

TEST(LookatPointTest, AChangeOfStateSlowsThePointForOneAndAHalfSecondsAndADeadBossIsNoTarget) {
    PointRig rig;
    rig.boss.GetTransform().SetPosition({0.f, 0.f, 10.f});
    rig.Show(BossExhibitEnum::CHANGESTATE);
    EXPECT_EQ(rig.point.target.Get(), &rig.boss.GetTransform());
    EXPECT_FLOAT_EQ(rig.point.cmSpeed, LookatPoint::ChangeStateSpeed);
    // 90 frames at 60 a second are the 1.5 seconds; with the three from Show the slow phase is
    // over.
    rig.h.Step(90);
    EXPECT_FLOAT_EQ(rig.point.cmSpeed, LookatPoint::FollowSpeed);
    // The first show made the boss the target. A new show with the boss dead must also clear that,
    // not just fail to set it.
    rig.boss.alive = false;
    rig.Show(BossExhibitEnum::ENTER);
    EXPECT_EQ(rig.point.target.Get(), nullptr);
}

TEST(CGControlTest, TheSquadEnteringTwicePlaysTheTimelineOnce) {
    combattest::CombatHarness h;
    engine::GameObject& cg = h.engine.GetWorld().CreateObject("CG");
    auto& timeline = cg.AddComponent<engine::TimelinePlayer>();
    // 0.1 seconds is 6 frames and each stop lasts 20, so the timeline has ended before the second
    // entry. A count of 1 thus means it was not started again, not that it was still running.
    timeline.SetDuration(0.1f);
    cg.AddComponent<engine::SphereCollider>().SetRadius(1.f);
    cg.GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
    cg.AddComponent<CGControl>().open = true;
    engine::GameObject& squad = h.engine.GetWorld().CreateObject("Squad");
    squad.SetTag("Player");
    squad.AddComponent<engine::SphereCollider>().SetRadius(1.f);
    // Two spheres of radius 1 touch within a distance of 2, so z = 0 is inside and z = 20 outside:
    // out, in, out, in.
    for (float z : {20.f, 0.f, 20.f, 0.f}) {
        squad.GetTransform().SetPosition({0.f, 0.f, z});
        h.Step(20);
    }
    EXPECT_EQ(timeline.PlayCount(), 1);
}

TEST(CameraTransitionTest, WithoutASupportedShaderEveryFrameIsCopiedUnchangedAndTheCallbacksStillRun) {
    combattest::CombatHarness h;
    tween::TweenManager tweens;
    tweens.Attach(h.engine);
    engine::GameObject& camera = h.engine.GetWorld().CreateObject("Main Camera");
    auto& blur = camera.AddComponent<CameraRadiaBlur>();
    int shrunk = 0;
    int magnified = 0;
    // The callbacks count into locals by reference. Both have to run once within the 100 steps
    // below, with no material to draw with.
    blur.StartFadeScene([&] { ++shrunk; }, [&] { ++magnified; });
    h.Step(100);
    EXPECT_EQ(blur.GetMaterial(), nullptr);
    EXPECT_EQ(blur.FramesFiltered(), 0);
    // One copy for each of the 100 steps: no frame is dropped or filtered.
    EXPECT_EQ(blur.FramesCopied(), 100);
    EXPECT_EQ(shrunk, 1);
    EXPECT_EQ(magnified, 1);
}

TEST(FollowCameraTest, ApproachingABossEndsInFrontOfItAndCallsBackOnce) {
    combattest::CombatHarness h;
    engine::GameObject& boss = h.engine.GetWorld().CreateObject("Boss");
    boss.GetTransform().SetPosition({0.f, 0.f, 0.f});
    auto& follow = h.engine.GetWorld().CreateObject("Camera").AddComponent<FollowCamera>();
    follow.GetTransform().SetPosition({0.f, 5.f, -30.f});
    int arrived = 0;
    follow.SetBoss(&boss.GetTransform(), [&] { ++arrived; });
    // Checked before a step is made: SetBoss itself moves the camera from z = -30 to 15 in front
    // of the boss and keeps its height of 5. The approach then starts from there and ends at
    // height 2, 10 in front.
    EXPECT_EQ(follow.GetTransform().Position(), (engine::Vector3{0.f, 5.f, 15.f})) << "15 ahead, own height";
    h.Step(100);
    EXPECT_FLOAT_EQ(follow.Progress(), 1.f);
    EXPECT_EQ(follow.GetTransform().Position(), (engine::Vector3{0.f, 2.f, 10.f}));
    // A callback repeated on each step after arrival would push this above 1.
    EXPECT_EQ(arrived, 1);
}

} // namespace
} // namespace game
