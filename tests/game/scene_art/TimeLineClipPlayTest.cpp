// The cut-scene timelines of a scene: the end callback runs once when the timeline stops, the time scale
// goes back to 1, the deal-other signal runs its callback, the slow-motion signals scale the game, and
// the change-of-state timeline tells the boss to go on.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/TimelinePlayer.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"
#include "game/scene_art/TimeLineClipPlay.h"
#include "support/CombatHarness.h"

namespace game {
namespace {

// The handler is a plain function and cannot capture a local counter, so the count lives here and
// the test that uses it sets it to 0 first.
int g_GoOn = 0;
void OnBossShowResponse(void*, const fw::GameEventArgs& e) {
    // The cast relies on the handler being subscribed under this event's id only. Other exhibit
    // types are not counted.
    if (static_cast<const BattleBossShowResponseEventArgs&>(e).ExhibitType ==
        BossExhibitEnum::CONTINUATIONANI)
        ++g_GoOn;
}

TEST(TimeLineClipPlayTest, TheEndRunsOnceWithTheTimeScaleBackAndTheSignalsRunTheirCallbacks) {
    combattest::CombatHarness h;
    engine::GameObject& go = h.engine.GetWorld().CreateObject("BossShow");
    auto& player = go.AddComponent<engine::TimelinePlayer>();
    player.SetDuration(1.f);
    // The timeline runs on unscaled time, so the slow motion it causes does not delay its own
    // later signals or its end.
    player.SetUpdateMode(engine::TimelinePlayer::UpdateMode::Unscaled);
    player.AddSignal({0.2f, "ClipTimeScaleBegin", ""});
    player.AddSignal({0.4f, "DealOther", ""});
    player.AddSignal({0.6f, "ClipTimeScaleEnd", ""});
    auto& clip = go.AddComponent<TimeLineClipPlay>();
    int ends = 0;
    int dealt = 0;
    clip.m_PlayEnd = [&] { ++ends; };
    clip.m_DealOther = [&] { ++dealt; };
    clip.PlayBegin();
    // The step counts add up to 18, 30, 38 and 78. They fall between the first two signals,
    // between the second and third, after the third, and after the end at 1 s, so each check sees
    // the effect of just one more signal.
    h.Step(18);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.8f) << "slow motion between the two signals";
    EXPECT_EQ(dealt, 0);
    h.Step(12);
    EXPECT_EQ(dealt, 1);
    h.Step(8);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f) << "the slow motion has ended";
    // The end signal has already put the scale back to 1. Setting 0.5 by hand is what makes the
    // reset at the stop visible as a separate effect.
    engine::Time::SetTimeScale(0.5f);
    h.Step(40);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f) << "the stop puts the time scale back to 1";
    // The callback is not assigned again before this second run, and 70 steps are enough to reach
    // the end, so a callback that was kept would raise the count to 2.
    clip.PlayBegin();
    h.Step(70);
    EXPECT_EQ(ends, 1) << "the end callback is forgotten after it ran";
}

TEST(TimeLineClipPlayTest, TheChangeOfStateTimelineSwitchesTheCameraAndLetsTheBossGoOn) {
    combattest::CombatHarness h;
    g_GoOn = 0;
    SubscribeGameEvent(BattleBossShowResponseEventArgs::EventId(), fw::EventHandler::Of(&OnBossShowResponse));
    engine::GameObject& go = h.engine.GetWorld().CreateObject("BossChangeState");
    auto& player = go.AddComponent<engine::TimelinePlayer>();
    player.SetDuration(0.5f);
    player.AddSignal({0.1f, "CM_Switch", ""});
    player.AddSignal({0.2f, "BossUpFunc", ""});
    auto& clip = go.AddComponent<ClipPlay_BossChangeState>();
    int switched = 0;
    clip.m_ChangeCamera = [&] { ++switched; };
    clip.PlayBegin();
    // Twenty steps pass both signals, the later one at 0.2 s.
    h.Step(20);
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(g_GoOn, 1);
    // The subscription is ended before the test returns, since it was made on a free function and
    // a counter that outlive the harness.
    UnsubscribeGameEvent(BattleBossShowResponseEventArgs::EventId(),
                         fw::EventHandler::Of(&OnBossShowResponse));
}

} // namespace
} // namespace game

// ---- the recruit chest reveal

// The recruit chest reveal: the best quality drawn colours the reveal, the chest accepts taps after two
// seconds, its timeline ends the reveal by a tap or by running out, and the chest form then closes and
// runs its callback once (never at shutdown).
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "../ui/GrowthFormsRig.h"
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/TimelinePlayer.h"
#include "engine/animation/Animator.h"
#include "game/relics/ui/OpenBoxForm.h"
#include "game/scene_art/ClipPlayManager.h"

namespace game {
namespace {

struct ChestRig : uitest::GrowthFormsRig {
    engine::TimelinePlayer* timeline = nullptr;
    ClipPlayManager* clip = nullptr;
    ClipRecruitQuality* colour = nullptr;
    int callbacks = 0;

    ChestRig() {
        engine::GameObject& chest = f.h.engine.GetWorld().CreateObject("Chest");
        timeline = &chest.AddComponent<engine::TimelinePlayer>();
        timeline->SetDuration(3.f);
        clip = &chest.AddComponent<ClipPlayManager>();
        colour = &chest.AddComponent<ClipRecruitQuality>();
        // One frame runs before any form is opened, so the chest's components are already in the
        // world and updated when the reveal begins.
        f.h.Step();
    }
    // Makes one record for each quality, in the given order, and opens the form with them. The
    // callback captures the rig and only counts, so a test can tell a single call from a repeated
    // one. One frame is run before the form is returned.
    OpenBoxForm* Open(const std::vector<int>& qualities) {
        OpenBoxFormData data;
        data.CallBack = [this] { ++callbacks; };
        for (const int q : qualities) {
            VOUIItemInfo record;
            record.Quality = q;
            data.VOUIItemInfos.push_back(record);
        }
        auto* form = f.Open<OpenBoxForm>(UIFormId::OpenBoxForm, std::any(data));
        f.h.Step();
        return form;
    }
};

TEST(RecruitChestTest, TheBestQualityColoursTheRevealAndTheChestWaitsTwoSecondsForATap) {
    ChestRig rig;
    OpenBoxForm* form = rig.Open({2, 5, 3});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Quality(), 5);
    // The form keeps the highest quality drawn, 5, while the colour component counts from 0 and so
    // receives 4.
    EXPECT_EQ(rig.colour->Quality(), 4);
    rig.clip->OnTap();
    EXPECT_FALSE(rig.clip->IsPlaying()) << "taps do not count before two seconds";
    rig.Seconds(2.2f);
    ASSERT_TRUE(rig.clip->IsArmed());
    rig.clip->OnTap();
    EXPECT_TRUE(rig.clip->IsPlaying());
    EXPECT_TRUE(rig.timeline->IsPlaying());
    EXPECT_EQ(rig.callbacks, 0);
}

TEST(RecruitChestTest, ATapWhileTheChestPlaysOrItsEndClosesTheRevealAndCallsBackOnce) {
    for (const bool playingAtTap : {true, false}) {
        SCOPED_TRACE(playingAtTap ? "a tap while the timeline plays" : "the timeline's end");
        ChestRig rig;
        ASSERT_NE(rig.Open({1}), nullptr);
        // Started here, the 3 s timeline is still running after the 2.2 s wait, so the tap meets a
        // playing chest and ends the reveal. In the other round the timeline has not started, and
        // the same tap opens the chest.
        if (playingAtTap) rig.timeline->Play();
        rig.Seconds(2.2f);
        rig.clip->OnTap();
        if (playingAtTap) {
            EXPECT_FALSE(rig.timeline->IsPlaying()) << "ended at once";
        } else {
            EXPECT_TRUE(rig.clip->IsOpen());
            rig.Seconds(0.5f);
            rig.clip->OnTap();
            EXPECT_TRUE(rig.timeline->IsPlaying()) << "a later tap does nothing";
            // The tap half a second after the opening neither ended nor restarted the timeline.
            // With that half second, these 3.2 s go past its 3 s and let it run out by itself.
            rig.Seconds(3.2f);
        }
        rig.f.h.Step(2);
        EXPECT_TRUE(rig.clip->IsEnded());
        EXPECT_FALSE(rig.f.IsOpen(UIFormId::OpenBoxForm));
        EXPECT_EQ(rig.callbacks, 1);
        rig.clip->OnTap();
        rig.f.h.Step(2);
        EXPECT_EQ(rig.callbacks, 1) << "a later tap calls nothing";
    }
}

TEST(RecruitChestTest, TheFirstTapAtThePausedChestOpensItAndResumesTheTimeline) {
    ChestRig rig;
    engine::GameObject& chest = rig.clip->GetGameObject();
    auto& anim = rig.f.h.engine.GetWorld().CreateObject("Box").AddComponent<engine::Animator>();
    anim.GetGameObject().GetTransform().SetParent(&chest.GetTransform(), false);
    engine::GameObject& glow = rig.f.h.engine.GetWorld().CreateObject("Glow");
    glow.GetTransform().SetParent(&chest.GetTransform(), false);
    // The fields refer to objects by name, so the box and the glow are created and put under the
    // chest before they are loaded.
    rig.clip->Load(nlohmann::json{{"anim", "Box"}, {"glow", "Glow"}});
    ASSERT_NE(rig.Open({1}), nullptr);
    rig.timeline->Play();
    rig.Seconds(0.5f);
    rig.timeline->Pause();
    // The two seconds before taps count also pass while the timeline is paused, so the chest can
    // be tapped although its timeline stands still.
    rig.Seconds(2.2f);
    rig.clip->OnTap();
    EXPECT_TRUE(anim.GetBool("isOpen"));
    EXPECT_FALSE(glow.ActiveSelf());
    EXPECT_TRUE(rig.timeline->IsPlaying());
    // The timeline was paused after about 0.5 s. Playing it from the beginning would leave the
    // time near 0, so a limit of 0.4 tells the two apart.
    EXPECT_GT(rig.timeline->Time(), 0.4) << "resumed where it waited, not replayed";
}

TEST(RecruitChestTest, QualityThreeGivesTheLightAndTheParticlesTheFourthColourRecord) {
    ChestRig rig;
    auto& light = rig.f.h.engine.GetWorld().CreateObject("Light").AddComponent<engine::MeshRenderer>();
    light.sharedMaterial = std::make_shared<engine::Material>("Light");
    auto& ps = rig.f.h.engine.GetWorld().CreateObject("Ps").AddComponent<engine::ParticleSystem>();
    rig.colour->lightObj = &light;
    rig.colour->ps = &ps;
    // Record q has red 0.1 * q for the light and green 0.1 * q for the particles. The value read
    // back thus tells which record was used and which of its two parts: quality 3 gives 0.3.
    for (int q = 0; q < 5; ++q)
        rig.colour->qualityColor.push_back(
            {engine::Color{0.1f * q, 0.f, 0.f, 1.f}, {engine::Color{0.f, 0.1f * q, 0.f, 1.f}}});
    rig.colour->SetQuality(3);
    EXPECT_FALSE(light.material().HasProperty(ClipRecruitQuality::MainColorProperty))
        << "five records: nothing";
    // The sixth record completes the range of qualities 0 to 5. With fewer, even quality 3 is
    // refused, although its record is there. Its own contents do not matter to this test.
    rig.colour->qualityColor.push_back({engine::Color{0.5f, 0.f, 0.f, 1.f}, {}});
    rig.colour->SetQuality(3);
    EXPECT_FLOAT_EQ(light.material().GetColor(ClipRecruitQuality::MainColorProperty).r, 0.3f);
    ASSERT_EQ(ps.StartColor().size(), 1u);
    EXPECT_FLOAT_EQ(ps.StartColor()[0].g, 0.3f);
    rig.colour->SetQuality(9);
    EXPECT_FLOAT_EQ(light.material().GetColor(ClipRecruitQuality::MainColorProperty).r, 0.3f)
        << "a value outside 0 to 5 changes nothing";
}

TEST(RecruitChestTest, ShuttingDownDuringTheRevealRunsNoCallback) {
    ChestRig rig;
    OpenBoxForm* form = rig.Open({3});
    ASSERT_NE(form, nullptr);
    // The form is closed directly with its first argument true, which marks a shutdown; in the
    // tests above, the close that follows the end of the reveal does run the callback.
    form->OnClose(true, {});
    EXPECT_EQ(rig.callbacks, 0);
}

} // namespace
} // namespace game
