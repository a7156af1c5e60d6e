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

int g_GoOn = 0;
void OnBossShowResponse(void*, const fw::GameEventArgs& e) {
    if (static_cast<const BattleBossShowResponseEventArgs&>(e).ExhibitType ==
        BossExhibitEnum::CONTINUATIONANI)
        ++g_GoOn;
}

TEST(TimeLineClipPlayTest, TheEndRunsOnceWithTheTimeScaleBackAndTheSignalsRunTheirCallbacks) {
    combattest::CombatHarness h;
    engine::GameObject& go = h.engine.GetWorld().CreateObject("BossShow");
    auto& player = go.AddComponent<engine::TimelinePlayer>();
    player.SetDuration(1.f);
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
    h.Step(18);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.8f) << "slow motion between the two signals";
    EXPECT_EQ(dealt, 0);
    h.Step(12);
    EXPECT_EQ(dealt, 1);
    h.Step(8);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f) << "the slow motion has ended";
    engine::Time::SetTimeScale(0.5f);
    h.Step(40);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f) << "the stop puts the time scale back to 1";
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
    h.Step(20);
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(g_GoOn, 1);
    UnsubscribeGameEvent(BattleBossShowResponseEventArgs::EventId(),
                         fw::EventHandler::Of(&OnBossShowResponse));
}

} // namespace
} // namespace game
