// Game effects: timed and endless lifetimes, parents that are gone before their effect appears, ring-buff
// reuse, the test switches that drop body and blood effects, followers of the second family, and the
// ray effect's follow and stop times.
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"
#include "game/entity/EffectEntity.h"
#include "game/entity/EffectSkillRay.h"
#include "game/entry/TestComponent.h"
#include "game/scene_art/EffectDurationControl.h"
#include "support/CombatHarness.h"

namespace game {
namespace {

using combattest::CombatHarness;
using combattest::Stats;

constexpr int kTimedEffect = 101005; // a one-shot placeholder
constexpr int kRingEffect = 1002;    // the freeze mark, a ring-buff effect

// Frames last 0.5 s, so a lifetime of 1.2 s can only end on a frame boundary: the effect is there
// at 1.0 s and gone at 1.5 s.
TEST(GameEffectTest, ATimedEffectHidesAfterItsLifetimeAndANegativeOneNeverDoes) {
    CombatHarness h(0.5f);
    const int timed = EffectManager::Instance().AddGameEffect(kTimedEffect, 1.2f, {1.f, 0.f, 0.f}, 2.f);
    const int endless = EffectManager::Instance().AddGameEffect(kTimedEffect, -1.f, {}, 1.f);
    // An effect added through the manager gets a negative id, and the id is returned before the
    // effect itself has appeared.
    EXPECT_LT(timed, 0);
    h.Step(); // shown and 0.5 s old
    // The look-up by id gives null for an effect that is not shown, so the same call serves for
    // the presence and the absence checks below.
    GameEffect* effect = h.EffectById(timed);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->CachedTransform().LocalScale(), (engine::Vector3{2.f, 2.f, 2.f}));
    h.Step(); // 1.0 s
    EXPECT_NE(h.EffectById(timed), nullptr);
    h.Step(); // 1.5 s
    EXPECT_EQ(h.EffectById(timed), nullptr);
    // Forty more frames add 20 s, which makes the endless effect 21.5 s old. Only an explicit
    // removal ends it.
    h.Step(40);
    EXPECT_NE(h.EffectById(endless), nullptr);
    EXPECT_TRUE(EffectManager::Instance().RemoveGameEffect(endless));
    // The first removal already took the effect away, so the same id now finds nothing and the
    // call reports false.
    EXPECT_FALSE(EffectManager::Instance().RemoveGameEffect(endless));
}

TEST(GameEffectTest, AnEffectWhoseParentIsGoneIsHiddenAtOnceAndOneOnALiveParentHangsOnIt) {
    CombatHarness h;
    TargetableObject* parent = h.Spawn(Stats(100.f), {5.f, 0.f, 0.f});
    // The last argument hangs the effect on the parent's transform. The next request leaves it
    // out, so both ways of naming a parent are tried against one that has gone.
    const int hung = EffectManager::Instance().AddGameEffect(kTimedEffect, 9.f, {}, {1.f, 1.f, 1.f}, parent,
                                                             nullptr, true);
    const int orphan =
        EffectManager::Instance().AddGameEffect(kTimedEffect, 9.f, {}, {1.f, 1.f, 1.f}, parent);
    EntityExtension::HideEntity(parent); // goes before its effects appear
    // A new target at the very same spot must not be taken for the lost parent: neither effect may
    // show up on it.
    TargetableObject* other = h.Spawn(Stats(100.f), {5.f, 0.f, 0.f});
    (void)other;
    EXPECT_EQ(h.EffectById(hung), nullptr);
    EXPECT_EQ(h.EffectById(orphan), nullptr);

    TargetableObject* live = h.Spawn(Stats(100.f), {3.f, 0.f, 0.f});
    const int attached =
        EffectManager::Instance().AddGameEffect(kTimedEffect, 9.f, {}, {1.f, 1.f, 1.f}, live, nullptr, true);
    h.Step();
    GameEffect* effect = h.EffectById(attached);
    ASSERT_NE(effect, nullptr);
    // The parents are compared by address, so the effect has to hang on this very transform and
    // not merely stand at the same place.
    EXPECT_EQ(effect->CachedTransform().Parent(), &live->CachedTransform());
    // With a zero offset the attached effect sits exactly on its parent, so its local position is
    // zero although the parent stands at x = 3.
    EXPECT_EQ(effect->CachedTransform().LocalPosition(), engine::Vector3{});
    EXPECT_EQ(effect->CachedTransform().LocalRotation(), engine::Quaternion::Identity())
        << "a zero reset rotation";
    // No frame runs between hiding the parent and the check, so the effect has to go within the
    // same call.
    EntityExtension::HideEntity(live);
    EXPECT_EQ(h.EffectById(attached), nullptr) << "an attached effect goes with its parent";
}

TEST(GameEffectTest, ASecondRingBuffRequestReplaysTheFirstInstanceAndItsIdHidesNothing) {
    CombatHarness h;
    const int first = EffectManager::Instance().AddGameEffect(kRingEffect, 1.f, {1.f, 0.f, 0.f}, 1.f);
    h.Step(2); // shown, then registered by the shown event
    GameEffect* instance = h.EffectById(first);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(EffectManager::Instance().RingBuffInstanceCount(kRingEffect), 1);
    auto* particles = instance->GetGameObject().GetComponent<engine::ParticleSystem>();
    // The count is taken before the second request, so the check below measures one further play
    // and does not depend on how often showing the effect has played it.
    const int plays = particles->PlayCount();

    const int second = EffectManager::Instance().AddGameEffect(kRingEffect, 1.f, {4.f, 0.f, 0.f}, 1.f);
    EXPECT_NE(second, first);
    // The single instance moves from x = 1 to x = 4 during the request itself, since no frame has
    // run yet.
    EXPECT_EQ(instance->CachedTransform().Position(), (engine::Vector3{4.f, 0.f, 0.f}));
    EXPECT_EQ(particles->PlayCount(), plays + 1) << "replayed";
    h.Step(120);
    EXPECT_EQ(h.EffectsOf(kRingEffect).size(), 1u)
        << "no second instance, and ring-buff effects never time out";
    // The second id never got an instance of its own. Removing by it must fail and must not hide
    // the instance that is shown under the first id.
    EXPECT_FALSE(EffectManager::Instance().RemoveGameEffect(second));

    // Clearing the manager is what ends a ring-buff effect here. It takes effect at once, without
    // a frame.
    EffectManager::Instance().Clear();
    EXPECT_EQ(h.EffectById(first), nullptr);
}

TEST(GameEffectTest, TheTestSwitchesDropBodyAndBloodEffects) {
    CombatHarness h;
    engine::GameObject& switches = h.engine.GetWorld().CreateObject("Test");
    auto& test = switches.AddComponent<TestComponent>();
    GameEntry::SetTest(&test);
    EffectManager& effects = EffectManager::Instance();
    // With both switches off even a body effect's name is let through.
    EXPECT_FALSE(effects.IsIgnoreEffect("Blood001_blood"));
    test.IsIgnoreBodyEffect = true;
    // The name is matched anywhere in the path, so neither the folder in front nor the suffix
    // behind keeps it from being dropped.
    EXPECT_TRUE(effects.IsIgnoreEffect("Enemy/Blood001_blood_Big"));
    EXPECT_FALSE(effects.IsIgnoreEffect("Hit/Spark_blood"));
    // Only the blood switch is on from here, so the answers below come from its rule alone.
    test.IsIgnoreBodyEffect = false;
    test.IsIgnoreBloodEffect = true;
    EXPECT_TRUE(effects.IsIgnoreEffect("Hit/Spark_blood"));
    EXPECT_FALSE(effects.IsIgnoreEffect("Duanbi001_blood")) << "a body effect is not a plain blood effect";
    // The word by itself is not enough: here it follows a slash and stands before the other part
    // of the name, and the effect is kept.
    EXPECT_FALSE(effects.IsIgnoreEffect("Hit/blood_Spark"));
    // The switches belong to this harness's world, so they are unregistered before that world is
    // destroyed at the end of the test.
    GameEntry::SetTest(nullptr);
}

TEST(EffectEntityTest, AFollowerVanishesTheFrameAfterItsTargetDies) {
    CombatHarness h;
    TargetableObject* target = h.Spawn(Stats(100.f), {2.f, 0.f, 0.f});
    EffectSystem system;
    // One overload takes a target to follow, the other a fixed position and rotation. The second
    // serves as the control that must outlive the target's death.
    const int follower = system.AddEff(kTimedEffect, target, 10.f);
    const int posed =
        system.AddEff(kTimedEffect, engine::Vector3{9.f, 0.f, 0.f}, engine::Quaternion::Identity(), 10.f);
    h.Step();
    ASSERT_TRUE(h.entities->HasEntity(follower));
    target->CachedTransform().SetPosition({3.f, 0.f, 0.f});
    h.Step();
    // The follower takes over its target's position during the frame, so the move shows only after
    // a step.
    EXPECT_EQ(h.entities->GetEntity(follower)->GetTransform().Position(), (engine::Vector3{3.f, 0.f, 0.f}));
    // This uses up all 100 points of health and so kills the target.
    target->ConsumeHP(100);
    h.Step();
    EXPECT_FALSE(h.entities->HasEntity(follower));
    EXPECT_TRUE(h.entities->HasEntity(posed));
    // Removal by id needs no frame: the entity is gone when the call returns.
    system.RemoveEff(posed);
    EXPECT_FALSE(h.entities->HasEntity(posed));
}

TEST(EffectSkillRayTest, ARayFollowsForItsFollowTimeStopsTwoSecondsLaterAndLivesByItsLifetime) {
    CombatHarness h(0.5f);
    engine::GameObject& mover = h.engine.GetWorld().CreateObject("Ray");
    auto data = BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(kRingEffect);
    // A ring-buff effect never times out, so the flag is cleared to let the 7 s lifetime count for
    // this type id.
    data->IsRingBuff = false;
    data->FollowObject = &mover.GetTransform();
    data->FollowTime = 3.f;
    data->LifeTime = 7.f;
    const int id = EffectManager::Instance().AddGameEffect<EffectSkillRay>(data);
    h.Step();
    auto* ray = dynamic_cast<EffectSkillRay*>(h.entities->GetEntity(id)->Logic());
    ASSERT_NE(ray, nullptr);
    // The stop time is the follow time plus two seconds, here 3 + 2 = 5.
    EXPECT_FLOAT_EQ(ray->StopPlayTime(), 5.f);
    auto* particles = ray->GetGameObject().GetComponent<engine::ParticleSystem>();
    // Moves the followed object, runs one frame and returns where the ray ended up. Each call
    // therefore costs 0.5 s of the time line noted below.
    auto positionAt = [&](float x) {
        mover.GetTransform().SetPosition({x, 0.f, 0.f});
        h.Step();
        return ray->CachedTransform().Position().x;
    };
    EXPECT_FLOAT_EQ(positionAt(1.f), 1.f); // 1.0 s
    h.Step(3);                             // 2.5 s
    EXPECT_FLOAT_EQ(positionAt(2.f), 2.f); // 3.0 s: still following
    EXPECT_FLOAT_EQ(positionAt(9.f), 2.f); // 3.5 s: no longer
    h.Step(2);                             // 4.5 s
    EXPECT_TRUE(particles->IsPlaying());
    h.Step(); // 5.0 s
    EXPECT_TRUE(particles->IsStopped());
    h.Step(4); // 7.0 s
    // At exactly 7.0 s the ray is still there. It goes in the next frame, at 7.5 s.
    ASSERT_TRUE(h.entities->HasEntity(id));
    h.Step();
    EXPECT_FALSE(h.entities->HasEntity(id)) << "hidden once its 7 s have passed";
}

TEST(EffectDurationControlTest, AResidualTimeMakesTheParticlesLastThatLong) {
    CombatHarness h(0.5f);
    auto data = BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(kTimedEffect);
    data->LifeTime = 9.f;
    // The residual time is far shorter than the lifetime, so the particles stop while the entity
    // still exists and can be asked for its components.
    data->ResidualTime = 2.f;
    const int id = EffectManager::Instance().AddGameEffect(data);
    h.Step();
    auto* control = h.entities->GetEntity(id)->GetGameObject().GetComponent<EffectDurationControl>();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->IsRunning());
    // Four more frames bring the effect to 2.5 s, past the 2 s residual time and well short of the
    // 9 s lifetime.
    h.Step(4);
    EXPECT_FALSE(control->IsRunning());
    EXPECT_TRUE(
        h.entities->GetEntity(id)->GetGameObject().GetComponent<engine::ParticleSystem>()->IsStopped());
}

} // namespace
} // namespace game
