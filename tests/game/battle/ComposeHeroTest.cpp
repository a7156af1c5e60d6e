// Compose heroes: a parachute lands and asks for its hero, and a compose hero activates once for the
// squad and shows its tip once.
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "framework/LocalizationComponent.h"
#include "game/battle/BattleRoleCompose.h"
#include "game/battle/events/BattleRoleComposeActivatedResponseEventArgs.h"
#include "game/battle/events/BattleRoleComposeEntityCreateRequestEventArgs.h"
#include "game/core/GameEntry.h"
#include "game/ui/BattleTipEventArgs.h"
#include "game/ui/TipManger.h"
#include "support/HeroHarness.h"

using namespace game;
using herotest::HeroHarness;

// The tests drive battle entities and tips through a HeroHarness and judge them by the events they
// fire. Each one subscribes lambdas under an event id before anything can fire, lets them record
// into locals by reference, advances the harness with Step and then compares the records. The two
// hero tests show an entity from shared data, while the tip test calls the TipManger singleton
// directly. The localization set on GameEntry is global state, so the test that sets it also
// clears it.
TEST(ComposeHeroes, AParachuteLandsAndAsksForItsHero) {
    HeroHarness h;
    int requests = 0;
    engine::Vector3 at;
    h.Listen(BattleRoleComposeEntityCreateRequestEventArgs::EventId(),
             [&](void*, const fw::GameEventArgs& e) {
                 ++requests;
                 at = static_cast<const BattleRoleComposeEntityCreateRequestEventArgs&>(e).BornPos;
             });
    auto data = std::make_shared<BattleRoleComposeParachuteEntityData>(
        1001, 1, engine::Vector3(3.f, 0.f, 0.f), VONewWeaponInfo());
    // Starts ten units above the born position, so the height check below tells a landing from a
    // request sent in mid-air.
    data->Position = engine::Vector3(3.f, 10.f, 0.f);
    auto* parachute = h.Show<BattleRoleComposeParachuteEntity>(data, EntityShow::ShowRoleComposeParachute);
    ASSERT_NE(parachute, nullptr);
    // The id is kept because the entity is expected to be gone by the end, when only a lookup by
    // id is still valid.
    const int id = parachute->Id();
    h.Step(60 * 3 + 30);
    EXPECT_EQ(requests, 1);
    EXPECT_NEAR(at.y, 0.f, 0.1f);
    // Another 360 steps after the first 210 give a repeated request time to show up and the
    // parachute time to be removed.
    h.Step(60 * 6);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(h.entities->GetEntity(id), nullptr);
}

TEST(ComposeHeroes, AComposeHeroActivatesOnceForTheSquadAndShowsItsTipOnce) {
    HeroHarness h;
    int activations = 0;
    int tips = 0;
    h.Listen(BattleRoleComposeActivatedResponseEventArgs::EventId(),
             [&](void*, const fw::GameEventArgs&) { ++activations; });
    h.Listen(BattleTipEventArgs::EventId(), [&](void*, const fw::GameEventArgs&) { ++tips; });
    auto data = std::make_shared<BattleRoleComposeEntityData>(1001, 2, VONewWeaponInfo());
    data->IsShowTip = true;
    data->TipShowDuration = 1.f;
    data->Position = engine::Vector3(1.f, 0.f, 0.f);
    auto* hero = h.Show<BattleRoleComposeEntity>(data, EntityShow::ShowRoleComposeEntity);
    ASSERT_NE(hero, nullptr);
    // The squad walks into its trigger and out and in again.
    engine::GameObject& squad = h.engine.GetWorld().CreateObject("squad");
    // A bare object plays the squad: the hero's trigger gets only a player layer and a collider of
    // radius 0.5 to go by.
    squad.SetLayer(Constant::Layer::PlayerLayerId());
    squad.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    h.Step(2);
    // The hero stands at x = 1, so x = 10 puts the squad nine units away and the return counts as
    // a second entry.
    squad.GetTransform().SetPosition(engine::Vector3(10.f, 0.f, 0.f));
    h.Step(2);
    squad.GetTransform().SetPosition(engine::Vector3());
    // This wait is much longer than the earlier ones, so a second activation or tip caused by the
    // re-entry would be counted.
    h.Step(120);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(tips, 1);
    EXPECT_TRUE(hero->IsTipShown());
}

TEST(BattleTips, EachTipFiresItsLocalizedTextForItsSeconds) {
    HeroHarness h;
    // Kept in firing order, so the final comparison checks sequence and number as well as text and
    // seconds.
    std::vector<std::pair<std::string, float>> tips;
    h.Listen(BattleTipEventArgs::EventId(), [&](void*, const fw::GameEventArgs& e) {
        const auto& tip = static_cast<const BattleTipEventArgs&>(e);
        tips.emplace_back(tip.TipContent, tip.Time);
    });
    TipManger::Instance().EnterMiniGun(); // no localization yet: the key itself
    auto& localization =
        h.engine.GetWorld().CreateObject("Localization").AddComponent<fw::LocalizationComponent>();
    localization.AddRawString("text_Tips_1001", "合体英雄登场");
    localization.AddRawString("text_Levelpopup_Finished", "已完成");
    localization.AddRawString("text_trial_currentbattle", "第{0}层");
    GameEntry::SetLocalization(&localization);
    TipManger::Instance().ShowComposite();
    TipManger::Instance().RoadOfTrialFinishTip();
    // The argument fills the {0} slot of the raw string, so 3 gives "第3层".
    TipManger::Instance().RoadOfTrialShowLayerTip(3);
    TipManger::Instance().StartGuard(); // loaded, but without the key: the placeholder
    h.Step(2);
    // The component belongs to the harness's world, so the global pointer is cleared before that
    // world goes away with h.
    GameEntry::SetLocalization(nullptr);
    EXPECT_EQ(tips, (std::vector<std::pair<std::string, float>>{{"text_Tips_2008", 5.f},
                                                                {"合体英雄登场", 5.f},
                                                                {"已完成", 2.5f},
                                                                {"第3层", 2.5f},
                                                                {"<NoKey>text_Tips_2002", 5.f}}));
}
