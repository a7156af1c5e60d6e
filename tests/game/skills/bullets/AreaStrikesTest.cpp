// The area strikes: where the strike on an enemy lands, the sweep's box reaching behind the squad as far
// as ahead, the delayed strike, the burning ground's ticks, and the evolved muzzle blast's doubled hits.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/skills/bullets/AreaStrikes.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace {

using bullettest::BulletFamilyRig;
using bullettest::TargetDummy;

TEST(AreaStrike, TheStrikeOnAnEnemyLandsWithinItsSpreadAndHitsOnlyItsEnemy) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillEffectSourcesID", "910105"}});
    TargetDummy* aimed = rig.AddEnemy({4.f, 0.f, 4.f});
    TargetDummy* beside = rig.AddEnemy({4.5f, 0.f, 4.f});
    ASSERT_TRUE(aimed != nullptr && beside != nullptr);
    // A fixed seed makes the random offsets the same on each run.
    engine::Random::Seed(5);
    for (int shot = 0; shot < 20; ++shot) {
        auto* strike = rig.FireAt<Skill1004_Bullet>(nullptr, aimed, {4.f, 0.f, 4.f});
        ASSERT_NE(strike, nullptr);
        const engine::Vector3 at = strike->CachedTransform().Position();
        // The spread is limited on each axis separately, so the strikes fall in a square around
        // the enemy rather than a circle.
        EXPECT_LE(std::fabs(at.x - 4.f), Skill1004_Bullet::Spread);
        EXPECT_LE(std::fabs(at.z - 4.f), Skill1004_Bullet::Spread);
    }
    // The strike hits its aimed enemy wherever it lands within the spread, and the neighbour half
    // a unit away is left alone.
    EXPECT_EQ(aimed->Hits(), 20);
    EXPECT_EQ(beside->Hits(), 0);
}

TEST(AreaStrike, TheThirdEvolutionHitsItsEnemyTwiceWhenItStandsInTheBlast) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillEffectSourcesID", "910105"}, {"AttackRange", "2"}});
    TargetDummy* aimed = rig.AddEnemy({4.f, 0.f, 4.f});
    TargetDummy* near = rig.AddEnemy({5.f, 0.f, 4.f});
    ASSERT_TRUE(aimed != nullptr && near != nullptr);
    rig.FireAt<Skill1004_Bullet_Max03>(nullptr, aimed, {4.f, 0.f, 4.f}, 0, true);
    // One hit is the strike on the aimed enemy and the other is the blast, whose reach of 2 also
    // takes in the neighbour 1 away, once.
    EXPECT_EQ(aimed->Hits(), 2);
    EXPECT_EQ(near->Hits(), 1);
}

TEST(AreaStrike, TheSweepReachesAsFarBehindTheSquadAsAheadAfterHalfASecond) {
    BulletFamilyRig rig(
        tabletest::Cells{{"SkillEffectSourcesID", "910105"}, {"AttackRange", "2"}, {"BulletMaxRange", "8"}});
    TargetDummy* ahead = rig.AddEnemy({0.f, 0.f, 3.5f});
    TargetDummy* behind = rig.AddEnemy({0.f, 0.f, -3.5f});
    TargetDummy* beyond = rig.AddEnemy({0.f, 0.f, 5.5f});
    ASSERT_TRUE(ahead != nullptr && behind != nullptr && beyond != nullptr);
    rig.FireAt<Skill1006_Bullet>(nullptr, nullptr, {});
    rig.Step(30);
    EXPECT_EQ(ahead->Hits(), 0) << "the sweep waits half a second";
    rig.Step(3);
    EXPECT_EQ(ahead->Hits(), 1);
    EXPECT_EQ(behind->Hits(), 1);
    EXPECT_EQ(beyond->Hits(), 0);
}

TEST(AreaStrike, TheBurningGroundTicksAtOnceThenEveryDamageRateUntilItsDuration) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillEffectSourcesID", "910105"}, {"AttackRange", "2"}},
                        tabletest::Cells{{"EffectDamageRate", "0.5"}, {"EffectContinuedTime", "1.75"}});
    TargetDummy* inside = rig.AddEnemy({1.f, 0.f, 0.f});
    ASSERT_NE(inside, nullptr);
    auto* ground = rig.FireAt<Skill1007_Bullet_Max01_Fire>(nullptr, nullptr, {}, 0, true);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(inside->Hits(), 1) << "the first tick is at once";
    rig.Step(33);
    EXPECT_EQ(inside->Hits(), 2);
    rig.Step(32);
    EXPECT_EQ(inside->Hits(), 3);
    // Runs well past 2 s, so a tick after the end would be counted.
    rig.Step(64 * 2);
    EXPECT_FALSE(ground->Visible()) << "hidden after its 1.75 s";
    EXPECT_EQ(inside->Hits(), 4) << "no tick past its end";
}

TEST(AreaStrike, TheDelayedStrikeLandsAfterItsDelayAndItsHideCancelsIt) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillEffectSourcesID", "910105"}, {"AttackRange", "2"}});
    TargetDummy* inside = rig.AddEnemy({0.5f, 0.f, 0.f});
    ASSERT_NE(inside, nullptr);
    rig.FireAt<Skill1007_Bullet>(nullptr, nullptr, {});
    rig.Step(100);
    EXPECT_EQ(inside->Hits(), 0);
    rig.Step(4);
    EXPECT_EQ(inside->Hits(), 1);
    auto* early = rig.FireAt<Skill1007_Bullet>(nullptr, nullptr, {});
    ASSERT_NE(early, nullptr);
    early->HideSelf();
    // Longer than the 104 frames in which the first strike landed, with the same enemy still in
    // place, so a strike that survived its hide would raise the count to 2.
    rig.Step(120);
    EXPECT_EQ(inside->Hits(), 1) << "a strike hidden before its delay never lands";
}

TEST(AreaStrike, TheEvolvedMuzzleBlastDoublesItsCoefficientOnItsShareOfTargets) {
    BulletFamilyRig rig(
        tabletest::Cells{{"SkillEffectSourcesID", "910105"}, {"AttackRange", "6"}, {"BulletMaxRange", "12"}},
        tabletest::Cells{{"EffectDamageProbability", "0.3"}, {"EffectDamageCoefficient", "2"}});
    std::vector<TargetDummy*> targets;
    // The 40 targets all stand within the box, so 25 shots give exactly 1000 hits and the share
    // can be read off directly.
    for (int i = 0; i < 40; ++i)
        targets.push_back(rig.AddEnemy(
            {-2.f + 0.1f * static_cast<float>(i % 40), 0.f, 2.f + 0.2f * static_cast<float>(i % 20)}));
    engine::Transform& fire = rig.FirePoint({0.f, 1.f, 0.f});
    // The share rests on this seed: the tolerance of 0.03 is about two standard deviations for
    // 1000 draws at 0.3, so a change in how many random numbers a shot takes can shift the result.
    engine::Random::Seed(9);
    for (int shot = 0; shot < 25; ++shot)
        rig.Fire<Skill1012_Bullet_Max02>(&fire, 0, true);
    int doubled = 0, plain = 0, base = 0;
    for (TargetDummy* t : targets)
        for (int hit : t->hits) {
            // The smallest hit is taken as the plain damage, with 0 meaning none seen yet.
            // Counting needs a second pass, because the smallest is known only once all hits have
            // been read.
            if (base == 0 || hit < base) base = hit;
        }
    for (TargetDummy* t : targets)
        for (int hit : t->hits)
            (hit == base ? plain : doubled) += 1;
    ASSERT_EQ(plain + doubled, 1000);
    EXPECT_NEAR(doubled / 1000.0, 0.3, 0.03);
    for (TargetDummy* t : targets)
        for (int hit : t->hits)
            EXPECT_TRUE(hit == base || hit == base * 2);
}

} // namespace
} // namespace game
