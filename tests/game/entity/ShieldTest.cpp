// Shields: absorption in the order they were added, one effect per type, decay and expiry without the
// break handlers, the frost blast and the heal of a breaking shield.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemy/Enemy.h"
#include "game/entity/ShieldManager.h"
#include "support/CombatHarness.h"

namespace game {
namespace {

using combattest::CombatHarness;
using combattest::Stats;

std::shared_ptr<ShieldData> MakeShield(ShieldTypeEnum type, int points) {
    auto shield = std::make_shared<ShieldData>();
    shield->type = type;
    shield->numberMax = points;
    shield->number = points;
    return shield;
}

TEST(ShieldTest, DamageIsTakenFromTheShieldsInOrderAndOnlyTheRestPasses) {
    struct Case {
        int damage;
        int passes;
        std::vector<int> left;
    };
    // A hit of 40 empties the first shield of 30 and takes 10 from the second, leaving 40. 100 is
    // more than the 80 held, so 20 pass. 30 uses up the first exactly and does not touch the
    // second. Zero and negative damage come back unchanged and must not add points to a shield.
    for (const Case& c : {Case{40, 0, {0, 40}}, Case{100, 20, {0, 0}}, Case{30, 0, {0, 50}},
                          Case{0, 0, {30, 50}}, Case{-5, -5, {30, 50}}}) {
        ShieldManager shields;
        shields.AddShield(MakeShield(ShieldTypeEnum::COMMON, 30));
        shields.AddShield(MakeShield(ShieldTypeEnum::ORISSA, 50));
        EXPECT_EQ(shields.ConsumeShield(c.damage), c.passes) << c.damage;
        std::vector<int> left;
        for (const auto& shield : shields.Shields())
            left.push_back(shield->number);
        EXPECT_EQ(left, c.left) << "a broken shield stays until the next update";
        EXPECT_EQ(shields.GetShield(), c.left[0] + c.left[1]);
    }
}

TEST(ShieldTest, ASecondShieldOfATypeRaisesTheHeldOneOnlyWhenItHasMorePoints) {
    ShieldManager shields;
    shields.AddShield(MakeShield(ShieldTypeEnum::COMMON, 50));
    shields.AddShield(MakeShield(ShieldTypeEnum::COMMON, 20));
    ASSERT_EQ(shields.Shields().size(), 1u);
    EXPECT_EQ(shields.GetShield(), 50);
    // The larger shield raises the held one to 80; the points are not added up to 130. The smaller
    // 20 before it changed nothing.
    shields.AddShield(MakeShield(ShieldTypeEnum::COMMON, 80));
    EXPECT_EQ(shields.GetShield(), 80);
}

TEST(ShieldTest, ADecayShieldLosesItsShareEverySecondAndGoesWithoutABreak) {
    // A frame of 0.25 s, so four steps are one decay interval.
    CombatHarness h(0.25f);
    TargetableObject* owner = h.Spawn(Stats(100.f));
    int removals = 0;
    owner->GetShieldManager()->ShieldRemove = [&] { ++removals; };
    auto decay = MakeShield(ShieldTypeEnum::DECAY, 100);
    decay->decayInterval = 1.f;
    decay->decayIntervalValue = 25.f;
    owner->AddShield(decay);
    // Adding the shield fills in its owner; the record was made without one.
    EXPECT_EQ(decay->owner.Get(), owner);
    h.Step(4);
    EXPECT_EQ(owner->Shield(), 75.f);
    // Has to come after the Shield() call above, since that call is what brings the attribute up
    // to date.
    EXPECT_EQ(owner->GetObjectData()->Shield(), 75) << "reading the shield mirrors it into the attribute";
    // 15 steps are 3.75 s, so three intervals have passed and 100 - 3 * 25 = 25 is left. The next
    // step completes the fourth, and the empty shield is removed in that same update.
    h.Step(11); // 3.75 s
    EXPECT_EQ(decay->number, 25);
    h.Step();
    EXPECT_FALSE(owner->GetShieldManager()->HasShied());
    EXPECT_EQ(removals, 0) << "DECAY shows no effect to take down";
    EXPECT_TRUE(h.EffectsOf(ShieldManager::FrostBlastEffectId).empty());
}

TEST(ShieldTest, AShieldExpiresAfterItsLifeAndTakesItsEffectDown) {
    CombatHarness h(0.5f);
    TargetableObject* owner = h.Spawn(Stats(100.f));
    auto daric = MakeShield(ShieldTypeEnum::DARIC, 40);
    // Two frames of 0.5 s. The effect is checked after the first, and the second ends the shield
    // although all its 40 points are unused.
    daric->lifeDuration = 1.f;
    owner->AddShield(daric);
    h.Step();
    ASSERT_EQ(h.EffectsOf(100109).size(), 1u) << "the type's effect hangs on the owner";
    EXPECT_EQ(&h.EffectsOf(100109)[0]->CachedTransform().Parent()->GetGameObject(), &owner->GetGameObject());
    h.Step();
    EXPECT_FALSE(owner->GetShieldManager()->HasShied());
    EXPECT_TRUE(h.EffectsOf(100109).empty());
}

// An enemy that keeps the hits it is given (the enemies' own hit comes with them).
struct HitRecorder : Enemy {
    std::vector<std::shared_ptr<DamageInfo>> hits;
    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override {
        // The enemy's own handling runs first, then the shared pointer is kept. Holding the
        // pointer and not a copy lets the test check which record the blast delivered.
        Enemy::ApplyDamage(damageInfo);
        hits.push_back(damageInfo);
    }
};

TEST(ShieldTest, ABreakingFrostShieldBlastsTheMonstersAroundAndAJessycaShieldHeals) {
    CombatHarness h;
    TargetableObject* owner = h.Spawn(Stats(1000.f));
    auto monsterData = combattest::DataWith<EnemyData>(Stats(100.f));
    // At 2 units this monster is inside the blast radius of 5; the other one at 20 is far outside
    // even with its collider of 0.5.
    monsterData->Position = {2.f, 0.f, 0.f};
    HitRecorder* near = h.Show<HitRecorder>(monsterData);
    // The enemy layer and a collider make the monster something a physics query can find. Both
    // monsters get them, so distance is the only difference between the two.
    near->GetGameObject().SetLayer(Constant::Layer::EnemyLayerId());
    near->GetGameObject().AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    auto farData = combattest::DataWith<EnemyData>(Stats(100.f));
    farData->Position = {20.f, 0.f, 0.f};
    HitRecorder* far = h.Show<HitRecorder>(farData);
    far->GetGameObject().SetLayer(Constant::Layer::EnemyLayerId());
    far->GetGameObject().AddComponent<engine::SphereCollider>().SetRadius(0.5f);

    auto frost = MakeShield(ShieldTypeEnum::FROST, 10);
    frost->damage->Damage = 30;
    frost->damage->BoomRaduis = 5.f;
    owner->AddShield(frost);
    auto jessyca = MakeShield(ShieldTypeEnum::JESSYCA, 10);
    jessyca->brokenAddHp = 50;
    owner->AddShield(jessyca);
    // Brings the owner to 800, which leaves room below the maximum for the heal to show.
    owner->ConsumeHP(200);
    h.Step();
    // The colliders have to be moved to their objects' positions before the blast looks for them,
    // and here the shield breaks outside the frame update.
    engine::Physics::Current()->SyncTransforms();
    // 25 points break both shields of 10 in one call and 5 are left over.
    EXPECT_EQ(owner->ConsumeShield(25), 5);
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_EQ(near->hits[0], frost->damage) << "the shield's own record, not a copy";
    EXPECT_TRUE(far->hits.empty()) << "beyond the blast radius";
    // 800 + 50 from the broken JESSYCA shield. ConsumeShield only returns the remaining 5 and does
    // not take them from the HP.
    EXPECT_EQ(owner->CurHp(), 850);
    h.Step();
    EXPECT_EQ(h.EffectsOf(ShieldManager::FrostBlastEffectId).size(), 1u);
    EXPECT_TRUE(h.EffectsOf(100405).empty());
    h.Step();
    EXPECT_EQ(h.EffectsOf(101906).size(), 1u) << "a JESSYCA shield taken out shows its parting effect";
}

} // namespace
} // namespace game
