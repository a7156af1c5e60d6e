// The boss timelines' components: the boss model is picked by the last digit of the boss library id and
// the timeline's boss tracks are bound to it; a spent end callback leaves a stop with only its time-scale
// reset; two slow-motion signals compound; the boss-show binder binds its actors and calls back once its
// timeline has run; the fog switch and the cull-mask signal set the look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/ShaderGlobals.h"
#include "engine/Time.h"
#include "engine/TimelinePlayer.h"
#include "engine/animation/Animator.h"
#include "game/scene_art/TimeLineClipPlay.h"
#include "game/scene_art/timelines/TimelineClips.h"
#include "support/CombatHarness.h"

namespace game {
namespace {

// Small scenes built from timeline players and clip components are stepped frame by frame on a
// headless engine, and the outcome is read back from track bindings, active flags, callback
// counts, the time scale and the camera. SkinRig serves the two boss-model tests: it puts a player
// on a parent object, the skin controller on its child, and a chosen number of models below that.
// The other tests assemble their own scene on the combat harness. The time scale, the shader
// keywords and the main camera are reached through static calls, so they outlast a single object
// and a test that changes them has to leave them restored.
struct SkinRig {
    combattest::CombatHarness h;
    engine::TimelinePlayer* director = nullptr;
    ArtsTimelineBossSkinController* skin = nullptr;
    std::vector<engine::Animator*> models;

    explicit SkinRig(int modelCount) {
        engine::GameObject& show = h.engine.GetWorld().CreateObject("BossShow");
        director = &show.AddComponent<engine::TimelinePlayer>();
        // "ActorAnim" stands twice and "BossAnimation Track" is absent, so one track list covers a
        // repeated name as well as a missing one.
        director->SetTracks({"Animation Track", "ActorAnim", "ActorAnim", "Signal Track"});
        engine::GameObject& skinGo = h.engine.GetWorld().CreateObject("BossSkin");
        // The rig never hands the controller its player; the parent link made here is the only
        // connection between the two.
        skinGo.GetTransform().SetParent(&show.GetTransform(), false);
        skin = &skinGo.AddComponent<ArtsTimelineBossSkinController>();
        for (int i = 0; i < modelCount; ++i) {
            engine::GameObject& model = h.engine.GetWorld().CreateObject("Model" + std::to_string(i));
            model.GetTransform().SetParent(&skinGo.GetTransform(), false);
            models.push_back(&model.AddComponent<engine::Animator>());
            // List position equals model number: Model0 is entry 0, so the digit taken from a
            // library id can be compared directly with an index in models.
            skin->m_AnimatorList.emplace_back(models.back());
        }
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const engine::Animator* model : models)
            shown.push_back(model->GetGameObject().ActiveSelf());
        return shown;
    }
};

TEST(BossSkinTest, ABossLibraryIdEndingInThreeShowsModelThreeAndBindsTheEntryTracksToIt) {
    SkinRig rig(10);
    // 1013 ends in 3, so of the ten models only index 3 stays active and the other nine are
    // switched off.
    rig.skin->SetBossEnemyId(1013);
    std::vector<bool> expected(10, false);
    expected[3] = true;
    EXPECT_EQ(rig.Shown(), expected);
    EXPECT_EQ(rig.skin->ShownModel(), 3);
    EXPECT_EQ(rig.director->Binding("Animation Track"), rig.models[3]);
    EXPECT_EQ(rig.director->Binding("ActorAnim"), rig.models[3]);
    EXPECT_EQ(rig.director->Binding("BossAnimation Track"), nullptr)
        << "a track the timeline lacks is skipped";
}

TEST(BossSkinTest, AModelListShorterThanTheDigitShowsNoModelAndBindsNothing) {
    SkinRig rig(3);
    // 41017 ends in 7 while the list holds indices 0 to 2. The controller must neither read past
    // the end nor leave a previous model showing: all three are hidden and the shown index is -1.
    rig.skin->SetBossEnemyId(41017);
    EXPECT_EQ(rig.Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(rig.skin->ShownModel(), -1);
    EXPECT_EQ(rig.director->Binding("Animation Track"), nullptr);
}

TEST(TimelinePlayerClipTest, TwoSlowMotionSignalsCompoundAndAStopWithASpentCallbackOnlyStopsAndRestores) {
    combattest::CombatHarness h;
    engine::GameObject& go = h.engine.GetWorld().CreateObject("Clip");
    auto& player = go.AddComponent<engine::TimelinePlayer>();
    player.SetDuration(1.f);
    // The clip's own signals slow the game down. On unscaled time the second signal still comes at
    // 0.2 s instead of being pushed back by the first.
    player.SetUpdateMode(engine::TimelinePlayer::UpdateMode::Unscaled);
    player.AddSignal({0.1f, "ClipTimeScaleBegin", ""});
    player.AddSignal({0.2f, "ClipTimeScaleBegin", ""});
    auto& clip = go.AddComponent<ClipPlay>();
    int ends = 0;
    clip.SetPlayEndCallBack([&] { ++ends; });
    clip.PlayBegin();
    h.Step(18);
    // Each signal multiplies the current scale by 0.8, so two of them give 0.8 * 0.8 = 0.64; a
    // signal that merely set the scale would leave 0.8.
    EXPECT_NEAR(engine::Time::TimeScale(), 0.64f, 1e-5f);
    player.Stop();
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    // Played again without setting a new callback: the first stop used it up, so the count stays
    // at 1 while the time scale must still return to 1.
    clip.PlayBegin();
    h.Step(18);
    player.Stop();
    EXPECT_EQ(ends, 1) << "the spent callback does not run again";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_FALSE(player.IsPlaying());
}

TEST(SetClipBindingTest, TheBindersActorsAreBoundItsSignalsStartThemAndItsCallbackRunsOnceAfterTheTimeline) {
    combattest::CombatHarness h;
    engine::GameObject& show = h.engine.GetWorld().CreateObject("BossShow");
    auto& director = show.AddComponent<engine::TimelinePlayer>();
    director.SetDuration(0.5f);
    director.SetTracks({"AnimationActor", "ActivationPage"});
    director.AddSignal({0.2f, "bossAnim", ""});
    engine::GameObject& actors = h.engine.GetWorld().CreateObject("Actors");
    actors.GetTransform().SetParent(&show.GetTransform(), false);
    auto& info = actors.AddComponent<ClipBossInfo>();
    engine::GameObject& actor = h.engine.GetWorld().CreateObject("Actor");
    engine::GameObject& page = h.engine.GetWorld().CreateObject("Page");
    // The same animator serves as bound actor and as signal target, so one object shows both the
    // binding and the effect of the "bossAnim" signal.
    info.animationActor = &actor.AddComponent<engine::Animator>();
    info.signalBossAnim = info.animationActor;
    info.activationPage = &page;
    auto& binder = show.AddComponent<SetClipBinding>();
    binder.info = &info;
    // The bindings are checked after this single step and before PlayBossBegin, so the binder
    // makes them on its own once info is set, not when the show starts.
    h.Step();
    EXPECT_EQ(director.Binding("AnimationActor"), info.animationActor.Get());
    EXPECT_EQ(director.Binding("ActivationPage"), &page);
    int done = 0;
    binder.PlayBossBegin([&] { ++done; });
    // These 20 steps have to end between the signal at 0.2 s and the timeline's end at 0.5 s: the
    // actor has begun, the callback has not run. The next 15 cross the end.
    h.Step(20);
    EXPECT_TRUE(info.animationActor->GetBool("Begin"));
    EXPECT_EQ(done, 0);
    h.Step(15);
    EXPECT_EQ(done, 1);
    // Long after the end, a callback that was kept instead of consumed would have raised the count
    // to 2.
    h.Step(60);
    EXPECT_EQ(done, 1);
}

TEST(TimelineLookTest, TheFogSwitchTurnsTheFogOffWhenItsTimelinePlaysAndShowAllDrawsAllButTrackAndDecal) {
    combattest::CombatHarness h;
    // The keyword has to be on beforehand, otherwise finding it off after Play would prove
    // nothing.
    engine::ShaderGlobals::Current().EnableKeyword(ClipFogSwitch::FogKeyword);
    engine::GameObject& go = h.engine.GetWorld().CreateObject("Fog");
    auto& player = go.AddComponent<engine::TimelinePlayer>();
    go.AddComponent<ClipFogSwitch>();
    auto& cull = go.AddComponent<ClipCameraCullMask>();
    auto& camera = h.engine.GetWorld().CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.SetMain(true);
    h.Step();
    player.Play();
    // No step lies between Play and this check, so the switch must act within the Play call
    // itself.
    EXPECT_FALSE(engine::ShaderGlobals::Current().IsKeywordEnabled(ClipFogSwitch::FogKeyword));
    cull.ShowAll();
    ASSERT_EQ(engine::Camera::Main(), &camera);
    EXPECT_EQ(camera.ClearMode(), engine::CameraClearMode::SolidColor);
    // The expected mask is the complement of the two named layers: their bits are 0 and every
    // other bit is 1.
    EXPECT_EQ(camera.CullingMask(), ~engine::Layers::Mask({"TrackLayer", "DecalLayer"}));
    // EXPECT failures do not end the test, so this line still leaves the global keyword off for
    // later tests if the switch did not work.
    engine::ShaderGlobals::Current().DisableKeyword(ClipFogSwitch::FogKeyword);
}

} // namespace
} // namespace game
