/*
 * Runs tweens inside a real engine frame loop instead of advancing the manager by hand. The
 * fixture attaches a TweenManager to the engine, and stepping the frames then moves the tweens.
 * The tests cover what depends on that link: game time against unscaled time, the phase in which a
 * tween advances, and targets that are destroyed while they move. The expected numbers rest on a
 * frame of 1/60 second.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "tween/Tweens.h"

using namespace tween;

namespace {

class TweenEngineTest : public ::testing::Test {
protected:
    // Without Attach, stepping the engine's frames would not advance the tweens the tests make.
    TweenEngineTest() : engine(engine::FrameConfig{}, engine::Services{}) { manager.Attach(engine); }
    // The member has the same name as the namespace. Tests can still write engine::Material,
    // because C++ looks up a name before :: among namespaces and types only. The engine is
    // declared before the manager, so it is destroyed after it.
    engine::Engine engine;
    TweenManager manager;
};

} // namespace

TEST_F(TweenEngineTest, LoadingWipeRunsInUnscaledTimeWhilePaused) {
    engine::Material wipe;
    int done = 0, doneAtFrame = 0;
    // Game time is stopped, so the wipe can move only because it asks for the unscaled clock.
    engine.Frames().SetTimeScale(0.f);
    MaterialFloatTo(wipe, "_CutTo", 0.5f, 0.f, 0.5f).Clock(Clock::Unscaled).OnComplete([&] {
        ++done;
        doneAtFrame = engine.Frames().FrameCount();
    });
    EXPECT_EQ(wipe.GetFloat("_CutTo"), 0.5f);
    engine.Frames().StepFrames(15);
    EXPECT_GT(wipe.GetFloat("_CutTo"), 0.f);
    EXPECT_LT(wipe.GetFloat("_CutTo"), 0.5f);
    // The wipe lasts 0.5 seconds, or 30 frames. 15 and 20 steps make 35, so the frame number kept
    // by the callback proves it ended on 30.
    engine.Frames().StepFrames(20);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(doneAtFrame, 30);
    EXPECT_EQ(wipe.GetFloat("_CutTo"), 0.f);
}

TEST_F(TweenEngineTest, TweenMadeDuringFrameHooksFirstAdvancesNextFrame) {
    float v = 0.f;
    bool made = false;
    engine.Frames().OnPhase(engine::Phase::FrameHooks, [&] {
        // The hook runs again in the second step. The flag keeps it from making another tween that
        // would write to v.
        if (made) return;
        made = true;
        To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f).Ease(engine::Ease::Linear);
    });
    engine.Frames().Step();
    EXPECT_EQ(v, 0.f);
    engine.Frames().Step();
    EXPECT_NEAR(v, 1.f / 60, 1e-6f);
}

TEST_F(TweenEngineTest, DestroyedTargetEndsTweenWithoutCallbacks) {
    engine::GameObject& go = engine.GetWorld().CreateObject("Hero");
    engine::Transform& t = go.GetTransform();
    int callbacks = 0;
    Tween move = MoveTo(t, engine::Vector3(10, 0, 0), 1.f)
                     .OnStep([&] { ++callbacks; })
                     .OnComplete([&] { ++callbacks; })
                     .OnKill([&] { ++callbacks; });
    EXPECT_TRUE(IsTweening(t));
    engine.Frames().Step();
    EXPECT_EQ(callbacks, 1);
    EXPECT_GT(t.Position().x, 0.f);
    // Destroying the target drops its tween silently: even OnKill stays unheard, so the count
    // remains at the one step made before.
    engine::Object::Destroy(&go);
    engine.Frames().StepFrames(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenEngineTest, TransformShortcutsReachTheirEnds) {
    engine::Transform& t = engine.GetWorld().CreateObject("Box").GetTransform();
    MoveYTo(t, 3.f, 0.1f);
    ScaleTo(t, 2.f, 0.1f);
    LocalRotateTo(t, engine::Vector3(0, 90, 0), 0.1f);
    // 0.1 seconds is 6 frames, so the three tweens end on the last step and the transform no
    // longer counts as tweened.
    engine.Frames().StepFrames(6);
    EXPECT_FLOAT_EQ(t.Position().y, 3.f);
    EXPECT_EQ(t.LocalScale(), engine::Vector3(2, 2, 2));
    EXPECT_NEAR(t.LocalEulerAngles().y, 90.f, 1e-3f);
    EXPECT_FALSE(IsTweening(t));
}

TEST_F(TweenEngineTest, StepKindsAdvanceInTheirPhases) {
    float frameV = 0.f, physicsV = 0.f, lateV = 0.f;
    // Starts at a value no tween can give, so a late step that never ran would show. Had it run
    // before physics, it would have caught 0 instead of 1/60.
    float physicsAtLate = -1.f;
    To([&] { return frameV; }, [&](float x) { frameV = x; }, 1.f, 1.f).Ease(engine::Ease::Linear);
    To([&] { return physicsV; }, [&](float x) { physicsV = x; }, 1.f, 1.f)
        .Ease(engine::Ease::Linear)
        .Step(StepKind::Physics);
    To([&] { return lateV; }, [&](float x) { lateV = x; }, 1.f, 1.f)
        .Ease(engine::Ease::Linear)
        .Step(StepKind::Late)
        .OnStep([&] { physicsAtLate = physicsV; });
    engine.Frames().Step();
    EXPECT_NEAR(frameV, 1.f / 60, 1e-6f);
    EXPECT_NEAR(physicsV, 1.f / 60, 1e-6f);
    EXPECT_NEAR(lateV, 1.f / 60, 1e-6f);
    EXPECT_EQ(physicsAtLate, physicsV) << "late tweens run after the physics step";

    engine.Frames().SetTimeScale(0.f);
    engine.Frames().Step();
    EXPECT_NEAR(physicsV, 1.f / 60, 1e-6f) << "no physics step runs while time is stopped";
}
