// The story battle's guarded car (its hits, its worn look, its flash) and the search fight's
// collectible (picked up by standing in it for 3 s, per collider and physics step).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/SphereCollider.h"
#include "framework/EventHandler.h"
#include "game/battle/events/BattleStorySearchCollectionGotRequestEventArgs.h"
#include "game/battle/story/BattleStorySearchCollection.h"
#include "game/core/Constant.h"
#include "game/entity/BattleStoryCarHpUpdateResponseEventArgs.h"
#include "game/entity/BattleStoryGuardCarEntity.h"
#include "game/entity/EntityExtension.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

// Tests show a guard car or a collectible through a battle harness, act on it with hits or
// standing colliders, run frames and then read its state. The rig subscribes to the car's hp event
// and the collectible's pick-up event and appends what they carry to carHp and picked, so a test
// checks both the order and the number of events. Frames have to run between an action and these
// checks. The pointers from Car and Collectible and the references from Stander belong to the
// harness's world, so they are used only while the rig lives.
struct StoryObjectsRig {
    battletest::BattleHarness h;
    std::vector<int> carHp;
    std::vector<engine::Vector3> picked;

    StoryObjectsRig() {
        h.UseShippedSounds();
        h.events->Subscribe(BattleStoryCarHpUpdateResponseEventArgs::EventId(),
                            fw::EventHandler::Of(this, &StoryObjectsRig::OnCarHp));
        h.events->Subscribe(BattleStorySearchCollectionGotRequestEventArgs::EventId(),
                            fw::EventHandler::Of(this, &StoryObjectsRig::OnPicked));
    }
    // The handlers are built anew from the same object and method, so they have to compare equal
    // to the subscribed ones. The body runs before h is destroyed, so h.events still exists here.
    ~StoryObjectsRig() {
        h.events->Unsubscribe(BattleStoryCarHpUpdateResponseEventArgs::EventId(),
                              fw::EventHandler::Of(this, &StoryObjectsRig::OnCarHp));
        h.events->Unsubscribe(BattleStorySearchCollectionGotRequestEventArgs::EventId(),
                              fw::EventHandler::Of(this, &StoryObjectsRig::OnPicked));
    }
    // The cast is unchecked: this handler fits only the event id it is subscribed under.
    void OnCarHp(void*, const fw::GameEventArgs& e) {
        carHp.push_back(static_cast<const BattleStoryCarHpUpdateResponseEventArgs&>(e).CurrentHp);
    }
    void OnPicked(void*, const fw::GameEventArgs& e) {
        picked.push_back(static_cast<const BattleStorySearchCollectionGotRequestEventArgs&>(e).Position);
    }

    BattleStoryGuardCarEntity* Car(int hp, int maxHp) {
        auto data = MakeEntityData<BattleStoryGuardCarEntityData>(hp, maxHp);
        return h.Show<BattleStoryGuardCarEntity>(data, EntityShow::ShowGuardCarEntity);
    }
    BattleStorySearchCollectionEntity* Collectible(const engine::Vector3& at) {
        auto data = MakeEntityData<BattleStorySearchCollectionEntityData>();
        // The position goes in before Show, so the entity has it from the moment it appears.
        data->Position = at;
        return h.Show<BattleStorySearchCollectionEntity>(data, EntityShow::ShowSearchCollectionEntity);
    }
    // A collider of the player layers standing at a point.
    engine::GameObject& Stander(const engine::Vector3& at) {
        engine::GameObject& object = h.engine.GetWorld().CreateObject("Stander");
        object.SetLayer(Constant::Layer::PlayerLayerId());
        object.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
        object.GetTransform().SetPosition(at);
        return object;
    }
    static std::shared_ptr<DamageInfo> Hit(int damage) {
        auto hit = std::make_shared<DamageInfo>();
        hit->Damage = damage;
        hit->DamageType = DamageType::REAL;
        return hit;
    }
    // Frames for this many seconds of physics steps (at least).
    int StepsFor(float seconds) const {
        // Rounding up counts a started step as a whole one. The result can be a step too many, so
        // callers compare with a tolerance or leave a few frames of slack.
        return static_cast<int>(std::ceil(seconds / engine::Time::FixedDeltaTime()));
    }
};

TEST(StoryCarAndCollectibleTest, AHitCostsAtLeastOneHpAndIsAnnouncedWithTheHpLeft) {
    StoryObjectsRig rig;
    BattleStoryGuardCarEntity* car = rig.Car(100, 100);
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->Renderer(), nullptr) << "the body's renderer is found";
    // Zero and negative damage each cost 1 hp and 7 costs 7, so 100 goes to 99, 98 and 91. The
    // minimum must not be written into the shared record, which the sender still holds.
    for (int damage : {0, -5, 7}) {
        auto hit = StoryObjectsRig::Hit(damage);
        car->ApplyDamage(hit);
        EXPECT_EQ(hit->Damage, damage) << "the sender's record is left as it was";
    }
    rig.h.Step();
    EXPECT_EQ(car->CurHp(), 91);
    EXPECT_EQ(rig.carHp, (std::vector<int>{99, 98, 91}));
}

TEST(StoryCarAndCollectibleTest, ADeadCarIgnoresFurtherHitsAndFiresNothing) {
    StoryObjectsRig rig;
    BattleStoryGuardCarEntity* car = rig.Car(5, 100);
    // 50 damage on 5 hp stops at 0 and not at -45, and the event carries that 0.
    car->ApplyDamage(StoryObjectsRig::Hit(50));
    rig.h.Step(2);
    EXPECT_EQ(car->CurHp(), 0);
    EXPECT_TRUE(car->IsBoomed());
    car->ApplyDamage(StoryObjectsRig::Hit(50));
    rig.h.Step();
    EXPECT_EQ(rig.carHp, (std::vector<int>{0})) << "one event, for the hit that destroyed it";
}

TEST(StoryCarAndCollectibleTest, TheWornStageFollowsTheHpFractionFromTheFirstFrame) {
    struct Case {
        int hp;
        int stage;
    };
    // The cases fix the stages on both sides of the two changes, one between 90 and 65 and one
    // between 65 and 30, but not the exact limits. At 1 hp the car is still in stage 2.
    for (const Case& c : {Case{100, 0}, Case{90, 0}, Case{65, 1}, Case{30, 2}, Case{1, 2}}) {
        StoryObjectsRig rig;
        BattleStoryGuardCarEntity* car = rig.Car(c.hp, 100);
        // No hit is applied, so the stage can only come from the hp the car was shown with.
        rig.h.Step();
        BattleStoryGuardCarDamageControl* control = car->DamageControl();
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->CurDamageIndex(), c.stage) << c.hp << " of 100";
        // Exactly one effect may be active. Effect 3 has to exist but stays off in these cases,
        // since the highest stage reached is 2.
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* effect = control->DamageEffect(i);
            ASSERT_NE(effect, nullptr) << "effect " << i;
            EXPECT_EQ(effect->ActiveSelf(), i == c.stage) << c.hp << " of 100, effect " << i;
        }
        ASSERT_TRUE(control->ShownMesh());
        // Stage 0 has no suffix; stage 2 gives "Map_guard_vehicle_damage2".
        EXPECT_EQ(control->ShownMesh()->name,
                  c.stage == 0 ? "Map_guard_vehicle" : "Map_guard_vehicle_damage" + std::to_string(c.stage));
    }
}

TEST(StoryCarAndCollectibleTest, AHitFlashesTheCarRedForAQuarterSecondAfterAQuarterSecond) {
    StoryObjectsRig rig;
    BattleStoryGuardCarEntity* car = rig.Car(100, 100);
    // The material is fetched again on each call, so the check sees the one in use at that moment.
    auto color = [car] { return car->Renderer()->MaterialAt(0)->GetColor("_Color"); };
    car->ApplyDamage(StoryObjectsRig::Hit(1));
    rig.h.Step(9); // 0.15 s
    EXPECT_EQ(color(), engine::Color::white);
    rig.h.Step(9); // 0.3 s
    EXPECT_FLOAT_EQ(color().g, 0.31f);
    car->ApplyDamage(StoryObjectsRig::Hit(1)); // a hit during the flash starts none
    // 33 frames have run in all. The first flash covers about 0.25 to 0.5 s, so it is over; a
    // flash started by the second hit at 0.3 s would still be pending or showing.
    rig.h.Step(15);                            // 0.55 s
    EXPECT_EQ(color(), engine::Color::white);
    EXPECT_FALSE(car->IsFlashing());
}

TEST(StoryCarAndCollectibleTest, LeavingACollectibleKeepsItsTimerAndComingBackFinishesIt) {
    StoryObjectsRig rig;
    BattleStorySearchCollectionEntity* item = rig.Collectible({5.f, 0.f, 5.f});
    ASSERT_NE(item, nullptr);
    engine::GameObject& hero = rig.Stander({5.f, 0.f, 5.f});
    rig.h.Step(rig.StepsFor(2.f));
    // Later checks use this measured value and not 2, so rounding in the first stay does not shift
    // them.
    const float kept = item->ActiveTimer();
    EXPECT_NEAR(kept, 2.f, 0.1f);
    ASSERT_NE(item->Ring(), nullptr);
    EXPECT_TRUE(item->Ring()->IsShown());
    // The ring shows the share of the 3 s, about two thirds here.
    EXPECT_NEAR(item->Ring()->Progress(), kept / 3.f, 1e-4f);
    hero.GetTransform().SetPosition({20.f, 0.f, 20.f});
    rig.h.Step(30);
    EXPECT_FLOAT_EQ(item->ActiveTimer(), kept) << "the timer waits while nobody stands there";
    EXPECT_FALSE(item->Ring()->IsShown());
    hero.GetTransform().SetPosition({5.f, 0.f, 5.f});
    // This stops three frames short of the remaining time and the next call runs three past it,
    // which leaves room for frames and physics steps not lining up.
    rig.h.Step(rig.StepsFor(3.f - kept) - 3);
    EXPECT_TRUE(rig.picked.empty()) << "not before a whole 3 s of standing";
    rig.h.Step(6);
    ASSERT_EQ(rig.picked.size(), 1u);
    EXPECT_EQ(rig.picked[0], engine::Vector3(5.f, 0.f, 5.f));
    EXPECT_TRUE(item->IsActivated());
    EXPECT_EQ(rig.h.entities->GetEntity(item->Id()), nullptr) << "a picked-up collectible hides itself";
}

TEST(StoryCarAndCollectibleTest, EachPlayerColliderInsideAddsItsStepOfStanding) {
    StoryObjectsRig rig;
    BattleStorySearchCollectionEntity* item = rig.Collectible({0.f, 0.f, 0.f});
    rig.Stander({0.2f, 0.f, 0.f});
    rig.Stander({-0.2f, 0.f, 0.f});
    engine::GameObject& enemy = rig.Stander({0.f, 0.f, 0.2f});
    // The third collider stands inside too, but on the enemy layer. If it counted, half a second
    // would give 1.5 s and miss the tolerance.
    enemy.SetLayer(Constant::Layer::EnemyLayerId());
    rig.h.Step(rig.StepsFor(0.5f));
    EXPECT_NEAR(item->ActiveTimer(), 1.f, 0.1f) << "two heroes, half a second: a second of standing";
    // At double rate 1.1 s adds 2.2 s to the 1 s already held, which passes 3 s. Two colliders
    // inside still give a single pick-up.
    rig.h.Step(rig.StepsFor(1.1f));
    EXPECT_EQ(rig.picked.size(), 1u);
}

} // namespace
} // namespace game
