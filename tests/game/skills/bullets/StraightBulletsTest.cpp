// The straight-flying skill bullets in a battle stepped at 1/64 s: who counts as a contact, the beam's
// penetration, the sword light's sweep, the energy bomb's way out and back and its burst, the life steal,
// the re-aim of skill 1035 and the grow-in of skill 4000.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/skills/bullets/StraightBullets.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace {

using bullettest::BulletFamilyRig;
using Cells = tabletest::Cells;

// Steps until the bullet hides or the frames run out; the number of frames stepped.
int StepUntilHidden(BulletFamilyRig& rig, const SkillBulletBase& bullet, int maxFrames) {
    // A bullet that is already hidden gives 0. The cap ends the loop for a bullet that never
    // hides, and the result is then maxFrames, so callers check Visible() or the count afterwards.
    int frames = 0;
    while (bullet.Visible() && frames < maxFrames) {
        rig.Step();
        ++frames;
    }
    return frames;
}

TEST(StraightBulletsTest, TheBeamHurtsTwoEnemiesInALineAndHidesOnTheSecond) {
    BulletFamilyRig rig(Cells{{"BulletSpeed", "12"}, {"PenetrateCount", "2"}});
    bullettest::TargetDummy* first = rig.AddEnemy({0.f, 0.f, 3.f});
    bullettest::TargetDummy* second = rig.AddEnemy({0.f, 0.f, 6.f});
    // The third enemy shows the limit: with a penetration of 2 the second hit uses up the beam, so
    // nothing may arrive at z = 9.
    bullettest::TargetDummy* third = rig.AddEnemy({0.f, 0.f, 9.f});
    auto* beam = rig.Fire<BeamGun_Bullet>(&rig.FirePoint());
    ASSERT_NE(beam, nullptr);
    // 128 frames at speed 12 would cover 24 units, far past the third enemy, so running out of
    // frames cannot explain its missing hit.
    StepUntilHidden(rig, *beam, 128);
    EXPECT_FALSE(beam->Visible());
    EXPECT_EQ(first->Hits(), 1);
    EXPECT_EQ(second->Hits(), 1);
    EXPECT_EQ(third->Hits(), 0);
    EXPECT_LT(beam->CachedTransform().Position().z, 9.f - 0.8f) << "it hid on the second enemy";
}

TEST(StraightBulletsTest, TheSwordLightHurtsAllFiveInItsPathAndLivesToItsLifetime) {
    // The penetration of 1 stands in both sets of cells, so five hits show that neither sword
    // light is used up by its contacts. The life of 1 is given only in the first set, and the
    // evolved light is held to the same 64 frames.
    BulletFamilyRig rig(Cells{{"BulletSpeed", "12"}, {"PenetrateCount", "1"}, {"BulletLifeTile", "1"}},
                        Cells{{"BulletSpeed", "12"}, {"PenetrateCount", "1"}});
    std::vector<bullettest::TargetDummy*> enemies;
    // The enemies stand at z = 2, 4, 6, 8 and 10. At speed 12 a life of 1 s sweeps about 12 units,
    // so the last one is still in the path.
    for (int i = 1; i <= 5; ++i)
        enemies.push_back(rig.AddEnemy({0.f, 0.f, 2.f * static_cast<float>(i)}));
    for (bool evolved : {false, true}) {
        SCOPED_TRACE(evolved ? "evolved" : "level");
        // The same five enemies serve both passes, so the hits of the first pass must go before
        // the second one counts.
        for (auto* enemy : enemies)
            enemy->hits.clear();
        // The cast gives the conditional a common base type, as its two branches return pointers
        // to different bullet classes.
        SkillBulletBase* light =
            evolved ? static_cast<SkillBulletBase*>(rig.Fire<SwordLightMax_Bullet>(&rig.FirePoint(), 0, true))
                    : rig.Fire<SwordLight_Bullet>(&rig.FirePoint());
        ASSERT_NE(light, nullptr);
        // Life 1 at 1/64 s: its 65th update takes it past 1 (the frame of its show was its first).
        EXPECT_EQ(StepUntilHidden(rig, *light, 200), 64);
        for (auto* enemy : enemies)
            EXPECT_EQ(enemy->Hits(), 1);
    }
}

TEST(StraightBulletsTest, TheReturningEnergyBombGrowsTurnsBackAndEndsAtZeroScale) {
    BulletFamilyRig rig(Cells{{"BulletLifeTile", "2"}}, Cells{{"BulletSpeed", "4"}});
    auto* bomb = rig.Fire<Energybomb_Max01>(&rig.FirePoint(), 0, true);
    ASSERT_NE(bomb, nullptr);
    const float full = bomb->GetScale().x;
    ASSERT_GT(full, 0.f);
    EXPECT_FLOAT_EQ(bomb->CachedTransform().LocalScale().x, 0.f) << "it starts at nothing";
    // The scale follows the life before each update: after n updates the life is n / 64, and the frame
    // of its show was its first update.
    ASSERT_FLOAT_EQ(bomb->m_lifeTime, 1.f / 64.f);
    // This makes 16 updates, and the last one saw a life of 15/64. Growing over 0.25 s that is
    // (15/64) / 0.25 = 15/16 of the full size.
    rig.Step(15);
    EXPECT_FLOAT_EQ(bomb->CachedTransform().LocalScale().x, full * 15.f / 16.f);
    // The 17th update sees 16/64 = 0.25, the exact end of the growth.
    rig.Step();
    EXPECT_FLOAT_EQ(bomb->m_lifeTime, 17.f / 64.f);
    EXPECT_FLOAT_EQ(bomb->CachedTransform().LocalScale().x, full) << "full size once 0.25 s have passed";

    rig.Step(65 - 17); // the update whose life before it is exactly 1 still flies out
    const float farthest = bomb->CachedTransform().Position().z;
    // The 66th update is the first to see a life above 1 (65/64), so it is the first that moves
    // the bomb back.
    rig.Step();
    EXPECT_LT(bomb->CachedTransform().Position().z, farthest) << "heading back after 1 s";
    EXPECT_NEAR(bomb->tempRolePos.z, 0.f, 1e-4f);

    // After 128 updates the last one saw 127/64, which leaves 1/64 s of the life of 2. Shrinking
    // over the last 0.25 s gives (1/64) / 0.25 = 1/16 of the full size.
    rig.Step(128 - 66);
    EXPECT_TRUE(bomb->Visible());
    EXPECT_FLOAT_EQ(bomb->CachedTransform().LocalScale().x, full / 16.f);
    // The 129th update sees a life of exactly 2: the scale reaches zero and the bomb hides in the
    // same update.
    rig.Step();
    EXPECT_FALSE(bomb->Visible());
    EXPECT_FLOAT_EQ(bomb->CachedTransform().LocalScale().x, 0.f) << "it ends at zero scale";
}

TEST(StraightBulletsTest, TheReturningEnergyBombStandsStillWhileTheSquadIsMissing) {
    BulletFamilyRig rig(Cells{{"BulletLifeTile", "2"}}, Cells{{"BulletSpeed", "4"}});
    auto* bomb = rig.Fire<Energybomb_Max01>(&rig.FirePoint(), 0, true);
    ASSERT_NE(bomb, nullptr);
    // Ten frames in, the bomb is still growing and flying out, so any update that was not held
    // back would show in its position or its life.
    rig.Step(10);
    const engine::Vector3 at = bomb->CachedTransform().Position();
    const float life = bomb->m_lifeTime;
    rig.Squad()->HideSelf();
    rig.Step(20);
    EXPECT_EQ(bomb->CachedTransform().Position(), at);
    // The life must stop along with the flight. If it ran on, the bomb would use up its time, and
    // so its turn and its shrinking, while standing still.
    EXPECT_FLOAT_EQ(bomb->m_lifeTime, life);
    EXPECT_TRUE(bomb->Visible());
}

TEST(StraightBulletsTest, TheBurstingEnergyBombHidesAtItsFirstContactEvenWhenItsSphereFindsNobody) {
    // An attack range of 0: the sphere around the bullet's centre reaches no collider.
    BulletFamilyRig rig(Cells{{"AttackRange", "0"}}, Cells{{"BulletSpeed", "8"}});
    bullettest::TargetDummy* enemy = rig.AddEnemy({0.f, 0.f, 4.f});
    auto* bomb = rig.Fire<Energybomb_Max03>(&rig.FirePoint(), 0, true);
    ASSERT_NE(bomb, nullptr);
    // At speed 8 the 64 frames allow about 8 units, twice the distance to the enemy, so a bomb
    // that ignored the contact would end up behind it.
    StepUntilHidden(rig, *bomb, 64);
    EXPECT_FALSE(bomb->Visible());
    EXPECT_EQ(enemy->Hits(), 0);
    EXPECT_LT(bomb->CachedTransform().Position().z, 4.f - 0.5f) << "it hid at the contact, not at its life";
    // The burst effect is counted one step after the bomb hides. It must be there although the
    // burst hurt nobody.
    rig.Step();
    EXPECT_EQ(rig.h.EffectEntitiesOf(StraightFlyer::BurstEffectId), 1);
}

TEST(StraightBulletsTest, TheBurstHurtsEveryEnemyWithinItsRangeOnce) {
    BulletFamilyRig rig(Cells{{"AttackRange", "3"}}, Cells{{"BulletSpeed", "8"}});
    // The enemy that sets off the burst also lies inside it. Its single hit shows that contact and
    // burst do not both count.
    bullettest::TargetDummy* struck = rig.AddEnemy({0.f, 0.f, 3.f});
    bullettest::TargetDummy* beside = rig.AddEnemy({2.f, 0.f, 3.f});
    // At 8 to the side it is beyond the range of 3 wherever on the path the bomb bursts, while the
    // enemy 2 to the side is within reach near z = 3.
    bullettest::TargetDummy* far = rig.AddEnemy({8.f, 0.f, 3.f});
    auto* bomb = rig.Fire<Energybomb_Max03>(&rig.FirePoint(), 0, true);
    ASSERT_NE(bomb, nullptr);
    StepUntilHidden(rig, *bomb, 64);
    EXPECT_EQ(struck->Hits(), 1);
    EXPECT_EQ(beside->Hits(), 1);
    EXPECT_EQ(far->Hits(), 0);
}

TEST(StraightBulletsTest, LifeStealHealsAtAHundredPercentAndNeverAtZero) {
    const struct {
        const char* chance;
        bool heals;
    } cases[] = {{"100", true}, {"0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chance);
        // For this bullet the damage rate cell is the chance of the heal in percent, and the
        // continued damage coefficient is the healed share of the damage.
        BulletFamilyRig rig(Cells{{"BulletSpeed", "8"},
                                  {"SkillDamageRate", c.chance},
                                  {"SkillContinuedDamageCoefficient", "0.0125"}});
        PlayerSystem* squad = rig.Squad();
        ASSERT_NE(squad, nullptr);
        // Health is taken off first, so that a heal is not swallowed by an upper limit on health.
        squad->AddHP(-500);
        const int before = squad->CurHp();
        bullettest::TargetDummy* enemy = rig.AddEnemy({0.f, 0.f, 3.f});
        auto* bullet = rig.Fire<Skill1032_Bullet>(&rig.FirePoint());
        ASSERT_NE(bullet, nullptr);
        StepUntilHidden(rig, *bullet, 64);
        // The enemy is hit in both cases, so the chance alone decides between a heal of 12 and
        // none.
        EXPECT_EQ(enemy->Hits(), 1);
        // 1000 x 0.0125 = 12.5, truncated.
        EXPECT_EQ(squad->CurHp() - before, c.heals ? 12 : 0);
    }
}

TEST(StraightBulletsTest, TheSeekerReAimsOnlyWithTwoEnemiesInRangeLevelToTheHigherTypeThenTheNearer) {
    // The struck enemy counts as one of the two that are needed, so alone it leaves the course
    // unchanged. In the last case the nearer elite is listed second, so taking the first one found
    // would fail.
    const struct {
        const char* name;
        std::vector<std::pair<engine::Vector3, EnemyType>> others;
        int aimedAt; // -1: flies on; else the index into others
    } cases[] = {
        {"one enemy in range", {}, -1},
        {"an elite beside it", {{{2.f, 0.f, 3.f}, EnemyType::ELITE}}, 0},
        {"the nearer of two elites",
         {{{-2.5f, 0.f, 3.f}, EnemyType::ELITE}, {{1.5f, 0.f, 3.f}, EnemyType::ELITE}},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BulletFamilyRig rig(Cells{{"BulletSpeed", "4"}, {"AttackRange", "4"}, {"PenetrateCount", "-1"}});
        bullettest::TargetDummy* struck = rig.AddEnemy({0.f, 0.f, 3.f});
        for (const auto& [at, type] : c.others)
            rig.AddEnemy(at, type, Constant::Layer::EnemyLayerId());
        auto* bullet = rig.Fire<Skill1035_Bullet>(&rig.FirePoint());
        ASSERT_NE(bullet, nullptr);
        engine::Transform& t = bullet->CachedTransform();
        // The loop stops in the frame of the first hit, so the direction is read right after the
        // re-aim and before the bullet has flown on.
        for (int frame = 0; frame < 64 && struck->Hits() == 0; ++frame)
            rig.Step();
        ASSERT_EQ(struck->Hits(), 1);
        const engine::Vector3 forward = t.Forward();
        EXPECT_NEAR(forward.y, 0.f, 1e-4f) << "it stays level";
        if (c.aimedAt < 0) {
            EXPECT_NEAR(forward.z, 1.f, 1e-4f);
            continue;
        }
        // The height is dropped because the bullet turns only on the ground plane; a difference in
        // height would otherwise count in the length used below.
        engine::Vector3 to = c.others[static_cast<size_t>(c.aimedAt)].first - t.Position();
        to.y = 0.f;
        // The cross product on the ground is the length of the offset times the sine of the angle
        // between the two directions. Divided by that length, 0.05 allows about 3 degrees.
        const float cross = forward.x * to.z - forward.z * to.x;
        EXPECT_NEAR(cross / to.Magnitude(), 0.f, 0.05f) << "it turned toward that enemy";
        // The sine is also near zero when the bullet points straight away from the enemy, so the
        // positive dot product is needed to rule that out.
        EXPECT_GT(forward.x * to.x + forward.z * to.z, 0.f);
    }
}

TEST(StraightBulletsTest, TheFanBulletStandsAheadGrowsToOneOfThreeSizesAndIgnoresItsFanNumber) {
    // Speed 0 keeps the bullet where it was placed, so its start can still be read after it is
    // shown.
    BulletFamilyRig rig(Cells{{"BulletSpeed", "0"}, {"SkillTowards", "0"}});
    engine::Transform& fire = rig.FirePoint({1.f, 1.f, 1.f}, 90.f);
    std::set<float> sizes;
    // The size varies from shot to shot and no seed is set here. Forty shots make it very unlikely
    // that one of the three sizes never turns up.
    for (int shot = 0; shot < 40; ++shot) {
        auto* bullet = rig.Fire<Skill4000_Bullet>(&fire, 30);
        ASSERT_NE(bullet, nullptr);
        engine::Transform& t = bullet->CachedTransform();
        EXPECT_NEAR(t.EulerAngles().y, 90.f, 1e-3f) << "no fan angle";
        // A yaw of 90 degrees faces +x, so 1.5 ahead of (1, 1, 1) is (2.5, 1, 1).
        EXPECT_EQ(t.Position(), (engine::Vector3{2.5f, 1.f, 1.f})) << "1.5 ahead of the fire point";
        rig.Step(4); // past 0.05 s
        // Rounding to the nearest half keeps float noise from adding entries to the set: a ratio
        // of 1.4999 becomes 2.9998, rounds to 3 and is stored as 1.5.
        sizes.insert(std::round(t.LocalScale().x / bullet->GetScale().x * 2.f) / 2.f);
        // Each shot is hidden and the hide is stepped through before the next one is fired, so the
        // shots do not pile up at the same place.
        bullet->HideSelf();
        rig.Step();
    }
    // Comparing whole sets checks both ways: each of the three sizes came up, and no other size
    // did.
    EXPECT_EQ(sizes, (std::set<float>{1.f, 1.5f, 2.f}));
}

} // namespace
} // namespace game
