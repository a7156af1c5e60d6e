// The auras of 1011 and 1023 at 1/64 s: quiet pulses at the row's rate, the stun of every few pulses,
// how many enemies the slam lifts and which kinds, where a lifted enemy lands, and an enemy put down when
// its aura hides in mid-air.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/entity/DamageType.h"
#include "game/skills/bullets/AuraBullets.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace aurabullettest {

using bullettest::BulletFamilyRig;
using bullettest::TargetDummy;

// Every entry is the same asset id. The slam cases pass this as SkillEffectSourcesID, while the
// two pulse cases leave that cell out.
constexpr const char* kThreeEffects = "910101,910101,910101";

// Enemies here start at y 0, so the y read back is the lift itself.
float Height(TargetDummy* enemy) {
    return enemy->CachedTransform().Position().y;
}

// With a range of 3, the enemies at distances 1 and 2 are inside and the one at 6 is outside. The
// two inside stand on different sides, so the pulse has no direction.
TEST(AuraBullets, TheAuraHitsEveryoneInsideAboutEveryHalfSecondWithoutNumbers) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillDamageRate", "0.5"}, {"AttackRange", "3"}});
    TargetDummy* a = rig.AddEnemy({1.f, 0.f, 0.f});
    TargetDummy* b = rig.AddEnemy({0.f, 0.f, -2.f});
    TargetDummy* outside = rig.AddEnemy({6.f, 0.f, 0.f});
    ASSERT_NE(a, nullptr);
    auto* aura = rig.Fire<Skill1011_Bullet>(nullptr);
    ASSERT_NE(aura, nullptr);
    // 132 frames hold four pulses of 33; a fifth would be due at frame 165.
    rig.Step(33 * 4);
    // More than 0.5 s must pass: a pulse every 33 frames.
    EXPECT_EQ(a->Hits(), 4);
    EXPECT_EQ(b->Hits(), 4);
    EXPECT_EQ(outside->Hits(), 0);
    // Each hit is checked, not just the last, as the three flags travel with every DamageInfo
    // handed to the enemy.
    for (const DamageInfo& hit : a->handed) {
        EXPECT_FALSE(hit.isPlayeText);
        EXPECT_FALSE(hit.isPlayeHitEff);
        EXPECT_FALSE(hit.isPlayeHitSound);
    }
}

TEST(AuraBullets, TheStunningEvolutionStunsWithEveryThirdPulse) {
    // The evolution's cells drive this aura: a pulse once 0.25 s (16 frames) has passed, so on the
    // 17th frame, a stun on every third pulse, and 1.5 s as its length.
    BulletFamilyRig rig(
        tabletest::Cells{{"AttackRange", "3"}},
        {{"EffectDamageRate", "0.25"}, {"EffectCountLimit", "3"}, {"EffectContinuedTime", "1.5"}});
    TargetDummy* inside = rig.AddEnemy({1.f, 0.f, 0.f});
    ASSERT_NE(inside, nullptr);
    auto* aura = rig.Fire<Skill1011_Bullet_Max02>(nullptr, 0, true);
    ASSERT_NE(aura, nullptr);
    rig.Step(17 * 6);
    // This has to stop the test on a wrong count, since handed[2] is read further down.
    ASSERT_EQ(inside->Hits(), 6);
    std::vector<bool> stuns;
    for (const DamageInfo& hit : inside->handed)
        stuns.push_back(hit.DamageType == DamageType::眩晕);
    EXPECT_EQ(stuns, (std::vector<bool>{false, false, true, false, false, true}));
    EXPECT_FLOAT_EQ(inside->handed[2].dizzinessTime, 1.5f);
}

TEST(AuraBullets, TheSlamLiftsFromTheFirstCountUpToOneBelowTheSecondAndNeverElitesOrBosses) {
    // A pair of counts is a range whose upper end is left out, so "2,5" gives 2, 3 or 4. The
    // enemies inside cap it: with one there, only one can rise. A single "3" is exact.
    const struct {
        const char* name;
        const char* bulletCount;
        int normals;
        int low, high;
    } cases[] = {{"[2, 5] among six", "2,5", 6, 2, 4},
                 {"[2, 5] with one inside", "2,5", 1, 1, 1},
                 {"[3] among six", "3", 6, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            BulletFamilyRig rig(tabletest::Cells{{"SkillDamageRate", "100"},
                                                 {"SkillCD", "1"},
                                                 {"AttackRange", "4"},
                                                 {"BulletCount", c.bulletCount},
                                                 {"SkillEffectSourcesID", kThreeEffects}});
            std::vector<TargetDummy*> normals;
            // The normals stand at x 0 to 2.5 and z 1, the farthest about 2.7 away, so all are
            // within the range of 4 and only the count decides who rises.
            for (int i = 0; i < c.normals; ++i)
                normals.push_back(rig.AddEnemy({0.5f * static_cast<float>(i), 0.f, 1.f}));
            TargetDummy* elite = rig.AddEnemy({-1.f, 0.f, 0.f}, EnemyType::ELITE);
            TargetDummy* boss = rig.AddEnemy({0.f, 0.f, -1.f}, EnemyType::BOSS);
            // Seeded after the enemies are placed and just before the shot, so the draws of the
            // aura start from a known state in each of the six runs.
            engine::Random::Seed(seed);
            auto* aura = rig.Fire<Skill1023_Bullet>(nullptr);
            ASSERT_NE(aura, nullptr);
            // The slam comes at 1 s; half a second later the lifted are well up.
            rig.Step(64 + 32);
            const int lifted = static_cast<int>(std::count_if(
                normals.begin(), normals.end(), [](TargetDummy* e) { return Height(e) > 1.f; }));
            EXPECT_GE(lifted, c.low);
            EXPECT_LE(lifted, c.high);
            // Both stand 1 away, well inside the range, so it is their type that keeps them down.
            EXPECT_FLOAT_EQ(Height(elite), 0.f);
            EXPECT_FLOAT_EQ(Height(boss), 0.f);
            // At frame 96 the lifted are still in the air. Their landing, near 2.15 s or frame
            // 138, falls inside the next 64 frames.
            const int eliteHitsBefore = elite->Hits();
            rig.Step(64);
            EXPECT_GT(elite->Hits(), eliteHitsBefore) << "a landing within range hurts the elite";
        }
    }
}

TEST(AuraBullets, AnEnemyInTheAirWhenItsAuraHidesIsPutDownAtOnceWithoutLandingDamage) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillDamageRate", "100"},
                                         {"SkillCD", "1"},
                                         {"AttackRange", "4"},
                                         {"BulletCount", "1"},
                                         {"SkillEffectSourcesID", kThreeEffects}});
    TargetDummy* enemy = rig.AddEnemy({1.f, 0.f, 0.f});
    ASSERT_NE(enemy, nullptr);
    auto* aura = rig.Fire<Skill1023_Bullet>(nullptr);
    ASSERT_NE(aura, nullptr);
    // Frame 84 is 20 frames after the slam: the enemy is rising and far from its landing near
    // frame 138.
    rig.Step(64 + 20);
    ASSERT_GT(Height(enemy), 1.f);
    aura->HideSelf();
    // One frame is all the aura gets to put the enemy back; a normal fall would take about 0.15 s,
    // or ten frames.
    rig.Step();
    EXPECT_FLOAT_EQ(Height(enemy), 0.f);
    if (engine::NavAgent* agent = enemy->GetNavMeshAgent()) {
        EXPECT_TRUE(agent->Enabled());
    }
    // This runs past frame 138, when the landing would have come. No hits at all also means that
    // the slam and the lift do not hurt by themselves.
    rig.Step(64);
    EXPECT_EQ(enemy->Hits(), 0);
}

TEST(AuraBullets, ALiftedEnemyLandsAtHeightZeroWhereItRoseAndIsHurtByItsLanding) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillDamageRate", "100"},
                                         {"SkillCD", "1"},
                                         {"AttackRange", "4"},
                                         {"BulletCount", "1"},
                                         {"SkillEffectSourcesID", kThreeEffects}});
    TargetDummy* enemy = rig.AddEnemy({1.5f, 0.f, -2.f});
    ASSERT_NE(enemy, nullptr);
    auto* aura = rig.Fire<Skill1023_Bullet>(nullptr);
    ASSERT_NE(aura, nullptr);
    float peak = 0.f;
    // The slam at 1 s, about 1 s up and 0.15 s down: landed well before 2.5 s.
    for (int f = 0; f < 160; ++f) {
        rig.Step();
        // The height is sampled after each frame, as the enemy is back at 0 by the end of the loop
        // and only the running maximum still shows the rise.
        peak = std::max(peak, Height(enemy));
    }
    EXPECT_GT(peak, 5.9f);
    const engine::Vector3 at = enemy->CachedTransform().Position();
    EXPECT_FLOAT_EQ(at.y, 0.f);
    EXPECT_FLOAT_EQ(at.x, 1.5f);
    EXPECT_FLOAT_EQ(at.z, -2.f);
    EXPECT_EQ(enemy->Hits(), 1) << "the landing hurts the lifted enemy itself";
    // The agent may be null, so it is checked only when there is one; it must be enabled again
    // after the landing.
    if (engine::NavAgent* agent = enemy->GetNavMeshAgent()) {
        EXPECT_TRUE(agent->Enabled());
    }
}

} // namespace aurabullettest
} // namespace game
